// SPDX-License-Identifier: MIT
// What the engine asks of the file system besides saving: a bank file's bytes,
// and whether the program folder takes files. The program uses the real file
// system (SystemFiles); tests, which run as root where every folder takes
// files, and the bank fuzz target, which hands over bytes from memory, put
// their own into Quiz::files.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A file's bytes as ReadTextFile reads them, or nothing with the reason
    // in *problem (when asked).
    virtual std::optional<QByteArray> read(const QString &path, QString *problem);
    // Whether the user can write into the folder.
    virtual bool folderWritable(const QString &folder);
};

FileSystem &SystemFiles();
