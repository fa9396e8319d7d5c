// SPDX-License-Identifier: MIT
#include "windows/review_window.h"

#include "engine/memory/due_words.h"
#include "windows/word_headings.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A bank line can be megabytes long: a cell shows the beginning, its tooltip
// a longer part, the copy all of it.
constexpr qsizetype kCellLetters = 300;
constexpr qsizetype kTipLetters = 1000;
// The diff takes time with the lengths it compares: a field of megabytes
// froze the window for seconds. A first mistake further in than this is not
// marked.
constexpr qsizetype kDiffLetters = 65536;
constexpr qsizetype kLeadLetters = 40;
// A row grows to show a long answer over this many lines, no further.
constexpr int kRowLines = 3;

constexpr QChar kEllipsis(0x2026);
constexpr QChar kBlankSign(0x2423);

const QColor kExtraInk(0xa0, 0x00, 0x1c);
const QColor kExtraGround(0xff, 0xdd, 0xdd);
const QColor kMissingInk(0x00, 0x5a, 0x1e);
const QColor kMissingGround(0xd4, 0xf4, 0xd4);

// The first `limit` characters or a little fewer, so as not to split a
// letter from its accent.
QString CutAt(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // Only the text around the cut decides where a letter ends.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.left(limit + 32));
    finder.setPosition(limit);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return text.left(std::max<qsizetype>(finder.position(), 0));
}

QString Shortened(const QString &text, qsizetype limit)
{
    return text.size() <= limit ? text : CutAt(text, limit) + kEllipsis;
}

// Plain text for a tooltip: a tooltip that looks like markup is shown as
// markup, so the text is escaped and given as markup.
QString PlainTip(const QString &text)
{
    return Qt::convertFromPlainText(Shortened(text, kTipLetters), Qt::WhiteSpaceNormal);
}

// The last `count` characters or a little fewer, whole letters only.
QString LastPart(const QString &text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    const qsizetype start = text.size() - count;
    const qsizetype from = std::max<qsizetype>(0, start - 32);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.mid(from));
    finder.setPosition(start - from);
    if (!finder.isAtBoundary())
        finder.toNextBoundary();
    return text.mid(from + finder.position());
}

// One side of the diff, cut to what a cell shows: the typed answer is its
// Same and Extra pieces, the right answer its Same and Missing pieces. When
// the first mistake lies far into a long answer, the cell starts a few
// letters before it.
MarkedText MarkedSide(const QList<DiffPiece> &pieces, DiffPiece::Kind side)
{
    MarkedText runs;
    qsizetype room = kCellLetters;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const DiffPiece &piece = pieces[i];
        if (piece.kind != DiffPiece::Same && piece.kind != side)
            continue;
        QString text = side == DiffPiece::Extra ? piece.typed : piece.right;
        if (i == 0 && piece.kind == DiffPiece::Same && pieces.size() > 1
            && text.size() > kCellLetters / 2) {
            text = LastPart(text, kLeadLetters);
            runs.append({DiffPiece::Same, QString(kEllipsis)});
        }
        if (text.size() > room) {
            const QString part = CutAt(text, room);
            if (!part.isEmpty())
                runs.append({piece.kind, part});
            runs.append({DiffPiece::Same, QString(kEllipsis)});
            break;
        }
        runs.append({piece.kind, text});
        room -= text.size();
    }
    return runs;
}

// The rows' texts with tabs and line breaks made blanks, so a copied row
// stays one line of fields.
QString Field(QString text)
{
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

// Paints the marked answer cells from their MarkedText; other cells as usual.
// Every cell grows with its text to kRowLines lines; a longer text is cut
// after the last whole line with an ellipsis.
class MarkedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant marked = index.data(ReviewWindow::MarkedTextRole);
        if (!marked.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        cell.text.clear();
        const QWidget *widget = cell.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        const QRect box = textBox(cell);
        QTextDocument document;
        prepare(document, cell, marked.value<MarkedText>(), box.width());

        const bool selected = cell.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = cell.palette;
        context.palette.setColor(QPalette::Text,
                                 cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));

        qreal shownHeight = 0;
        const bool cut = !fitsWhole(document, box.height(), &shownHeight);
        const qreal top = cut ? 0 : std::max<qreal>(0, (box.height() - document.size().height()) / 2);

        painter->save();
        painter->translate(box.left(), box.top() + top);
        const QRectF shown(0, 0, box.width(), cut ? shownHeight : box.height());
        painter->setClipRect(shown);
        context.clip = shown;
        document.documentLayout()->draw(painter, context);
        if (cut)
            paintEllipsis(painter, cell, shown, context.palette.color(QPalette::Text));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const int margin = cell.widget ? cell.widget->style()->pixelMetric(QStyle::PM_FocusFrameVMargin) + 1 : 2;
        const int tallest = QFontMetrics(cell.font).lineSpacing() * kRowLines + 2 * margin;

        const QVariant marked = index.data(ReviewWindow::MarkedTextRole);
        if (!marked.isValid()) {
            QSize size = QStyledItemDelegate::sizeHint(option, index);
            size.setHeight(std::min(size.height(), tallest));
            return size;
        }
        const int width = cell.rect.width() > 0 ? textBox(cell).width() : 0;
        QTextDocument document;
        prepare(document, cell, marked.value<MarkedText>(), width > 0 ? width : -1);
        const QSizeF size = document.size();
        return QSize(int(std::ceil(std::min(document.idealWidth(), qreal(400)))) + 2 * margin,
                     std::min(int(std::ceil(size.height())) + 2 * margin, tallest));
    }

