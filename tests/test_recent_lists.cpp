// SPDX-License-Identifier: MIT
// The lists loaded last: the order and limit of the kept list, one entry a
// file, the captions, the reading of a preferences file the user may have
// edited, and the loads that put a list in or take it out.
#include "engine/files/preferences.h"
#include "engine/lists/recent_lists.h"
#include "engine/quiz/bank.h"
#include "tests/fakes.h"

#include <QtTest>

namespace {

// "name" or "name|title": a file in `folder` with its title (the name's
// capitalised form when none is given), by the path as written or by its
// canonical path.
RecentList Entry(const QDir &folder, const QString &shorthand, bool canonical = true)
{
    // Everything before the first bar is the file name, so "sub/../b|B" names "sub/../b" and a
    // shorthand without a bar is all name.
    const QString name = shorthand.section(u'|', 0, 0);
    // Without a bar the whole name is upper-cased, so "a" gets "A" and "gone" gets "GONE"; "c|"
    // gives an empty title.
    const QString title = shorthand.contains(u'|') ? shorthand.section(u'|', 1) : name.toUpper();
    const QString path = folder.filePath(name);
    // Expected entries go through RecentListPath; inputs built with canonical false keep the path
    // exactly as joined, so a row compares raw input against RecentListPath's form.
    return {canonical ? RecentListPath(path) : path, title};
}

// One entry per shorthand, in the order given; an empty list of shorthands gives an empty list.
QList<RecentList> Entries(const QDir &folder, const QStringList &shorthands, bool canonical = true)
{
    QList<RecentList> lists;
    for (const QString &shorthand : shorthands)
        lists << Entry(folder, shorthand, canonical);
    return lists;
}

// Comma-joined first n letters: Letters(3) is "a,b,c", Letters(8) runs "a" to "h".
QString Letters(int n)
{
    QStringList letters;
    for (int i = 0; i < n; ++i)
        letters << QString(QChar(u'a' + i));
    return letters.join(u',');
}

// The preferences file as the user left it. The time stamp differs for every
// text, so no earlier reading of the file is taken for this one.
void WritePreferences(const QByteArray &text)
{
    // Shared across calls, so the first text is stamped 1'000'000'001 seconds, the next
    // 1'000'000'002, and so on.
    static int written = 0;
    const QString name = ProgramSettings().fileName();
    // The parent folder may not exist yet under a fresh home; without it the open below fails.
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    // Truncate keeps a short text from leaving the tail of a longer earlier one behind; a failed
    // QVERIFY here only returns from this helper, hence the check in readingAnEditedFile.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1'000'000'000 + ++written);
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
}

} // namespace

// `home` holds the preferences file; `folder` holds the files the entries point at.
class TestRecentLists : public QObject {
    Q_OBJECT

