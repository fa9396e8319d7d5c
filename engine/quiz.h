// What every engine operation works with: the one QuizState and the services
// around it (windows, playback, the random generator, the program folder).
// main() builds one Quiz for the run; tests build theirs around fakes.
#pragma once

#include "quiz_state.h"
#include "random.h"
#include "window_ops.h"
#include "../sound/player.h"

#include <QDir>

struct Quiz {
    QuizState &state;
    WindowOps &windows;
    Player &player;
    Random &random;
    QString programFolder; // the executable's folder

    // A file the program names by itself: the program folder, the platform's
    // separator, then the name.
    QString programFile(const QString &name) const
    {
        return QDir(programFolder).filePath(name);
    }
};
