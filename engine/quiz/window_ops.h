// SPDX-License-Identifier: MIT
// The narrow set of operations through which the engine reaches the windows.
// The real main window (windows/) implements it; engine tests use a recording
// fake. Every change is shown at once.
#pragma once

#include "engine/lists/imported_table.h"

#include <QString>

// Elements of the main window (and the results dialog's three texts) that the
// engine writes.
enum class Element {
    TitleLine,
    QuestionBox,
    AnswerBox,
    AnswerButton,
    NextButton,
    Heading,
    ProgressLine,
    SessionLine,
    AllTimeLine,
    StartMenu,
    RestartMenu,
    EndMenu,
    ResetScoreMenu,
    TenMenu,
    TwentyMenu,
    ThirtyMenu,
    SoundMenu,
    ResultHeadline,
    ResultMessage,
    ResultComment,
    ReviewMenu,
    PractiseMistakesMenu,
    OtherWayRoundMenu,
    PractiseDueWordsMenu,
};

// The main window's face picture.
enum class Face { Neutral, Right, Wrong };

// The results dialog's verdict face, one for each band of percentages.
enum class VerdictFace {
    Angry,    // 0 percent
    Sad,      // 1 to 29
    Plain,    // 30 to 69
    Smiling,  // 70 to 99
    Grinning, // 100
};

enum class Dialog {
    About,
    Start,   // would you like to start a new test?
    EndTest, // are you sure you wish to end the test?
    Results,
    Welcome,
    Reset,   // reset all scores to zero?
};

class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void setText(Element element, const QString &text) = 0;
    virtual void setElementEnabled(Element element, bool enabled) = 0;
    virtual void setTicked(Element menuEntry, bool ticked) = 0;
    virtual void setFace(Face face) = 0;
    virtual void setVerdictFace(VerdictFace face) = 0;
    virtual QString answerText() = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual void showDialog(Dialog dialog) = 0;
    virtual void hideDialog(Dialog dialog) = 0;
    // OK only, titled with the program's name; returns when OK is pressed.
    virtual void messageBox(const QString &message) = 0;
    // Returns the chosen path, or on cancel the path it returned last time.
    virtual QString openFileDialog(const QString &filter) = 0;
    // The import preview of the list of another format at `path`: the
    // learner sees the rows as they will be asked and may change `choices`.
    // False when the learner declines it: then nothing is loaded.
    virtual bool previewImport(const QString &path, const ImportedTable &table, ImportChoices &choices) = 0;
};
