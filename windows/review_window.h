// SPDX-License-Identifier: MIT
// The Review Last Test window: every question of the last test or practice
// round in a table, with what was typed, the right answer and the verdict,
// and the letters of a wrong answer marked from the answer diff
// (engine/quiz/answer_diff.h). It shows the log it is given and writes nothing.
// The main window keeps one, gives it the new log with setLog and shows it;
// it is not modal, so the main window stays usable beside it.
#pragma once

#include "engine/quiz/answer_diff.h"
#include "engine/memory/test_log.h"

#include <QDialog>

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

class ReviewWindow : public QDialog {
    Q_OBJECT

public:
    enum Column { NumberColumn, QuestionColumn, TypedColumn, RightColumn, VerdictColumn, ColumnCount };
    // The typed and right cells of a wrong answer hold a MarkedText here.
    static constexpr int MarkedTextRole = Qt::UserRole + 1;

    explicit ReviewWindow(const TestLog &log, QWidget *parent = nullptr);
    void setLog(const TestLog &log);

    // The selected rows, or all when none is selected, as tab-separated
    // lines: number, question, your answer, right answer, verdict.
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
    static QList<QStandardItem *> rowOf(qsizetype index, const LoggedAnswer &answer);

    TestLog shownLog;
    QLabel *titleLabel, *summaryLabel, *legendLabel;
    QTableView *answerTable;
    QStandardItemModel *answerModel;
    QAction *copyAction, *selectAllAction;
    QPushButton *copyButton, *closeButton;
};