private:
    // Whether the laid-out document fits `height` whole; `shownHeight`
    // receives the height of the whole lines that fit (a partly shown line
    // is left out). Asking for the size lays the document out, which gives
    // the lines.
    static bool fitsWhole(QTextDocument &document, qreal height, qreal *shownHeight)
    {
        document.size();
        *shownHeight = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            const QPointF origin = layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const qreal bottom = origin.y() + layout->lineAt(i).rect().bottom();
                if (bottom > height + 0.5)
                    return false;
                *shownHeight = bottom;
            }
        }
        return true;
    }

    // An ellipsis on the cell's ground in the bottom right corner of `shown`:
    // the text goes on beyond it.
    static void paintEllipsis(QPainter *painter, const QStyleOptionViewItem &cell, const QRectF &shown,
                              const QColor &ink)
    {
        const bool selected = cell.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        const QFontMetricsF metrics(cell.font);
        const qreal width = metrics.horizontalAdvance(kEllipsis) + 2;
        const QRectF mark(shown.right() - width, shown.bottom() - metrics.height(), width, metrics.height());
        QBrush ground = cell.palette.brush(group, cell.features & QStyleOptionViewItem::Alternate
                                                      ? QPalette::AlternateBase
                                                      : QPalette::Base);
        if (selected)
            ground = cell.palette.brush(group, QPalette::Highlight);
        painter->fillRect(mark, ground);
        painter->setPen(ink);
        painter->setFont(cell.font);
        painter->drawText(mark, Qt::AlignRight | Qt::AlignVCenter, QString(kEllipsis));
    }

    static QRect textBox(const QStyleOptionViewItem &cell)
    {
        const QWidget *widget = cell.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // As the style insets a cell's plain text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        return style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);
    }

    static void prepare(QTextDocument &document, const QStyleOptionViewItem &cell, const MarkedText &text,
                        qreal width)
    {
        document.setDocumentMargin(0);
        document.setDefaultFont(cell.font);
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setDefaultTextOption(wrapping);
        WriteMarkedText(document, text);
        document.setTextWidth(width);
    }
};

// The letters of a wrong answer marked in its typed and right cells (an
// empty answer has nothing to mark).
void MarkMistakes(const LoggedAnswer &answer, QStandardItem &typedItem, QStandardItem &rightItem)
{
    const QList<DiffPiece> pieces =
        DiffAnswer(CutAt(answer.typed, kDiffLetters), CutAt(answer.rightAnswer, kDiffLetters));
    if (!answer.typed.isEmpty())
        typedItem.setData(QVariant::fromValue(MarkedSide(pieces, DiffPiece::Extra)), ReviewWindow::MarkedTextRole);
    rightItem.setData(QVariant::fromValue(MarkedSide(pieces, DiffPiece::Missing)), ReviewWindow::MarkedTextRole);
}

} // namespace

void WriteMarkedText(QTextDocument &document, const MarkedText &text, Blanks blanks)
{
    document.clear();
    QTextCursor cursor(&document);
    for (const MarkedRun &run : text) {
        QTextCharFormat format;
        QString letters = run.text;
        if (run.kind == DiffPiece::Extra) {
            format.setForeground(kExtraInk);
            format.setBackground(kExtraGround);
            format.setFontStrikeOut(true);
        } else if (run.kind == DiffPiece::Missing) {
            format.setForeground(kMissingInk);
            format.setBackground(kMissingGround);
            format.setFontUnderline(true);
            format.setFontWeight(QFont::Bold);
        }
        // A blank typed too many, or left out, would be an empty mark.
        if (run.kind != DiffPiece::Same && blanks == Blanks::Signed)
            letters.replace(u' ', kBlankSign);
        cursor.insertText(letters, format);
    }
}

