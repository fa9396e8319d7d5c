// SPDX-License-Identifier: MIT
// Saves onto a disk that refuses the bytes: the settings file and a word list
// either land whole or leave the old file exactly as it was, and the failure
// is said with the path and the system's reason. The disk may refuse at the
// write, or only at the sync (fsync, made to fail here).
#include "engine/quiz/settings.h"
#include "engine/lists/question_file_writer.h"
#include "engine/lists/save_as_writers.h"
#include "tests/failing_disk.h"
#include "tests/fakes.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <sys/syscall.h>

namespace {

// While not 0, every fsync of this process fails with this error.
std::atomic<int> failingSync{0};

} // namespace

// Stands in for the C library's fsync in this test program, the engine's
// saves included.
extern "C" int fsync(int fd)
{
    if (const int error = failingSync.load()) {
        errno = error;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

namespace {

// Until it goes, every fsync fails with EIO, as on a disk that cannot keep
// the blocks it took.
class FailingSync {
public:
    FailingSync() { failingSync = EIO; }
    ~FailingSync() { failingSync = 0; }
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;
};

enum class Disk { SizeLimit, Full, FailingSync };
enum class Saved { Settings, WordList };

const QByteArray kOldSettings = "30\r\n2\r\nold.txt\r\n5\r\n2\r\n5\r\n";
const QByteArray kOldList = "an older list\r\n";

// The names a folder holds besides `except`.
QStringList OtherNames(const QString &folder, const QString &except)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(except);
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Disk)
Q_DECLARE_METATYPE(Saved)

class TestFailingDisk : public QObject {
    Q_OBJECT
private slots:
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<Saved>("saved");
        QTest::addColumn<Disk>("disk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("settings, file-size limit") << Saved::Settings << Disk::SizeLimit << "File too large";
        QTest::newRow("settings, full disk") << Saved::Settings << Disk::Full << "No space left on device";
        QTest::newRow("word list, file-size limit") << Saved::WordList << Disk::SizeLimit << "File too large";
        QTest::newRow("word list, full disk") << Saved::WordList << Disk::Full << "No space left on device";
        QTest::newRow("settings, failing sync") << Saved::Settings << Disk::FailingSync << "Input/output error";
        QTest::newRow("word list, failing sync") << Saved::WordList << Disk::FailingSync << "Input/output error";
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(Saved, saved);
        QFETCH(Disk, disk);
        QFETCH(QString, reason);
        TestQuiz t;
        SmallTmpfs tmpfs;
        QString folder = t.folder.path();
        if (disk == Disk::Full) {
            if (!tmpfs.mounted())
                QSKIP("mounting a small tmpfs needs root");
            folder = tmpfs.path();
            t.quiz.programFolder = folder;
        }
        const QString name = saved == Saved::Settings ? QStringLiteral("quellorn.cfg") : QStringLiteral("words.txt");
        const QString path = QDir(folder).filePath(name);
        const QByteArray old = saved == Saved::Settings ? kOldSettings : kOldList;
        TestQuiz::writeTo(path, old);
        QCOMPARE(TestQuiz::readFrom(path), old);
        if (disk == Disk::Full)
            tmpfs.fill();

        // Both fit in the write buffer, where this Qt lost the failure.
        bool ok = true;
        QString error;
        {
            std::optional<FileSizeLimit> limit;
            if (disk == Disk::SizeLimit)
                limit.emplace(8);
            std::optional<FailingSync> failing;
            if (disk == Disk::FailingSync)
                failing.emplace();
            if (saved == Saved::Settings) {
                t.state.questionsPerTest = 10;
                t.state.soundSetting = 0;
                t.state.questionFile = QStringLiteral("/home/me/new words.txt");
                ok = SaveSettings(t.quiz);
                error = t.windows.messages.value(0);
            } else {
                WordList list{QStringLiteral("New"), {}};
                for (int i = 0; i < 200; ++i)
                    list.pairs.append({QStringLiteral("vraag %1").arg(i), QStringLiteral("antwoord %1").arg(i)});
                ok = SaveWordListAs(list, path, WordListFormat::ProgramText, &error);
            }
        }
        QVERIFY(!ok);
        QCOMPARE(TestQuiz::readFrom(path), old);
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(reason), qPrintable(error));
        // No temporary file is left behind.
        QCOMPARE(OtherNames(folder, name), disk == Disk::Full ? QStringList{"filler"} : QStringList{});
    }

    // Without this test's own shield against SIGXFSZ: a process of its own,
    // started as the program starts, saves past a limit set before it ran.
    void limitOnAProcessOfItsOwn()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("quellorn.cfg"));
        TestQuiz::writeTo(path, kOldSettings);
        QProcess writer;
        writer.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        writer.start(QStringLiteral(SETTINGS_WRITER), {folder.path()});
        QVERIFY2(writer.waitForFinished(60'000), "the writer neither saved nor failed");
        const QByteArray errors = writer.readAllStandardError();
        QVERIFY2(writer.exitStatus() == QProcess::NormalExit, "the writer was ended by a signal");
        QCOMPARE(writer.exitCode(), 1);
        QVERIFY2(errors.contains("The settings could not be saved to " + path.toUtf8() + ": File too large"),
                 errors.constData());
        QCOMPARE(TestQuiz::readFrom(path), kOldSettings);
        QCOMPARE(OtherNames(folder.path(), QStringLiteral("quellorn.cfg")), QStringList());
    }

    void saveThatFitsTheLimitLands()
    {
        // The limit itself is no failure: a file within it is saved whole.
        TestQuiz t;
        t.write("quellorn.cfg", kOldSettings);
        bool ok = false;
        {
            FileSizeLimit limit(4096);
            ok = SaveSettings(t.quiz);
        }
        QVERIFY(ok);
        QCOMPARE(t.read("quellorn.cfg"), SettingsBytes(SettingsOf(t.state)));
        QVERIFY(t.windows.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFailingDisk)
#include "test_failing_disk.moc"
