// SPDX-License-Identifier: MIT
// What every engine operation works with: the one QuizState and the services
// around it (windows, playback, the random generator, the program folder, the
// reader the bank loads get their files through).
// main() builds one Quiz for the run; tests build theirs around fakes.
// Every text the engine shows goes through Quiz::tr(), or below the quiz
// through QuizTexts::tr() (engine/base/quiz_texts.h): the same context, "Quiz".
#pragma once

#include "engine/files/file_system.h"
#include "engine/quiz/player.h"
#include "engine/quiz/quiz_state.h"
#include "engine/quiz/random.h"
#include "engine/memory/due_words.h"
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
class JournalShare;

// The bank's data beside QuizState's: what review, practice and the question
// direction need that the bank keeps only in its comparing form.
struct BankExtras {
    std::array<QString, kBankSlots + 1> answerTexts{}; // bank answers as written, when known
    QString loadedPath; // the file the bank in memory was read from; empty before a load
};

// The test or practice round under way. The arrays, like QuizState's test
// arrays, are not cleared between runs.
struct RunningTest {
    std::array<QString, kTestSlots + 1> rightAnswers{}; // right answers as written
    std::array<bool, kTestSlots + 1> otherWay{};        // questions asked from the answer side
    // The list each word came from where it is not the run's own (a round
    // of the words due in every list); emptied as each log begins.
    std::array<QString, kTestSlots + 1> listTitles{}, listPaths{};
    TestLog log;            // its answers so far
    int practiceLength = 0; // questions of a practice round
    bool underWay = false;  // a test or practice round is running
    // A practice round that asks a word answered wrong again, later in the
    // round, until it is typed right: the slots of its words still to be
    // typed right (the one on screen first), and its words answered wrong.
    bool askAgain = false;
    QList<int> toAsk;
    std::array<bool, kTestSlots + 1> missed{};
};

// The learner's choices for the whole run, kept in the preferences file
// (quiz/learner_choices.h).
struct LearnerPreferences {
    bool otherWayRound = false; // a test takes the choice when it starts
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
    // Where the tests recorded are shared with the learner's other computers
    // (journal/journal_share.h); none unless the program runs for real.
    JournalShare *share = nullptr;
    // Loaded lists go into the Lists menu's Recent Lists (lists/recent_lists.h),
    // kept in the preferences file; off in most tests.
    bool keepsRecentLists = false;
    BankExtras bank{};
    RunningTest run{};
    std::optional<TestLog> lastTest{}; // the last test or practice round that ended
    LearnerPreferences preferences{};
    bool historyTold = false; // a history problem was shown this run
    // Today as the schedule counts days (memory/due_words.h); tests move it.
    std::function<qint64()> today = LocalToday;

    // A file the program names by itself: the program folder, the platform's
    // separator, then the name.
    QString programFile(const QString &name) const
    {
        return QDir(programFolder).filePath(name);
    }

    // Quiz::tr(): the engine's texts, translated in the context "Quiz", as
    // QuizTexts::tr() translates them.
    Q_DECLARE_TR_FUNCTIONS(Quiz)
};
