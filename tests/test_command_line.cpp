// SPDX-License-Identifier: MIT
// The program as a user or a file manager starts it. `--convert`, `--help`
// and `--version` write to the terminal with no display to show a window on,
// and touch neither settings nor the running copy's lock. A later start hands
// its file (made absolute) to the running copy and ends with status 0; the
// running copy reports each path it was handed in its log
// (QT_LOGGING_RULES="quellorn.onecopy.info=true"). A copy killed outright
// leaves a lock the next start takes over, and of two starts at the same
// moment one runs. Whatever another user left at the lock's place in the
// temporary folder, the program starts; past a file-size limit it says the
// write failed rather than being ended by the system.
//
// Every wait for a start ends as soon as what it waits for has happened, or
// can no longer happen (the start ended, or runs where it should have handed
// over), and in any case after kPatienceMs, with the start's log.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void worksWithoutAWindow_data();
    void worksWithoutAWindow();
    void takesQtsOwnOptions_data();
    void takesQtsOwnOptions();
    void handsTheFileToTheRunningCopy();
    void twoStartsAtOnceLeaveOneRunning();
    void startsWhateverHoldsTheLocksPlace_data();
    void startsWhateverHoldsTheLocksPlace();
    void fileSizeLimitEndsNothing_data();
    void fileSizeLimitEndsNothing();
};

namespace {

// Far longer than a start takes; only a broken program waits this long.
constexpr int kPatienceMs = 30'000;
const QByteArray kRunning = "quellorn.onecopy: listening: ";
const QByteArray kUnguarded = "This QuellOrn runs on";

// A scratch home and runtime folder, the user's and the desktop's for the
// program started from here.
struct Scratch {
    QTemporaryDir top;
    QString home = top.filePath(QStringLiteral("home"));
    QString runtime = top.filePath(QStringLiteral("runtime"));
    QString work = top.filePath(QStringLiteral("work")); // the working folder
    QString temporary = top.filePath(QStringLiteral("tmp"));
    bool runtimeSet = true; // else no XDG_RUNTIME_DIR, and TMPDIR is `temporary`
    QString cache; // XDG_CACHE_HOME when set

