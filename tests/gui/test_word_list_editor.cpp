// SPDX-License-Identifier: MIT
// The word-list editor as a user works it: editing, undo and redo, rows added,
// deleted, moved, sorted and pasted, find, the warnings in the window, saving
// in the bank format or, through Save As, another, and the question about
// unsaved changes on closing.
#include "engine/base/answer.h"
#include "engine/quiz/bank.h"
#include "engine/lists/question_file_writer.h"
#include "engine/lists/save_as_writers.h"
#include "tests/bank_files.h"
#include "tests/failing_disk.h"
#include "tests/word_list_fixtures.h"
#include "windows/word_list_editor.h"
#include "windows/translations.h"
#include "windows/word_list_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

namespace {

using Unsaved = EditorHost::Unsaved;

// Answers the editor's questions from lists, in turn, and records them.
class AnsweringHost : public EditorHost {
public:
    QList<Unsaved> answers;  // to "save the changes?"; none left cancels
    QStringList paths;       // from the save dialog; none left cancels
    QStringList filters;     // chosen with them; none left: the dialog's first
    QStringList askedAbout;  // the list names the question named
    QStringList suggestions; // where the save dialog started
    QList<bool> replace;     // to "replace it?"; none left says no
    QStringList replaceAsked; // the paths that question named

    Unsaved askAboutUnsaved(QWidget *, const QString &listName) override
    {
        askedAbout << listName;
        return answers.isEmpty() ? Unsaved::Cancel : answers.takeFirst();
    }
    SaveChoice chooseSavePath(QWidget *, const QString &suggestedPath) override
    {
        suggestions << suggestedPath;
        if (paths.isEmpty())
            return {};
        return {paths.takeFirst(), filters.isEmpty() ? SaveFilters().first() : filters.takeFirst()};
    }
    bool askToReplace(QWidget *, const QString &path) override
    {
        replaceAsked << path;
        return !replace.isEmpty() && replace.takeFirst();
    }
};

WordList Words(const QList<std::pair<QString, QString>> &records, const QString &title = QStringLiteral("Fruit"))
{
    WordList list{title, {}};
    for (const auto &[question, answer] : records)
        list.pairs.append({question, answer});
    return list;
}

const WordList kFruit = Words({{"pear", "peer"}, {"apple", " appel "}, {"Fig", "vijg"}, {"date", "dadel"}});

// An editor over a list read from `name` in a temporary folder, shown and
// active, with its questions answered by the test.
struct Editing {
    // Members are built in declaration order and destroyed in reverse. The folder and host must
    // exist before the editor's constructor receives them, and the editor is destroyed before the
    // host it calls and the folder holding its file.
    QTemporaryDir folder;
    AnsweringHost host;
    std::unique_ptr<WordListEditor> editor;

