// SPDX-License-Identifier: MIT
// QuellOrn: a Dutch / English vocabulary test. Reads the command line; a
// conversion, help or the version is written to the terminal without any
// window. Otherwise becomes the one running copy (or hands its file to the
// running copy and ends; where no lock can be had, runs without one and says
// so on standard error and, once on screen, in a message), installs the
// translations for the user's language, builds the one quiz state, the
// playback, the random generator and the main window, runs the main window's
// load (settings, sound entry, seeding), shows the window and hands over to
// the event loop. The program folder is the executable's folder.
#include "engine/lists/convert.h"
#include "engine/platform/one_copy.h"
#include "engine/files/save_file.h"
#include "engine/quiz/start_up.h"
#include "history/lazy_history.h"
#include "sound/lazy_player.h"
#include "windows/first_frame.h"
#include "windows/main_window.h"
#include "windows/picture_box.h"
#include "windows/program_host.h"
#include "windows/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTime>

#include <cstdio>
#include <optional>

using namespace std::chrono_literals;

namespace {

// What the command line asks for, once read: an exit status when the
// command line's work is done, else the file to open (absolute), if any.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    std::optional<int> status;
    QString file;
};

// The options that are done without a window. Looked for before any
// application object is built, so that they need no display.
bool NeedsNoWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "--")
            return false;
        for (const char *option : {"--convert", "--help", "--help-all", "-h", "-?", "--version", "-v"})
            if (argument == option)
                return true;
    }
    return false;
}

void Say(const QString &message)
{
    std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

int Fail(const QString &message)
{
    Say(message);
    return 1;
}

// The list at `path` in the program's own format on standard output.
int Convert(const QString &path)
{
    QString reason;
    const std::optional<QByteArray> bytes = ConvertedWordList(path, &reason);
    if (!bytes)
        return Fail(reason);
    if (std::fwrite(bytes->constData(), 1, size_t(bytes->size()), stdout) != size_t(bytes->size())
        || std::fflush(stdout) != 0)
        return Fail(CommandLine::tr("The question file could not be written to standard output."));
    return 0;
}

// --help, --version and a command line that cannot be read end the program
// inside process(), with status 0 or 1.
CommandLine ReadCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr("A Dutch / English vocabulary test."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        CommandLine::tr("Write the word list in FILE to standard output as a question file, and end."));
    parser.addOption(convert);
    parser.addPositionalArgument(
        CommandLine::tr("FILE"),
        CommandLine::tr("A question file or word list to open (.txt, .kvtml, .csv, .tsv). When QuellOrn is "
                        "already running, it opens the file there."),
        CommandLine::tr("[FILE]"));
    parser.process(app);

    CommandLine line;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        line.status = Fail(CommandLine::tr("Give at most one file."));
    else if (parser.isSet(convert))
        line.status = files.isEmpty() ? Fail(CommandLine::tr("--convert needs a file.")) : Convert(files.first());
    else if (!files.isEmpty())
        line.file = QFileInfo(files.first()).absoluteFilePath();
    return line;
}

// The program ends unless this is the running copy now. Any later start,
// with a file or without, hands over to it. Where no lock or socket can be
// had, this copy runs without them, and *unguarded says why.
std::optional<int> ClaimOneCopy(OneCopy &copy, const QString &file, QString *unguarded)
{
    QString problem;
    switch (copy.claimOrHandOver(file, 10s, &problem)) {
    case OneCopy::Start::Running: return std::nullopt;
    case OneCopy::Start::HandedOver: return 0;
    case OneCopy::Start::Unguarded: *unguarded = problem; return std::nullopt;
    case OneCopy::Start::Failed: break;
    }
    return Fail(problem);
}

QString UnguardedMessage(const QString &problem)
{
    return CommandLine::tr("%1\nThis QuellOrn runs on, but a file opened from the file manager or the command line "
                           "will start another QuellOrn.")
        .arg(problem);
}

} // namespace

int main(int argc, char *argv[])
{
    // A file-size limit then fails the write that passes it, which is said,
    // instead of ending the program with the unsaved work.
    IgnoreFileSizeSignal();
    QCoreApplication::setApplicationName(QStringLiteral("QuellOrn"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELLORN_VERSION));
    // A conversion reads no settings and never meets the running copy.
    if (NeedsNoWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        InstallTranslations();
        return ReadCommandLine(app).status.value_or(0);
    }

    QApplication app(argc, argv);
    InstallTranslations();
    // Qt's own options (-platform, -style ...) are gone from the arguments by now.
    const CommandLine line = ReadCommandLine(app);
    if (line.status)
        return *line.status;
    // Whoever made the folder, this copy starts.
    QString unguarded;
    const QString copyFolder = OneCopyFolder(&unguarded);
    std::optional<OneCopy> copy;
    if (!copyFolder.isEmpty()) {
        copy.emplace(copyFolder);
        if (const std::optional<int> status = ClaimOneCopy(*copy, line.file, &unguarded))
            return *status;
    }
    if (!unguarded.isEmpty())
        Say(UnguardedMessage(unguarded));
    InstallPictureAccessibility();

    QuizState state;
    Random random;
    const QString programFolder = QCoreApplication::applicationDirPath();
    LazyPlayer player(programFolder);
    StandardProgramHost host;
    MainWindow mainWindow(state, player, random, programFolder, host);
    // Before anything below can run the event loop (a message box at start-up).
    if (copy)
        copy->onHandedOver([&mainWindow](const QString &file) { mainWindow.openHandedFile(file); });
    // Loaded when the first test ends, or the Progress window first opens.
    LazyHistory history(programFolder);
    mainWindow.quiz().history = &history;

    // The start tune and the program icon (every window wears the
    // application's) wait for the first frame: loading the player and
    // drawing the icon would hold the paint back.
    player.hold();
    AfterFirstFrame([&player, &mainWindow, unguarded] {
        QApplication::setWindowIcon(ProgramIcon());
        player.release();
        if (!unguarded.isEmpty())
            QMetaObject::invokeMethod(
                &mainWindow, [&mainWindow, unguarded] { mainWindow.messageBox(UnguardedMessage(unguarded)); },
                Qt::QueuedConnection);
    });
    StartUp(mainWindow.quiz(), static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    mainWindow.showCentred();
    if (!line.file.isEmpty())
        mainWindow.openHandedFile(line.file);
    return app.exec();
}