    Scratch()
    {
        QDir().mkpath(home);
        QDir().mkpath(work);
        QDir().mkpath(temporary);
        QDir().mkdir(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment(bool display) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.remove(QStringLiteral("XDG_CACHE_HOME"));
        if (!cache.isEmpty())
            environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
        if (runtimeSet) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        } else {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("TMPDIR"), temporary);
        }
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quellorn.onecopy.info=true"));
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(name));
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(QDir(work).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// A start of the program, its log gathered as it comes.
struct Program {
    QProcess process;
    QByteArray log;

    Program(const Scratch &scratch, const QStringList &arguments, bool display = true,
            std::function<void(QProcess &)> prepare = {})
    {
        process.setProcessEnvironment(scratch.environment(display));
        process.setWorkingDirectory(scratch.work);
        if (prepare)
            prepare(process);
        process.start(QStringLiteral(QUELLORN_PROGRAM), arguments);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    bool logged(const QByteArray &line)
    {
        log += process.readAllStandardError();
        return log.contains(line);
    }
    bool ended(int status)
    {
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == status;
    }
    bool gone() const { return process.state() == QProcess::NotRunning; }
    // How it stands, for a failure's message.
    QByteArray report()
    {
        logged({});
        QByteArray state = "running";
        if (gone())
            state = process.exitStatus() == QProcess::CrashExit
                        ? "ended by a signal"
                        : "ended with status " + QByteArray::number(process.exitCode());
        return state + "; its log:\n" + log;
    }
};

// Until `done`, polling the event loop, at most kPatienceMs. Not QTRY_*: on
// a time-out it waits twice as long again to say whether more time would
// have helped, which makes a broken start take minutes to fail.
bool Until(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(kPatienceMs);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(10);
    return done();
}

// Until the condition holds or can no longer come about: the start has
// ended, or runs on without the lock.
#define WAIT_FOR(program, condition, what)                                                                        \
    do {                                                                                                          \
        Until([&] { return (condition) || (program).gone() || (program).logged(kUnguarded); });                   \
        QVERIFY2((condition), (QByteArray(what) + ", but the start is " + (program).report()).constData());        \
    } while (false)

// Until a later start has ended, handing over: it fails at once when it runs
// on as a copy of its own instead.
#define WAIT_FOR_HAND_OVER(program)                                                                               \
    do {                                                                                                          \
        Until([&] { return (program).gone() || (program).logged(kRunning) || (program).logged(kUnguarded); });    \
        QVERIFY2((program).ended(0),                                                                              \
                 ("a later start should hand over and end, but it is " + (program).report()).constData());       \
    } while (false)

} // namespace

void CommandLineTest::worksWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output"); // standard output, whole or (ending in …) its start
    QTest::addColumn<QByteArray>("errors");

    QTest::newRow("convert a csv") << QStringList{"--convert", "huis.csv"} << 0
                                   << QByteArray("\r\n\r\nhuis\r\n\r\n*\r\nhuis\r\nhouse\r\n*\r\nboom\r\ntree\r\n"
                                                 "END OF FILE\r\n")
                                   << QByteArray();
    QTest::newRow("convert a missing file") << QStringList{"--convert", "weg.csv"} << 1 << QByteArray()
                                            << QByteArray("weg.csv does not exist.\n");
    QTest::newRow("convert a file over 16 MiB") << QStringList{"--convert", "groot.csv"} << 1 << QByteArray()
                                                << QByteArray("groot.csv is too large: files of more than 16 MiB are not read.\n");
    QTest::newRow("convert without a file") << QStringList{"--convert"} << 1 << QByteArray()
                                            << QByteArray("--convert needs a file.\n");
    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: …") << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("QuellOrn " QUELLORN_VERSION "\n")
                             << QByteArray();
}

void CommandLineTest::worksWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);
    Scratch scratch;
    scratch.write(QStringLiteral("huis.csv"), "huis,house\nboom,tree\n");
    if (arguments.contains(QStringLiteral("groot.csv")))
        scratch.write(QStringLiteral("groot.csv"), QByteArray("huis,house\n").repeated(16 * 1024 * 1024 / 11 + 1));

    Program program(scratch, arguments, false);
    QVERIFY2(program.process.waitForFinished(kPatienceMs), "it did not end by itself");
    QCOMPARE(program.process.exitCode(), status);
    const QByteArray written = program.process.readAllStandardOutput();
    // The header's first two lines name the program that wrote the file.
    const QByteArray body = written.mid(written.indexOf("\r\n\r\n"));
    if (output.endsWith("…"))
        QVERIFY2(written.startsWith(output.chopped(int(strlen("…")))), written.constData());
    else
        QCOMPARE(output.isEmpty() ? written : body, output);
    QCOMPARE(program.process.readAllStandardError(), errors);
    // No settings read or written, no lock taken.
    QCOMPARE(QDir(scratch.home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(QDir(scratch.runtime).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void CommandLineTest::takesQtsOwnOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display"); // QT_QPA_PLATFORM=offscreen in the environment
    QTest::addColumn<int>("status");   // -1: it runs
    QTest::addColumn<QByteArray>("errors");
    // A word of letters after one dash is Qt's, not -v and -e and ...
    QTest::newRow("right to left") << QStringList{"-reverse"} << true << -1 << QByteArray();
    QTest::newRow("the platform, and a file") << QStringList{"-platform", "offscreen", "woorden.csv"} << false << -1
                                              << QByteArray();
    QTest::newRow("the platform, and an unknown option")
        << QStringList{"-platform", "offscreen", "--unknown"} << false << 1
        << QByteArray("Unknown option 'unknown'.\n");
    QTest::newRow("the platform, and two files") << QStringList{"-platform", "offscreen", "a.csv", "b.csv"} << false
                                                 << 1 << QByteArray("Give at most one file.\n");
}

// Qt's own options are taken out before the command line is read for the
// program; whatever is left is read as ever.
void CommandLineTest::takesQtsOwnOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QByteArray, errors);
    Scratch scratch;
    scratch.write(QStringLiteral("woorden.csv"), "huis,house\n");
    Program program(scratch, arguments, display);
    if (status < 0) {
        WAIT_FOR(program, program.logged(kRunning), "the program should run");
        return;
    }
    QVERIFY2(program.process.waitForFinished(kPatienceMs), "it did not end by itself");
    QVERIFY2(program.ended(status), program.report().constData());
    QVERIFY2(program.logged(errors), program.log.constData());
}

void CommandLineTest::handsTheFileToTheRunningCopy()
{
    Scratch scratch;
    scratch.write(QStringLiteral("woorden.csv"), "huis,house\n");
    const QByteArray absolute = QDir(scratch.work).filePath(QStringLiteral("woorden.csv")).toUtf8();
    auto running = std::make_unique<Program>(scratch, QStringList());
    WAIT_FOR(*running, running->logged(kRunning), "the first start should run");

    {
        Program withFile(scratch, {QStringLiteral("woorden.csv")});
        WAIT_FOR_HAND_OVER(withFile);
        WAIT_FOR(*running, running->logged("handed-over: \"" + absolute + "\""), "the file should be handed over");
    }
    {
        Program withoutFile(scratch, {});
        WAIT_FOR_HAND_OVER(withoutFile);
        WAIT_FOR(*running, running->logged("handed-over: \"\""), "the start should be handed over");
    }
    // A conversion meanwhile is no start: it converts rather than hand over.
    {
        Program converting(scratch, {QStringLiteral("--convert"), QStringLiteral("woorden.csv")}, false);
        QVERIFY2(converting.process.waitForFinished(kPatienceMs), "the conversion did not end by itself");
        QVERIFY(converting.ended(0));
        QVERIFY(converting.process.readAllStandardOutput().contains("\r\nhuis\r\nhouse\r\n"));
    }

    // Killed outright, it leaves its lock and socket; the next start runs.
    running->process.kill();
    QVERIFY(running->process.waitForFinished(kPatienceMs));
    QVERIFY(QFile::exists(QDir(scratch.runtime).filePath(QStringLiteral("quellorn.lock"))));
    Program next(scratch, {});
    WAIT_FOR(next, next.logged(kRunning), "the start after a killed copy should run");
}

