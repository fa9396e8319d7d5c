// SPDX-License-Identifier: MIT
// The Review window opened from the main window after a test, by keyboard:
// each word's next due day as the history has it once the test is recorded,
// counted from the quiz's today, and nothing for a word the history lacks.
#include "engine/memory/cards.h"
#include "tests/gui/gui_quiz.h"
#include "tests/memory_history.h"
#include "windows/review_window.h"
#include "windows/translations.h"

#include <QDate>
#include <QStandardPaths>
#include <QTableView>

class ReviewDatesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // English plural forms, as the program shows them.
        InstallTranslations(QLocale(QLocale::English));
    }
    void nextDatesAfterATest();
};

void ReviewDatesTest::nextDatesAfterATest()
{
    // Not the clock's day: the review counts from the quiz's.
    const qint64 today = QDate(2026, 3, 2).toJulianDay();
    const QStringList whenDue = {QStringLiteral("today"), QStringLiteral("tomorrow"), QStringLiteral("in 2 days")};
    GuiQuiz g;
    MemoryHistory history;
    g.quiz.history = &history;
    g.quiz.today = [today] { return today; };
    // The history has the even words: "qk" due k % 3 days from today.
    for (int k = 2; k <= 40; k += 2) {
        const AskedWord word{QStringLiteral("q%1").arg(k), QStringLiteral("a%1").arg(k), false};
        history.known.insert(CardKeyOf(word), MemoryDueOn(today + k % 3));
    }
    g.writeFiles(40);
    STEP(g.toIdle());
    STEP(g.startTest());
    for (int k = 1; k <= 10; ++k) {
        STEP(g.answer(g.rightAnswer()));
        GuiQuiz::press(Qt::Key_Return);
    }
    QTRY_VERIFY(g.dialog(Dialog::Results)->isActiveWindow());
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(g.form.isActiveWindow());

    GuiQuiz::press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    ReviewWindow *window = g.window<ReviewWindow>("reviewWindow");
    QVERIFY(window);
    QTRY_VERIFY(window->isActiveWindow());
    const auto *table = window->findChild<QTableView *>(QStringLiteral("answerTable"));
    const QAbstractItemModel *rows = table->model();
    QCOMPARE(rows->rowCount(), 10);
    bool anyKnown = false;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QString question = rows->index(row, ReviewWindow::QuestionColumn).data().toString();
        const int k = question.mid(1).toInt();
        anyKnown = anyKnown || k % 2 == 0;
        QCOMPARE(rows->index(row, ReviewWindow::NextColumn).data().toString(),
                 k % 2 == 0 ? whenDue[k % 3] : QString());
    }
    QCOMPARE(table->isColumnHidden(ReviewWindow::NextColumn), !anyKnown);
    GuiQuiz::press(Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
}

QTEST_MAIN(ReviewDatesTest)
#include "test_gui_review_dates.moc"
