// SPDX-License-Identifier: MIT
// A whole program for GUI tests: the real main window and dialogs over the
// real engine, with a recording player, in a temporary program folder.
// Message boxes, the open-file dialog, the folder chooser and the program's
// end are recorded instead of shown or done, so nothing blocks; `standard`
// keeps the real ones for the tests that use them.
#pragma once

#include "engine/quiz/start_up.h"
#include "tests/fakes.h"
#include "windows/dialog_flow.h"
#include "windows/import_preview.h"
#include "windows/main_window.h"
#include "windows/picture_box.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Runs a helper that checks as it goes, and stops the test when it failed.
#define STEP(call)                          \
    do {                                    \
        call;                               \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (false)

// Ten questions a test, sound on, no file chosen yet, no test finished.
inline const QByteArray kSettings = "10\r\n1\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n";

// Records what the main window asks of its surroundings.
class RecordingHost : public ProgramHost {
public:
    QStringList messages;         // every message box, in order
    QStringList fileAnswers;      // what the open-file dialog returns in turn; "" cancels
    QStringList fileStartFolders;
    QStringList folderAnswers;    // what the folder chooser returns in turn; "" cancels
    QStringList folderStartFolders;
    int programEnds = 0;
    bool realMessages = false;    // show message boxes after all
    bool realFileDialogs = false; // and the open-file dialog
    StandardProgramHost standard;

    void showMessage(const QString &message) override
    {
        messages << message;
        if (realMessages)
            standard.showMessage(message);
    }
    QString chooseFile(const QString &filter, const QString &startFolder) override
    {
        fileStartFolders << startFolder;
        if (realFileDialogs)
            return standard.chooseFile(filter, startFolder);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString chooseFolder(QWidget *, const QString &, const QString &startFolder) override
    {
        folderStartFolders << startFolder;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    void endProgram() override { ++programEnds; }
    // The preview as it was shown, with the learner's answer.
    std::function<bool(ImportPreviewDialog &)> answerImport = [](ImportPreviewDialog &) { return true; };
    int importPreviews = 0;
    bool confirmImport(ImportPreviewDialog &preview) override
    {
        ++importPreviews;
        return answerImport(preview);
    }
};

// The six dialogs.
inline constexpr Dialog kDialogs[] = {Dialog::About,   Dialog::Start,   Dialog::EndTest,
                                      Dialog::Results, Dialog::Welcome, Dialog::Reset};

// Every label and button of the main window and the six dialogs.
struct WindowTexts {
    QList<QLabel *> labels;
    QList<QPushButton *> buttons;
};

struct GuiQuiz {
    QTemporaryDir folder;
    QTemporaryDir userFolder; // the user's configuration folder, never the real one
    QuizState state;
    FakePlayer player;
    Random random;
    RecordingHost host;
    MainWindow form;
    Quiz &quiz = form.quiz();

    QStringList &messages = host.messages;
    QStringList &fileAnswers = host.fileAnswers;
    QStringList &fileStartFolders = host.fileStartFolders;
    int &programEnds = host.programEnds;

    GuiQuiz() : GuiQuiz(nullptr, nullptr) {}
    // With a history and a share, as main() makes the window; both must
    // outlive the quiz.
    GuiQuiz(HistoryStore *history, JournalShare *share)
        : form(state, player, random, folder.path(), host, history, share)
    {
        // As main() does, once for the run.
        static const bool accessible = (InstallPictureAccessibility(), true);
        Q_UNUSED(accessible);
        quiz.configFolder = userFolder.filePath(QStringLiteral("QuellOrn"));
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The settings file and a default bank of `records` questions "q1".."qN"
    // with answers "a1".."aN".
    void writeFiles(int records, const QByteArray &settings = kSettings) const
    {
        write(QStringLiteral("quellorn.cfg"), settings);
        write(QStringLiteral("dutch.txt"), BankText(QStringLiteral("Test words"), Records(records)));
    }

    // As main() starts the program; the welcome dialog then comes up.
    void startUp()
    {
        StartUp(quiz, 0);
        form.show();
        QTRY_VERIFY(dialog(Dialog::Welcome)->isVisible());
        QTRY_VERIFY(dialog(Dialog::Welcome)->isActiveWindow());
    }

    // Start-up and the welcome dialog's OK: the idle main window.
    void toIdle()
    {
        startUp();
        press(Qt::Key_Return);
        QVERIFY(!dialog(Dialog::Welcome)->isVisible());
        QTRY_VERIFY(form.isActiveWindow());
    }

    // "Start Test" and Yes, as a user does it with the keyboard.
    void startTest()
    {
        press(Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(dialog(Dialog::Start)->isActiveWindow());
        press(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), answerBox());
    }

    // Types into the answer box and presses Enter, which checks the answer.
    void answer(const QString &text)
    {
        QTRY_COMPARE(QApplication::focusWidget(), answerBox());
        QTest::keyClicks(answerBox(), text);
        press(Qt::Key_Return);
    }

    // The right answer to the question on screen ("q7" is answered "a7").
    QString rightAnswer() const
    {
        return questionBox()->toPlainText().replace(QLatin1Char('q'), QLatin1Char('a'));
    }

    // A key as the keyboard sends it: to whatever has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QVERIFY2(target, "nothing has the keyboard");
        QTest::keyClick(target, key, modifiers);
    }

    // As the main window shows it: built the first time it is asked for.
    ProtocolDialog *dialog(Dialog which)
    {
        return form.findChild<DialogFlow *>(QStringLiteral("dialogFlow"))->dialog(which);
    }
    // A window of the program's own beside the main window (the Review or
    // Progress window), found among the top-level windows by its name.
    template <typename T = QWidget>
    static T *window(const char *name)
    {
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->objectName() == QLatin1String(name))
                if (auto *found = qobject_cast<T *>(shown))
                    return found;
        return nullptr;
    }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return form.findChild<T *>(QLatin1String(name));
    }
    template <typename T = QWidget>
    T *control(Dialog which, const char *name)
    {
        return dialog(which)->findChild<T *>(QLatin1String(name));
    }
    QAction *entry(const char *name) const { return form.findChild<QAction *>(QLatin1String(name)); }
    // Waits until `entry` reads `caption`, with the event loop running as the
    // program's does: work held back until the first frame waits for the loop
    // to be about to sleep, which QTRY's polling never lets it be.
    static bool waitForCaption(QAction *entry, const QString &caption)
    {
        QSignalSpy changed(entry, &QAction::changed);
        while (entry->text() != caption)
            if (!changed.wait(60000))
                return false;
        return true;
    }
    // The caption of a Practice menu entry as the menu shows it when opened
    // by keyboard (Alt+P), counted as it opens; `key` then chooses an entry
    // or closes the menu.
    QString practiceCaption(const char *name, Qt::Key key)
    {
        press(Qt::Key_P, Qt::AltModifier);
        [&] { QTRY_VERIFY(QApplication::activePopupWidget()); }();
        const QString caption = entry(name)->text();
        QTest::keyClick(QApplication::activePopupWidget(), key);
        [&] { QTRY_VERIFY(!QApplication::activePopupWidget()); }();
        return caption;
    }
    QLineEdit *answerBox() const { return control<QLineEdit>("answerBox"); }
    QPlainTextEdit *questionBox() const { return control<QPlainTextEdit>("questionBox"); }
    QString text(const char *label) const { return control<QLabel>(label)->text(); }
    QString text(Dialog which, const char *label) { return control<QLabel>(which, label)->text(); }
    // What a screen reader is told the face picture shows.
    static QString described(QWidget *picture)
    {
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(picture);
        if (!seen || seen->role() != QAccessible::Graphic)
            return QStringLiteral("(not a graphic)");
        return seen->text(QAccessible::Name);
    }
    QString face() const { return described(control("faceBox")); }

    // The labels and buttons of the main window and the six dialogs, each
    // window painted first: labels and buttons fit their text as they are drawn.
    WindowTexts paintedTexts()
    {
        form.grab();
        WindowTexts texts{form.findChildren<QLabel *>(), form.findChildren<QPushButton *>()};
        for (Dialog which : kDialogs) {
            dialog(which)->grab();
            texts.labels += dialog(which)->findChildren<QLabel *>();
            texts.buttons += dialog(which)->findChildren<QPushButton *>();
        }
        return texts;
    }
};
