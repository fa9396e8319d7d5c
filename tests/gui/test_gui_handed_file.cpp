// SPDX-License-Identifier: MIT
// A file named on the command line or handed over by a later start opens
// as the Load menu opens it, but never into the welcome dialog or a test:
// it waits for the welcome dialog's OK, or for the test's end. Files handed
// over while one waits are opened after it, in the order they came.
#include "engine/quiz/bank.h"
#include "tests/gui/gui_quiz.h"

class HandedFileTest : public QObject {
    Q_OBJECT

private slots:
    void waitsForTheWelcomeDialog();
    void laterFilesWaitBehindIt();
    void waitsForTheTestToEnd();
};

void HandedFileTest::waitsForTheWelcomeDialog()
{
    GuiQuiz g;
    g.writeFiles(30);
    g.write(QStringLiteral("mine.txt"), BankText(QStringLiteral("Mine"), Records(25, QStringLiteral("m"))));
    // As main() hands over the command line's file: before the welcome dialog.
    StartUp(g.quiz, 0);
    g.form.show();
    g.form.openHandedFile(g.path(QStringLiteral("mine.txt")));
    QTRY_VERIFY(g.dialog(Dialog::Welcome)->isActiveWindow());
    QCOMPARE(g.quiz.state.bankSize, 0); // nothing loaded yet

    STEP(g.press(Qt::Key_Return)); // the default bank, then the file
    QTRY_COMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("mine.txt")));
    QCOMPARE(g.quiz.state.bankTitle, QStringLiteral("Mine"));
    QCOMPARE(g.messages, QStringList());
}

// `quellorn A.txt`, then `quellorn B.csv` while the welcome dialog shows:
// A is loaded, then B is offered in its preview; cancelled, A stays.
void HandedFileTest::laterFilesWaitBehindIt()
{
    GuiQuiz g;
    g.writeFiles(30);
    g.write(QStringLiteral("A.txt"), BankText(QStringLiteral("First"), Records(25, QStringLiteral("m"))));
    g.write(QStringLiteral("B.csv"), "Dutch;English\r\nhuis;house\r\nboom;tree\r\n");
    QStringList loadedAtPreview;
    g.host.answerImport = [&](ImportPreviewDialog &) {
        loadedAtPreview << LoadedBankPath(g.quiz);
        return false;
    };
    StartUp(g.quiz, 0);
    g.form.show();
    g.form.openHandedFile(g.path(QStringLiteral("A.txt")));
    QTRY_VERIFY(g.dialog(Dialog::Welcome)->isActiveWindow());
    g.form.openHandedFile(g.path(QStringLiteral("B.csv")));
    QTRY_VERIFY(g.dialog(Dialog::Welcome)->isActiveWindow());

    STEP(g.press(Qt::Key_Return));
    QTRY_COMPARE(loadedAtPreview, QStringList{g.path(QStringLiteral("A.txt"))});
    QCOMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("A.txt")));
    QCOMPARE(g.quiz.state.bankTitle, QStringLiteral("First"));
    QCOMPARE(g.messages, QStringList());
}

void HandedFileTest::waitsForTheTestToEnd()
{
    GuiQuiz g;
    g.writeFiles(30);
    g.write(QStringLiteral("mine.txt"), BankText(QStringLiteral("Mine"), Records(25, QStringLiteral("m"))));
    STEP(g.toIdle());
    STEP(g.startTest());
    g.form.openHandedFile(g.path(QStringLiteral("mine.txt")));
    STEP(g.answer(g.rightAnswer()));
    QCOMPARE(g.quiz.state.currentQuestion, 1);
    QCOMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("dutch.txt")));

    STEP(g.press(Qt::Key_E, Qt::ControlModifier)); // End Test, Yes
    QTRY_VERIFY(g.dialog(Dialog::EndTest)->isActiveWindow());
    STEP(g.press(Qt::Key_Return));
    QTRY_COMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("mine.txt")));
}

QTEST_MAIN(HandedFileTest)
#include "test_gui_handed_file.moc"
