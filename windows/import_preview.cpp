// SPDX-License-Identifier: MIT
#include "windows/import_preview.h"

#include "engine/quiz/bank.h"
#include "engine/lists/word_list_checks.h"
#include "engine/lists/import_table.h"
#include "engine/lists/list_messages.h"
#include "windows/shown_text.h"
#include "windows/word_headings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The rows the preview shows: enough to judge the columns by.
constexpr int kRowsShown = 8;
// A column's first words name it in a list of choices: a few suffice.
constexpr int kColumnWordsShown = 40;

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const QString &path, const ImportedTable &wordTable,
                                         const ImportChoices &choices, QWidget *parent)
    : QDialog(parent), table(wordTable)
{
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(tr("Import Word List"));
    auto *layout = new QVBoxLayout(this);
    buildHeading(layout, path);
    buildColumnChoices(layout);
    buildRows(layout);
    buildButtons(layout);
    setChoices(choices);
    connect(headerBox, &QCheckBox::toggled, this, &ImportPreviewDialog::refresh);
    connect(questionBox, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::refresh);
    connect(answerBox, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::refresh);
    loadButton->setFocus();
}

// The list's title, its format and file, and whether a header row is chosen.
void ImportPreviewDialog::buildHeading(QBoxLayout *layout, const QString &path)
{
    auto *title = new QLabel(ShownText(table.title).toHtmlEscaped().prepend(QStringLiteral("<b>")) + QStringLiteral("</b>"));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setTextFormat(Qt::RichText);
    title->setWordWrap(true);
    layout->addWidget(title);
    //: %1 is the format ("Tab-separated values"), %2 the file's name.
    auto *file = new QLabel(tr("%1 from %2").arg(formatText(), QFileInfo(path).fileName()));
    file->setObjectName(QStringLiteral("formatLabel"));
    file->setWordWrap(true);
    layout->addWidget(file);

    headerBox = new QCheckBox(tr("&First row names the columns"));
    headerBox->setObjectName(QStringLiteral("headerBox"));
    headerBox->setEnabled(table.format != WordListFormat::Kvtml && !table.rows.isEmpty());
    layout->addWidget(headerBox);
}

void ImportPreviewDialog::buildColumnChoices(QBoxLayout *layout)
{
    auto *columns = new QFormLayout;
    questionBox = new QComboBox;
    questionBox->setObjectName(QStringLiteral("questionColumnBox"));
    answerBox = new QComboBox;
    answerBox->setObjectName(QStringLiteral("answerColumnBox"));
    for (int column = 0; column < table.columnCount; ++column) {
        questionBox->addItem(columnLabel(column));
        answerBox->addItem(columnLabel(column));
    }
    //: Button that swaps the question and answer columns.
    auto *swap = new QPushButton(tr("&Swap"));
    swap->setObjectName(QStringLiteral("swapButton"));
    // Alt+S leaves the focus on Swap; Enter must still load, not swap back.
    swap->setAutoDefault(false);
    connect(swap, &QPushButton::clicked, this, &ImportPreviewDialog::swapColumns);
    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(answerBox, 1);
    answerRow->addWidget(swap);
    //: The column of the file that becomes the question.
    columns->addRow(tr("&Question:"), questionBox);
    // A label given with a layout beside it has no buddy to take its key.
    //: The column of the file that becomes the answer.
    auto *answerLabel = new QLabel(tr("&Answer:"));
    answerLabel->setBuddy(answerBox);
    columns->addRow(answerLabel, answerRow);
    layout->addLayout(columns);
}

// The first rows as they will be asked, the count and the warnings.
void ImportPreviewDialog::buildRows(QBoxLayout *layout)
{
    rows = new QTableWidget(0, 2);
    rows->setObjectName(QStringLiteral("rowsTable"));
    rows->setHorizontalHeaderLabels({QuestionHeading(), AnswerHeading()});
    rows->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    rows->verticalHeader()->hide();
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->setSelectionMode(QAbstractItemView::NoSelection);
    rows->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(rows, 1);

    countLabel = new QLabel;
    countLabel->setObjectName(QStringLiteral("countLabel"));
    layout->addWidget(countLabel);
    warningsLabel = new QLabel;
    warningsLabel->setObjectName(QStringLiteral("warningsLabel"));
    warningsLabel->setWordWrap(true);
    layout->addWidget(warningsLabel);
}

