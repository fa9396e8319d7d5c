// SPDX-License-Identifier: MIT
#include "windows/share_dialog.h"

#include "engine/journal/journal_share.h"
#include "windows/program_host.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

ShareDialog::ShareDialog(JournalShare &share, ProgramHost &host, QWidget *parent)
    : QDialog(parent), share(share), host(host)
{
    setObjectName(QLatin1String("shareDialog"));
    //: Title of the window that shares progress through a synced folder.
    setWindowTitle(tr("Share Progress Between Computers"));
    buildControls();
    buildTable();
    layOut();
    connect(&share, &JournalShare::statusChanged, this, &ShareDialog::refresh);
    refresh();
}

void ShareDialog::buildControls()
{
    explanationLabel = MakeLabel(
        this, "explanationLabel",
        tr("Share your progress with your other computers through a folder that your sync tool (Syncthing, "
           "Nextcloud, a network drive) already keeps the same on each of them. Each computer writes only its "
           "own file there and reads the others'; never put the history itself in that folder."));
    //: Label before the shared folder's path.
    folderLabel = MakeLabel(this, "folderLabel", tr("&Folder:"));
    folderLabel->setWordWrap(false);
    folderBox = new QLineEdit(this);
    folderBox->setObjectName(QLatin1String("folderBox"));
    folderBox->setReadOnly(true);
    //: Shown in the empty folder box while nothing is shared.
    folderBox->setPlaceholderText(tr("(none)"));
    folderLabel->setBuddy(folderBox);
    // Not C: Close has it.
    chooseButton = new QPushButton(tr("C&hoose Folder…"), this);
    chooseButton->setObjectName(QLatin1String("chooseFolderButton"));
    chooseButton->setAutoDefault(false);
    connect(chooseButton, &QPushButton::clicked, this, &ShareDialog::chooseFolder);
    //: Button: stop writing to the shared folder; what was merged stays.
    stopButton = new QPushButton(tr("&Stop Sharing"), this);
    stopButton->setObjectName(QLatin1String("stopSharingButton"));
    stopButton->setAutoDefault(false);
    connect(stopButton, &QPushButton::clicked, this, &ShareDialog::stopSharing);
    stateLabel = MakeLabel(this, "stateLabel");
    skippedLabel = MakeLabel(this, "skippedLabel");
    problemLabel = MakeLabel(this, "problemLabel");
    problemLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ShareDialog::buildTable()
{
    //: Heading over the table of computers whose files are in the shared folder.
    computersLabel = MakeLabel(this, "computersLabel", tr("Computers seen in the folder:"));
    computerTable = new QTableWidget(0, ColumnCount, this);
    computerTable->setObjectName(QLatin1String("computerTable"));
    computerTable->setAccessibleName(tr("Computers seen in the folder"));
    computerTable->setHorizontalHeaderLabels({
        //: Column heading: a computer's name.
        tr("Computer"),
        //: Column heading: how many tests and practice rounds the computer wrote.
        tr("Tests"),
        //: Column heading: the day of the computer's latest answer.
        tr("Last answer"),
    });
    computerTable->verticalHeader()->hide();
    computerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    computerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    computerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    computerTable->setTabKeyNavigation(false);
    computerTable->setWordWrap(false);
    QHeaderView *header = computerTable->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(TestsColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(LastAnswerColumn, QHeaderView::ResizeToContents);
    // Room for four computers; more scroll.
    computerTable->setMaximumHeight(computerTable->horizontalHeader()->sizeHint().height()
                                    + 4 * computerTable->verticalHeader()->defaultSectionSize()
                                    + 2 * computerTable->frameWidth());
    computersLabel->setBuddy(computerTable);
    //: Shown instead of the table while no computer has written to the folder.
    noComputersLabel = MakeLabel(this, "noComputersLabel", tr("No computer has written to the folder yet."));
}

void ShareDialog::layOut()
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButton = buttons->button(QDialogButtonBox::Close);
    closeButton->setObjectName(QLatin1String("closeButton"));
    closeButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *folderRow = new QGridLayout;
    folderRow->addWidget(folderLabel, 0, 0);
    folderRow->addWidget(folderBox, 0, 1);
    folderRow->addWidget(chooseButton, 0, 2);
    folderRow->addWidget(stopButton, 1, 2, Qt::AlignTop);
    folderRow->addWidget(stateLabel, 1, 1, Qt::AlignTop);
    folderRow->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanationLabel);
    layout->addSpacing(layout->spacing());
    layout->addLayout(folderRow);
    layout->addSpacing(layout->spacing());
    layout->addWidget(computersLabel);
    layout->addWidget(computerTable, 1);
    layout->addWidget(noComputersLabel);
    layout->addWidget(skippedLabel);
    layout->addWidget(problemLabel);
    layout->addWidget(buttons);
    // Wide enough that the explanation is a few lines, not a column of words.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
}

