// SPDX-License-Identifier: MIT
// The Progress window over a small history, both loaded as the program loads
// them (the real modules from the build folder): the figures as text, the
// hardest words, the choice of bank, the questions handed back for practice,
// the explanation of an empty history, and the keyboard's way through.
#include "history/lazy_history.h"
#include "progress/lazy_progress.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);
const QString kAnimals = QStringLiteral("/banks/animals.txt");
const QString kColours = QStringLiteral("/banks/colours.txt");

struct Asked {
    const char *question;
    const char *rightAnswer;
    const char *typed;
};

// A finished test or practice round; an answer is right when typed as the
// right answer.
TestLog Log(const QString &bank, double daysAgo, bool practice, const QList<Asked> &asked)
{
    TestLog log;
    log.bankPath = bank;
    log.bankTitle = bank == kAnimals ? QStringLiteral("Animals") : QStringLiteral("Colours");
    log.practice = practice;
    log.finished = true;
    log.finishedUtc = QDateTime::currentDateTimeUtc().addSecs(qint64(-daysAgo * 86400));
    for (const Asked &a : asked) {
        const bool right = qstrcmp(a.typed, a.rightAnswer) == 0;
        log.answers << LoggedAnswer{QString::fromUtf8(a.question), QString::fromUtf8(a.rightAnswer),
                                    QString::fromUtf8(a.typed), right};
        log.rightCount += right;
    }
    log.length = int(asked.size());
    log.percent = log.rightCount * 100 / log.length;
    return log;
}

// Animals: three tests (50, 75, 100 percent; two in the last week) and a
// practice round; "hond" and "vis" were each wrong twice in four. Colours:
// one test of 25 percent three weeks ago.
void WriteHistory(HistoryStore &history)
{
    const QList<TestLog> logs = {
        Log(kColours, 20, false, {{"rood", "red", "read"}, {"blauw", "blue", "blew"}, {"groen", "green", "green"},
                                  {"geel", "yellow", "jello"}}),
        Log(kAnimals, 10, false, {{"hond", "dog", "hound"}, {"kat", "cat", "cat"}, {"vis", "fish", "fisj"},
                                  {"paard", "horse", "horse"}}),
        Log(kAnimals, 3, false, {{"hond", "dog", "hund"}, {"kat", "cat", "cat"}, {"vis", "fish", "fish"},
                                 {"paard", "horse", "horse"}}),
        Log(kAnimals, 1, false, {{"hond", "dog", "dog"}, {"kat", "cat", "cat"}, {"vis", "fish", "fish"},
                                 {"paard", "horse", "horse"}}),
        Log(kAnimals, 0.1, true, {{"hond", "dog", "dog"}, {"vis", "fish", "vish"}}),
    };
    for (const TestLog &log : logs)
        QVERIFY(history.record(log).recorded);
}

struct Progress {
    QTemporaryDir folder;
    LazyHistory history{kProgramFolder, folder.filePath("history.sqlite")};
    QList<QStringList> practised;
    LazyProgress progress{kProgramFolder, history, [this](const QStringList &questions) { practised << questions; }};
    QWidget *window = nullptr;

    ~Progress() { delete progress.window(); }

    void open(const QString &bank, const QString &title)
    {
        window = progress.open(bank, title, nullptr);
        QVERIFY2(window, qPrintable(progress.problem()));
        QTRY_VERIFY(window->isActiveWindow());
    }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no control %s", name);
        return found;
    }
    QString figures() const { return control<QLabel>("figuresLabel")->text(); }
    QStringList rows() const
    {
        auto *table = control<QTableWidget>("hardestTable");
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    int points() const
    {
        return int(static_cast<QXYSeries *>(control<QChartView>("progressChart")->chart()->series().at(0))->count());
    }
    bool showsChart() const
    {
        return window->findChild<QStackedWidget *>()->currentWidget() == control("progressChart");
    }
};

const QString kAnimalFigures = QStringLiteral("Tests taken: 3\nAverage: 75 percent\nBest: 100 percent\n"
                                              "Tests in the last 7 days: 2\nPractice rounds: 1");
const QString kAllFigures = QStringLiteral("Tests taken: 4\nAverage: 62 percent\nBest: 100 percent\n"
                                           "Tests in the last 7 days: 2\nPractice rounds: 1");

} // namespace

