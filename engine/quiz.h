// What every engine operation works with: the one QuizState and the services
// around it (windows, playback, the random generator, the program folder).
// main() builds one Quiz for the run; tests build theirs around fakes.
// Every text the engine shows goes through Quiz::tr().
#pragma once

#include "engine/quiz_state.h"
#include "engine/random.h"
#include "engine/window_ops.h"
#include "engine/player.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

struct Quiz {
    QuizState &state;
    WindowOps &windows;
    Player &player;
    Random &random;
    QString programFolder; // the executable's folder
    // Where the settings go when the program folder is not writable; empty:
    // the user's configuration folder (see engine/settings_place.h).
    QString configFolder = {};
    // Whether the user can write into a folder; empty: the file system says.
    // Tests decide it here, since root can write anywhere.
    std::function<bool(const QString &folder)> folderWritable = {};

    // A file the program names by itself: the program folder, the platform's
    // separator, then the name.
    QString programFile(const QString &name) const
    {
        return QDir(programFolder).filePath(name);
    }

    // Quiz::tr(): the engine's texts, translated in the context "Quiz".
    Q_DECLARE_TR_FUNCTIONS(Quiz)
};
