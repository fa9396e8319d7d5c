// SPDX-License-Identifier: MIT
// The windows beside the main window, each built when first opened: the
// word-list editors (one per list, opened from the Lists menu), the Review
// Last Test window and the Progress window. They have no parent, so they stay
// usable while the main window is disabled behind one of its dialogs; the
// main window owns this keeper, and the windows go with it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class LazyProgress;
class ReviewWindow;
class WordListEditor;
struct Quiz;

class SideWindows : public QObject {
    Q_OBJECT

public:
    // Closing the Review window hands the keyboard back to `window`. Both
    // must outlive the keeper, which `window` owns.
    SideWindows(QWidget &window, Quiz &quiz);
    ~SideWindows() override;

    void openNewList();
    // The loaded list, read afresh; a list of another format or the default
    // list is edited as a copy.
    void editLoadedList();
    // The last test or round, with when each of its words is due again as
    // the history has it (counted from the quiz's today).
    void openReview();
    void openProgress();
    // A shown Progress window reads the history afresh for the loaded list.
    void refreshProgress();
    // Closes the editors, each asking about unsaved changes first; false
    // when the user kept one open.
    bool closeEditors();

signals:
    // An editor saved its list and loaded it for the next test.
    void listLoaded();
    // Practice started from the Progress window: the answer box takes the keyboard.
    void practiceStarted();

private:
    void openEditor(WordListEditor *editor);

    QWidget &window;
    Quiz &quiz;
    QList<QPointer<WordListEditor>> editors;
    std::unique_ptr<ReviewWindow> reviewWindow;
    std::unique_ptr<LazyProgress> progress;
};
