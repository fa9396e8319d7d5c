// SPDX-License-Identifier: MIT
// Learning from mistakes and progress, by keyboard alone through the real
// windows: a test with wrong answers, its review, a practice round of the
// mistakes to the end; two tests in the history, the Progress window's
// figures, and a round of the hardest words started from there. The list's
// accented letters, typed with Ctrl+1 to Ctrl+9 and listed in the Practice
// menu. The words due for another look, counted into the Practice menu once
// the window is on screen, and practised most overdue first. A word answered
// wrong in a round, asked again until it is typed right, and reviewed again.
#include "engine/memory/cards.h"
#include "engine/memory/due_words.h"
#include "history/lazy_history.h"
#include "tests/gui/gui_quiz.h"
#include "tests/memory_history.h"
#include "windows/translations.h"
#include "windows/review_window.h"
#include "windows/word_list_editor.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>

class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // English plural forms, as the program shows them.
        InstallTranslations(QLocale(QLocale::English));
    }
    void reviewAndPractiseMistakes();
    void progressAndHardestWords();
    void accentedLettersAtHand();
    void practiseDueWords();
    void wrongWordsAskedAgain();
};

namespace {

// Answers the ten questions of a test by keyboard, wrong where `wrong` says,
// and closes the results with Enter.
void TakeTest(GuiQuiz &g, const QList<int> &wrong)
{
    STEP(g.startTest());
    for (int k = 1; k <= 10; ++k) {
        STEP(g.answer(wrong.contains(k) ? QStringLiteral("nope") : g.rightAnswer()));
        GuiQuiz::press(Qt::Key_Return); // on to the next question, or the results
    }
    QTRY_VERIFY(g.dialog(Dialog::Results)->isActiveWindow());
}

} // namespace

void PracticeTest::reviewAndPractiseMistakes()
{
    GuiQuiz g;
    g.writeFiles(40);
    STEP(g.toIdle());
    QAction *review = g.entry("reviewAction");
    QVERIFY(!review->isEnabled()); // no test taken yet
    STEP(TakeTest(g, {2, 5, 9}));
    QCOMPARE(g.text(Dialog::Results, "messageLabel"), QStringLiteral("You got 70 percent right!"));
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());
    const QString session = g.text("sessionLabel");

    // The review: one row a question, the three wrong ones marked wrong.
    QVERIFY(review->isEnabled());
    GuiQuiz::press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    ReviewWindow *window = g.window<ReviewWindow>("reviewWindow");
    QVERIFY(window);
    QTRY_VERIFY(window->isActiveWindow());
    const QAbstractItemModel *rows = window->findChild<QTableView *>(QStringLiteral("answerTable"))->model();
    QCOMPARE(rows->rowCount(), 10);
    QStringList verdicts;
    for (int row = 0; row < 10; ++row)
        verdicts << rows->index(row, ReviewWindow::VerdictColumn).data().toString();
    QCOMPARE(verdicts.count(QStringLiteral("Right")), 7);
    for (int row : {1, 4, 8}) {
        QCOMPARE(verdicts[row], QStringLiteral("Wrong"));
        QCOMPARE(rows->index(row, ReviewWindow::TypedColumn).data().toString(), QStringLiteral("nope"));
        const QString question = rows->index(row, ReviewWindow::QuestionColumn).data().toString();
        QCOMPARE(rows->index(row, ReviewWindow::RightColumn).data().toString(),
                 QString(question).replace(QLatin1Char('q'), QLatin1Char('a')));
    }
    GuiQuiz::press(Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QTRY_VERIFY(g.form.isActiveWindow());

    // Practise the mistakes to the end: three questions, all right.
    GuiQuiz::press(Qt::Key_M, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), g.answerBox());
    QVERIFY(!g.entry("startTestAction")->isEnabled());
    QVERIFY(!g.entry("practiseMistakesAction")->isEnabled());
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(g.text("progressLabel"), QStringLiteral("Practice: word %1 of 3").arg(k));
        STEP(g.answer(g.rightAnswer()));
        GuiQuiz::press(Qt::Key_Return);
    }
    QTRY_VERIFY(g.dialog(Dialog::Results)->isActiveWindow());
    QCOMPARE(g.text(Dialog::Results, "messageLabel"), QStringLiteral("Practice: 3 of 3 right first time."));
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());
    QCOMPARE(g.text("sessionLabel"), session); // practice is not scored

    // Nothing left to practise.
    GuiQuiz::press(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(g.messages, QStringList{"No mistakes to practise."});
}

