// SPDX-License-Identifier: MIT
// Practice ▸ Share Progress Between Computers… by keyboard: the folder chosen
// (the chooser answered by the test) or left as it was, sharing stopped, the
// share's problems said once each until sharing works again, and the window
// in Dutch.
#include "engine/journal/journal_share.h"
#include "tests/gui/gui_quiz.h"
#include "tests/memory_history.h"
#include "windows/share_dialog.h"
#include "windows/translations.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTranslator>

namespace {

// The tests of every list it is asked for; a test adds to them as a merge
// of another computer's records does.
class TestsHistory : public MemoryHistory {
public:
    QList<HistoryEntry> entries;
    QList<HistoryEntry> tests(const QString &) override { return entries; }
};

// The sharing side of a history, in memory: the tests made here, each with
// its record id, and the records merged from other computers.
class JournalingHistory : public TestsHistory {
public:
    QList<TestLog> own, merged;
    QSet<QString> journaled;

    MergeOutcome merge(const QList<TestLog> &records) override
    {
        MergeOutcome outcome{true, 0, 0};
        for (const TestLog &log : records) {
            if (ownRecordIds().contains(log.recordId) || Contains(merged, log.recordId))
                continue;
            merged << log;
            ++outcome.added;
        }
        return outcome;
    }
    QList<TestLog> unjournaled() override
    {
        QList<TestLog> pending;
        for (const TestLog &log : std::as_const(own))
            if (!journaled.contains(log.recordId))
                pending << log;
        return pending;
    }
    bool setJournaled(const QStringList &ids, bool inJournal, const QString &computerId) override
    {
        for (TestLog &log : own) {
            if (!ids.contains(log.recordId))
                continue;
            if (inJournal)
                journaled.insert(log.recordId);
            else
                journaled.remove(log.recordId);
            if (log.computerId.isEmpty())
                log.computerId = computerId;
        }
        return true;
    }
    QSet<QString> ownRecordIds() override
    {
        QSet<QString> ids;
        for (const TestLog &log : std::as_const(own))
            ids.insert(log.recordId);
        return ids;
    }

private:
    static bool Contains(const QList<TestLog> &logs, const QString &id)
    {
        return std::any_of(logs.cbegin(), logs.cend(), [&id](const TestLog &log) { return log.recordId == id; });
    }
};

// A test finished on `finishedUtc`, as a history records it.
TestLog OwnTest(const QString &recordId, const QDateTime &finishedUtc)
{
    TestLog log;
    log.answers = {LoggedAnswer{}};
    log.answers[0].question = QStringLiteral("het huis");
    log.answers[0].rightAnswer = QStringLiteral("the house");
    log.answers[0].typed = QStringLiteral("the house");
    log.answers[0].right = true;
    log.finished = true;
    log.length = 1;
    log.rightCount = 1;
    log.percent = 100;
    log.bankTitle = QStringLiteral("Test words");
    log.bankPath = QStringLiteral("/lists/dutch.txt");
    log.finishedUtc = finishedUtc;
    log.recordId = recordId;
    log.day = finishedUtc.toLocalTime().date().toJulianDay();
    return log;
}

// A computer's name, kept in its configuration file before its share starts.
void NameComputer(const QString &settingsFile, const QString &name)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QStringLiteral("share/computerName"), name);
}

// A quiz whose window shares through a share of its own, with its own
// configuration file.
struct SharingQuiz {
    QTemporaryDir config;
    JournalingHistory history;
    JournalShare share{history, config.filePath(QStringLiteral("QuellOrn.conf"))};
    GuiQuiz g{&history, &share};

    SharingQuiz() { g.writeFiles(20); }
};