ReviewWindow::ReviewWindow(const TestLog &log, const NextDates &next, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String("reviewWindow"));
    setWindowTitle(tr("Review Last Test"));
    setModal(false);
    setSizeGripEnabled(true);

    buildLabels();
    buildTable();
    buildLegend();
    buildActions();
    layOut(buildButtons());

    // Roomy, but never larger than the screen it opens on.
    QSize size(820, 460);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.95);
    resize(size);
    setLog(log, next);
}

// The bank's title and the summary above the table.
void ReviewWindow::buildLabels()
{
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QLatin1String("titleLabel"));
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    titleLabel->setWordWrap(true);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QLatin1String("summaryLabel"));
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setWordWrap(true);
}

// What the marks in the table mean, below it.
void ReviewWindow::buildLegend()
{
    legendLabel = new QLabel(this);
    legendLabel->setObjectName(QLatin1String("legendLabel"));
    legendLabel->setTextFormat(Qt::RichText);
    legendLabel->setWordWrap(true);
    QTextDocument legend;
    WriteMarkedText(legend,
                    {//: The legend's mark for typed letters that do not belong; the next text follows it.
                     {DiffPiece::Extra, tr("Struck through")},
                     {DiffPiece::Same, tr(": typed, but does not belong.") + u' '},
                     //: The legend's mark for letters left out; the next text follows it.
                     {DiffPiece::Missing, tr("Underlined")},
                     {DiffPiece::Same, tr(": left out of your answer.")}},
                    Blanks::Plain);
    legendLabel->setText(legend.toHtml());
    legendLabel->setAccessibleName(legend.toPlainText());
}

