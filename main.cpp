// SPDX-License-Identifier: MIT
// QuellOrn: a Dutch / English vocabulary test. Reads the command line; a
// conversion, help or the version is written to the terminal without any
// window. Otherwise becomes the one running copy (or hands its file to the
// running copy and ends; where no lock can be had, runs without one and says
// so on standard error and, once on screen, in a message), installs the
// translations for the user's language, builds the history, the share with
// the learner's other computers, the one quiz state, the playback, the random
// generator and then the main window (which refers to all of them, and so
// goes first at the end), runs the main window's load (settings, sound entry,
// seeding), shows the window and hands over to the event loop; the share
// starts after the first frame. The program folder is the executable's folder.
#include "engine/lists/convert.h"
#include "engine/platform/one_copy.h"
#include "engine/files/save_file.h"
#include "engine/journal/journal_share.h"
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

// The program's options, with their help in the language installed by then.
// Every one of them is done without a window.
QCommandLineOption Describe(QCommandLineParser &parser)
{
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
    return convert;
}

// The command line as it was first read, before any application object: a
// window needs a display, and help or a conversion must do without one.
// Translations need the application object, so help and every message about
// the line come from DoCommandLine, once the user's language is installed.
struct FirstReading {
    bool needsWindow = false;
    // One file at most and no option the parser does not know: what was
    // read stands, and `file` is the file to open (absolute), if any.
    bool stands = false;
    QString file;
};

FirstReading ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    Describe(parser);
    // Qt's own options are words after one dash (-reverse, -platformtheme);
    // read as letters they would spell -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const bool parsed = parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    FirstReading reading;
    reading.needsWindow = parser.optionNames().isEmpty();
    reading.stands = parsed && files.size() <= 1;
    if (!files.isEmpty())
        reading.file = QFileInfo(files.first()).absoluteFilePath();
    return reading;
}

// As QCoreApplication decodes them.
QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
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

// The command line's work, with its messages in the user's language: help,
// the version or a line that cannot be read end the program inside
// process(), with status 0 or 1; a conversion is written out.
CommandLine DoCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    const QCommandLineOption convert = Describe(parser);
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
    const QStringList arguments = ArgumentsOf(argc, argv);
    const FirstReading reading = ReadCommandLine(arguments);
    // A conversion reads no settings and never meets the running copy.
    if (!reading.needsWindow) {
        QCoreApplication app(argc, argv);
        InstallTranslations();
        return DoCommandLine(app).status.value_or(0);
    }

    QApplication app(argc, argv);
    InstallTranslations();
    QString file = reading.file;
    // Qt's own options (-platform, -style ...) are gone from the arguments
    // by now; what is left of them, or a line that did not read cleanly, is
    // read again to be said in the user's language.
    if (!reading.stands || QCoreApplication::arguments() != arguments) {
        const CommandLine line = DoCommandLine(app);
        if (line.status)
            return *line.status;
        file = line.file;
    }
    // Whoever made the folder, this copy starts.
    QString unguarded;
    const QString copyFolder = OneCopyFolder(&unguarded);
    std::optional<OneCopy> copy;
    if (!copyFolder.isEmpty()) {
        copy.emplace(copyFolder);
        if (const std::optional<int> status = ClaimOneCopy(*copy, file, &unguarded))
            return *status;
    }
    if (!unguarded.isEmpty())
        Say(UnguardedMessage(unguarded));
    InstallPictureAccessibility();

    // Everything the window refers to is made before it, and so outlives it.
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Loaded when the first test ends, or the Progress window first opens.
    LazyHistory history(programFolder);
    // Only keeps the history here: its configuration, the folder and the
    // journals wait for start(), after the first frame.
    JournalShare share(history);
    QuizState state;
    Random random;
    LazyPlayer player(programFolder);
    StandardProgramHost host;
    MainWindow mainWindow(state, player, random, programFolder, host, &history, &share);
    mainWindow.quiz().keepsRecentLists = true;
    // Before anything below can run the event loop (a message box at start-up).
    if (copy)
        copy->onHandedOver([&mainWindow](const QString &file) { mainWindow.openHandedFile(file); });

    // The start tune and the program icon (every window wears the
    // application's) wait for the first frame: loading the player and
    // drawing the icon would hold the paint back.
    player.hold();
    AfterFirstFrame([&player, &mainWindow, &share, unguarded] {
        QApplication::setWindowIcon(ProgramIcon());
        player.release();
        // Reading the journals loads the history's Qt SQL: after the icon
        // and the tune, in an event of its own.
        QMetaObject::invokeMethod(&share, &JournalShare::start, Qt::QueuedConnection);
        if (!unguarded.isEmpty())
            QMetaObject::invokeMethod(
                &mainWindow, [&mainWindow, unguarded] { mainWindow.messageBox(UnguardedMessage(unguarded)); },
                Qt::QueuedConnection);
    });
    StartUp(mainWindow.quiz(), static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    mainWindow.showCentred();
    if (!file.isEmpty())
        mainWindow.openHandedFile(file);
    return app.exec();
}