    QTemporaryDir home, folder;
    QDir dir() const { return QDir(folder.path()); }

private slots:
    // A preferences file of the test's own, under a home of its own (other
    // tests clear the test mode's shared one); files a to k to point at.
    void initTestCase()
    {
        // HOME is set before test mode is switched on, and the next check confirms the settings
        // file really lands under `home`.
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ProgramSettings().fileName().startsWith(home.path()));
        // "sub" serves both as a step in "sub/../b" paths and as the folder in the aFileGone row.
        QVERIFY(dir().mkdir(QStringLiteral("sub")));
        // Eleven files, "a" to "k", each holding "x", so entries point at files that exist.
        for (int i = 0; i < 11; ++i)
            TestQuiz::writeTo(dir().filePath(QString(QChar(u'a' + i))), "x");
        // A symbolic link to "b", for the rows that name the same file another way.
        QVERIFY(QFile::link(dir().filePath(QStringLiteral("b")), dir().filePath(QStringLiteral("link-to-b"))));
    }
    // Runs before each test function and each data row, so no kept list carries over from one to
    // the next.
    void init() { ProgramSettings().clear(); }

    void addingAList_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("the first") << "" << "a" << QStringList{"a|A"};
        QTest::newRow("a new one goes first") << "a,b" << "c" << QStringList{"c|C", "a|A", "b|B"};
        QTest::newRow("one loaded again moves up") << "a,b,c" << "c" << QStringList{"c|C", "a|A", "b|B"};
        QTest::newRow("the first again stays") << "a,b" << "a" << QStringList{"a|A", "b|B"};
        QTest::newRow("its new title") << "a,b|Old" << "b|New" << QStringList{"b|New", "a|A"};
        // Letters(8) fills the eight places; adding "i" drops "h", the last.
        QTest::newRow("the ninth drops the oldest")
            << Letters(8) << "i" << QStringList{"i|I", "a|A", "b|B", "c|C", "d|D", "e|E", "f|F", "g|G"};
        // "h" already kept moves to the front and the list stays at eight.
        QTest::newRow("eight, one again") << Letters(8) << "h"
                                          << QStringList{"h|H", "a|A", "b|B", "c|C", "d|D", "e|E", "f|F", "g|G"};
        QTest::newRow("the same file by a longer path") << "a,b" << "sub/../b|B" << QStringList{"b|B", "a|A"};
        QTest::newRow("the same file by a link") << "a,b" << "link-to-b|B" << QStringList{"b|B", "a|A"};
        QTest::newRow("a link kept, its file loaded") << "a,link-to-b" << "b" << QStringList{"b|B", "a|A"};
        // Kept under a longer path and loaded by the short one: one entry, with the new title.
        QTest::newRow("a longer path kept") << "sub/../a,b" << "a|New" << QStringList{"a|New", "b|B"};
        // A missing file is still put in, with its upper-cased title.
        QTest::newRow("a file that is not there") << "a" << "gone" << QStringList{"gone|GONE", "a|A"};
    }
    void addingAList()
    {
        QFETCH(QString, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        // As read from a file the user edited and as the load names it.
        const QList<RecentList> start = Entries(dir(), before.split(u',', Qt::SkipEmptyParts), false);
        // The added list is also named as written, not through RecentListPath.
        const QList<RecentList> result = WithRecentList(start, Entry(dir(), added, false));
        QCOMPARE(result, Entries(dir(), after));
    }

    void takingAListOff_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("after");
        QTest::newRow("from the middle") << "a,b,c" << "b" << "a,c";
        QTest::newRow("the only one") << "a" << "a" << "";
        QTest::newRow("one not there") << "a,b" << "c" << "a,b";
        QTest::newRow("by another path") << "a,b,c" << "sub/../c" << "a,b";
        QTest::newRow("by a link") << "a,b" << "link-to-b" << "a";
    }
    void takingAListOff()
    {
        QFETCH(QString, before);
        QFETCH(QString, gone);
        QFETCH(QString, after);
        // Unlike addingAList, the starting entries here are built in RecentListPath form.
        const QList<RecentList> start = Entries(dir(), before.split(u',', Qt::SkipEmptyParts));
        // The path to take off is passed raw, so "sub/../c" and "link-to-b" must still match their
        // kept entries.
        QCOMPARE(WithoutRecentList(start, dir().filePath(gone)), Entries(dir(), after.split(u',', Qt::SkipEmptyParts)));
    }

    void captions_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::newRow("title and name") << 1 << "Dieren" << "/lists/dieren.csv" << "&1 Dieren — dieren.csv";
        QTest::newRow("no title") << 2 << "" << "/lists/dieren.csv" << "&2 dieren.csv";
        // A title of only blanks is treated like no title.
        QTest::newRow("blank title") << 3 << " \t " << "/lists/dieren.csv" << "&3 dieren.csv";
        // Each "&" in title and file name is doubled so only "&4" marks the shortcut.
        QTest::newRow("ampersands") << 4 << "Kat & hond" << "/lists/k&h.txt" << "&4 Kat && hond — k&&h.txt";
        QTest::newRow("tabs and line breaks") << 5 << "Een\tlijst\nmet regels" << "/l.txt"
                                              << "&5 Een lijst met regels — l.txt";
        QTest::newRow("a long title is cut")
            << 8 << QString(100, u'w') << "/w.kvtml" << "&8 " + QString(40, u'w') + "… — w.kvtml";
    }
    void captions()
    {
        QFETCH(int, digit);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QCOMPARE(RecentListCaption(digit, {path, title}), caption);
    }

    void keptAndReadBack()
    {
        // Titles with a comma, an equals sign and quotes, and an empty one, must come back
        // unchanged.
        const QList<RecentList> lists = Entries(dir(), {"a|Dieren, kleuren", "b|Kat = \"poes\"", "c|"});
        QVERIFY(KeepRecentLists(lists));
        QCOMPARE(KeptRecentLists(), lists);
        // Other preferences stay as they were.
        QString file;
        // Keeps a value under another key to show rewriting the lists leaves it alone.
        QVERIFY(KeepValue(QStringLiteral("practice/otherWayRound"), true, &file));
        // Drops the first entry, leaving two.
        QVERIFY(KeepRecentLists(lists.mid(1)));
        QCOMPARE(ProgramSettings().value(QStringLiteral("practice/otherWayRound")).toBool(), true);
        QCOMPARE(KeptRecentLists(), lists.mid(1));
    }

    // The preferences file is the user's to edit: what it says is checked.
    void readingAnEditedFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("paths");
        // Two entries without a size line; each row adds its own header.
        const QByteArray two = "1\\path=/l/a.txt\n1\\title=A\n2\\path=/l/b.txt\n2\\title=B\n";
        QTest::newRow("as written") << "[recentLists]\nsize=2\n" + two << QStringList{"/l/a.txt", "/l/b.txt"};
        // The entries are there, but with no size none of them is read.
        QTest::newRow("no size") << "[recentLists]\n" + two << QStringList{};
        QTest::newRow("a size that is no number") << "[recentLists]\nsize=many\n" + two << QStringList{};
        QTest::newRow("a negative size") << "[recentLists]\nsize=-5\n" + two << QStringList{};
        // A size of 1000 with two entries yields just those two.
        QTest::newRow("a size past the entries") << "[recentLists]\nsize=1000\n" + two
                                                 << QStringList{"/l/a.txt", "/l/b.txt"};
        QByteArray many = "[recentLists]\nsize=1000\n";
        QStringList first;
        for (int i = 1; i <= 1000; ++i) {
            // Entry i gets path "/l/i.txt" and no title.
            many += QByteArray("%1\\path=/l/%1.txt\n").replace("%1", QByteArray::number(i));
            if (i <= 8) // the menu's eight
                first << QStringLiteral("/l/%1.txt").arg(i);
        }
        // Only the first eight of the thousand are read.
        QTest::newRow("a thousand entries") << many << first;
        QTest::newRow("empty, relative and missing paths")
            << QByteArray("[recentLists]\nsize=5\n1\\path=\n2\\path=l/a.txt\n3\\title=T\n4\\path=/l/d.txt\n")
            << QStringList{"/l/d.txt"};
        QTest::newRow("paths that are no text")
            << QByteArray("[recentLists]\nsize=5\n1\\path=@ByteArray(/l/a.txt)\n2\\path=/l/b.txt, /l/c.txt\n"
                          "3\\path=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n4\\path=/l/d.txt\n5\\path=@Rect(1 2 3 4)\n")
            << QStringList{"/l/d.txt"};
        QTest::newRow("a title that is no text")
            << QByteArray("[recentLists]\nsize=2\n1\\path=/l/a.txt\n1\\title=@Point(1 2)\n2\\path=/l/b.txt\n")
            << QStringList{"/l/b.txt"};
        QTest::newRow("a path too long")
            << "[recentLists]\nsize=2\n1\\path=/" + QByteArray(5000, 'p') + "\n2\\path=/l/b.txt\n"
            << QStringList{"/l/b.txt"};
        QTest::newRow("the same file twice")
            << QByteArray("[recentLists]\nsize=3\n1\\path=/l/a.txt\n2\\path=/l/./a.txt\n3\\path=/l/b.txt\n")
            << QStringList{"/l/a.txt", "/l/b.txt"};
        // recentLists as a plain value under [General] is not read as the list group.
        QTest::newRow("a value, not a group") << QByteArray("[General]\nrecentLists=/l/a.txt\n") << QStringList{};
        QTest::newRow("junk bytes")
            << QByteArray("\x01\xff[recent") + '\0' + "Lists\nsize=\xfe\n\\\\\\=" << QStringList{};
    }
    void readingAnEditedFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, paths);
        WritePreferences(text);
        // WritePreferences can only fail by returning early, so the failure is checked here before
        // reading.
        if (QTest::currentTestFailed())
            return;
        QStringList read;
        for (const RecentList &list : KeptRecentLists())
            read << list.path;
        QCOMPARE(read, paths);
        // And a list loaded next makes no more than the limit.
        NoteRecentList(dir().filePath(QStringLiteral("a")), QStringLiteral("A"));
        // File "a" is not among the read paths, so it adds one: two paths give 3, the
        // thousand-entry row stays at 8.
        QCOMPARE(KeptRecentLists().size(), qMin(paths.size() + 1, 8));
        QCOMPARE(KeptRecentLists().first(), Entry(dir(), QStringLiteral("a")));
    }
    void aLongTitleIsCut()
    {
        WritePreferences("[recentLists]\nsize=1\n1\\path=/l/a.txt\n1\\title=" + QByteArray(10000, 't') + "\n");
        const QList<RecentList> read = KeptRecentLists();
        QCOMPARE(read.size(), 1);
        // 10000 letters are kept as 256.
        QCOMPARE(read.first().title.size(), 256);
    }

    // Loads put a list in or take it out; the start-up load of the default
    // list does neither.
    void loads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kept");
        // The list comes back under its new title, ahead of "a", which was noted last.
        QTest::newRow("a question file") << "dieren.txt" << BankText("Dieren", Records(25)) << "dieren.txt|Dieren,a|A";
        QTest::newRow("a small one, topped up")
            << "kort.txt" << BankText("Kort", Records(5)) << "kort.txt|Kort,a|A";
        // The file name without its extension becomes the title.
        QTest::newRow("a spreadsheet's csv")
            << "woorden.csv" << QByteArray("Dutch,English\r\nhuis,house\r\nkat,cat\r\n") << "woorden.csv|woorden,a|A";
        // A file that no longer reads as a list is taken off, leaving only "a".
        QTest::newRow("no list any more") << "kapot.txt" << QByteArray("\x01\x02 no list") << "a|A";
    }
    void loads()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kept);
        TestQuiz t;
        // Lists are only kept when this is set; loadsAreKeptOnlyWhenAsked covers the other case.
        t.quiz.keepsRecentLists = true;
        t.write(QStringLiteral("dutch.txt"), BankText("Default", Records(25, "d")));
        LoadDefaultBank(t.quiz);
        // The start-up load of the default list leaves the kept list empty.
        QCOMPARE(KeptRecentLists(), QList<RecentList>{});

        // Loaded before, as a list; since then it may have changed.
        t.write(name, BankText("Earlier", Records(25)));
        NoteRecentList(t.path(name), QStringLiteral("Earlier"));
        // Noted after `name`, so "a" is first before the load.
        NoteRecentList(dir().filePath(QStringLiteral("a")), QStringLiteral("A"));
        // The file's contents are replaced with the row's bytes after it was noted.
        t.write(name, bytes);
        // The file dialog returns this path when LoadChosenBank asks for one.
        t.windows.fileDialogAnswers = {t.path(name)};
        LoadChosenBank(t.quiz);
        QStringList read;
        for (const RecentList &list : KeptRecentLists())
            read << QFileInfo(list.path).fileName() + u'|' + list.title;
        QCOMPARE(read, kept.split(u',', Qt::SkipEmptyParts));
    }
    void loadsAreKeptOnlyWhenAsked()
    {
        TestQuiz t;
        t.write(QStringLiteral("dieren.txt"), BankText("Dieren", Records(25)));
        t.windows.fileDialogAnswers = {t.path(QStringLiteral("dieren.txt"))};
        LoadChosenBank(t.quiz);
        // The load itself succeeds; only the keeping is left out.
        QCOMPARE(t.state.bankTitle, QStringLiteral("Dieren"));
        QCOMPARE(KeptRecentLists(), QList<RecentList>{});
    }

    void aFileGone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("there") << "a" << "";
        QTest::newRow("gone") << "gone" << "%1 is no longer there. It has been taken off Recent Lists.";
        QTest::newRow("a folder") << "sub" << "%1 can no longer be read. It has been taken off Recent Lists.";
    }
    void aFileGone()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = dir().filePath(name);
        // The message names the path with the platform's separators; a file that is there gives an
        // empty message.
        QCOMPARE(GoneListMessage(path), message.isEmpty() ? message : message.arg(QDir::toNativeSeparators(path)));
    }

    // A preferences file that cannot be written fails the keeping, and
    // nothing else.
    void aPreferencesFileThatCannotBeWritten()
    {
        const QString name = ProgramSettings().fileName();
        QFile::remove(name);
        // A folder in the settings file's place makes writing it fail.
        QVERIFY(QDir().mkpath(name));
        QVERIFY(!KeepRecentLists(Entries(dir(), {"a"})));
        // The expected empty result here is only that this call returns.
        NoteRecentList(dir().filePath(QStringLiteral("b")), QStringLiteral("B"));
        // Removing the folder lets later tests write the settings file again.
        QVERIFY(QDir(name).removeRecursively());
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestRecentLists)
#include "test_recent_lists.moc"