void PracticeTest::progressAndHardestWords()
{
    GuiQuiz g;
    LazyHistory history(QStringLiteral(PROGRAM_FOLDER), g.path("history.sqlite"));
    g.quiz.history = &history;
    g.writeFiles(40);
    // The Progress window's module, from the build, in the program folder.
    QVERIFY(QFile::copy(QStringLiteral(PROGRAM_FOLDER "/libquellorn_progress.so"), g.path("libquellorn_progress.so")));
    STEP(g.toIdle());
    STEP(TakeTest(g, {1, 2, 3, 4, 5}));
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());
    STEP(TakeTest(g, {}));
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());

    GuiQuiz::press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY2(g.window("progressWindow") && g.window("progressWindow")->isVisible(), qPrintable(g.messages.join(u'|')));
    QWidget *progress = g.window("progressWindow");
    const QString figures = progress->findChild<QLabel *>(QStringLiteral("figuresLabel"))->text();
    QVERIFY2(figures.contains(QStringLiteral("Tests taken: 2")), qPrintable(figures));
    QVERIFY2(figures.contains(QStringLiteral("Average: 75 percent")), qPrintable(figures));
    QVERIFY2(figures.contains(QStringLiteral("Best: 100 percent")), qPrintable(figures));

    // The five words answered wrong are the hardest; practising them starts
    // a round in the main window.
    progress->findChild<QPushButton *>(QStringLiteral("practiseButton"))->click();
    QTRY_COMPARE(g.text("progressLabel"), QStringLiteral("Practice: question 1 of 5"));
    QVERIFY(g.quiz.run.log.practice);
    progress->close();
}

namespace {

// The accented letters listed in the Practice menu, each with its key, as the
// submenu shows them when it is opened by keyboard (Alt+P, A) and closed again
// (Escape, Escape), which leaves the keyboard in the menu bar. An open menu
// has the keyboard, as it has on a desktop.
QStringList ListedLetters(GuiQuiz &g)
{
    auto *menu = g.form.findChild<QMenu *>(QStringLiteral("accentsMenu"));
    auto toMenu = [](Qt::Key key) {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), key);
    };
    GuiQuiz::press(Qt::Key_P, Qt::AltModifier);
    toMenu(Qt::Key_A);
    [&] { QTRY_VERIFY(menu->isVisible()); }();
    QStringList listed;
    for (const QAction *entry : menu->actions())
        listed << (entry->isEnabled() ? entry->text() : QStringLiteral("(%1)").arg(entry->text()));
    toMenu(Qt::Key_Escape);
    toMenu(Qt::Key_Escape);
    [&] { QTRY_VERIFY(!QApplication::activePopupWidget()); }();
    return listed;
}

// Answer k of the accented list: "a<k>" and é, ë on even k, ï on every fourth.
QString AccentedAnswer(int k)
{
    return QStringLiteral("a%1é%2%3")
        .arg(k)
        .arg(k % 2 ? QString() : QStringLiteral("ë"), k % 4 ? QString() : QStringLiteral("ï"));
}

} // namespace

