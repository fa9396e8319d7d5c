// SPDX-License-Identifier: MIT
// Practise Due Words of All Lists in the Practice menu, by keyboard, over the
// real history: the words of a list no longer on disk, counted in the
// entry's caption once the window is on screen and as the menu opens, and
// asked as a practice round.
#include "history/lazy_history.h"
#include "tests/gui/gui_quiz.h"
#include "windows/translations.h"

#include <QSignalSpy>

namespace {

const QDate kDay(2026, 3, 10);

// A test of the list "Dieren", whose file is gone: two words answered wrong,
// one right, at noon on `day`.
TestLog AnimalsTest(const QDate &day)
{
    TestLog log;
    log.finished = true;
    log.length = 3;
    log.bankTitle = QStringLiteral("Dieren");
    log.bankPath = QStringLiteral("/gone/dieren.tsv");
    log.finishedUtc = QDateTime(day, QTime(12, 0), Qt::LocalTime).toUTC();
    log.answers = {{"Hond", "dog", "hound", false, false, {}, {}},
                   {"Ezel", "donkey", "donkey", true, false, {}, {}},
                   {"Kat", "cat", "kitten", false, false, {}, {}}};
    log.rightCount = 1;
    log.percent = 33;
    return log;
}

} // namespace

class AllListsTest : public QObject {
    Q_OBJECT
private slots:
    // English plural forms, as the program shows them.
    void initTestCase() { InstallTranslations(QLocale(QLocale::English)); }
    void practiseDueWordsOfAllLists();
};

void AllListsTest::practiseDueWordsOfAllLists()
{
    GuiQuiz g;
    LazyHistory history(QStringLiteral(PROGRAM_FOLDER), g.path("history.sqlite"));
    QVERIFY(history.record(AnimalsTest(kDay)).recorded);
    g.quiz.history = &history;
    g.quiz.today = [] { return kDay.toJulianDay(); };
    g.writeFiles(40);
    STEP(g.toIdle());
    QAction *allDue = g.entry("practiseAllDueAction");
    QVERIFY2(GuiQuiz::waitForCaption(allDue, QStringLiteral("Practise Due Words of A&ll Lists (0)")),
             qPrintable(allDue->text()));

    // Nothing due on the day of the test: when the next are.
    QCOMPARE(g.practiceCaption("practiseAllDueAction", Qt::Key_L),
             QStringLiteral("Practise Due Words of A&ll Lists (0)"));
    QCOMPARE(g.messages, QStringList{"No words are due. Next: tomorrow, 2 words."});
    QVERIFY(!g.quiz.run.underWay);

    // The next day, counted as the menu opens; the loaded list has none.
    g.quiz.today = [] { return kDay.toJulianDay() + 1; };
    QCOMPARE(g.practiceCaption("practiseAllDueAction", Qt::Key_L),
             QStringLiteral("Practise Due Words of A&ll Lists (2)"));
    QCOMPARE(g.entry("practiseDueAction")->text(), QStringLiteral("Practise &Due Words (0)"));
    QTRY_COMPARE(QApplication::focusWidget(), g.answerBox());
    // The title line names the round, not the loaded list.
    QCOMPARE(g.text("titleLabel"), QStringLiteral("Due words of all lists"));
    QVERIFY(g.quiz.run.log.practice);
    QVERIFY(!allDue->isEnabled());
    const QHash<QString, QString> answers = {{"Hond", "dog"}, {"Kat", "cat"}};
    QStringList asked;
    for (int k = 1; k <= 2; ++k) {
        QCOMPARE(g.text("progressLabel"), QStringLiteral("Practice: word %1 of 2").arg(k));
        asked << g.questionBox()->toPlainText();
        STEP(g.answer(answers.value(asked.last())));
        GuiQuiz::press(Qt::Key_Return);
    }
    QCOMPARE(asked, (QStringList{"Hond", "Kat"}));
    QTRY_VERIFY(g.dialog(Dialog::Results)->isActiveWindow());
    QCOMPARE(g.text(Dialog::Results, "messageLabel"), QStringLiteral("Practice: 2 of 2 right first time."));
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());
    QCOMPARE(g.text("titleLabel"), g.state.bankTitle);
    QVERIFY(allDue->isEnabled());
    QCOMPARE(g.messages, QStringList{"No words are due. Next: tomorrow, 2 words."});
    const QList<HistoryEntry> rounds = history.tests({});
    QCOMPARE(rounds.size(), 2);
    QCOMPARE(rounds.last().bankTitle, QStringLiteral("Due words of all lists"));
    QCOMPARE(history.hardestWords(QStringLiteral("/gone/dieren.tsv"), 10).size(), 2);
}

QTEST_MAIN(AllListsTest)
#include "test_gui_all_lists.moc"
