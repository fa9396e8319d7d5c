// SPDX-License-Identifier: MIT
// What every engine operation works with: the one QuizState and the services
// around it (windows, playback, the random generator, the program folder, the
// reader the bank loads get their files through).
// main() builds one Quiz for the run; tests build theirs around fakes.
// Every text the engine shows goes through Quiz::tr().
#pragma once

#include "engine/files/file_system.h"
#include "engine/quiz/player.h"
#include "engine/quiz/quiz_state.h"
#include "engine/quiz/random.h"
#include "engine/memory/test_log.h"
#include "engine/files/text_file.h"
#include "engine/quiz/window_ops.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>
#include <optional>

#include <array>
#include <functional>

class HistoryStore;

// What review, practice and the question direction keep beside QuizState.
struct LearningState {
    std::array<QString, kBankSlots + 1> bankAnswerTexts{}; // bank answers as written, when known
    std::array<QString, kTestSlots + 1> testRightAnswers{}; // the run's right answers as written
    std::array<bool, kTestSlots + 1> testOtherWay{};        // the run's questions asked from the answer side
    QString loadedBankPath; // the file the bank in memory was read from; empty before a load
    TestLog running;            // the test or practice round under way
    TestLog last;               // the last one that ended
    bool hasLast = false;
    bool otherWayRound = false; // the choice; a test takes it when it starts
    int practiceLength = 0;
    bool underWay = false;      // a test or practice round is running
    bool historyTold = false;   // a history problem was shown this run
};

struct Quiz {
    QuizState &state;
    WindowOps &windows;
    Player &player;
    Random &random;
    QString programFolder; // the executable's folder
    // Where the settings go when the program folder is not writable; empty:
    // the user's configuration folder (see engine/files/settings_place.h).
    QString configFolder = {};
    // Bank files' bytes and whether the program folder takes files.
    FileSystem *files = &SystemFiles();
    // Where finished tests and practice rounds are recorded; none in most tests.
    HistoryStore *history = nullptr;
    LearningState learning{};

    // A file the program names by itself: the program folder, the platform's
    // separator, then the name.
    QString programFile(const QString &name) const
    {
        return QDir(programFolder).filePath(name);
    }

    // Quiz::tr(): the engine's texts, translated in the context "Quiz".
    Q_DECLARE_TR_FUNCTIONS(Quiz)
};
