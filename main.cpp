// QuellOrn: a Dutch / English vocabulary test. Builds the one quiz state, the
// playback, the random generator and the windows, runs the main window's
// load (settings, sound entry, seeding), shows the window and hands over to
// the event loop. The program folder is the executable's folder.
#include "engine/quiz.h"
#include "engine/start_up.h"
#include "sound/lazy_player.h"
#include "windows/form1.h"

#include <QApplication>
#include <QTime>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuellOrn"));

    QuizState state;
    Random random;
    const QString programFolder = QCoreApplication::applicationDirPath();
    LazyPlayer player(programFolder);
    Form1 form1;
    Quiz quiz{state, form1, player, random, programFolder};
    form1.attach(quiz);

    StartUp(quiz, static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    form1.showCentred();
    return app.exec();
}