void ReviewWindow::buildTable()
{
    answerModel = new QStandardItemModel(0, ColumnCount, this);
    answerModel->setHorizontalHeaderLabels({
        //: Column heading: the question's number in the test.
        tr("No."),
        QuestionHeading(),
        //: Column heading: what the learner typed.
        tr("Your answer"),
        //: Column heading: the answer the list holds.
        tr("Right answer"),
        //: Column heading: right or wrong.
        tr("Verdict"),
        //: Column heading: when the word is asked again ("today", "tomorrow", "in 3 days").
        tr("Due again"),
        //: Column heading: the list the word came from, in a round of the words of several lists.
        tr("List"),
    });

    answerTable = new QTableView(this);
    answerTable->setObjectName(QLatin1String("answerTable"));
    answerTable->setAccessibleName(tr("Questions of the last test"));
    answerTable->setModel(answerModel);
    answerTable->setItemDelegate(new MarkedTextDelegate(answerTable));
    answerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    answerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    answerTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    answerTable->setTabKeyNavigation(false);
    answerTable->setWordWrap(true);
    answerTable->setAlternatingRowColors(true);
    answerTable->verticalHeader()->hide();
    answerTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView *columns = answerTable->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Stretch);
    columns->setSectionResizeMode(NumberColumn, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(VerdictColumn, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(NextColumn, QHeaderView::ResizeToContents);
}

// Copy and Select All, on the keys anywhere in the window and in the
// table's context menu.
void ReviewWindow::buildActions()
{
    //: Copies the selected rows.
    copyAction = new QAction(tr("&Copy"), this);
    copyAction->setObjectName(QLatin1String("copyAction"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyAction, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(rowsAsText()); });
    selectAllAction = new QAction(tr("Select &All"), this);
    selectAllAction->setObjectName(QLatin1String("selectAllAction"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAllAction, &QAction::triggered, answerTable, &QTableView::selectAll);
    addAction(copyAction);
    addAction(selectAllAction);
    answerTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    answerTable->addAction(copyAction);
    answerTable->addAction(selectAllAction);
}

QDialogButtonBox *ReviewWindow::buildButtons()
{
    auto *buttons = new QDialogButtonBox(this);
    copyButton = buttons->addButton(tr("Copy Rows"), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QLatin1String("copyButton"));
    // Enter closes the window wherever the focus is.
    copyButton->setAutoDefault(false);
    connect(copyButton, &QPushButton::clicked, copyAction, &QAction::trigger);
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QLatin1String("closeButton"));
    closeButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void ReviewWindow::layOut(QDialogButtonBox *buttons)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(summaryLabel);
    layout->addWidget(answerTable, 1);
    // Takes the table's room when there is no table.
    layout->addStretch();
    layout->addWidget(legendLabel);
    layout->addWidget(buttons);
}

void ReviewWindow::setLog(const TestLog &log, const NextDates &next)
{
    shownLog = log;
    answerModel->removeRows(0, answerModel->rowCount());

    const bool empty = log.answers.isEmpty();
    titleLabel->setVisible(!empty);
    answerTable->setVisible(!empty);
    copyButton->setEnabled(!empty);
    copyAction->setEnabled(!empty);
    selectAllAction->setEnabled(!empty);
    if (empty) {
        summaryLabel->setText(tr("No test has been taken yet."));
        legendLabel->hide();
        return;
    }

    titleLabel->setText(log.bankTitle);
    summaryLabel->setText(summaryOf(log));
    bool anyWrong = false, anyNext = false, anyList = false;
    for (qsizetype i = 0; i < log.answers.size(); ++i) {
        const LoggedAnswer &answer = log.answers[i];
        const QString nextText = nextOf(answer, next);
        answerModel->appendRow(rowOf(i, answer, nextText));
        anyWrong = anyWrong || !answer.right;
        anyNext = anyNext || !nextText.isEmpty();
        anyList = anyList || !answer.listTitle.isEmpty();
    }
    answerTable->setColumnHidden(NextColumn, !anyNext);
    answerTable->setColumnHidden(ListColumn, !anyList);
    legendLabel->setVisible(anyWrong);
    answerTable->scrollToTop();
    answerTable->selectionModel()->setCurrentIndex(answerModel->index(0, NumberColumn),
                                                   QItemSelectionModel::NoUpdate);
}

// "Test: 3 of 10 right", with the way round it was asked and whether it was
// ended early.
QString ReviewWindow::summaryOf(const TestLog &log)
{
    const qsizetype asked = log.answers.size();
    //: The kind of run the review shows; the summary line goes on from it.
    QString kind = log.practice ? tr("Practice round")
                                //: The kind of run the review shows; the summary line goes on from it.
                                : tr("Test");
    // A round of the hardest words may ask some words one way and some the other.
    const auto askedOtherWay =
        log.otherWayRound ? asked : std::count_if(log.answers.cbegin(), log.answers.cend(), [](const LoggedAnswer &answer) {
            return answer.otherWayRound;
        });
    if (askedOtherWay == asked)
        //: %1 is "Test" or "Practice round".
        kind = tr("%1, asked the other way round").arg(kind);
    else if (askedOtherWay > 0)
        //: %1 is "Test" or "Practice round"; %2 of the %3 questions were asked from the answer side.
        kind = tr("%1, %2 of %3 asked the other way round")
                   .arg(kind, QString::number(askedOtherWay), QString::number(asked));
    //: %1 is the kind of run ("Test"), %2 the right answers, %3 the questions asked.
    QString summary = tr("%1: %2 of %3 right").arg(kind, QString::number(log.rightCount), QString::number(asked));
    if (!log.finished)
        //: %1 is the summary line of a test that was ended before its last question.
        summary = tr("%1 (ended early)").arg(summary);
    return summary;
}

// The verdict cell's text and what a screen reader says of the row, chosen
// together from the kind of mistake.
ReviewWindow::Verdict ReviewWindow::verdictOf(const LoggedAnswer &answer, const QString &number,
                                              const QString &typedSaid, const QString &rightShown)
{
    if (answer.right)
        return {//: The verdict cell of a right answer.
                tr("Right"),
                //: Said by a screen reader: %1 the question's number, %2 what was typed.
                tr("Question %1, right: you typed %2").arg(number, typedSaid)};
    switch (HintFor(answer.typed, answer.rightAnswer)) {
    case MistakeHint::AccentsOnly:
        return {tr("Wrong (accents only)"),
                //: Said by a screen reader: %1 the question's number, %2 what was typed, %3 the right answer.
                tr("Question %1, wrong, accents only: you typed %2, the right answer is %3")
                    .arg(number, typedSaid, rightShown)};
    case MistakeHint::ExtraBlank:
        return {tr("Wrong (extra blank)"),
                //: Said by a screen reader: %1 the question's number, %2 what was typed, %3 the right answer.
                tr("Question %1, wrong, extra blank: you typed %2, the right answer is %3")
                    .arg(number, typedSaid, rightShown)};
    case MistakeHint::None:
        break;
    }
    //: The verdict cell of a wrong answer.
    return {tr("Wrong"),
            //: Said by a screen reader: %1 the question's number, %2 what was typed, %3 the right answer.
            tr("Question %1, wrong: you typed %2, the right answer is %3").arg(number, typedSaid, rightShown)};
}

// What a screen reader says of a row: its verdict, then when the word is due
// again and the list it came from, where the row shows them.
QString ReviewWindow::saidOf(const Verdict &verdict, const QString &next, const QString &listTitle)
{
    QString said = verdict.said;
    if (!next.isEmpty())
        //: Said by a screen reader after the row's verdict: %1 the row so far, %2 when the word is due
        //: again ("tomorrow", "in 3 days").
        said = tr("%1; due again %2").arg(said, next);
    if (!listTitle.isEmpty())
        //: Said by a screen reader after the row's verdict: %1 the row so far, %2 the title of the
        //: list the word came from.
        said = tr("%1; from the list %2").arg(said, listTitle);
    return said;
}

// When the answer's word is due again, empty when the history does not have
// it. A word asked twice in a round is one card: both rows say the same.
QString ReviewWindow::nextOf(const LoggedAnswer &answer, const NextDates &next)
{
    const auto found = next.memories.constFind(CardKeyOf(answer));
    return found == next.memories.cend() ? QString() : NextDueText(found->dueDay, next.today);
}

// The row of one answer: number, question, typed and right answer (marked
// when wrong), verdict, when it is due again and its list; every cell tells a
// screen reader the whole row.
QList<QStandardItem *> ReviewWindow::rowOf(qsizetype index, const LoggedAnswer &answer, const QString &next)
{
    const QString number = QString::number(index + 1);
    const QString typedShown = Shortened(answer.typed, kCellLetters);
    const QString rightShown = Shortened(answer.rightAnswer, kCellLetters);
    const Verdict verdict =
        //: Said by a screen reader for an empty answer: "you typed nothing".
        verdictOf(answer, number, answer.typed.isEmpty() ? tr("nothing") : typedShown, rightShown);

    auto *numberItem = new QStandardItem(number);
    numberItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *questionItem = new QStandardItem(Shortened(answer.question, kCellLetters));
    questionItem->setToolTip(PlainTip(answer.question));

    auto *typedItem = new QStandardItem(typedShown);
    if (answer.typed.isEmpty()) {
        //: Shown in the cell of an empty answer.
        typedItem->setText(tr("(nothing)"));
        QFont quiet = typedItem->font();
        quiet.setItalic(true);
        typedItem->setFont(quiet);
    } else {
        typedItem->setToolTip(PlainTip(answer.typed));
    }
    auto *rightItem = new QStandardItem(rightShown);
    rightItem->setToolTip(PlainTip(answer.rightAnswer));
    if (!answer.right)
        MarkMistakes(answer, *typedItem, *rightItem);

    auto *verdictItem = new QStandardItem(verdict.shown);
    verdictItem->setForeground(answer.right ? kMissingInk : kExtraInk);
    auto *listItem = new QStandardItem(Shortened(answer.listTitle, kCellLetters));
    if (!answer.listTitle.isEmpty())
        listItem->setToolTip(PlainTip(answer.listPath.isEmpty() ? answer.listTitle : answer.listPath));

    const QString said = saidOf(verdict, next, listItem->text());
    numberItem->setData(said, Qt::AccessibleTextRole);
    QList<QStandardItem *> row{numberItem, questionItem, typedItem,      rightItem,
                               verdictItem, new QStandardItem(next), listItem};
    for (QStandardItem *item : row) {
        item->setEditable(false);
        item->setData(said, Qt::AccessibleDescriptionRole);
    }
    return row;
}

QString ReviewWindow::rowsAsText() const
{
    QList<int> rows;
    for (const QModelIndex &index : answerTable->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        for (int row = 0; row < answerModel->rowCount(); ++row)
            rows << row;
    std::sort(rows.begin(), rows.end());

    QString text;
    for (int row : rows) {
        const LoggedAnswer &answer = shownLog.answers[row];
        QStringList fields{QString::number(row + 1), Field(answer.question), Field(answer.typed),
                           Field(answer.rightAnswer), answerModel->item(row, VerdictColumn)->text()};
        if (!answerTable->isColumnHidden(NextColumn))
            fields << answerModel->item(row, NextColumn)->text();
        if (!answerTable->isColumnHidden(ListColumn))
            fields << Field(answer.listTitle);
        text += fields.join(u'\t') + u'\n';
    }
    return text;
}

void ReviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        if (!answerTable->isHidden())
            answerTable->setFocus(Qt::OtherFocusReason);
        else
            closeButton->setFocus(Qt::OtherFocusReason);
    }
}