void CommandLineTest::twoStartsAtOnceLeaveOneRunning()
{
    Scratch scratch;
    Program first(scratch, {});
    Program second(scratch, {});
    auto oneRunsOneEnded = [&] {
        return (first.logged(kRunning) && second.ended(0)) || (second.logged(kRunning) && first.ended(0));
    };
    // Both running, or both ended, can only get worse.
    Until([&] {
        return oneRunsOneEnded() || (first.logged(kRunning) && second.logged(kRunning))
               || (first.gone() && second.gone());
    });
    QVERIFY2(oneRunsOneEnded(), ("one should run and one end; the first is " + first.report() + "\nThe second is "
                                 + second.report())
                                    .constData());
    QVERIFY(first.process.state() == QProcess::Running || second.process.state() == QProcess::Running);
}

void CommandLineTest::startsWhateverHoldsTheLocksPlace_data()
{
    // What another user (or a mistake) left at quellorn-<uid> in the
    // temporary folder, with no XDG_RUNTIME_DIR; whether the user's cache
    // folder can be had instead.
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("cache");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("another user's folder") << "other user's" << true;
    QTest::newRow("a folder open to others") << "open" << true;
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a symbolic link to a folder") << "link" << true;
    QTest::newRow("a file, and no cache folder") << "file" << false;
}

void CommandLineTest::startsWhateverHoldsTheLocksPlace()
{
    QFETCH(QString, left);
    QFETCH(bool, cache);
    if (left == "other user's" && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    Scratch scratch;
    scratch.runtimeSet = false;
    if (!cache) {
        scratch.write(QStringLiteral("not a folder"), "");
        scratch.cache = QDir(scratch.work).filePath(QStringLiteral("not a folder/cache"));
    }
    const QString place = QDir(scratch.temporary).filePath(QStringLiteral("quellorn-%1").arg(::getuid()));
    const QString elsewhere = scratch.top.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    if (left == "other user's" || left == "open") {
        QVERIFY(QDir().mkdir(place));
        QCOMPARE(::chmod(QFile::encodeName(place).constData(), left == "open" ? 0777 : 0700), 0);
        if (left == "other user's")
            QCOMPARE(::chown(QFile::encodeName(place).constData(), 65534, 65534), 0);
    } else if (left == "file") {
        QVERIFY(QFile(place).open(QIODevice::WriteOnly));
    } else if (left == "link") {
        QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
        QVERIFY(QFile::link(elsewhere, place));
    }
    const QString folder = left == "nothing" ? place : QDir(scratch.home).filePath(QStringLiteral(".cache/quellorn"));

    Program running(scratch, {});
    if (!cache) {
        // Runs without the hand-over, and says so.
        WAIT_FOR(running, running.logged(kUnguarded), "the start should say it runs without the lock");
        QVERIFY2(running.logged("needs a folder of your own for its lock file"), running.log.constData());
        QVERIFY(!running.logged(kRunning));
        QVERIFY(!running.gone());
        return;
    }
    WAIT_FOR(running, running.logged(kRunning + QFile::encodeName(QDir(folder).filePath("quellorn.socket"))),
             "the first start should run with its lock in " + QFile::encodeName(folder));
    Program later(scratch, {QStringLiteral("woorden.csv")});
    WAIT_FOR_HAND_OVER(later);
    WAIT_FOR(running, running.logged("handed-over: "), "the file should be handed over");
    // Nothing in what was left there was used.
    QVERIFY(QDir(elsewhere).isEmpty());
    if (left == "other user's" || left == "open")
        QVERIFY(QDir(place).isEmpty());
}

void CommandLineTest::fileSizeLimitEndsNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("start-up") << QStringList();
    QTest::newRow("a conversion written to a file") << QStringList{"--convert", "woorden.csv"};
}

// A limit set before the program starts, as `prlimit --fsize` or a shell's
// ulimit sets it, without this test's own shield against SIGXFSZ.
void CommandLineTest::fileSizeLimitEndsNothing()
{
    QFETCH(QStringList, arguments);
    Scratch scratch;
    QByteArray words;
    for (int i = 0; i < 200; ++i)
        words += "huis " + QByteArray::number(i) + ",house " + QByteArray::number(i) + "\n";
    scratch.write(QStringLiteral("woorden.csv"), words);
    const QString output = QDir(scratch.work).filePath(QStringLiteral("converted.txt"));
    const bool converting = !arguments.isEmpty();
    Program program(scratch, arguments, !converting, [&](QProcess &process) {
        if (converting)
            process.setStandardOutputFile(output);
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    });
    if (converting) {
        QVERIFY2(program.process.waitForFinished(kPatienceMs), "the conversion did not end by itself");
        QVERIFY2(program.ended(1), program.report().constData());
        QVERIFY2(program.logged("could not be written to standard output"), program.log.constData());
        return;
    }
    WAIT_FOR(program, program.logged(kRunning), "the program should run under the limit");
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