    // An empty name gives the editor no path, so it edits a new, untitled list. A non-empty name
    // becomes a path in the temporary folder. That file is not written here: the list comes from
    // `list`, and a test creates the file itself when it needs one. With `copy` set, the editor is
    // built with Saving::AsCopy, and Save must ask for a new name instead of writing to `name`.
    explicit Editing(const WordList &list, const QString &name = QStringLiteral("list.txt"), bool copy = false)
        : editor(std::make_unique<WordListEditor>(host, list, name.isEmpty() ? QString() : folder.filePath(name),
                                                  copy ? WordListEditor::Saving::AsCopy
                                                       : WordListEditor::Saving::ToItsFile))
    {
        // Activation is only requested here and may arrive later, so tests that use keys wait for
        // it through waitActive.
        editor->show();
        editor->activateWindow();
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    // Every control is looked up by its object name, so renaming an object in the editor breaks
    // these lookups.
    WordListModel *model() const { return editor->findChild<WordListModel *>(QStringLiteral("wordListModel")); }
    QTableView *table() const { return editor->findChild<QTableView *>("wordTable"); }
    QLineEdit *box(const char *name) const { return editor->findChild<QLineEdit *>(QLatin1String(name)); }
    QAction *action(const char *name) const { return editor->findChild<QAction *>(QLatin1String(name)); }
    QString warningLine() const { return editor->findChild<QLabel *>("warningLabel")->text(); }
    bool trimOffered() const { return editor->findChild<QToolButton *>("trimButton")->isVisible(); }

    // Reads from the model's list, not the view, so the result is the stored row order and text,
    // with any cleaning the model applies.
    QStringList questions() const
    {
        QStringList all;
        for (const WordPair &pair : model()->wordList().pairs)
            all << pair.question;
        return all;
    }
    QStringList answers() const
    {
        QStringList all;
        for (const WordPair &pair : model()->wordList().pairs)
            all << pair.answer;
        return all;
    }

    // `rows` must not be empty, because the first row becomes the current index. Row actions work
    // from that current index, for example "add a row below the current one". Any earlier
    // selection is cleared first, so only the rows given end up selected.
    void selectRows(const QList<int> &rows) const
    {
        QItemSelectionModel *selection = table()->selectionModel();
        selection->clearSelection();
        table()->setCurrentIndex(model()->index(rows.first(), 0));
        for (int row : rows)
            selection->select(model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Clicks the horizontal middle of the column's section, measured in viewport coordinates, so
    // the click lands on the section wherever the header is scrolled. For a section at x 0 and 100
    // wide in a 24 high header, the click goes to (50, 12).
    void clickHeader(int column) const
    {
        QHeaderView *header = table()->horizontalHeader();
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }
    // A key as the keyboard sends it: to whatever has the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the keyboard");
        // A failed QVERIFY2 above returns from this helper only. The calling test goes on, and its
        // later checks report the failure.
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // Typing into a table cell: the first key opens the cell's editor, which
    // then has the keyboard.
    static void type(const QString &text)
    {
        // Each key is sent to whatever has the focus at that moment, so after the first key opens
        // the cell editor the rest go into it. toLatin1 limits this to Latin-1 text; other
        // characters are inserted into the editor directly, as the save test does with the euro
        // sign.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // QTRY_VERIFY polls until the window is active or the default timeout runs out. On timeout it
    // fails the test, which STEP_ACTIVE then checks.
    void waitActive() const { QTRY_VERIFY(editor->isActiveWindow()); }
};

} // namespace

// Keyboard shortcuts reach only the active window.
#define STEP_ACTIVE(editing)                \
    do {                                    \
        (editing).waitActive();             \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (false)

// Each slot builds its own Editing, so no editor, host or folder carries over between tests. A
// slot with a _data twin runs once for each row added there.
class TestWordListEditor : public QObject {
    Q_OBJECT
private slots:
    // English, as main() installs it: the sources' texts with their plural
    // forms.
    void initTestCase() { QVERIFY(!InstallTranslations(QLocale(QLocale::English))); }

    // The count under the table and the messages about copied and pasted
    // rows say one row, or many, as English does.
    void countsInWords_data()
    {
        // Each row copies all of its `rows` pairs and pastes them back. The count doubles, for
        // example 11 pairs become 22, and every text must show the right singular or plural form.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("countAfter");
        QTest::newRow("one row") << 1 << "1 pair" << "Copied 1 row" << "Pasted 1 row at the end" << "2 pairs";
        QTest::newRow("two rows") << 2 << "2 pairs" << "Copied 2 rows" << "Pasted 2 rows at the end" << "4 pairs";
        QTest::newRow("eleven rows")
            << 11 << "11 pairs" << "Copied 11 rows" << "Pasted 11 rows at the end" << "22 pairs";
    }
    void countsInWords()
    {
        QFETCH(int, rows);
        QFETCH(QString, count);
        QFETCH(QString, copied);
        QFETCH(QString, pasted);
        QFETCH(QString, countAfter);
        // Numbered is a test fixture; the count label's expected "1 pair" and "2 pairs" show it
        // builds a list of exactly `rows` pairs.
        Editing t(Numbered(rows));
        auto *countLabel = t.editor->findChild<QLabel *>("countLabel");
        QCOMPARE(countLabel->text(), count);
        QList<int> all;
        for (int row = 0; row < rows; ++row)
            all << row;
        t.selectRows(all);
        t.action("copyAction")->trigger();
        QCOMPARE(t.editor->statusBar()->currentMessage(), copied);
        t.action("pasteAction")->trigger();
        QCOMPARE(t.editor->statusBar()->currentMessage(), pasted);
        QCOMPARE(countLabel->text(), countAfter);
    }

    void operationsUndoAndRedo_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("answers");
        const QStringList answers = {"peer", " appel ", "vijg", "dadel"};
        QTest::newRow("edit a cell by typing")
            << "type" << QStringList{"pear", "apple", "Fig", "date"} << QStringList{"peer", "boom", "vijg", "dadel"};
        // Row 1 ("apple") is current, so the new empty pair lands at index 2, before "Fig".
        QTest::newRow("add a row below the current one")
            << "add" << QStringList{"pear", "apple", "", "Fig", "date"}
            << QStringList{"peer", " appel ", "", "vijg", "dadel"};
        // Deleting rows 0 and 2 removes "pear" and "Fig", leaving "apple" and "date".
        QTest::newRow("delete two rows") << "delete" << QStringList{"apple", "date"}
                                         << QStringList{" appel ", "dadel"};
        QTest::newRow("move up") << "up" << QStringList{"apple", "pear", "Fig", "date"}
                                 << QStringList{" appel ", "peer", "vijg", "dadel"};
        QTest::newRow("move down") << "down" << QStringList{"pear", "Fig", "apple", "date"}
                                   << QStringList{"peer", "vijg", " appel ", "dadel"};
        // "Fig" falls between "date" and "pear", so capital letters are not sorted ahead of small
        // ones.
        QTest::newRow("sort by question, letter case aside")
            << "sort question" << QStringList{"apple", "date", "Fig", "pear"}
            << QStringList{" appel ", "dadel", "vijg", "peer"};
        QTest::newRow("second click sorts the other way")
            << "sort question twice" << QStringList{"pear", "Fig", "date", "apple"}
            << QStringList{"peer", "vijg", "dadel", " appel "};
        QTest::newRow("sort by answer") << "sort answer" << QStringList{"apple", "date", "pear", "Fig"}
                                        << QStringList{" appel ", "dadel", "peer", "vijg"};
        // The first clipboard line is split at the tab and the second at the comma. The blank
        // after the comma does not reach the answer: "plum, pruim" gives "pruim".
        QTest::newRow("paste rows at the end")
            << "paste" << QStringList{"pear", "apple", "Fig", "date", "kiwi", "plum"}
            << QStringList{"peer", " appel ", "vijg", "dadel", "kiwi", "pruim"};
        // Only the answer " appel " has outer blanks in kFruit, so trimming changes one cell.
        QTest::newRow("trim blanks") << "trim" << QStringList{"pear", "apple", "Fig", "date"}
                                     << QStringList{"peer", "appel", "vijg", "dadel"};
    }
    // Each row performs one operation and checks the result. It then undoes until the stack is
    // empty and expects kFruit back, whole and unmarked, and finally redoes until nothing is left
    // and expects the result again.
    void operationsUndoAndRedo()
    {
        QFETCH(QString, operation);
        Editing t(kFruit);
        STEP_ACTIVE(t);
        if (operation == "type") {
            t.table()->setFocus();
            t.table()->setCurrentIndex(t.model()->index(1, WordListModel::AnswerColumn));
            Editing::type("boom");
            Editing::press(Qt::Key_Return);
            // The cell's delegate takes the text over once back in the event loop.
            QTRY_VERIFY(t.model()->undoStack()->canUndo());
        } else if (operation == "add") {
            t.selectRows({1});
            t.action("addRowAction")->trigger();
        } else if (operation == "delete") {
            t.selectRows({0, 2});
            t.action("deleteRowsAction")->trigger();
        } else if (operation == "up" || operation == "down") {
            t.selectRows({1});
            t.action(operation == "up" ? "moveUpAction" : "moveDownAction")->trigger();
        } else if (operation.startsWith("sort")) {
            // Column 0 holds questions and column 1 answers, the same numbering the model's index
            // calls use here.
            const int column = operation.contains("answer") ? 1 : 0;
            t.clickHeader(column);
            if (operation.endsWith("twice"))
                t.clickHeader(column);
        } else if (operation == "paste") {
            // Two rows, one separated by a tab and one by a comma. Paste appends them after the
            // last row, whatever row is current.
            QGuiApplication::clipboard()->setText("kiwi\tkiwi\r\nplum, pruim\r\n");
            t.table()->setFocus();
            Editing::press(Qt::Key_V, Qt::ControlModifier);
        } else if (operation == "trim") {
            QVERIFY(t.trimOffered());
            QTest::mouseClick(t.editor->findChild<QToolButton *>("trimButton"), Qt::LeftButton);
        }
        QTEST(t.questions(), "questions");
        QTEST(t.answers(), "answers");
        // Both are checked: the editor's own changed state and the window's modified mark, which
        // the title shows.
        QVERIFY(t.editor->isModified());
        QVERIFY(t.editor->isWindowModified());

        QUndoStack *undo = t.model()->undoStack();
        // Undoing until the stack is empty also covers an operation that leaves more than one step
        // on the stack.
        while (undo->canUndo())
            t.action("undoAction")->trigger();
        // The whole list is compared, title included, so the undone steps must leave nothing else
        // changed.
        QCOMPARE(t.model()->wordList(), kFruit);
        QVERIFY(!t.editor->isWindowModified());
        while (undo->canRedo())
            t.action("redoAction")->trigger();
        QTEST(t.questions(), "questions");
        QTEST(t.answers(), "answers");
    }

    // An edit made through the model's setData lands on the same undo stack as edits typed in the
    // view, since Ctrl+Z undoes it. Redo is sent as the platform's standard Redo sequence instead
    // of a fixed key.
    void undoAndRedoKeys()
    {
        Editing t(kFruit);
        STEP_ACTIVE(t);
        t.table()->setFocus();
        t.model()->setData(t.model()->index(0, 0), "peach");
        QTest::keyClick(t.table(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t.questions().first(), QStringLiteral("pear"));
        QTest::keySequence(t.table(), QKeySequence::Redo);
        QCOMPARE(t.questions().first(), QStringLiteral("peach"));
    }

    // Eight keystrokes go into the title box, and one undo must restore the old title. Typing a
    // title therefore counts as a single undo step, and the box shows the restored text as well.
    void typingATitleIsOneStep()
    {
        Editing t(kFruit);
        STEP_ACTIVE(t);
        t.box("titleBox")->setFocus();
        t.box("titleBox")->selectAll();
        QTest::keyClicks(t.box("titleBox"), "Vruchten");
        QCOMPARE(t.model()->wordList().title, QStringLiteral("Vruchten"));
        QVERIFY(t.editor->isWindowModified());
        t.action("undoAction")->trigger();
        QCOMPARE(t.model()->wordList().title, QStringLiteral("Fruit"));
        QCOMPARE(t.box("titleBox")->text(), QStringLiteral("Fruit"));
        QVERIFY(!t.editor->isWindowModified());
    }

    void lineBreaksNeverReachTheList()
    {
        Editing t(kFruit);
        // A bare "\n" and a "\r\n" pair each become one space, in cells and in the title alike.
        t.model()->setData(t.model()->index(0, 1), "two\nlines");
        t.model()->setTitle("a\r\ntitle");
        QCOMPARE(t.answers().first(), QStringLiteral("two lines"));
        QCOMPARE(t.model()->wordList().title, QStringLiteral("a title"));
    }

    // The tab separates question from answer, and each row ends with "\n". A comma inside a
    // question is copied as it stands.
    void copyGivesTabSeparatedRows()
    {
        Editing t(Words({{"house", "huis"}, {"a, b", "c"}, {"tree", "boom"}}));
        STEP_ACTIVE(t);
        t.table()->setFocus();
        t.selectRows({0, 1});
        Editing::press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("house\thuis\na, b\tc\n"));
        // Pasted back, they come at the end as they were.
        Editing::press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t.questions(), (QStringList{"house", "a, b", "tree", "house", "a, b"}));
        QCOMPARE(t.answers(), (QStringList{"huis", "c", "boom", "huis", "c"}));
    }

    // A spreadsheet cell of two lines, as a spreadsheet copies it (quoted),
    // pastes as one cell, and cells come cleaned as a file's fields.
    void pastedSpreadsheetCellsStayWhole()
    {
        Editing t(Words({{"house", "huis"}}));
        STEP_ACTIVE(t);
        t.table()->setFocus();
        QGuiApplication::clipboard()->setText(
            "\"de vork\nhet mes\"\tfork and knife\r\nde  lepel \t the spoon\r\n");
        Editing::press(Qt::Key_V, Qt::ControlModifier);
        // The quoted cell's line break becomes one space. "de  lepel " loses its doubled and
        // trailing blanks, and " the spoon" its leading one.
        QCOMPARE(t.questions(), (QStringList{"house", "de vork het mes", "de lepel"}));
        QCOMPARE(t.answers(), (QStringList{"huis", "fork and knife", "the spoon"}));
        QCOMPARE(t.editor->statusBar()->currentMessage(), QStringLiteral("Pasted 2 rows at the end"));
        // The line break inside the quotes must not start a row of its own, or an empty-cell
        // warning would appear.
        QVERIFY(!t.warningLine().contains("empty"));
    }

    void warningsInTheWindow()
    {
        // The rows hold an empty answer, a repeated question and an answer ending in a blank. Row
        // numbers in the warnings count from 1.
        Editing t(Words({{"house", "huis"}, {"tree", ""}, {"house", "woning "}}));
        const QString line = t.warningLine();
        QVERIFY2(line.contains("Row 2: the answer is empty."), qPrintable(line));
        QVERIFY2(line.contains("Row 3: the same question is in row 1."), qPrintable(line));
        QVERIFY2(line.contains("Row 3: the answer starts or ends with a blank"), qPrintable(line));
        QVERIFY(t.trimOffered());
        // A cell counts as marked when the model gives it any decoration, such as an icon.
        auto marked = [&t](int row, int column) {
            return !t.model()->index(row, column).data(Qt::DecorationRole).isNull();
        };
        // A repeated question marks both of its cells, row 1's and row 3's, at (0, 0) and (2, 0).
        QVERIFY(marked(1, 1) && marked(2, 0) && marked(2, 1) && marked(0, 0));
        QVERIFY(!marked(0, 1) && !marked(1, 0));
        QVERIFY(t.model()->index(2, 1).data(Qt::ToolTipRole).toString().contains("blank"));

        // After the trim, the blank warning and the trim button go away, but the empty answer and
        // the repeated question remain until the two setData calls below resolve them.
        t.action("trimAction")->trigger();
        QVERIFY(!t.trimOffered());
        QVERIFY(!t.warningLine().contains("blank"));
        t.model()->setData(t.model()->index(1, 1), "boom");
        t.model()->setData(t.model()->index(2, 0), "home");
        QCOMPARE(t.warningLine(), QStringLiteral("No problems found."));
        QVERIFY(!marked(2, 1) && !marked(1, 1));
    }

    void aListTooLongIsNotSaved()
    {
        // One pair over kMaxBankFilePairs. The warnings below show that limit as 999 and this list
        // as 1000 pairs.
        Editing t(Numbered(kMaxBankFilePairs + 1));
        t.host.paths << t.path("other.txt");
        QVERIFY(t.warningLine().contains("one list can hold at most 999"));
        QVERIFY(!t.editor->save());
        // Save As is refused before the save dialog opens, which the empty suggestions list
        // confirms.
        QVERIFY(!t.editor->saveAs());
        QVERIFY(t.host.suggestions.isEmpty());
        QVERIFY(!QFile::exists(t.path("list.txt")));
        QVERIFY2(t.warningLine().startsWith("Not saved: the list has 1000 pairs"), qPrintable(t.warningLine()));

        // Deleting one row brings the list down to the limit, and a plain Save then writes a bank
        // file that reads back complete.
        t.selectRows({0});
        t.action("deleteRowsAction")->trigger();
        QVERIFY(!t.warningLine().contains("999"));
        QVERIFY(t.editor->save());
        QuizState state;
        QCOMPARE(ReadBankFile(state, t.path("list.txt")), BankRead::Complete);
        QCOMPARE(int(state.bankSize), kMaxBankFilePairs);
    }

    void findSelectsTheNextMatch()
    {
        // "boom" is a whole answer in row 0, part of "boomhut" in row 2, and, in capitals, the
        // whole question in row 3. "tree house" does not contain it.
        Editing t(Words({{"tree", "boom"}, {"house", "huis"}, {"tree house", "boomhut"}, {"BOOM", "knal"}}));
        STEP_ACTIVE(t);
        t.table()->setFocus();
        // Ctrl+F sent to the table moves the focus to the find box.
        Editing::press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), t.box("findBox"));
        QTest::keyClicks(t.box("findBox"), "boom");
        QList<QPair<int, int>> found;
        // Each Return in the find box moves to the next match, in row order and question before
        // answer, and selects it. Traced: (0, 1) "boom", (2, 1) "boomhut", (3, 0) "BOOM", and then
        // back to (0, 1).
        for (int i = 0; i < 4; ++i) {
            Editing::press(Qt::Key_Return);
            const QModelIndex at = t.table()->currentIndex();
            found.append({at.row(), at.column()});
            QVERIFY(t.table()->selectionModel()->isSelected(at));
        }
        // Question and answer cells, letter case aside, round to the top again.
        QCOMPARE(found, (QList<QPair<int, int>>{{0, 1}, {2, 1}, {3, 0}, {0, 1}}));
        // Through all four searches the focus stays in the find box, so Return keeps searching.
        QCOMPARE(QApplication::focusWidget(), t.box("findBox"));
    }