void ShareDialog::chooseFolder()
{
    const QString start = share.folder().isEmpty() ? QDir::homePath() : share.folder();
    //: Title of the dialog that chooses the folder to share through.
    const QString chosen = host.chooseFolder(this, tr("Choose the Shared Folder"), start);
    if (chosen.isEmpty())
        return; // cancelled
    // A folder that cannot be used leaves the choice as it was; the problem
    // line says why.
    share.shareThrough(QDir::cleanPath(chosen));
    refresh();
}

void ShareDialog::stopSharing()
{
    share.shareThrough(QString());
    refresh();
    chooseButton->setFocus(Qt::OtherFocusReason);
}

void ShareDialog::refresh()
{
    const ShareStatus status = share.status();
    const bool sharing = !status.folder.isEmpty();
    folderBox->setText(QDir::toNativeSeparators(status.folder));
    stopButton->setEnabled(sharing);
    stateLabel->setText(sharing ? tr("Sharing: each test you finish is written to the folder, and the tests of "
                                     "your other computers are added here. Stop Sharing stops writing and keeps "
                                     "everything added so far.")
                                : tr("Not sharing: the tests you take stay on this computer. Tests added from "
                                     "other computers before stay in your history."));
    showComputers(status);
    skippedLabel->setText(
        tr("%n test(s) in the folder could not be read and were skipped.", nullptr, status.skipped));
    skippedLabel->setVisible(status.skipped > 0);
    problemLabel->setText(status.problem);
    problemLabel->setVisible(!status.problem.isEmpty());
    fitHeight();
}

// The wrapped lines grow with what they say; a window already on
// screen keeps its size by itself and would squeeze them.
void ShareDialog::fitHeight()
{
    if (!isVisible())
        return;
    layout()->activate();
    const int needed =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : layout()->totalSizeHint().height();
    const int room = screen() ? screen()->availableGeometry().height() : needed;
    if (needed > height())
        resize(width(), std::min(needed, room));
}

void ShareDialog::showComputers(const ShareStatus &status)
{
    const QLocale locale;
    computerTable->setRowCount(int(status.computers.size()));
    for (int row = 0; row < computerTable->rowCount(); ++row) {
        const SharedComputer &computer = status.computers[row];
        //: A computer's name in the table, marked as the one the program runs on.
        const QString name = computer.thisComputer ? tr("%1 (this computer)").arg(computer.name) : computer.name;
        const QString last = computer.lastAnswerUtc.isValid()
                                 ? locale.toString(computer.lastAnswerUtc.toLocalTime().date(), QLocale::ShortFormat)
                                 //: In the Last answer column: the computer wrote no test yet.
                                 : tr("none yet");
        computerTable->setItem(row, NameColumn, Cell(name));
        computerTable->setItem(row, TestsColumn,
                               Cell(locale.toString(computer.tests), Qt::AlignRight | Qt::AlignVCenter));
        computerTable->setItem(row, LastAnswerColumn, Cell(last));
    }
    const bool any = !status.computers.isEmpty();
    computersLabel->setVisible(!status.folder.isEmpty() || any);
    computerTable->setVisible(any);
    noComputersLabel->setVisible(!status.folder.isEmpty() && !any);
}
