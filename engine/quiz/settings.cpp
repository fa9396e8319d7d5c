// SPDX-License-Identifier: MIT
#include "engine/quiz/settings.h"

#include "engine/files/save_file.h"
#include "engine/files/text_file.h"
#include "engine/quiz/sound_cues.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The fallback when the settings cannot be read: 20 questions, sound on (1), the default list, and
// an empty all-time record whose count starts at 1, one above the tests it covers.
void ApplyDefaults(QuizState &s)
{
    s.questionsPerTest = 20;
    s.soundSetting = 1;
    s.questionFile = kDefaultQuestionFile;
    s.allTimeTotal = 0;
    s.allTimeAverage = 0;
    s.allTimeCount = 1;
}

} // namespace

SettingsValues SettingsOf(const QuizState &state)
{
    // The brace list fills SettingsValues by position, so its order must match that struct's
    // fields; here the count comes before the average.
    return {state.questionsPerTest, state.soundSetting, state.questionFile,
            state.allTimeTotal,     state.allTimeCount, state.allTimeAverage};
}

void LoadSettings(Quiz &quiz)
{
    QuizState &s = quiz.state;
    const std::optional<QByteArray> bytes = ReadTextFile(SettingsReadPath(quiz));
    // A missing file and contents that ReadSettings rejects both end in the defaults after one
    // message, so nothing is partly applied.
    const std::optional<SettingsValues> read = bytes ? ReadSettings(*bytes) : std::nullopt;
    if (!read) {
        quiz.windows.messageBox(Quiz::tr("CFG Malfunction. Using default settings"));
        ApplyDefaults(s);
        return;
    }
    s.questionsPerTest = read->questionsPerTest;
    s.soundSetting = read->soundSetting;
    s.questionFile = read->questionFile;
    s.allTimeTotal = read->allTimeTotal;
    s.allTimeCount = read->allTimeCount;
    s.allTimeAverage = read->allTimeAverage;
}

bool SaveSettings(Quiz &quiz)
{
    QuizState &s = quiz.state;
    // Any cue still playing is stopped first, since the caller ends the program after the save.
    if (s.soundSetting == 1)
        StopSound(quiz);

    const QString path = SettingsWritePath(quiz);
    // Written beside the old file and renamed over it, so a crash, a full disk
    // or a killed process leaves the previous settings whole.
    QString reason;
    if (SaveWholeFile(path, SettingsBytes(SettingsOf(s)), &reason))
        return true;
    // The message names both the path tried and the system's reason.
    quiz.windows.messageBox(Quiz::tr("The settings could not be saved to %1: %2").arg(path, reason));
    return false;
}

QString UserSettingsFolder(const Quiz &quiz)
{
    // A configFolder that is set takes the place of the platform's folder.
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
    // SettingsPlace decides; any read place other than User means the program folder's file.
    return SettingsPlace(writable, userFile).read == SettingsFolder::User ? UserSettingsFile(quiz)
                                                                           : quiz.programFile(kSettingsName);
}

QString SettingsWritePath(const Quiz &quiz)
{
    // Only writability matters for the write place, so the user file's existence is passed as
    // false.
    if (SettingsPlace(ProgramFolderWritable(quiz), false).write == SettingsFolder::Program)
        return quiz.programFile(kSettingsName);
    // Made first so that the temporary file can be created beside the target.
    QDir().mkpath(UserSettingsFolder(quiz));
    return UserSettingsFile(quiz);
}
