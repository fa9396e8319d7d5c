// SPDX-License-Identifier: MIT
// Development aid: draws the word-list editor over a list of 40 words, some
// with warnings, into the PNG file named on the command line (the README's
// screenshot). Run it under xvfb-run for a desktop look:
//   xvfb-run -a build/tools/editor_screenshot docs/screenshots/word-list-editor.png
#include "windows/word_list_editor.h"
#include "windows/word_list_model.h"
#include "windows/translations.h"

#include <QApplication>
#include <QTableView>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As main() does: the English texts' plural forms come from a file too.
    InstallTranslations();
    if (argc < 2)
        return 2;
    const QString target = QString::fromLocal8Bit(argv[1]);

    const char *words[][2] = {
        {"house", "huis"},     {"tree", "boom"},        {"cat", "kat "},       {"dog", "hond"},
        {"bird", "vogel"},     {"fish", "vis"},         {"horse", ""},         {"cow", "koe"},
        {"sheep", "schaap"},   {"pig", "varken"},       {"chicken", "kip"},    {"tree", "stam"},
        {"apple", "appel"},    {"pear", "peer"},        {"cherry", "kers"},    {"bread", "brood"},
        {"cheese", "kaas"},    {"milk", "melk"},        {"water", "water"},    {"coffee", "koffie"},
        {"tea", "thee"},       {"sugar", "suiker"},     {"salt", "zout"},      {"window", "raam"},
        {"door", "deur"},      {"table", "tafel"},      {"chair", "stoel"},    {"bed", "bed"},
        {"kitchen", "keuken"}, {"garden", "tuin"},      {"street", "straat"},  {"city", "stad"},
        {"village", "dorp"},   {"bicycle", "fiets"},    {"car", "auto"},       {"train", "trein"},
        {"ship", "schip"},     {"bridge", "brug"},      {"river", "rivier"},   {"sea", "zee"},
    };
    WordList list{QStringLiteral("Animals, food and the town"), {}};
    for (const auto &pair : words)
        list.pairs.append({QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1])});

    WordListEditor editor(list, QStringLiteral("/home/learner/Documents/everyday.txt"),
                          WordListEditor::Saving::ToItsFile);
    auto *model = editor.findChild<WordListModel *>(QStringLiteral("wordListModel"));
    model->setData(model->index(5, WordListModel::AnswerColumn), QStringLiteral("vis"));
    model->setData(model->index(0, WordListModel::AnswerColumn), QStringLiteral("woning"));
    editor.show();
    auto *table = editor.findChild<QTableView *>(QStringLiteral("wordTable"));
    table->setCurrentIndex(model->index(2, WordListModel::AnswerColumn));
    table->setFocus();
    // Drawn once the window has been laid out and painted.
    QTimer::singleShot(300, &editor, [&] { app.exit(editor.grab().save(target) ? 0 : 1); });
    return app.exec();
}
