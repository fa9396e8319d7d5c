// SPDX-License-Identifier: MIT
// QuellOrn: a Dutch / English vocabulary test. Installs the translations for
// the user's language, builds the one quiz state, the playback, the random
// generator and the main window, runs the main window's load (settings, sound
// entry, seeding), shows the window and hands over to the event loop. The program folder is the executable's folder.
#include "engine/start_up.h"
#include "history/lazy_history.h"
#include "sound/lazy_player.h"
#include "windows/first_frame.h"
#include "windows/main_window.h"
#include "windows/picture_box.h"
#include "windows/program_host.h"
#include "windows/translations.h"

#include <QApplication>
#include <QTime>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuellOrn"));
    InstallTranslations();
    InstallPictureAccessibility();

    QuizState state;
    Random random;
    const QString programFolder = QCoreApplication::applicationDirPath();
    LazyPlayer player(programFolder);
    StandardProgramHost host;
    MainWindow mainWindow(state, player, random, programFolder, host);
    // Loaded when the first test ends, or the Progress window first opens.
    LazyHistory history(programFolder);
    mainWindow.quiz().history = &history;

    // The start tune and the program icon (every window wears the
    // application's) wait for the first frame: loading the player and
    // drawing the icon would hold the paint back.
    player.hold();
    AfterFirstFrame([&player] {
        QApplication::setWindowIcon(ProgramIcon());
        player.release();
    });
    StartUp(mainWindow.quiz(), static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    mainWindow.showCentred();
    return app.exec();
}
