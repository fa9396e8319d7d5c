// SPDX-License-Identifier: MIT
// Development aid, not built by default: draws the Progress window over a
// made-up history of three months of tests, some days with two or three (or
// over an empty one, or `days=N`: a test a day for the last N days), and
// saves it as a picture, for the screenshots in docs/. A number sets the
// application font's point size; the window's size and the screen's
// available area are printed. The language is the desktop's (LANGUAGE=nl).
//   progress_screenshot <picture.png> [empty | days=N] [points]
// Run it on a real display (xvfb-run) so fonts look as they do for users.
#include "history/lazy_history.h"
#include "progress/lazy_progress.h"
#include "windows/translations.h"

#include <QApplication>
#include <QScreen>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct Word {
    const char *question;
    const char *answer;
    const char *mistake;
    int difficulty; // percent wrong in the first tests
};

const Word kWords[] = {
    {"hond", "dog", "dogg", 5},           {"kat", "cat", "kat", 5},
    {"paard", "horse", "hors", 15},       {"vogel", "bird", "brid", 10},
    {"koe", "cow", "cough", 10},          {"schaap", "sheep", "ship", 35},
    {"varken", "pig", "pik", 15},         {"konijn", "rabbit", "rabit", 30},
    {"eekhoorn", "squirrel", "squirel", 70}, {"egel", "hedgehog", "hedgehock", 60},
    {"schildpad", "tortoise", "turtle", 65}, {"vlinder", "butterfly", "butterfy", 40},
    {"uil", "owl", "oul", 20},            {"vos", "fox", "fos", 15},
    {"eend", "duck", "duk", 20},          {"geit", "goat", "goad", 30},
    {"leeuw", "lion", "loin", 25},        {"slang", "snake", "snak", 20},
    {"mier", "ant", "aunt", 35},          {"kikker", "frog", "forg", 25},
};

void WriteHistory(HistoryStore &history, const QString &bank, int days)
{
    QRandomGenerator random(7);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int tests = days ? days : 46;
    for (int n = 0; n < tests; ++n) {
        TestLog log;
        log.bankPath = bank;
        log.bankTitle = QStringLiteral("Animals");
        log.finished = true;
        log.practice = n % 9 == 8;
        log.length = log.practice ? 5 : 10;
        // Of each five tests, the first three on one day an hour apart, the
        // other two on days of their own; three days from one to the next.
        const int day = n / 5 * 3 + std::max(0, n % 5 - 2);
        log.finishedUtc = now.addSecs(-qint64(tests / 5 * 3 + 3 - day) * 3 * 86400 + n % 5 * 3600);
        if (days) {
            log.practice = false;
            log.finishedUtc = now.addDays(n - days + 1);
        }
        const double learnt = double(n) / tests; // mistakes fall as the weeks go by
        for (int i = 0; i < log.length; ++i) {
            const Word &word = kWords[random.bounded(int(std::size(kWords)))];
            const bool right = random.bounded(100) >= word.difficulty * (1.0 - 0.6 * learnt);
            log.answers << LoggedAnswer{QString::fromUtf8(word.question), QString::fromUtf8(word.answer),
                                        QString::fromUtf8(right ? word.answer : word.mistake), right};
            log.rightCount += right;
        }
        log.percent = log.rightCount * 100 / log.length;
        history.record(log);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallTranslations();
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        qWarning("usage: progress_screenshot <picture.png> [empty | days=N] [points]");
        return 2;
    }
    int days = 0;
    for (const QString &argument : arguments.mid(2)) {
        if (argument.startsWith(QLatin1String("days=")))
            days = argument.mid(5).toInt();
        else if (const int points = argument.toInt()) {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
    }
    QTemporaryDir folder;
    const QString bank = QStringLiteral("/home/user/Animals.txt");
    LazyHistory history(QCoreApplication::applicationDirPath() + QStringLiteral("/.."), folder.filePath("history.sqlite"));
    if (!arguments.contains(QLatin1String("empty")))
        WriteHistory(history, bank, days);
    LazyProgress progress(QCoreApplication::applicationDirPath() + QStringLiteral("/.."), history, [](const QStringList &) {});
    QWidget *window = progress.open(bank, QStringLiteral("Animals"), nullptr);
    if (!window) {
        qWarning("%s", qPrintable(progress.problem()));
        return 1;
    }
    // Saved once the window has been laid out and painted on the display.
    QTimer::singleShot(500, [&] {
        const QRect available = window->screen()->availableGeometry();
        printf("window %dx%d, frame %dx%d, minimum %dx%d, available %dx%d, font %s\n", window->width(),
               window->height(), window->frameGeometry().width(), window->frameGeometry().height(),
               window->minimumSizeHint().width(), window->minimumSizeHint().height(), available.width(),
               available.height(), qPrintable(window->font().toString()));
        window->grab().save(arguments[1]);
        app.quit();
    });
    return app.exec();
}
