// SPDX-License-Identifier: MIT
// The program as a user or a file manager starts it. `--convert`, `--help`
// and `--version` write to the terminal with no display to show a window on,
// and touch neither settings nor the running copy's lock. A later start hands
// its file (made absolute) to the running copy and ends with status 0; the
// running copy reports each path it was handed in its log
// (QT_LOGGING_RULES="quellorn.onecopy.info=true"). A copy killed outright
// leaves a lock the next start takes over, and of two starts at the same
// moment one runs.
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void worksWithoutAWindow_data();
    void worksWithoutAWindow();
    void handsTheFileToTheRunningCopy();
    void twoStartsAtOnceLeaveOneRunning();
};

namespace {

constexpr int kPatienceMs = 60'000;
const QByteArray kRunning = "quellorn.onecopy: listening: ";

// A scratch home and runtime folder, the user's and the desktop's for the
// program started from here.
struct Scratch {
    QTemporaryDir top;
    QString home = top.filePath(QStringLiteral("home"));
    QString runtime = top.filePath(QStringLiteral("runtime"));
    QString work = top.filePath(QStringLiteral("work")); // the working folder

    Scratch()
    {
        QDir().mkpath(home);
        QDir().mkpath(work);
        QDir().mkdir(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment(bool display) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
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

    Program(const Scratch &scratch, const QStringList &arguments, bool display = true)
    {
        process.setProcessEnvironment(scratch.environment(display));
        process.setWorkingDirectory(scratch.work);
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
};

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
    QVERIFY(program.process.waitForFinished(kPatienceMs));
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

void CommandLineTest::handsTheFileToTheRunningCopy()
{
    Scratch scratch;
    scratch.write(QStringLiteral("woorden.csv"), "huis,house\n");
    const QByteArray absolute = QDir(scratch.work).filePath(QStringLiteral("woorden.csv")).toUtf8();
    auto running = std::make_unique<Program>(scratch, QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(running->logged(kRunning), kPatienceMs);

    {
        Program withFile(scratch, {QStringLiteral("woorden.csv")});
        QVERIFY(withFile.process.waitForFinished(kPatienceMs));
        QVERIFY(withFile.ended(0));
        QTRY_VERIFY_WITH_TIMEOUT(running->logged("handed-over: \"" + absolute + "\""), kPatienceMs);
    }
    {
        Program withoutFile(scratch, {});
        QVERIFY(withoutFile.process.waitForFinished(kPatienceMs));
        QVERIFY(withoutFile.ended(0));
        QTRY_VERIFY_WITH_TIMEOUT(running->logged("handed-over: \"\""), kPatienceMs);
    }
    // A conversion meanwhile is no start: it converts rather than hand over.
    {
        Program converting(scratch, {QStringLiteral("--convert"), QStringLiteral("woorden.csv")}, false);
        QVERIFY(converting.process.waitForFinished(kPatienceMs));
        QVERIFY(converting.ended(0));
        QVERIFY(converting.process.readAllStandardOutput().contains("\r\nhuis\r\nhouse\r\n"));
    }

    // Killed outright, it leaves its lock and socket; the next start runs.
    running->process.kill();
    QVERIFY(running->process.waitForFinished(kPatienceMs));
    QVERIFY(QFile::exists(QDir(scratch.runtime).filePath(QStringLiteral("quellorn.lock"))));
    Program next(scratch, {});
    QTRY_VERIFY_WITH_TIMEOUT(next.logged(kRunning) || next.process.state() == QProcess::NotRunning, kPatienceMs);
    QVERIFY2(next.logged(kRunning), next.log.constData());
}

void CommandLineTest::twoStartsAtOnceLeaveOneRunning()
{
    Scratch scratch;
    Program first(scratch, {});
    Program second(scratch, {});
    auto oneRunsOneEnded = [&] {
        return (first.logged(kRunning) && second.ended(0)) || (second.logged(kRunning) && first.ended(0));
    };
    QTRY_VERIFY_WITH_TIMEOUT(oneRunsOneEnded(), kPatienceMs);
    QVERIFY(first.process.state() == QProcess::Running || second.process.state() == QProcess::Running);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