class TestGuiProgress : public QObject {
    Q_OBJECT
private slots:
    void figuresAndHardestWords()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        QCOMPARE(p.figures(), kAnimalFigures);
        QVERIFY(p.showsChart());
        QCOMPARE(p.points(), 3); // the practice round is not drawn
        QCOMPARE(p.control<QLabel>("hardestHeading")->text(), QStringLiteral("&Hardest words in Animals"));
        QCOMPARE(p.rows(), (QStringList{"hond|2|4|dog", "vis|2|4|vish"}));
        // What a screen reader says of the chart.
        QVERIFY2(p.control("progressChart")->accessibleDescription().startsWith(QStringLiteral("3 tests from ")),
                 qPrintable(p.control("progressChart")->accessibleDescription()));
        QVERIFY(p.control("progressChart")->accessibleDescription().endsWith(
            QStringLiteral("the latest 100 percent, the running average 75 percent.")));
    }

    void bankChoice()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        auto *choice = p.control<QComboBox>("bankChoice");
        QCOMPARE(choice->currentText(), QStringLiteral("This bank: Animals"));
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentText(), QStringLiteral("All banks"));
        QCOMPARE(p.figures(), kAllFigures);
        QCOMPARE(p.points(), 4);
        QCOMPARE(p.rows(), (QStringList{"hond|2|4|dog", "vis|2|4|vish"})); // still this bank's words

        // A new test is shown when the window is refreshed; the choice stays.
        QVERIFY(p.history.record(Log(kColours, 0, false, {{"rood", "red", "red"}})).recorded);
        p.progress.refresh(kAnimals, "Animals");
        QCOMPARE(choice->currentText(), QStringLiteral("All banks"));
        QCOMPARE(p.points(), 5);

        // Another bank starts on its own tests.
        p.progress.refresh(kColours, "Colours");
        QCOMPARE(choice->currentText(), QStringLiteral("This bank: Colours"));
        QCOMPARE(p.points(), 2);
        QVERIFY2(p.control("progressChart")->accessibleDescription().startsWith(QStringLiteral("2 tests from ")),
                 qPrintable(p.control("progressChart")->accessibleDescription()));
        QCOMPARE(p.rows(), (QStringList{"blauw|1|1|blew", "geel|1|1|jello", "rood|1|2|red"}));
    }

    void practiseHandsBackTheQuestions()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        auto *button = p.control<QPushButton>("practiseButton");
        QVERIFY(button->isEnabled());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space); // nothing chosen: the whole list
        p.control<QTableWidget>("hardestTable")->selectRow(1);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(p.practised, (QList<QStringList>{{"hond", "vis"}, {"vis"}}));
    }

    void emptyHistoryIsExplained()
    {
        Progress p;
        p.open(kAnimals, "Animals");
        QVERIFY(!p.showsChart());
        const QString explanation = p.control<QLabel>("emptyLabel")->text();
        QVERIFY2(explanation.startsWith(QStringLiteral("No test of this bank has been finished yet.")), qPrintable(explanation));
        QCOMPARE(p.figures(), QStringLiteral("Tests taken: 0\nTests in the last 7 days: 0\nPractice rounds: 0"));
        QCOMPARE(p.rows(), QStringList());
        QVERIFY(!p.control("practiseButton")->isEnabled());

        // Without a bank loaded: every bank, and no hardest words to practise.
        p.progress.refresh(QString(), QString());
        QCOMPARE(p.control<QComboBox>("bankChoice")->count(), 1);
        QVERIFY(p.control<QLabel>("emptyLabel")->text().startsWith(QStringLiteral("No test has been finished yet.")));
    }

    // Tab reaches the choice, the chart, the figures, the table and both
    // buttons, each with a name a screen reader can say.
    void keyboardAndNames()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        p.control("bankChoice")->setFocus();
        QStringList reached;
        for (int i = 0; i < 7; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            reached << focus->objectName();
            QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(focus);
            QVERIFY2(seen && !seen->text(QAccessible::Name).isEmpty(), qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(reached, (QStringList{"bankChoice", "progressChart", "figuresLabel", "hardestTable", "practiseButton", "closeButton",
                                       "bankChoice"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!p.window->isVisible());
        QCOMPARE(p.progress.open(kAnimals, "Animals", nullptr), p.window); // the same window again
    }
};

QTEST_MAIN(TestGuiProgress)
#include "test_gui_progress.moc"
