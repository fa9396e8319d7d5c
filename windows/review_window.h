// SPDX-License-Identifier: MIT
// The Review Last Test window: every question of the last test or practice
// round in a table, with what was typed, the right answer and the verdict,
// and the letters of a wrong answer marked from the answer diff
// (engine/quiz/answer_diff.h); when each word is due again, where the history
// knows it, and the list each word came from in a round of several lists.
// It shows the log it is given and writes nothing.
// The main window keeps one, gives it the new log with setLog and shows it;
// it is not modal, so the main window stays usable beside it.
#pragma once

#include "engine/quiz/answer_diff.h"
#include "engine/memory/cards.h"
#include "engine/memory/fsrs.h"
#include "engine/memory/test_log.h"

#include <QDialog>
#include <QHash>

class QAction;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTextDocument;

// A run of letters in an answer cell and how it is marked: Same plain, Extra
// (typed, does not belong) or Missing (belongs, not typed).
struct MarkedRun {
    DiffPiece::Kind kind = DiffPiece::Same;
    QString text;
};
using MarkedText = QList<MarkedRun>;

// The marked text as the review table paints it. Extra letters are red and
// struck through, missing ones green, bold and underlined, both on a tinted
// ground, so the marks do not rest on colour alone; a blank among them shows
// as a blank sign (Blanks::Plain leaves them as they are, for the legend).
// Texts go in as text, never as markup.
enum class Blanks { Signed, Plain };
void WriteMarkedText(QTextDocument &document, const MarkedText &text, Blanks blanks = Blanks::Signed);

// When the log's words are due again: the history's memories of them, read
// after the log was recorded (a card the history does not have is left out),
// and the day the window counts from.
struct NextDates {
    QHash<CardKey, CardMemory> memories;
    qint64 today = 0;
};

class ReviewWindow : public QDialog {
    Q_OBJECT

public:
    // The "Due again" column is shown when the history knows one of the
    // words, the "List" column when one of them came from a list of its own.
    enum Column {
        NumberColumn,
        QuestionColumn,
        TypedColumn,
        RightColumn,
        VerdictColumn,
        NextColumn,
        ListColumn,
        ColumnCount
    };
    // The typed and right cells of a wrong answer hold a MarkedText here.
    static constexpr int MarkedTextRole = Qt::UserRole + 1;

    explicit ReviewWindow(const TestLog &log, const NextDates &next = {}, QWidget *parent = nullptr);
    void setLog(const TestLog &log, const NextDates &next = {});

    // The selected rows, or all when none is selected, as tab-separated
    // lines of the columns shown: number, question, your answer, right
    // answer, verdict, and when they are shown the day due again and the list.
    QString rowsAsText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // What the verdict cell shows, and what a screen reader says of the row.
    struct Verdict {
        QString shown;
        QString said;
    };

    void buildLabels();
    void buildTable();
    void buildLegend();
    void buildActions();
    QDialogButtonBox *buildButtons();
    void layOut(QDialogButtonBox *buttons);
    static QString summaryOf(const TestLog &log);
    static Verdict verdictOf(const LoggedAnswer &answer, const QString &number, const QString &typedSaid,
                             const QString &rightShown);
    static QList<QStandardItem *> rowOf(qsizetype index, const LoggedAnswer &answer, const QString &next);
    static QString saidOf(const Verdict &verdict, const QString &next, const QString &listTitle);
    static QString nextOf(const LoggedAnswer &answer, const NextDates &next);

    TestLog shownLog;
    QLabel *titleLabel, *summaryLabel, *legendLabel;
    QTableView *answerTable;
    QStandardItemModel *answerModel;
    QAction *copyAction, *selectAllAction;
    QPushButton *copyButton, *closeButton;
};
