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
    auto *icon = new PictureBox(parent, "warningIcon", box, false);
    icon->setPicture(LoadPicture(QStringLiteral("warning.svg")));
    return icon;
}

} // namespace

// A dialog-type window is kept out of the task bar by most window managers;
// those shown there are ordinary windows.
ProtocolDialog::ProtocolDialog(const char *name, const QString &caption, QSize client,
                               Placement placement, bool inTaskBar, bool titleBar)
    : QDialog(nullptr, (inTaskBar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint
                           | (titleBar ? Qt::WindowTitleHint : Qt::WindowFlags())),
      placement(placement),
      inTaskBar(inTaskBar)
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
    : ProtocolDialog("aboutDialog", QString(), TwipSize(6030, 4545), Placement::ScreenCentre, false, false)
{
    QGroupBox *frame = MakeFrame(this, "frame", tr("QUELLORN %1").arg(kVersion), TwipRect(0, 0, 6015, 4455));
    auto *picture = new PictureBox(frame, "pictureBox", TwipRect(360, 360, 1980, 3900), true);
    picture->setPicture(LoadPicture(QStringLiteral("about.svg")));
    new FitLabel(frame, "nameLabel", TwipRect(2520, 480, 3255, 495), tr("QUELLORN"), kCentred, QStringLiteral("Arial"),
                 20.25, true);
    new FitLabel(frame, "subtitleLabel", TwipRect(2520, 960, 3135, 255), tr("Dutch / English Test Program"), kCentred);
    new FitLabel(frame, "versionLabel", TwipRect(2520, 1560, 3135, 255), tr("QuellOrn version %1").arg(kVersion), kCentred);
    new FitLabel(frame, "descriptionLabel", TwipRect(2520, 1800, 3135, 255), tr("A Dutch / English word test"),
                 kCentred);
    new FitLabel(frame, "builtWithLabel", TwipRect(2520, 2520, 3135, 255), tr("Built with Qt 6"), kCentred);
    new FitLabel(frame, "filesLabel", TwipRect(2520, 2760, 3135, 255), tr("Question files are plain text"), kCentred);
    continueButton = MakeButton(frame, "continueButton", tr("Continue"), TwipRect(3120, 3600, 2055, 615));
    setKeys(continueButton, continueButton);
}

StartTestDialog::StartTestDialog()
    : ProtocolDialog("startTestDialog", tr("QuellOrn"), TwipSize(4695, 1020), Placement::OverMainWindow, false)
{
    WarningIcon(this, TwipRect(240, 240, 480, 480));
    new FitLabel(this, "questionLabel", TwipRect(840, 120, 3615, 255), tr("Would you like to start a new test?"),
                 kCentred);
    yesButton = MakeButton(this, "yesButton", tr("Yes"), TwipRect(1080, 600, 1335, 375));
    noButton = MakeButton(this, "noButton", tr("No"), TwipRect(2760, 600, 1335, 375));
    setKeys(yesButton, noButton);
}

EndTestDialog::EndTestDialog()
    : ProtocolDialog("endTestDialog", tr("Quellorn"), TwipSize(4680, 1425), Placement::OverMainWindow, true)
{
    WarningIcon(this, TwipRect(240, 360, 480, 480));
    new FitLabel(this, "questionLabel", TwipRect(840, 120, 3615, 255), tr("Are you sure you wish to end the test?"),
                 kCentred);
    new FitLabel(this, "warningLabel", TwipRect(840, 480, 3615, 255), tr("All information will be lost."), kCentred);
    yesButton = MakeButton(this, "yesButton", tr("Yes"), TwipRect(1080, 960, 1335, 375));
    noButton = MakeButton(this, "noButton", tr("No"), TwipRect(2760, 960, 1335, 375));
    setKeys(yesButton, noButton);
}

ResultsDialog::ResultsDialog()
    : ProtocolDialog("resultsDialog", tr("Results"), TwipSize(4980, 1935), Placement::OverMainWindow, true)
{
    const QRect face = TwipRect(240, 480, 1035, 1035);
    verdictBox = new PictureBox(this, "verdictBox", face, true);
    grinningFace = HiddenPicture(this, "grinningFace", face, QStringLiteral("verdict-100.svg"));
    smilingFace = HiddenPicture(this, "smilingFace", face, QStringLiteral("verdict-most.svg"));
    plainFace = HiddenPicture(this, "plainFace", face, QStringLiteral("verdict-half.svg"));
    sadFace = HiddenPicture(this, "sadFace", face, QStringLiteral("verdict-low.svg"));
    angryFace = HiddenPicture(this, "angryFace", face, QStringLiteral("verdict-0.svg"));
    verdictBox->copyFrom(*plainFace);
    headlineLabel = new FitLabel(this, "headlineLabel", TwipRect(1560, 120, 3015, 375), QString(), kCentred,
                                 QString(), 18, true);
    messageLabel = new FitLabel(this, "messageLabel", TwipRect(1560, 600, 3015, 375), QString(), kCentred);
    commentLabel = new FitLabel(this, "commentLabel", TwipRect(1560, 960, 3015, 255), QString(), kCentred);
    okButton = MakeButton(this, "okButton", tr("OK"), TwipRect(2280, 1440, 1575, 375));
    setKeys(okButton, okButton);
}

WelcomeDialog::WelcomeDialog()
    : ProtocolDialog("welcomeDialog", tr("Quellorn"), TwipSize(4290, 1230), Placement::ScreenCentre, false)
{
    auto *icon = new PictureBox(this, "iconBox", TwipRect(360, 360, 480, 480), false);
    icon->setPicture(LoadPicture(QStringLiteral("icon.svg")));
    new FitLabel(this, "welcomeLabel", TwipRect(120, 240, 4215, 375), tr("Welcome to QuellOrn!"), kCentred,
                 QString(), 9.75);
    okButton = MakeButton(this, "okButton", tr("OK"), TwipRect(1560, 720, 1455, 495));
    setKeys(okButton, okButton);
}

ResetScoresDialog::ResetScoresDialog()
    : ProtocolDialog("resetScoresDialog", tr("Reset"), TwipSize(4680, 1170), Placement::ScreenCentre, false)
{
    WarningIcon(this, TwipRect(120, 360, 480, 480));
    new FitLabel(this, "questionLabel", TwipRect(720, 240, 3615, 255), tr("Reset all scores to zero?"), kCentred);
    yesButton = MakeButton(this, "yesButton", tr("Yes"), TwipRect(960, 720, 1335, 375));
    noButton = MakeButton(this, "noButton", tr("No"), TwipRect(2520, 720, 1335, 375));
    setKeys(yesButton, noButton);
}
