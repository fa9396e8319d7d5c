// What every engine operation works with: the one QuizState and the services
// around it (windows, playback, the random generator, the program folder, the
// reader the bank loads get their files through).
// main() builds one Quiz for the run; tests build theirs around fakes.
// Every text the engine shows goes through Quiz::tr().
#pragma once

#include "engine/quiz_state.h"
#include "engine/random.h"
#include "engine/text_file.h"
#include "engine/window_ops.h"
#include "engine/player.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>
#include <optional>

struct Quiz {
    QuizState &state;
    WindowOps &windows;
    Player &player;
    Random &random;
    QString programFolder; // the executable's folder
    // A bank file's bytes, or nothing when it cannot be read. The file system
    // for the program; the bank fuzz target hands over bytes from memory.
    std::function<std::optional<QByteArray>(const QString &path)> readBankBytes = ReadTextFile;

    // A file the program names by itself: the program folder, the platform's
    // separator, then the name.
    QString programFile(const QString &name) const
    {
        return QDir(programFolder).filePath(name);
    }

    // Quiz::tr(): the engine's texts, translated in the context "Quiz".
    Q_DECLARE_TR_FUNCTIONS(Quiz)
};
