// SPDX-License-Identifier: MIT
#include "windows/dialogs.h"

#include "windows/layout.h"

#include <QShowEvent>

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter;

// The project's version, from the build (CMake's project()).
const QString kVersion = QStringLiteral(QUELLORN_VERSION);

PictureBox *WarningIcon(QWidget *parent, const QRect &box)
{
    auto *icon = new PictureBox(parent, "warningIcon", box, PictureBox::Border::None);
    icon->setPicture(LoadPicture(QStringLiteral("warning.svg")));
    return icon;
}

} // namespace

// A dialog-type window is kept out of the task bar by most window managers;
// those shown there are ordinary windows.
ProtocolDialog::ProtocolDialog(const char *name, const QString &caption, QSize client, const Frame &frame)
    : QDialog(nullptr, (frame.inTaskBar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint
                           | (frame.titleBar ? Qt::WindowTitleHint : Qt::WindowFlags())),
      placement(frame.placement),
      inTaskBar(frame.inTaskBar)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setFixedSize(client);
}

void ProtocolDialog::setKeys(QPushButton *enter, QPushButton *escape)
{
    enterButton = enter;
    escapeButton = escape;
    enter->setDefault(true);
    connect(enter, &QPushButton::clicked, this, &ProtocolDialog::confirmed);
    if (escape != enter)
        connect(escape, &QPushButton::clicked, this, &ProtocolDialog::declined);
}

void ProtocolDialog::reject()
{
    escapeButton->click();
}

void ProtocolDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        enterButton->setFocus(Qt::OtherFocusReason);
}

AboutDialog::AboutDialog()
    : ProtocolDialog("aboutDialog", QString(), TwipSize(6030, 4545),
                     {.placement = Placement::ScreenCentre, .inTaskBar = false, .titleBar = false})
{
    //: The About box's frame caption: the program's name in capitals; %1 is the version number.
    QGroupBox *frame = MakeFrame(this, "frame", tr("QUELLORN %1").arg(kVersion), TwipRect(0, 0, 6015, 4455));
    auto *picture = new PictureBox(frame, "pictureBox", TwipRect(360, 360, 1980, 3900), PictureBox::Border::Sunken);
    picture->setPicture(LoadPicture(QStringLiteral("about.svg")));
    //: The program's name in capitals, large in the About box.
    new FitLabel(frame, "nameLabel", TwipRect(2520, 480, 3255, 495), tr("QUELLORN"), kCentred,
                 {.family = QStringLiteral("Arial"), .points = 20.25, .bold = true});
    new FitLabel(frame, "subtitleLabel", TwipRect(2520, 960, 3135, 255), tr("Dutch / English Test Program"), kCentred);
    //: %1 is the version number, such as 1.4.0.
    new FitLabel(frame, "versionLabel", TwipRect(2520, 1560, 3135, 255), tr("QuellOrn version %1").arg(kVersion), kCentred);
    new FitLabel(frame, "descriptionLabel", TwipRect(2520, 1800, 3135, 255), tr("A Dutch / English word test"),
                 kCentred);
    new FitLabel(frame, "builtWithLabel", TwipRect(2520, 2520, 3135, 255), tr("Built with Qt 6"), kCentred);
    new FitLabel(frame, "filesLabel", TwipRect(2520, 2760, 3135, 255), tr("Question files are plain text"), kCentred);
    //: Button that closes the About box.
    QPushButton *continueButton = MakeButton(frame, "continueButton", tr("Continue"), TwipRect(3120, 3600, 2055, 615));
    setKeys(continueButton, continueButton);
}

StartTestDialog::StartTestDialog()
    //: Title of the box that asks whether to start a new test: the program's name.
    : ProtocolDialog("startTestDialog", tr("QuellOrn"), TwipSize(4695, 1020),
                     {.placement = Placement::OverMainWindow, .inTaskBar = false})
{
    WarningIcon(this, TwipRect(240, 240, 480, 480));
    new FitLabel(this, "questionLabel", TwipRect(840, 120, 3615, 255), tr("Would you like to start a new test?"),
                 kCentred);
    //: Answer to "Would you like to start a new test?"
    QPushButton *yesButton = MakeButton(this, "yesButton", tr("Yes"), TwipRect(1080, 600, 1335, 375));
    //: Answer to "Would you like to start a new test?"
    QPushButton *noButton = MakeButton(this, "noButton", tr("No"), TwipRect(2760, 600, 1335, 375));
    setKeys(yesButton, noButton);
}

