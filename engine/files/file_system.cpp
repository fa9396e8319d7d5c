// SPDX-License-Identifier: MIT
#include "engine/files/file_system.h"

#include "engine/files/text_file.h"

#include <QFileInfo>

std::optional<QByteArray> FileSystem::read(const QString &path, QString *problem)
{
    // The default simply forwards to ReadTextFile, which sets problem and the result.
    return ReadTextFile(path, problem);
}

bool FileSystem::folderWritable(const QString &folder)
{
    // Also false for a folder that does not exist.
    return QFileInfo(folder).isWritable();
}

FileSystem &SystemFiles()
{
    // Made on the first call, then shared by every caller.
    static FileSystem files;
    return files;
}
