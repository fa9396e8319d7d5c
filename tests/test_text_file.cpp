// SPDX-License-Identifier: MIT
// Decoding and line splitting of the program's text files, and which files
// the file read takes.
#include "engine/base/answer.h"
#include "engine/files/text_file.h"

#include "tests/junk_bytes.h"
#include "tests/read_on_thread.h"

#include <QtTest>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A file's lines as the program's loads take them: the file read, then split.
std::optional<QStringList> FileLines(const QString &path)
{
    // Without a problem pointer, ReadTextFile only says whether the file was taken: nullopt means
    // it was refused.
    const std::optional<QByteArray> bytes = ReadTextFile(path);
    if (!bytes)
        return std::nullopt;
    // TextLines turns the raw bytes into lines. It also applies the cut at kMaxTextFileBytes, as
    // bytesInMemoryAreCutAsAFileIs shows.
    return TextLines(*bytes);
}

} // namespace

// The slots check the text helpers on strings and bytes in memory, then ReadTextFile on real files
// of each kind made in a temporary folder.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // A line ends at CR LF or at a lone CR. A LF counts as a line end only in a file that has
        // no CR at all.
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone CR") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("LF inside a CR file stays") << "a\nx\r\nb\r\n" << QStringList{"a\nx", "b"};
        QTest::newRow("LF only file") << "a\nb\n" << QStringList{"a", "b"};
        // A closing line end adds no empty line, and empty text gives no lines at all.
        QTest::newRow("last line without end") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("empty lines kept") << "\r\n\r\nc\r\n" << QStringList{"", "", "c"};
        // In "a\r\r\nb", the first CR ends "a" and the CR LF after it ends an empty line.
        QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitLines(text), lines);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9\xc3\xa9n") << QString::fromUtf8("één");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbfhuis") << QStringLiteral("huis");
        // The decoder and DecodeText each take one mark; a third stays text.
        QTest::newRow("three BOMs") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf\xef\xbb\xbf" "20")
                                    << QString(QChar(0xFEFF)) + QStringLiteral("20");
        // These last two rows are not valid UTF-8, so they are read as Windows-1252. They use
        // bytes where that code page has the euro sign and curly quotes instead of controls, so a
        // Latin-1 reading would fail them.
        QTest::newRow("Windows-1252") << QByteArray("\xe9\xe9n \x80") << QString::fromUtf8("één €");
        QTest::newRow("quotes 1252") << QByteArray("\x93x\x94") << QString::fromUtf8("“x”");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeText(bytes), text);
    }

    void canBeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        // An empty file counts as text. The rows show that allowed controls, a trailing Ctrl-Z and
        // one stray control in a short file all pass, while any NUL is refused.
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("UTF-8 lines") << QByteArray("de eend\tthe duck\r\n\xc3\xa9\xc3\xa9n\r\n") << true;
        QTest::newRow("Windows-1252, the bytes it leaves undefined too")
            << QByteArray("\xe9\xe9n \x80\r\n\x81\x8d\x8f\x90\x9d\r\n") << true;
        QTest::newRow("vertical tab, form feed, Ctrl-Z at the end")
            << QByteArray("one\vtwo\r\n\fpage\r\n\x1a") << true;
        QTest::newRow("a stray control in a line") << QByteArray("de eend\x02\tthe duck\r\nde vis\tthe fish\r\n") << true;
        QTest::newRow("one NUL") << QByteArray("de eend\0\tthe duck\r\n", 20) << false;
        QTest::newRow("UTF-16") << QByteArray("\xff\xfeh\0u\0i\0s\0", 10) << false;
        // A control in every tenth byte is too many, while the single stray control in the row
        // above is not.
        QTest::newRow("controls in every tenth byte") << QByteArray("abcdefghi\x01").repeated(30) << false;
        QTest::newRow("random bytes") << JunkBytes(3000) << false;
        // Random bytes are refused even when they hold no NUL, so the NUL test is not the only
        // thing that rejects them.
        QTest::newRow("random bytes without a NUL") << JunkBytes(3000, false) << false;
    }
    void canBeText()
    {
        QFETCH(QByteArray, bytes);
        QTEST(CanBeText(bytes), "text");
    }

    void answerForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        // AnswerForm lowercases and composes accents but keeps blanks. That is why the checking
        // rows match capitals and dead-key accents but not a trailing blank.
        QTest::newRow("ASCII") << "Huis" << "huis";
        QTest::newRow("accented capitals") << QString::fromUtf8("ÉÉN") << QString::fromUtf8("één");
        QTest::newRow("decomposed accent") << QString::fromUtf8("e\u0301e\u0301n") << QString::fromUtf8("één");
        QTest::newRow("blanks kept") << " huis " << " huis ";
    }
    void answerForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QCOMPARE(AnswerForm(text), form);
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // What the reason says, %1 standing for the path.
        QTest::addColumn<QString>("problem");
        const QString notOrdinary = QStringLiteral("%1 is not an ordinary file, so it cannot be read.");
        QTest::newRow("no name") << "no name" << "No file was chosen.";
        QTest::newRow("missing") << "missing" << "%1 does not exist.";
        QTest::newRow("in a missing folder") << "in a missing folder" << "%1 does not exist.";
        QTest::newRow("folder") << "folder" << "%1 is a folder, not a file.";
        QTest::newRow("dangling link") << "dangling link" << "%1 does not exist.";
        QTest::newRow("no read permission") << "no read permission" << "You are not allowed to read %1.";
        QTest::newRow("pipe without a writer") << "pipe" << notOrdinary;
        QTest::newRow("link to a pipe") << "link to a pipe" << notOrdinary;
        QTest::newRow("socket") << "socket" << notOrdinary;
        QTest::newRow("character device") << "character device" << notOrdinary;
    }
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QString path = dir.filePath("words.txt");
        if (kind == "no name") {
            // An empty path stands for "no file chosen".
            path.clear();
        } else if (kind == "in a missing folder") {
            path = dir.filePath("gone/words.txt");
        } else if (kind == "folder") {
            // A folder named words.txt makes the path exist as a directory.
            QVERIFY(QDir(dir.path()).mkdir("words.txt"));
        } else if (kind == "dangling link") {
            // The link points at gone.txt, which is never made, so the link itself exists but its
            // target does not.
            QVERIFY(QFile::link(dir.filePath("gone.txt"), path));
        } else if (kind == "no read permission") {
            // Root can read files that lack read permission, so this case cannot be set up under
            // root.
            if (geteuid() == 0)
                QSKIP("root reads files without read permission");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a\r\nb\r\n");
            file.close();
            // Only owner write is left, so the file exists but the test user cannot read it.
            QVERIFY(file.setPermissions(QFile::WriteOwner));
        } else if (kind == "pipe") {
            // A FIFO with no writer: opening it to read could block, which is why the read below
            // runs on another thread.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "link to a pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
            QVERIFY(QFile::link(dir.filePath("pipe"), path));
        } else if (kind == "socket") {
            // Binding creates the socket file at the path, so the read meets a socket rather than
            // a missing file.
            const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(listening >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            // The strict less-than leaves room in sun_path for the terminating NUL that qstrcpy
            // writes.
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            qstrcpy(address.sun_path, name.constData());
            const bool bound = bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                               && listen(listening, 1) == 0;
            ::close(listening); // the socket file stays
            QVERIFY(bound);
        } else if (kind == "character device") {
            path = QStringLiteral("/dev/null");
            struct stat info {};
            // The check makes sure /dev/null really is a character device before the test relies
            // on it.
            QVERIFY(stat("/dev/null", &info) == 0 && S_ISCHR(info.st_mode));
        }
        std::optional<QByteArray> bytes;
        QString given;
        // ReadOnThread runs the read off the test thread, so a read that blocks on the pipe cannot
        // hang the test; read.done is what the wait below polls.
        const ReadOnThread read(path, [&] { bytes = ReadTextFile(path, &given); });
        // Generous: the read must come back at once, and only a read that
        // blocks takes anywhere near this long.
        QTRY_VERIFY_WITH_TIMEOUT(read.done, 20000);
        QVERIFY(!bytes);
        QCOMPARE(given, problem.contains(u"%1") ? problem.arg(QDir::toNativeSeparators(path)) : problem);
        // The read is repeated without a problem pointer and through FileLines. The pipe kinds are
        // skipped, since those calls run on the test thread itself.
        if (kind != "pipe" && kind != "link to a pipe") {
            QVERIFY(!ReadTextFile(path));
            QVERIFY(!FileLines(path));
        }
    }

    void readableFiles_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("ordinary file") << false;
        QTest::newRow("link to an ordinary file") << true;
    }
    void readableFiles()
    {
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        QFile file(dir.filePath("words.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a\r\nb\r\n");
        file.close();
        QString path = file.fileName();
        if (throughLink) {
            path = dir.filePath("link.txt");
            QVERIFY(QFile::link(file.fileName(), path));
        }
        // The problem string starts out non-empty, so the check below can see that a successful
        // read clears it.
        QString problem = QStringLiteral("left from before");
        const std::optional<QByteArray> bytes = ReadTextFile(path, &problem);
        // The bytes come back exactly as stored, CR LF included; the split into lines happens only
        // in TextLines.
        QCOMPARE(bytes, std::optional<QByteArray>("a\r\nb\r\n"));
        QVERIFY(problem.isEmpty());
        QCOMPARE(FileLines(path), std::optional<QStringList>({"a", "b"}));
    }

    // A file past the cap is refused with the cap named, never read in part;
    // one at the cap is read whole.
    void hugeFileIsRefused_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("20 MiB") << qint64(20 * 1024 * 1024) << false;
        QTest::newRow("one byte past the cap") << kMaxTextFileBytes + 1 << false;
        QTest::newRow("at the cap") << kMaxTextFileBytes << true;
    }
    void hugeFileIsRefused()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        QFile file(dir.filePath("big.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The compare makes sure the whole size reached the disk, so the size rule is tested on
        // the intended length.
        QCOMPARE(file.write(QByteArray(size, 'x')), size);
        file.close();
        QString problem;
        const std::optional<QByteArray> bytes = ReadTextFile(file.fileName(), &problem);
        QCOMPARE(bytes.has_value(), read);
        if (read) {
            QCOMPARE(bytes->size(), size);
            QVERIFY(problem.isEmpty());
        } else {
            // The refusal names the file and the limit. The cap + 1 row shows a file is refused
            // once it is one byte past kMaxTextFileBytes.
            QCOMPARE(problem, QStringLiteral("%1 is too large: files of more than 16 MiB are not read.")
                                  .arg(QDir::toNativeSeparators(file.fileName())));
        }
    }

    void bytesInMemoryAreCutAsAFileIs()
    {
        // Bytes that never came through a file read are cut at the same
        // place: the carriage return past the cap must not split the line.
        QByteArray bytes(kMaxTextFileBytes, 'x');
        // In the uncut text the CR right after the x's would end the first line. Once the bytes
        // are cut at kMaxTextFileBytes, only x's are left, which makes one line of exactly the cap
        // length.
        bytes += "\rtail\r";
        const QStringList lines = TextLines(bytes);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), kMaxTextFileBytes);
    }
};

// QTEST_GUILESS_MAIN runs these file checks under a QCoreApplication.
QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