EndTestDialog::EndTestDialog()
    //: Title of the box that asks whether to end the test: the program's name.
    : ProtocolDialog("endTestDialog", tr("Quellorn"), TwipSize(4680, 1425),
                     {.placement = Placement::OverMainWindow, .inTaskBar = true})
{
    WarningIcon(this, TwipRect(240, 360, 480, 480));
    new FitLabel(this, "questionLabel", TwipRect(840, 120, 3615, 255), tr("Are you sure you wish to end the test?"),
                 kCentred);
    new FitLabel(this, "warningLabel", TwipRect(840, 480, 3615, 255), tr("All information will be lost."), kCentred);
    //: Answer to "Are you sure you wish to end the test?"
    QPushButton *yesButton = MakeButton(this, "yesButton", tr("Yes"), TwipRect(1080, 960, 1335, 375));
    //: Answer to "Are you sure you wish to end the test?"
    QPushButton *noButton = MakeButton(this, "noButton", tr("No"), TwipRect(2760, 960, 1335, 375));
    setKeys(yesButton, noButton);
}

ResultsDialog::ResultsDialog()
    //: Title of the box with a finished test's result.
    : ProtocolDialog("resultsDialog", tr("Results"), TwipSize(4980, 1935),
                     {.placement = Placement::OverMainWindow, .inTaskBar = true})
{
    const QRect face = TwipRect(240, 480, 1035, 1035);
    verdictBox = new PictureBox(this, "verdictBox", face, PictureBox::Border::Sunken);
    grinningFace = HiddenPicture(this, "grinningFace", face, QStringLiteral("verdict-100.svg"));
    smilingFace = HiddenPicture(this, "smilingFace", face, QStringLiteral("verdict-most.svg"));
    plainFace = HiddenPicture(this, "plainFace", face, QStringLiteral("verdict-half.svg"));
    sadFace = HiddenPicture(this, "sadFace", face, QStringLiteral("verdict-low.svg"));
    angryFace = HiddenPicture(this, "angryFace", face, QStringLiteral("verdict-0.svg"));
    verdictBox->copyFrom(*plainFace);
    headlineLabel = new FitLabel(this, "headlineLabel", TwipRect(1560, 120, 3015, 375), QString(), kCentred,
                                 {.points = 18, .bold = true});
    messageLabel = new FitLabel(this, "messageLabel", TwipRect(1560, 600, 3015, 375), QString(), kCentred);
    commentLabel = new FitLabel(this, "commentLabel", TwipRect(1560, 960, 3015, 255), QString(), kCentred);
    //: Closes the results.
    QPushButton *okButton = MakeButton(this, "okButton", tr("OK"), TwipRect(2280, 1440, 1575, 375));
    setKeys(okButton, okButton);
}

WelcomeDialog::WelcomeDialog()
    //: Title of the welcome box: the program's name.
    : ProtocolDialog("welcomeDialog", tr("Quellorn"), TwipSize(4290, 1230),
                     {.placement = Placement::ScreenCentre, .inTaskBar = false})
{
    auto *icon = new PictureBox(this, "iconBox", TwipRect(360, 360, 480, 480), PictureBox::Border::None);
    icon->setPicture(LoadPicture(QStringLiteral("icon.svg")));
    new FitLabel(this, "welcomeLabel", TwipRect(120, 240, 4215, 375), tr("Welcome to QuellOrn!"), kCentred,
                 {.points = 9.75});
    //: Closes the welcome box and loads the default word list.
    QPushButton *okButton = MakeButton(this, "okButton", tr("OK"), TwipRect(1560, 720, 1455, 495));
    setKeys(okButton, okButton);
}

ResetScoresDialog::ResetScoresDialog()
    //: Title of the box that asks whether to reset all scores to zero.
    : ProtocolDialog("resetScoresDialog", tr("Reset"), TwipSize(4680, 1170),
                     {.placement = Placement::ScreenCentre, .inTaskBar = false})
{
    WarningIcon(this, TwipRect(120, 360, 480, 480));
    new FitLabel(this, "questionLabel", TwipRect(720, 240, 3615, 255), tr("Reset all scores to zero?"), kCentred);
    //: Answer to "Reset all scores to zero?"
    QPushButton *yesButton = MakeButton(this, "yesButton", tr("Yes"), TwipRect(960, 720, 1335, 375));
    //: Answer to "Reset all scores to zero?"
    QPushButton *noButton = MakeButton(this, "noButton", tr("No"), TwipRect(2520, 720, 1335, 375));
    setKeys(yesButton, noButton);
}

FitLabel *ResultsDialog::line(Element element) const
{
    switch (element) {
    case Element::ResultHeadline: return headlineLabel;
    case Element::ResultMessage: return messageLabel;
    case Element::ResultComment: return commentLabel;
    default: return nullptr;
    }
}

void ResultsDialog::setVerdictFace(VerdictFace face)
{
    PictureBox *from = nullptr;
    switch (face) {
    case VerdictFace::Grinning: from = grinningFace; break;
    case VerdictFace::Smiling: from = smilingFace; break;
    case VerdictFace::Plain: from = plainFace; break;
    case VerdictFace::Sad: from = sadFace; break;
    case VerdictFace::Angry: from = angryFace; break;
    }
    verdictBox->copyFrom(*from);
}
