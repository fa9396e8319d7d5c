// SPDX-License-Identifier: MIT
// Lists ▸ Recent Lists by keyboard: the lists loaded last, newest first, each
// loaded again as the Load menu loads it (an import preview for a list of
// another format), a file gone said and taken off, nothing offered during a
// test.
#include "engine/files/preferences.h"
#include "engine/lists/recent_lists.h"
#include "engine/quiz/bank.h"
#include "tests/gui/gui_quiz.h"

#include <QMenu>
#include <QStandardPaths>

namespace {

// Twenty colours, as a KVTML 2 file by another program writes them.
QByteArray Kvtml()
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
                       "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
                       " <information><generator>handwritten</generator><title>Kleuren</title></information>\n"
                       " <identifiers>\n"
                       "  <identifier id=\"0\"><name>Nederlands</name><locale>nl</locale></identifier>\n"
                       "  <identifier id=\"1\"><name>English</name><locale>en</locale></identifier>\n </identifiers>\n"
                       " <entries>\n";
    for (int i = 1; i <= 20; ++i)
        bytes += QStringLiteral("  <entry id=\"%1\"><translation id=\"0\"><text>kleur %1</text></translation>"
                                "<translation id=\"1\"><text>colour %1</text></translation></entry>\n")
                     .arg(i)
                     .toUtf8();
    return bytes + " </entries>\n</kvtml>\n";
}

// Twenty words as a spreadsheet saves them: a byte order mark, a header row,
// semicolons, quotes.
QByteArray SpreadsheetCsv()
{
    QByteArray bytes = "\xEF\xBB\xBF\"Nederlands\";\"Engels\"\r\n";
    for (int i = 1; i <= 20; ++i)
        bytes += QStringLiteral("\"huis %1\";\"house %1\"\r\n").arg(i).toUtf8();
    return bytes;
}

// The menu that has the keyboard, once it has come up.
QMenu *OpenMenu()
{
    QWidget *popup = nullptr;
    [&] { QTRY_VERIFY((popup = QApplication::activePopupWidget())); }();
    return qobject_cast<QMenu *>(popup);
}

// Alt+L, R: the Recent Lists submenu open, with the keyboard.
QMenu *OpenRecentLists(GuiQuiz &g)
{
    GuiQuiz::press(Qt::Key_L, Qt::AltModifier);
    QMenu *lists = OpenMenu();
    if (!lists)
        return nullptr;
    QTest::keyClick(lists, Qt::Key_R);
    auto *recent = g.form.findChild<QMenu *>(QStringLiteral("recentMenu"));
    [&] { QTRY_COMPARE(QApplication::activePopupWidget(), recent); }();
    return recent;
}

QStringList Entries(const QMenu &menu)
{
    QStringList entries;
    for (const QAction *entry : menu.actions())
        entries << (entry->isEnabled() ? entry->text() : QStringLiteral("[%1]").arg(entry->text()));
    return entries;
}

QStringList Names(const QList<RecentList> &lists)
{
    QStringList names;
    for (const RecentList &list : lists)
        names << QFileInfo(list.path).fileName();
    return names;
}

// Escapes out of the menus, back to the main window.
void CloseMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    [] { QTRY_VERIFY(!QApplication::activePopupWidget()); }();
}

// Load question file (Ctrl+L) and the file chosen in its dialog.
void LoadByMenu(GuiQuiz &g, const QString &name)
{
    g.fileAnswers = {g.path(name)};
    GuiQuiz::press(Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(LoadedBankPath(g.quiz), g.path(name));
}

// A main window keeping its recent lists, idle, with the list "Dieren"
// loaded by the Load menu.
void WithDierenLoaded(GuiQuiz &g)
{
    g.quiz.keepsRecentLists = true;
    g.writeFiles(25);
    g.write(QStringLiteral("dieren.txt"), BankText(QStringLiteral("Dieren"), Records(25, QStringLiteral("w"))));
    STEP(g.toIdle());
    STEP(LoadByMenu(g, QStringLiteral("dieren.txt")));
}

} // namespace

class RecentListsTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

private slots:
    // The kept lists in a preferences file of the test's own, under a home of
    // its own (other tests clear the test mode's shared one).
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ProgramSettings().fileName().startsWith(home.path()));
    }
    void init() { ProgramSettings().clear(); }

    void emptyUntilAListIsLoaded();
    void theOlderListAgain_data();
    void theOlderListAgain();
    void aFileGoneIsSaidAndTakenOff();
    void aFileNoLongerAListIsTakenOff();
    void notOfferedDuringATest();
};

void RecentListsTest::emptyUntilAListIsLoaded()
{
    GuiQuiz g;
    g.quiz.keepsRecentLists = true;
    g.writeFiles(25);
    STEP(g.toIdle()); // the start-up load of the default list is no choice of the learner's
    QMenu *recent = OpenRecentLists(g);
    QVERIFY(recent);
    QCOMPARE(Entries(*recent), QStringList{QStringLiteral("[(none)]")});
    STEP(CloseMenus());
    GuiQuiz::press(Qt::Key_1, Qt::AltModifier);
    QCOMPARE(g.messages, QStringList());
    QCOMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("dutch.txt")));
}

void RecentListsTest::theOlderListAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("byDigit"); // the open submenu's digit, else Alt+2
    QTest::addColumn<int>("previews");
    const QByteArray dieren = BankText(QStringLiteral("Dieren"), Records(25, QStringLiteral("d")));
    QTest::newRow("question file, Alt+2") << "dieren.txt" << dieren << "Dieren" << false << 0;
    QTest::newRow("question file, the menu's 2") << "dieren.txt" << dieren << "Dieren" << true << 0;
    QTest::newRow("spreadsheet csv") << "woorden.csv" << SpreadsheetCsv() << "woorden" << true << 2;
    QTest::newRow("kvtml") << "kleuren.kvtml" << Kvtml() << "Kleuren" << false << 2;
}

void RecentListsTest::theOlderListAgain()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(bool, byDigit);
    QFETCH(int, previews);
    GuiQuiz g;
    g.quiz.keepsRecentLists = true;
    g.writeFiles(25);
    g.write(name, bytes);
    g.write(QStringLiteral("vogels.txt"),
            BankText(QStringLiteral("Vogels & vissen"), Records(25, QStringLiteral("v"))));
    QStringList proposed;
    g.host.answerImport = [&](ImportPreviewDialog &preview) {
        proposed << QStringLiteral("%1 %2").arg(preview.choices().questionColumn).arg(preview.choices().answerColumn);
        // The learner swaps the columns the first time; the choice is proposed again.
        if (proposed.size() == 1)
            preview.findChild<QPushButton *>(QStringLiteral("swapButton"))->click();
        return true;
    };
    STEP(g.toIdle());
    STEP(LoadByMenu(g, name));
    STEP(LoadByMenu(g, QStringLiteral("vogels.txt")));

    QMenu *recent = OpenRecentLists(g);
    QVERIFY(recent);
    QCOMPARE(Entries(*recent), (QStringList{QStringLiteral("&1 Vogels && vissen — vogels.txt\tAlt+1"),
                                            QStringLiteral("&2 %1 — %2\tAlt+2").arg(title, name)}));
    if (byDigit) {
        QTest::keyClick(recent, Qt::Key_2);
        [] { QTRY_VERIFY(!QApplication::activePopupWidget()); }();
    } else {
        STEP(CloseMenus());
        GuiQuiz::press(Qt::Key_2, Qt::AltModifier);
    }
    QTRY_COMPARE(LoadedBankPath(g.quiz), g.path(name));
    QCOMPARE(g.quiz.state.bankTitle, title);
    QCOMPARE(g.messages, QStringList());
    QCOMPARE(g.host.importPreviews, previews);
    if (previews)
        QCOMPARE(proposed.last(), QStringLiteral("1 0"));
    QCOMPARE(Names(KeptRecentLists()), (QStringList{name, QStringLiteral("vogels.txt")}));
}