// Alt and the Practice menu's letter, then the entry's, from the idle main window.
ShareDialog *OpenByKeyboard(Qt::Key menuLetter = Qt::Key_P, Qt::Key entryLetter = Qt::Key_S)
{
    GuiQuiz::press(menuLetter, Qt::AltModifier);
    QWidget *menu = nullptr;
    [&] { QTRY_VERIFY((menu = QApplication::activePopupWidget())); }();
    if (!menu)
        return nullptr;
    QTest::keyClick(menu, entryLetter);
    ShareDialog *dialog = GuiQuiz::window<ShareDialog>("shareDialog");
    [&] {
        QTRY_VERIFY((dialog = GuiQuiz::window<ShareDialog>("shareDialog")));
        QTRY_VERIFY(dialog->isActiveWindow());
    }();
    return dialog;
}

// Tab from wherever the keyboard is in the dialog until `name` has it.
void TabTo(QWidget *dialog, const char *name)
{
    for (int k = 0; k < 20 && QApplication::focusWidget()->objectName() != QLatin1String(name); ++k)
        GuiQuiz::press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
}

template <typename T = QWidget>
T *Part(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QString Shown(QWidget *dialog, const char *label)
{
    auto *found = Part<QLabel>(dialog, label);
    return found && found->isVisible() ? found->text() : QStringLiteral("(hidden)");
}

// The shown labels whose wrapped text needs more height than they have.
QStringList Squeezed(QWidget *dialog)
{
    QStringList squeezed;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        if (label->isVisible() && label->height() < label->heightForWidth(label->width()))
            squeezed << label->objectName();
    return squeezed;
}

} // namespace

class ShareTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        InstallTranslations(QLocale(QLocale::English)); // the English plural forms
    }
    void chooseFolder_data();
    void chooseFolder();
    void stopSharing();
    void everyControlByKeyboard();
    void problemSaidOnce();
    void twoComputers();
    void notAFolder();
    void mergedShowsInProgress();
    void withoutShareNoEntry();
    void inDutch();
};

void ShareTest::chooseFolder_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("folder chosen") << true;
    QTest::newRow("chooser cancelled") << false;
}