void PracticeTest::accentedLettersAtHand()
{
    GuiQuiz g;
    QList<std::pair<QString, QString>> words;
    for (int k = 1; k <= 40; ++k)
        words.append({QStringLiteral("q%1").arg(k), AccentedAnswer(k)});
    g.write(QStringLiteral("quellorn.cfg"), kSettings);
    g.write(QStringLiteral("dutch.txt"), BankText(QStringLiteral("Accents"), words));
    STEP(g.toIdle());
    QCOMPARE(ListedLetters(g), (QStringList{"é\tCtrl+1", "ë\tCtrl+2", "ï\tCtrl+3"}));
    GuiQuiz::press(Qt::Key_1, Qt::ControlModifier); // between tests: nothing to type into
    QVERIFY(g.answerBox()->text().isEmpty());

    // The keys work with the keyboard still in the menu bar, and give it
    // back to the answer box.
    STEP(g.startTest());
    QLineEdit *box = g.answerBox();
    QCOMPARE(ListedLetters(g).size(), 3);
    GuiQuiz::press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("é"));
    QTRY_COMPARE(QApplication::focusWidget(), box);

    // At the cursor, over a selection; a key without a letter types nothing.
    GuiQuiz::press(Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("xy"));
    GuiQuiz::press(Qt::Key_Left);
    GuiQuiz::press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("xéy"));
    GuiQuiz::press(Qt::Key_Left, Qt::ShiftModifier);
    GuiQuiz::press(Qt::Key_2, Qt::ControlModifier);
    GuiQuiz::press(Qt::Key_3, Qt::ControlModifier);
    GuiQuiz::press(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("xëïy"));

    // A whole answer typed with the keys is right; once it is checked the
    // keys type nothing more.
    GuiQuiz::press(Qt::Key_End);
    GuiQuiz::press(Qt::Key_Home, Qt::ShiftModifier);
    GuiQuiz::press(Qt::Key_Backspace);
    const int k = g.questionBox()->toPlainText().mid(1).toInt();
    QTest::keyClicks(box, QStringLiteral("a%1").arg(k));
    GuiQuiz::press(Qt::Key_1, Qt::ControlModifier);
    if (k % 2 == 0)
        GuiQuiz::press(Qt::Key_2, Qt::ControlModifier);
    if (k % 4 == 0)
        GuiQuiz::press(Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(box->text(), AccentedAnswer(k));
    GuiQuiz::press(Qt::Key_Return);
    QCOMPARE(g.text("headingLabel"), QStringLiteral("RIGHT!"));
    GuiQuiz::press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(box->text(), AccentedAnswer(k));

    // A list without accented letters, loaded between tests, says so.
    GuiQuiz::press(Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(g.dialog(Dialog::EndTest)->isActiveWindow());
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());
    g.write(QStringLiteral("plain.txt"), BankText(QStringLiteral("Plain"), Records(40)));
    g.fileAnswers << g.path(QStringLiteral("plain.txt"));
    GuiQuiz::press(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(g.quiz.state.bankTitle, QStringLiteral("Plain"));
    QCOMPARE(ListedLetters(g), QStringList{"(No accented letters)"});
}

namespace {

// Counts the paints of a window.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The memory of "qk" → "ak", due `days` from today.
void Remember(MemoryHistory &history, int k, int days, const QString &prefix = QString())
{
    const AskedWord word{prefix + QStringLiteral("q%1").arg(k), prefix + QStringLiteral("a%1").arg(k), false};
    history.known.insert(CardKeyOf(word), MemoryDueOn(LocalToday() + days));
}

} // namespace

void PracticeTest::practiseDueWords()
{
    GuiQuiz g;
    MemoryHistory history;
    g.quiz.history = &history;
    PaintCount painted;
    g.form.installEventFilter(&painted);
    int paintsAtFirstQuery = -1;
    history.queried = [&] {
        if (paintsAtFirstQuery < 0)
            paintsAtFirstQuery = painted.paints;
    };
    Remember(history, 3, -2);
    Remember(history, 5, 0);
    Remember(history, 9, -5);
    Remember(history, 12, 1);
    g.writeFiles(40);
    STEP(g.toIdle());
    // Counted once the window is on screen: the history (Qt SQL in the
    // program) is not asked before.
    QAction *due = g.entry("practiseDueAction");
    QVERIFY2(GuiQuiz::waitForCaption(due, QStringLiteral("Practise &Due Words (3)")), qPrintable(due->text()));
    QVERIFY2(paintsAtFirstQuery > 0, qPrintable(QString::number(paintsAtFirstQuery)));

    // Counted afresh as the menu opens.
    Remember(history, 7, -1);
    QCOMPARE(g.practiceCaption("practiseDueAction", Qt::Key_Escape), QStringLiteral("Practise &Due Words (4)"));

    // A round of the four, most overdue first.
    STEP(g.practiceCaption("practiseDueAction", Qt::Key_D));
    QTRY_COMPARE(QApplication::focusWidget(), g.answerBox());
    QVERIFY(g.quiz.run.log.practice);
    QVERIFY(!due->isEnabled());
    QVERIFY(!g.entry("practiseMistakesAction")->isEnabled());
    QStringList asked;
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(g.text("progressLabel"), QStringLiteral("Practice: word %1 of 4").arg(k));
        asked << g.questionBox()->toPlainText();
        STEP(g.answer(g.rightAnswer()));
        GuiQuiz::press(Qt::Key_Return);
    }
    QCOMPARE(asked, (QStringList{"q9", "q3", "q7", "q5"}));
    QTRY_VERIFY(g.dialog(Dialog::Results)->isActiveWindow());
    // The round is recorded; as the results close the caption follows.
    history.known.clear();
    Remember(history, 12, 1);
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());
    QVERIFY(due->isEnabled());
    QCOMPARE(due->text(), QStringLiteral("Practise &Due Words (0)"));

    // Nothing due: when the next are.
    STEP(g.practiceCaption("practiseDueAction", Qt::Key_D));
    QCOMPARE(g.messages, QStringList{"No words are due. Next: tomorrow, 1 word."});
    QVERIFY(!g.quiz.run.underWay);

    // Another list: its own due words, counted as it loads.
    g.write(QStringLiteral("other.txt"), BankText(QStringLiteral("Other"), Records(40, QStringLiteral("x"))));
    g.fileAnswers << g.path(QStringLiteral("other.txt"));
    Remember(history, 2, 0, QStringLiteral("x"));
    GuiQuiz::press(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(g.quiz.state.bankTitle, QStringLiteral("Other"));
    QCOMPARE(due->text(), QStringLiteral("Practise &Due Words (1)"));

    // The list saved and loaded from the word-list editor: counted again.
    Remember(history, 4, 0, QStringLiteral("x"));
    g.entry("editListAction")->trigger();
    auto *editor = GuiQuiz::window<WordListEditor>("wordListEditor");
    QVERIFY(editor);
    editor->findChild<QAction *>(QStringLiteral("saveAndLoadAction"))->trigger();
    QCOMPARE(g.quiz.state.bankTitle, QStringLiteral("Other"));
    QCOMPARE(due->text(), QStringLiteral("Practise &Due Words (2)"));
}