void RecentListsTest::aFileGoneIsSaidAndTakenOff()
{
    GuiQuiz g;
    g.quiz.keepsRecentLists = true;
    g.writeFiles(25);
    for (const char *name : {"dieren.txt", "vogels.txt"})
        g.write(QString::fromLatin1(name),
                BankText(QString::fromLatin1(name).toUpper(), Records(25, QStringLiteral("w"))));
    STEP(g.toIdle());
    STEP(LoadByMenu(g, QStringLiteral("dieren.txt")));
    STEP(LoadByMenu(g, QStringLiteral("vogels.txt")));
    QVERIFY(QFile::remove(g.path(QStringLiteral("dieren.txt"))));

    GuiQuiz::press(Qt::Key_2, Qt::AltModifier);
    QCOMPARE(g.messages, QStringList{GoneListMessage(g.path(QStringLiteral("dieren.txt")))});
    QVERIFY(g.messages.first().contains(QStringLiteral("is no longer there")));
    QCOMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("vogels.txt")));
    QCOMPARE(g.quiz.state.bankTitle, QStringLiteral("VOGELS.TXT"));
    QMenu *recent = OpenRecentLists(g);
    QVERIFY(recent);
    QCOMPARE(Entries(*recent), QStringList{QStringLiteral("&1 VOGELS.TXT — vogels.txt\tAlt+1")});
    STEP(CloseMenus());
}

// A file that was a list when it was loaded and is none now: the Load menu's
// messages, then that it has been taken off.
void RecentListsTest::aFileNoLongerAListIsTakenOff()
{
    GuiQuiz g;
    STEP(WithDierenLoaded(g));
    g.write(QStringLiteral("dieren.txt"), QByteArray());
    g.messages.clear();

    GuiQuiz::press(Qt::Key_1, Qt::AltModifier);
    QVERIFY(!g.messages.isEmpty());
    QCOMPARE(g.messages.last(), NotAListMessage(g.path(QStringLiteral("dieren.txt"))));
    QCOMPARE(KeptRecentLists(), QList<RecentList>{});
}

void RecentListsTest::notOfferedDuringATest()
{
    GuiQuiz g;
    STEP(WithDierenLoaded(g));
    g.fileAnswers = {g.path(QStringLiteral("dutch.txt"))};
    GuiQuiz::press(Qt::Key_L, Qt::ControlModifier); // the default list, chosen: it counts
    QTRY_COMPARE(Names(KeptRecentLists()), (QStringList{QStringLiteral("dutch.txt"), QStringLiteral("dieren.txt")}));

    STEP(g.startTest());
    auto *recent = g.form.findChild<QMenu *>(QStringLiteral("recentMenu"));
    QVERIFY(!g.entry("startTestAction")->isEnabled());
    QVERIFY(!recent->menuAction()->isEnabled());
    GuiQuiz::press(Qt::Key_2, Qt::AltModifier);
    QCOMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("dutch.txt")));
    QVERIFY(g.quiz.run.underWay);
    QCOMPARE(g.answerBox()->text(), QString());

    STEP(g.press(Qt::Key_E, Qt::ControlModifier)); // End Test, Yes
    QTRY_VERIFY(g.dialog(Dialog::EndTest)->isActiveWindow());
    STEP(g.press(Qt::Key_Return));
    QTRY_VERIFY(recent->menuAction()->isEnabled());
    QTRY_VERIFY(g.form.isActiveWindow());
    GuiQuiz::press(Qt::Key_2, Qt::AltModifier);
    QCOMPARE(LoadedBankPath(g.quiz), g.path(QStringLiteral("dieren.txt")));
}

QTEST_MAIN(RecentListsTest)
#include "test_gui_recent_lists.moc"