void ImportPreviewDialog::buildButtons(QBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    loadButton = buttons->button(QDialogButtonBox::Ok);
    loadButton->setObjectName(QStringLiteral("loadButton"));
    //: Loads the previewed list as the question file.
    loadButton->setText(tr("&Load"));
    layout->addWidget(buttons);
    // Made default once inside the dialog, so the dialog knows it as the
    // button Enter goes back to when the focus leaves a button; made default
    // outside, the dialog would pick its own as it shows (Cancel).
    loadButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ImportChoices ImportPreviewDialog::choices() const
{
    return ImportChoices{headerBox->isChecked(), questionBox->currentIndex(), answerBox->currentIndex()};
}

void ImportPreviewDialog::setChoices(const ImportChoices &choices)
{
    const QSignalBlocker blockHeader(headerBox), blockQuestion(questionBox), blockAnswer(answerBox);
    headerBox->setChecked(choices.headerRow);
    questionBox->setCurrentIndex(choices.questionColumn);
    answerBox->setCurrentIndex(choices.answerColumn);
    refresh();
}

void ImportPreviewDialog::swapColumns()
{
    ImportChoices swapped = choices();
    std::swap(swapped.questionColumn, swapped.answerColumn);
    setChoices(swapped);
}

void ImportPreviewDialog::refresh()
{
    const ImportChoices chosen = choices();
    const bool fits = ChoicesFit(table, chosen);
    loadButton->setEnabled(fits);
    int leftOut = 0;
    const WordList list = fits ? ListFromTable(table, chosen, &leftOut) : WordList{};
    rows->setRowCount(int(qMin<qsizetype>(list.pairs.size(), kRowsShown)));
    for (int row = 0; row < rows->rowCount(); ++row) {
        rows->setItem(row, 0, new QTableWidgetItem(ShownText(list.pairs[row].question)));
        rows->setItem(row, 1, new QTableWidgetItem(ShownText(list.pairs[row].answer)));
    }
    //: The number of question and answer pairs the list will have.
    countLabel->setText(tr("%Ln pair(s)", nullptr, int(list.pairs.size())));

    QStringList warnings;
    if (!fits)
        warnings << tr("Choose two different columns for the question and the answer.");
    if (!table.ok)
        warnings << tr("The file could not be read to its end: only the rows before the fault are shown.");
    if (leftOut > 0)
        warnings << tr("%n row(s) with an empty question or answer will be left out.", nullptr, leftOut);
    const QList<RowWarning> listWarnings = WordListWarnings(list);
    const int repeated = int(std::count_if(listWarnings.cbegin(), listWarnings.cend(), [](const RowWarning &warning) {
        return warning.kind == WordListWarning::RepeatedQuestion;
    }));
    if (repeated > 0)
        warnings << tr("%n question(s) appear more than once.", nullptr, repeated);
    if (list.pairs.size() > kMaxBankFilePairs)
        warnings << TooManyPairsMessage(int(list.pairs.size()));
    warningsLabel->setText(warnings.join(u'\n'));
    warningsLabel->setVisible(!warnings.isEmpty());
}

QString ImportPreviewDialog::formatText() const
{
    switch (table.format) {
    case WordListFormat::Kvtml:
        return tr("KVTML word list");
    case WordListFormat::FlashcardExport:
        //: %1 is how the fields are separated, such as "tabs".
        return tr("Flashcard export, separated by %1").arg(separatorName());
    case WordListFormat::Tsv:
        return tr("Tab-separated values");
    case WordListFormat::Csv:
    case WordListFormat::ProgramText:
        break;
    }
    //: %1 is how the fields are separated, such as "semicolons".
    return tr("Comma-separated values, separated by %1").arg(separatorName());
}

QString ImportPreviewDialog::columnLabel(int column) const
{
    const QString name = table.columnNames.value(column);
    if (!name.isEmpty())
        return ShownText(name, kColumnWordsShown);
    // The first words in the column tell it apart where it has no name.
    for (const QStringList &row : table.rows) {
        if (!row.value(column).isEmpty())
            //: %1 is the column's number, %2 its first words.
            return tr("Column %1: %2").arg(column + 1).arg(ShownText(row.value(column), kColumnWordsShown));
    }
    //: %1 is the column's number.
    return tr("Column %1").arg(column + 1);
}

QString ImportPreviewDialog::separatorName() const
{
    switch (table.separator.unicode()) {
    //: Completes "separated by %1".
    case u'\t': return tr("tabs");
    //: Completes "separated by %1".
    case u';': return tr("semicolons");
    //: Completes "separated by %1".
    case u' ': return tr("spaces");
    //: Completes "separated by %1".
    case u'|': return tr("vertical bars");
    //: Completes "separated by %1".
    case u':': return tr("colons");
    //: Completes "separated by %1".
    default: return tr("commas");
    }
}
