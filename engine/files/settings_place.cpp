// SPDX-License-Identifier: MIT
#include "engine/files/settings_place.h"

#include "engine/quiz/settings.h"

#include <QFileInfo>
#include <QStandardPaths>

SettingsPlaces SettingsPlace(bool programFolderWritable, bool userFileExists)
{
    if (programFolderWritable)
        return {SettingsFolder::Program, SettingsFolder::Program};
    return {userFileExists ? SettingsFolder::User : SettingsFolder::Program, SettingsFolder::User};
}

QString UserSettingsFolder(const Quiz &quiz)
{
    if (!quiz.configFolder.isEmpty())
        return quiz.configFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

bool ProgramFolderWritable(const Quiz &quiz)
{
    return quiz.files->folderWritable(quiz.programFolder);
}

namespace {

QString UserSettingsFile(const Quiz &quiz)
{
    return QDir(UserSettingsFolder(quiz)).filePath(kSettingsName);
}

} // namespace

QString SettingsReadPath(const Quiz &quiz)
{
    const bool writable = ProgramFolderWritable(quiz);
    // The user's folder is only looked at when it can matter.
    const bool userFile = !writable && QFileInfo::exists(UserSettingsFile(quiz));
    return SettingsPlace(writable, userFile).read == SettingsFolder::User ? UserSettingsFile(quiz)
                                                                           : quiz.programFile(kSettingsName);
}

QString SettingsWritePath(const Quiz &quiz)
{
    if (SettingsPlace(ProgramFolderWritable(quiz), false).write == SettingsFolder::Program)
        return quiz.programFile(kSettingsName);
    QDir().mkpath(UserSettingsFolder(quiz));
    return UserSettingsFile(quiz);
}
