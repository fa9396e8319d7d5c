// The narrow set of operations through which the engine reaches the windows.
// The real main window (windows/) implements it; engine tests use a recording
// fake. Every change is shown at once.
#pragma once

#include <QString>

// Elements of the main window (and the results dialog's three texts) that the
// engine writes. The comment names the control that shows each one.
enum class Element {
    TitleLine,      // Form1.Label2
    QuestionBox,    // Form1.Text1
    AnswerBox,      // Form1.Text2
    AnswerButton,   // Form1.Command1
    NextButton,     // Form1.Command2
    Heading,        // Form1.Label5
    ProgressLine,   // Form1.Label4
    SessionLine,    // Form1.Label7
    AllTimeLine,    // Form1.Label8
    StartMenu,      // startmenu
    RestartMenu,    // restartmenu
    EndMenu,        // endmenu
    ResetScoreMenu, // ResetScoremenu
    TenMenu,        // tenmenu
    TwentyMenu,     // twentymenu
    ThirtyMenu,     // thirtymenu
    SoundMenu,      // soundmenu
    ResultHeadline, // Form5.Label1
    ResultMessage,  // Form5.Label2
    ResultComment,  // Form5.Label3
};

// The main window's face picture (Form1.Picture1).
enum class Face { Neutral, Right, Wrong };

// The results dialog's verdict face (Form5.Picture1), copied from one of its
// hidden pictures.
enum class VerdictFace {
    Angry,    // Picture6: 0 percent
    Sad,      // Picture5: 1 to 29
    Plain,    // Picture4: 30 to 69
    Smiling,  // Picture3: 70 to 99
    Grinning, // Picture2: 100
};

enum class Dialog {
    About,   // Form2
    Start,   // Form3
    EndTest, // Form4
    Results, // Form5
    Welcome, // Form6
    Reset,   // Form7
};

class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void setText(Element element, const QString &text) = 0;
    virtual void setEnabled(Element element, bool enabled) = 0;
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
};