namespace {

// The local calendar day a test or round finished on, as the history counts it.
qint64 DayOf(const TestLog &log)
{
    return log.finishedUtc.toLocalTime().date().toJulianDay();
}

} // namespace

void PracticeTest::wrongWordsAskedAgain()
{
    GuiQuiz g;
    LazyHistory history(QStringLiteral(PROGRAM_FOLDER), g.path("history.sqlite"));
    g.quiz.history = &history;
    g.writeFiles(40);
    STEP(g.toIdle());
    STEP(TakeTest(g, {1, 4, 6, 9}));
    const qint64 testDay = DayOf(g.quiz.lastTest.value());
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());

    // The four words missed; the first and the third are missed again, and
    // each comes back after two others, or after the one that is left.
    GuiQuiz::press(Qt::Key_M, Qt::ControlModifier);
    const struct {
        const char *progress;
        bool right;
    } answers[] = {{"Practice: word 1 of 4", false},         {"Practice: word 1 of 4", true},
                   {"Practice: word 2 of 4", false},         {"Practice: word 2 of 4 (again)", true},
                   {"Practice: word 3 of 4", true},          {"Practice: word 4 of 4 (again)", true}};
    QStringList asked;
    for (const auto &answer : answers) {
        QTRY_COMPARE(QApplication::focusWidget(), g.answerBox());
        QCOMPARE(g.text("headingLabel"), QStringLiteral("Question %1").arg(asked.size() + 1));
        QCOMPARE(g.text("progressLabel"), QLatin1String(answer.progress));
        asked << g.questionBox()->toPlainText();
        STEP(g.answer(answer.right ? g.rightAnswer() : QStringLiteral("nope")));
        QVERIFY(g.text("headingLabel").startsWith(answer.right ? QStringLiteral("RIGHT") : QStringLiteral("WRONG")));
        GuiQuiz::press(Qt::Key_Return);
    }
    QCOMPARE(asked[3], asked[0]);
    QCOMPARE(asked[5], asked[2]);
    QCOMPARE(QSet<QString>(asked.cbegin(), asked.cend()).size(), 4);
    QTRY_VERIFY(g.dialog(Dialog::Results)->isActiveWindow());
    QCOMPARE(g.text(Dialog::Results, "messageLabel"), QStringLiteral("Practice: 2 of 4 right first time."));
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());

    // Every answer reviewed its card: a word missed in the round and then
    // typed right had its second look the same day.
    const qint64 roundDay = DayOf(g.quiz.lastTest.value());
    const auto cardOf = [](const QString &question) {
        return CardKeyOf(AskedWord{question, QString(question).replace(u'q', u'a'), false});
    };
    const QHash<CardKey, CardMemory> memories = history.memories({cardOf(asked[0]), cardOf(asked[1])});
    const CardMemory missedTwice = Review(Review(Review({}, false, testDay), false, roundDay), true, roundDay);
    const CardMemory rightInRound = Review(Review({}, false, testDay), true, roundDay);
    for (const auto &[question, expected] : {std::pair{asked[0], missedTwice}, std::pair{asked[1], rightInRound}}) {
        const CardMemory memory = memories.value(cardOf(question));
        QCOMPARE(memory.reviews, expected.reviews);
        QCOMPARE(memory.stability, expected.stability);
        QCOMPARE(memory.difficulty, expected.difficulty);
        QCOMPARE(memory.lastDay, expected.lastDay);
        QCOMPARE(memory.dueDay, expected.dueDay);
    }

    // The review shows every answer, the words asked again once each time.
    GuiQuiz::press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    ReviewWindow *window = g.window<ReviewWindow>("reviewWindow");
    QVERIFY(window);
    QTRY_VERIFY(window->isActiveWindow());
    const QAbstractItemModel *rows = window->findChild<QTableView *>(QStringLiteral("answerTable"))->model();
    QCOMPARE(rows->rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(rows->index(row, ReviewWindow::QuestionColumn).data().toString(), asked[row]);
        QCOMPARE(rows->index(row, ReviewWindow::VerdictColumn).data().toString(),
                 answers[row].right ? QStringLiteral("Right") : QStringLiteral("Wrong"));
    }
    GuiQuiz::press(Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QTRY_VERIFY(g.form.isActiveWindow());

    // Its mistakes: the two words missed, each once.
    GuiQuiz::press(Qt::Key_M, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), g.answerBox());
    QCOMPARE(g.text("progressLabel"), QStringLiteral("Practice: word 1 of 2"));
    QCOMPARE(g.quiz.run.practiceLength, 2);
}

QTEST_MAIN(PracticeTest)
#include "test_gui_practice.moc"