    void saveWritesTheBankFormat()
    {
        Editing t(kFruit);
        STEP_ACTIVE(t);
        // "Peer" differs from "peer" only in letter case, and the file must carry the capital.
        t.model()->setData(t.model()->index(0, 1), QString::fromUtf8("Peer"));
        // A cell still being typed in counts.
        t.table()->setFocus();
        t.table()->setCurrentIndex(t.model()->index(3, 1));
        // The first key opens the cell editor with that key as its only text, so the old "dadel"
        // is replaced. After the insert below, the cell reads "dadel €".
        Editing::type("dadel");
        qobject_cast<QLineEdit *>(QApplication::focusWidget())->insert(QString::fromUtf8(" €"));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QVERIFY(t.table()->isAncestorOf(QApplication::focusWidget()));
        // Ctrl+S arrives while the cell editor is still open. The check below shows its text
        // reaching the list before the file is written.
        Editing::press(Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(t.answers().last(), QString::fromUtf8("dadel €"));
        // The file must match the bank writer's bytes for the list exactly.
        QCOMPARE(FileBytes(t.path("list.txt")), BankFileBytes(t.model()->wordList()));
        QuizState state;
        QCOMPARE(ReadBankFile(state, t.path("list.txt")), BankRead::Complete);
        QCOMPARE(state.bankTitle, QStringLiteral("Fruit"));
        QCOMPARE(int(state.bankSize), 4);
        for (int i = 0; i < 4; ++i) {
            // The bank's arrays are read from index 1, so pair i sits at i + 1. Answers are
            // compared in the form AnswerForm gives them.
            QCOMPARE(state.bankQuestions[i + 1], t.questions().at(i));
            QCOMPARE(state.bankAnswers[i + 1], AnswerForm(t.answers().at(i)));
        }
        QVERIFY(!t.editor->isWindowModified());
        // A list that has its own file is saved without a dialog. "[*]" in the window title is the
        // place Qt fills with the modified mark.
        QVERIFY(t.host.suggestions.isEmpty());
        QVERIFY(t.editor->windowTitle().startsWith("list.txt[*]"));
    }

    void aCopyIsSavedUnderANewName()
    {
        // Opened as a copy of dutch.txt, so the list is not tied to that file. The test then
        // writes other bytes there to show that a save never replaces them.
        Editing t(kFruit, QStringLiteral("dutch.txt"), true);
        const QByteArray original = "the default list";
        {
            QFile file(t.path("dutch.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        QVERIFY(t.editor->windowFilePath().isEmpty());
        QVERIFY(t.editor->windowTitle().contains("copy of dutch.txt"));
        // The first name offered is the copied file itself, which the editor refuses. The second,
        // "mine" without a suffix, becomes mine.txt.
        t.host.paths << t.path("dutch.txt") << t.path("mine");
        // The refused name ends this save with false and a warning. The next Save opens the dialog
        // again and takes "mine".
        QVERIFY(!t.editor->save());
        QCOMPARE(FileBytes(t.path("dutch.txt")), original);
        QVERIFY2(t.warningLine().contains("Save it under a new name"), qPrintable(t.warningLine()));

        QVERIFY(t.editor->save());
        QCOMPARE(t.editor->windowFilePath(), t.path("mine.txt"));
        QCOMPARE(FileBytes(t.path("mine.txt")), BankFileBytes(kFruit));
        QCOMPARE(FileBytes(t.path("dutch.txt")), original);
        QVERIFY(!t.warningLine().contains("new name"));
        // From now on Save writes there without asking.
        t.model()->setData(t.model()->index(0, 0), "peach");
        QVERIFY(t.editor->save());
        // Two dialogs in all: the two saves that asked. The third save wrote to mine.txt without
        // one.
        QCOMPARE(t.host.suggestions.size(), 2);
    }

    void addedSuffixAsksBeforeReplacing()
    {
        // A name typed without ".txt" gets it after the dialog's own check.
        Editing t(Words({{"pear", "peer"}}), QString());
        const QByteArray mine = BankFileBytes(Numbered(200));
        {
            QFile file(t.path("mywords.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(mine);
        }
        t.model()->setData(t.model()->index(0, 0), "peach");
        // Both dialogs return "mywords", which becomes the existing mywords.txt. The first replace
        // question is answered no and the second yes.
        t.host.paths << t.path("mywords") << t.path("mywords");
        t.host.replace << false << true;
        // Refusing the replace ends the save with false. The old file, the modified mark and the
        // missing file path all stay as they were.
        QVERIFY(!t.editor->save());
        QCOMPARE(t.host.replaceAsked, QStringList{t.path("mywords.txt")});
        QCOMPARE(FileBytes(t.path("mywords.txt")), mine);
        QVERIFY(t.editor->isWindowModified());
        QVERIFY(t.editor->windowFilePath().isEmpty());

        QVERIFY(t.editor->save());
        QCOMPARE(FileBytes(t.path("mywords.txt")), BankFileBytes(t.model()->wordList()));
        QVERIFY(!t.editor->isWindowModified());
        // A new name is not asked about.
        t.host.paths << t.path("other");
        QVERIFY(t.editor->saveAs());
        // "other" becomes other.txt, which does not exist, so the two earlier questions remain the
        // only ones.
        QCOMPARE(t.host.replaceAsked.size(), 2);
    }

    // An imported list keeps its languages through the edits to Save As.
    void saveAsNamesTheListsLanguages()
    {
        WordList imported = kFruit;
        imported.questionLanguage = QStringLiteral("Deutsch");
        imported.answerLanguage = QStringLiteral("Nederlands");
        // The list is a copy of fruit.kvtml with question and answer languages set.
        Editing t(imported, QStringLiteral("fruit.kvtml"), true);
        t.model()->setData(t.model()->index(0, 0), "Birne");
        t.host.paths << t.path("words");
        t.host.filters << "Comma-separated values (*.csv)";
        QVERIFY(t.editor->saveAs());
        // The CSV starts with a header naming the two languages, then one row per pair, each
        // ending in "\r\n". The edited "Birne" shows the edit survived.
        QVERIFY(FileBytes(t.path("words.csv")).startsWith("Deutsch,Nederlands\r\nBirne,peer\r\n"));
    }

    void saveAsWritesTheChosenFilter()
    {
        // CSV chosen for a name without an extension: words.csv in CSV, and
        // from then on Save writes CSV there.
        Editing t(kFruit, QStringLiteral("dutch.txt"), true);
        t.host.paths << t.path("words");
        t.host.filters << "Comma-separated values (*.csv)";
        // The filter decides both the ".csv" suffix added to "words" and the format written.
        QVERIFY(t.editor->saveAs());
        QCOMPARE(t.editor->windowFilePath(), t.path("words.csv"));
        QCOMPARE(FileBytes(t.path("words.csv")), WordListFileBytes(kFruit, WordListFormat::Csv));
        // With no languages set on kFruit, the header reads "English,Nederlands".
        QVERIFY(FileBytes(t.path("words.csv")).startsWith("English,Nederlands\r\npear,peer\r\n"));
        QVERIFY(t.editor->windowTitle().startsWith("words.csv[*]"));
        QVERIFY(!t.editor->isWindowModified());

        t.model()->setData(t.model()->index(0, 0), "peach");
        // Save now writes CSV to words.csv without a dialog, so the suggestions count stays at 1
        // and no ".txt" file appears.
        QVERIFY(t.editor->save());
        QCOMPARE(t.host.suggestions.size(), 1);
        QCOMPARE(FileBytes(t.path("words.csv")), WordListFileBytes(t.model()->wordList(), WordListFormat::Csv));
        QVERIFY(!QFile::exists(t.path("words.txt")));
    }

    void failedSaveKeepsTheChanges()
    {
        // The disk refuses the bytes: the old file stays, the list stays
        // unsaved, and closing still asks.
        Editing t(kFruit);
        const QByteArray old = BankFileBytes(Numbered(3));
        {
            QFile file(t.path("list.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        t.model()->setData(t.model()->index(0, 0), "peach");
        bool saved = true;
        {
            // The block limits the FileSizeLimit to the one save call. By the close below, it is
            // gone.
            FileSizeLimit limit(16);
            saved = t.editor->save();
        }
        QVERIFY(!saved);
        // The old bytes are intact, so the failed write did not truncate the existing file.
        QCOMPARE(FileBytes(t.path("list.txt")), old);
        QVERIFY(t.editor->isWindowModified());
        QVERIFY2(t.warningLine().contains("File too large"), qPrintable(t.warningLine()));
        QVERIFY(!t.editor->statusBar()->currentMessage().startsWith("Saved"));
        t.host.answers << Unsaved::Cancel;
        // The list is still unsaved, so closing asks about it. Cancel keeps the window open.
        QVERIFY(!t.editor->close());
        QCOMPARE(t.host.askedAbout, QStringList{"list.txt"});
    }

    void unsavedChangesOnClosing_data()
    {
        QTest::addColumn<bool>("newList");
        QTest::addColumn<QList<Unsaved>>("answers");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // Columns: whether the list is new, the answers to the unsaved question, the names the
        // save dialog returns, and whether the window closes and the file is saved.
        QTest::newRow("save") << false << QList<Unsaved>{Unsaved::Save} << QStringList{} << true << true;
        QTest::newRow("discard") << false << QList<Unsaved>{Unsaved::Discard} << QStringList{} << true << false;
        QTest::newRow("cancel") << false << QList<Unsaved>{Unsaved::Cancel} << QStringList{} << false << false;
        QTest::newRow("save a new list, name chosen")
            << true << QList<Unsaved>{Unsaved::Save} << QStringList{"list.txt"} << true << true;
        // Save is chosen, but with no path left the dialog returns an empty choice. Saving fails,
        // and the close is refused.
        QTest::newRow("save a new list, save dialog cancelled")
            << true << QList<Unsaved>{Unsaved::Save} << QStringList{} << false << false;
    }
    void unsavedChangesOnClosing()
    {
        QFETCH(bool, newList);
        QFETCH(QList<Unsaved>, answers);
        QFETCH(QStringList, paths);
        // No row writes list.txt beforehand, so the file exists afterwards only if closing saved
        // it.
        Editing t(kFruit, newList ? QString() : QStringLiteral("list.txt"));
        t.host.answers = answers;
        for (const QString &name : paths)
            t.host.paths << t.path(name);
        t.model()->setData(t.model()->index(0, 0), "peach");

        QFETCH(bool, closed);
        QCOMPARE(t.editor->close(), closed);
        QCOMPARE(t.editor->isVisible(), !closed);
        QFETCH(bool, saved);
        QCOMPARE(t.editor->isWindowModified(), !saved);
        // The question names the file, or "untitled list" for a new list. It is asked exactly once
        // in every row, cancel included.
        QCOMPARE(t.host.askedAbout, QStringList{newList ? "untitled list" : "list.txt"});
        QTEST(QFile::exists(t.path("list.txt")), "saved");
        if (QFile::exists(t.path("list.txt")))
            QCOMPARE(FileBytes(t.path("list.txt")), BankFileBytes(t.model()->wordList()));
    }

    // An edit followed by its undo leaves the list as it was, so closing does not ask.
    void unchangedClosesWithoutAsking()
    {
        Editing t(kFruit);
        t.model()->setData(t.model()->index(0, 0), "peach");
        t.action("undoAction")->trigger();
        QVERIFY(t.editor->close());
        QVERIFY(t.host.askedAbout.isEmpty());
    }

    void saveAndLoadAnnouncesThePath()
    {
        Editing t(kFruit, QString());
        QSignalSpy loaded(t.editor.get(), &WordListEditor::savedAndLoaded);
        // A new list has no path, so saveAndLoad opens the save dialog. With no path left it
        // returns false and emits nothing.
        QVERIFY(!t.editor->saveAndLoad()); // the save dialog cancelled
        QCOMPARE(loaded.count(), 0);
        t.host.paths << t.path("fruit.txt");
        // The action takes the same route. Once fruit.txt is written, savedAndLoaded fires once
        // with that path.
        t.action("saveAndLoadAction")->trigger();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).toString(), t.path("fruit.txt"));
        QVERIFY(QFile::exists(t.path("fruit.txt")));
        // The save dialog started from the title, in a folder of the user's.
        QVERIFY(t.host.suggestions.at(0).endsWith("/Fruit.txt"));
    }

    void controlsAreNamedForScreenReaders()
    {
        Editing t(kFruit);
        for (QWidget *control : t.editor->findChildren<QWidget *>()) {
            // Cell editors inside the table's viewport are skipped; every other line edit needs an
            // accessible name.
            if (qobject_cast<QLineEdit *>(control) && control->parent() != t.table()->viewport())
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            // (A text box's own clear button is named by Qt.)
            if (auto *button = qobject_cast<QToolButton *>(control);
                button && button->defaultAction() && !qobject_cast<QLineEdit *>(button->parent()))
                QVERIFY2(!button->text().isEmpty(), qPrintable(control->objectName()));
        }
        QVERIFY(!t.table()->accessibleName().isEmpty());
    }
};

// QTEST_MAIN makes the QApplication the widgets need and runs each private slot in order.
QTEST_MAIN(TestWordListEditor)
#include "test_word_list_editor.moc"