void ShareTest::chooseFolder()
{
    QFETCH(bool, chosen);
    SharingQuiz s;
    GuiQuiz &g = s.g;
    QTemporaryDir shared;
    STEP(g.toIdle());
    ShareDialog *dialog = OpenByKeyboard();
    QVERIFY(dialog);
    QCOMPARE(Part<QLineEdit>(dialog, "folderBox")->text(), QString());
    QVERIFY(Shown(dialog, "stateLabel").startsWith(QLatin1String("Not sharing")));
    QVERIFY(!Part(dialog, "stopSharingButton")->isEnabled());

    g.host.folderAnswers = {chosen ? shared.path() : QString()};
    STEP(TabTo(dialog, "chooseFolderButton"));
    GuiQuiz::press(Qt::Key_Space);
    QCOMPARE(g.host.folderStartFolders, QStringList{QDir::homePath()});
    const QString folder = chosen ? QDir::cleanPath(shared.path()) : QString();
    QCOMPARE(s.share.folder(), folder);
    QCOMPARE(Part<QLineEdit>(dialog, "folderBox")->text(), QDir::toNativeSeparators(folder));
    QCOMPARE(Shown(dialog, "stateLabel").startsWith(QLatin1String("Sharing:")), chosen);
    QCOMPARE(Part(dialog, "stopSharingButton")->isEnabled(), chosen);
    // Sharing, this computer has its journal in the folder at once.
    auto *table = Part<QTableWidget>(dialog, "computerTable");
    QCOMPARE(table->isVisible(), chosen);
    if (chosen) {
        QCOMPARE(table->rowCount(), 1);
        QVERIFY(table->item(0, ShareDialog::NameColumn)->text().endsWith(QLatin1String(" (this computer)")));
        QCOMPARE(table->item(0, ShareDialog::TestsColumn)->text(), QStringLiteral("0"));
    }
    QCOMPARE(Shown(dialog, "noComputersLabel"), QStringLiteral("(hidden)"));
    QCOMPARE(Shown(dialog, "problemLabel"), QStringLiteral("(hidden)"));
    QVERIFY(dialog->isActiveWindow());
    // The longer lines of sharing make the window taller.
    QCOMPARE(Squeezed(dialog), QStringList());

    // A second choice starts where the first one shares.
    g.host.folderAnswers = {QString()};
    GuiQuiz::press(Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(g.host.folderStartFolders.size(), 2);
    QCOMPARE(g.host.folderStartFolders.last(), chosen ? folder : QDir::homePath());
    QCOMPARE(s.share.folder(), folder);
}

// Sharing stopped: the folder is gone from the dialog, which says that what
// was added stays; the keyboard goes on to Choose Folder, and Escape closes.
void ShareTest::stopSharing()
{
    SharingQuiz s;
    GuiQuiz &g = s.g;
    QTemporaryDir shared;
    STEP(g.toIdle());
    QVERIFY(s.share.shareThrough(shared.path()));
    ShareDialog *dialog = OpenByKeyboard();
    QVERIFY(dialog);
    QCOMPARE(Part<QLineEdit>(dialog, "folderBox")->text(), QDir::toNativeSeparators(shared.path()));

    // An access key clicks its button a moment later, as a click is shown.
    GuiQuiz::press(Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(s.share.folder(), QString());
    QCOMPARE(Part<QLineEdit>(dialog, "folderBox")->text(), QString());
    QVERIFY(Shown(dialog, "stateLabel").startsWith(QLatin1String("Not sharing")));
    QVERIFY(Shown(dialog, "stateLabel").contains(QLatin1String("stay in your history")));
    QVERIFY(!Part(dialog, "stopSharingButton")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Part(dialog, "chooseFolderButton"));

    GuiQuiz::press(Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QTRY_VERIFY(g.form.isActiveWindow());
    // Opened again, it shows the share as it is now.
    QVERIFY(s.share.shareThrough(shared.path()));
    dialog = OpenByKeyboard();
    QVERIFY(dialog);
    QCOMPARE(Part<QLineEdit>(dialog, "folderBox")->text(), QDir::toNativeSeparators(shared.path()));
}

// Tab reaches the folder, both buttons, the table of computers and Close;
// Enter closes from the folder box.
void ShareTest::everyControlByKeyboard()
{
    SharingQuiz s;
    GuiQuiz &g = s.g;
    QTemporaryDir shared;
    STEP(g.toIdle());
    QVERIFY(s.share.shareThrough(shared.path()));
    ShareDialog *dialog = OpenByKeyboard();
    QVERIFY(dialog);
    QStringList reached;
    for (int k = 0; k < 7; ++k) {
        reached << QApplication::focusWidget()->objectName();
        GuiQuiz::press(Qt::Key_Tab);
    }
    reached.sort();
    reached.removeDuplicates();
    QCOMPARE(reached, (QStringList{"chooseFolderButton", "closeButton", "computerTable", "folderBox",
                                   "stopSharingButton"}));
    STEP(TabTo(dialog, "folderBox"));
    GuiQuiz::press(Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(s.share.folder(), QDir::cleanPath(shared.path()));
}

// Each problem is one message box, however often the share says it, until
// sharing works again; the boxes wait for the event loop.
void ShareTest::problemSaidOnce()
{
    SharingQuiz s;
    GuiQuiz &g = s.g;
    QTemporaryDir shared;
    STEP(g.toIdle());
    const QString full = QStringLiteral("The journal could not be written: the disk is full.");
    const QString gone = QStringLiteral("The shared folder is gone.");

    emit s.share.problem(full);
    QCOMPARE(g.messages, QStringList());
    emit s.share.problem(full);
    emit s.share.problem(gone);
    QTRY_COMPARE(g.messages.size(), 2);
    QCOMPARE(g.messages, (QStringList{full, gone}));

    emit s.share.problem(gone);
    QVERIFY(s.share.shareThrough(shared.path())); // works again
    emit s.share.problem(gone);
    QTRY_COMPARE(g.messages.size(), 3);
    QCOMPARE(g.messages.last(), gone);
}

// Two computers over one folder, each with its own share, history and
// configuration: the dialog lists both, this one first and marked, with
// their tests and the day of their last answer; a damaged line in the other
// journal is counted as skipped.
void ShareTest::twoComputers()
{
    QTemporaryDir shared, otherConfig;
    const QString otherSettings = otherConfig.filePath(QStringLiteral("QuellOrn.conf"));
    NameComputer(otherSettings, QStringLiteral("Desk"));
    JournalingHistory otherHistory;
    // Late in the evening in UTC; the next day east of it, where CTest runs this.
    const QDateTime finished(QDate(2026, 3, 1), QTime(23, 30), Qt::UTC);
    otherHistory.own << OwnTest(QStringLiteral("0123456789abcdef0123456789abcdef"), finished)
                     << OwnTest(QStringLiteral("fedcba9876543210fedcba9876543210"), finished.addDays(2));
    JournalShare other(otherHistory, otherSettings);
    other.start();
    QVERIFY2(other.shareThrough(shared.path()), qPrintable(other.status().problem));

    SharingQuiz s;
    GuiQuiz &g = s.g;
    NameComputer(s.config.filePath(QStringLiteral("QuellOrn.conf")), QStringLiteral("Laptop"));
    s.share.start();
    STEP(g.toIdle());
    ShareDialog *dialog = OpenByKeyboard();
    QVERIFY(dialog);
    g.host.folderAnswers = {shared.path()};
    GuiQuiz::press(Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(s.share.folder(), shared.path());
    QCOMPARE(s.history.merged.size(), 2);

    auto *table = Part<QTableWidget>(dialog, "computerTable");
    QVERIFY(table->isVisible());
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << QStringList{table->item(row, ShareDialog::NameColumn)->text(),
                            table->item(row, ShareDialog::TestsColumn)->text(),
                            table->item(row, ShareDialog::LastAnswerColumn)->text()}
                    .join(u'|');
    const QDate lastDay = finished.addDays(2).toLocalTime().date();
    if (lastDay == finished.addDays(2).date())
        qWarning("The computers' last answers are on the same day in UTC and here: run with TZ=Europe/Amsterdam");
    QCOMPARE(rows, (QStringList{"Laptop (this computer)|0|none yet",
                                "Desk|2|" + QLocale().toString(lastDay, QLocale::ShortFormat)}));
    QCOMPARE(Shown(dialog, "noComputersLabel"), QStringLiteral("(hidden)"));
    QCOMPARE(Shown(dialog, "skippedLabel"), QStringLiteral("(hidden)"));

    // A line the sync tool cut short in the other computer's journal.
    const QString journal = QDir(shared.filePath(QStringLiteral("QuellOrn")))
                                .filePath(other.computerId() + QStringLiteral(".journal"));
    QFile file(journal);
    QVERIFY2(file.open(QIODevice::Append), qPrintable(journal));
    file.write("R1 999 0000 {\"cut\n");
    file.close();
    s.share.mergeNow();
    QTRY_COMPARE(Shown(dialog, "skippedLabel"),
                 QStringLiteral("1 test in the folder could not be read and was skipped."));
    QCOMPARE(Squeezed(dialog), QStringList());
}

// A chosen path that is no folder leaves the choice as it was, and the
// dialog says why.
void ShareTest::notAFolder()
{
    SharingQuiz s;
    GuiQuiz &g = s.g;
    s.share.start();
    STEP(g.toIdle());
    ShareDialog *dialog = OpenByKeyboard();
    QVERIFY(dialog);
    g.host.folderAnswers = {g.path("dutch.txt")};
    GuiQuiz::press(Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(Part(dialog, "problemLabel")->isVisible());
    const QString problem = Shown(dialog, "problemLabel");
    QVERIFY2(problem.contains(QLatin1String("dutch.txt")), qPrintable(problem));
    QCOMPARE(s.share.folder(), QString());
    QVERIFY(Shown(dialog, "stateLabel").startsWith(QLatin1String("Not sharing")));
    QCOMPARE(g.messages, QStringList());
}

// Records merged from another computer reach the open Progress window.
void ShareTest::mergedShowsInProgress()
{
    SharingQuiz s;
    GuiQuiz &g = s.g;
    // The Progress window's module, from the build, in the program folder.
    QVERIFY(QFile::copy(QStringLiteral(PROGRAM_FOLDER "/libquellorn_progress.so"), g.path("libquellorn_progress.so")));
    STEP(g.toIdle());
    GuiQuiz::press(Qt::Key_P, Qt::ControlModifier);
    QWidget *progress = nullptr;
    QTRY_VERIFY2((progress = g.window("progressWindow")) && progress->isVisible(), qPrintable(g.messages.join(u'|')));
    auto *figures = progress->findChild<QLabel *>(QStringLiteral("figuresLabel"));
    QVERIFY2(!figures->text().contains(QLatin1String("Tests taken: 1")), qPrintable(figures->text()));

    s.history.entries << HistoryEntry{QDateTime::currentDateTimeUtc(), 80, false, QStringLiteral("Test words"),
                                      g.path("dutch.txt"), 10, 8};
    emit s.share.merged(1);
    QTRY_VERIFY2(figures->text().contains(QLatin1String("Tests taken: 1")), qPrintable(figures->text()));
}

void ShareTest::withoutShareNoEntry()
{
    GuiQuiz g;
    QVERIFY(!g.entry("shareAction")->isEnabled());
    g.entry("shareAction")->trigger();
    QCOMPARE(GuiQuiz::window("shareDialog"), nullptr);
}

// With the Dutch translation: Alt+F, D opens it, and every text the window
// shows, sharing or not, is Dutch.
void ShareTest::inDutch()
{
    QTranslator dutch;
    QVERIFY(dutch.load(QLocale(QLocale::Dutch), QStringLiteral("quellorn"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&dutch);
    const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&dutch); });

    SharingQuiz s;
    GuiQuiz &g = s.g;
    QTemporaryDir shared;
    QCOMPARE(g.entry("shareAction")->text(), QStringLiteral("Voortgang &delen tussen computers…"));
    STEP(g.toIdle());
    ShareDialog *dialog = OpenByKeyboard(Qt::Key_F, Qt::Key_D);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Voortgang delen tussen computers"));
    QVERIFY(Shown(dialog, "explanationLabel").startsWith(QLatin1String("Deel je voortgang")));
    QVERIFY(Shown(dialog, "stateLabel").startsWith(QLatin1String("Niet gedeeld")));
    QCOMPARE(Part<QPushButton>(dialog, "chooseFolderButton")->text(), QStringLiteral("Map &kiezen…"));
    QCOMPARE(Part<QPushButton>(dialog, "stopSharingButton")->text(), QStringLiteral("Delen s&toppen"));
    QCOMPARE(Part<QLineEdit>(dialog, "folderBox")->placeholderText(), QStringLiteral("(geen)"));

    QVERIFY(s.share.shareThrough(shared.path()));
    QVERIFY(Shown(dialog, "stateLabel").startsWith(QLatin1String("Gedeeld:")));
    QCOMPARE(Shown(dialog, "computersLabel"), QStringLiteral("Computers in de map:"));
    auto *table = Part<QTableWidget>(dialog, "computerTable");
    QVERIFY(table->item(0, ShareDialog::NameColumn)->text().endsWith(QLatin1String(" (deze computer)")));
    QCOMPARE(table->item(0, ShareDialog::LastAnswerColumn)->text(), QStringLiteral("nog geen"));
    QCOMPARE(table->horizontalHeaderItem(ShareDialog::NameColumn)->text(), QStringLiteral("Computer"));
    QCOMPARE(table->horizontalHeaderItem(ShareDialog::TestsColumn)->text(), QStringLiteral("Toetsen"));
    QCOMPARE(table->horizontalHeaderItem(ShareDialog::LastAnswerColumn)->text(), QStringLiteral("Laatste antwoord"));
}

QTEST_MAIN(ShareTest)
#include "test_gui_share.moc"
