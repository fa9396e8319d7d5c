#include "dialogs.h"

#include "layout.h"

#include <QShowEvent>

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter;

PictureBox *WarningIcon(QWidget *parent, const QRect &box)
{
    auto *icon = new PictureBox(parent, "Image1", box, false);
    icon->show(LoadPicture(QStringLiteral("warning.svg")));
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
    setWindowIcon(ProgramIcon());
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

Form2::Form2()
    : ProtocolDialog("Form2", QString(), TwipSize(6030, 4545), Placement::ScreenCentre, false, false)
{
    Frame1 = MakeFrame(this, "Frame1", QStringLiteral("QUELLORN 1.0"), TwipRect(0, 0, 6015, 4455));
    Picture1 = new PictureBox(Frame1, "Picture1", TwipRect(360, 360, 1980, 3900), true);
    Picture1->show(LoadPicture(QStringLiteral("about.svg")));
    Label1 = new FitLabel(Frame1, "Label1", TwipRect(2520, 480, 3255, 495), QStringLiteral("QUELLORN"),
                          kCentred, QStringLiteral("Arial"), 20.25, true);
    Label2 = new FitLabel(Frame1, "Label2", TwipRect(2520, 960, 3135, 255),
                          QStringLiteral("Dutch / English Test Program"), kCentred);
    Label3 = new FitLabel(Frame1, "Label3", TwipRect(2520, 1560, 3135, 255),
                          QStringLiteral("QuellOrn version 1.0"), kCentred);
    Label4 = new FitLabel(Frame1, "Label4", TwipRect(2520, 1800, 3135, 255),
                          QStringLiteral("A Dutch / English word test"), kCentred);
    Label5 = new FitLabel(Frame1, "Label5", TwipRect(2520, 2520, 3135, 255),
                          QStringLiteral("Built with Qt 6"), kCentred);
    Label6 = new FitLabel(Frame1, "Label6", TwipRect(2520, 2760, 3135, 255),
                          QStringLiteral("Question files are plain text"), kCentred);
    Command1 = MakeButton(Frame1, "Command1", QStringLiteral("Continue"), TwipRect(3120, 3600, 2055, 615));
    setKeys(Command1, Command1);
}

Form3::Form3()
    : ProtocolDialog("Form3", QStringLiteral("QuellOrn"), TwipSize(4695, 1020), Placement::OverMainWindow,
                     false)
{
    Image1 = WarningIcon(this, TwipRect(240, 240, 480, 480));
    Label1 = new FitLabel(this, "Label1", TwipRect(840, 120, 3615, 255),
                          QStringLiteral("Would you like to start a new test?"), kCentred);
    Command1 = MakeButton(this, "Command1", QStringLiteral("Yes"), TwipRect(1080, 600, 1335, 375));
    Command2 = MakeButton(this, "Command2", QStringLiteral("No"), TwipRect(2760, 600, 1335, 375));
    setKeys(Command1, Command2);
}

Form4::Form4()
    : ProtocolDialog("Form4", QStringLiteral("Quellorn"), TwipSize(4680, 1425), Placement::OverMainWindow,
                     true)
{
    Image1 = WarningIcon(this, TwipRect(240, 360, 480, 480));
    Label1 = new FitLabel(this, "Label1", TwipRect(840, 120, 3615, 255),
                          QStringLiteral("Are you sure you wish to end the test?"), kCentred);
    Label2 = new FitLabel(this, "Label2", TwipRect(840, 480, 3615, 255),
                          QStringLiteral("All information will be lost."), kCentred);
    Command1 = MakeButton(this, "Command1", QStringLiteral("Yes"), TwipRect(1080, 960, 1335, 375));
    Command2 = MakeButton(this, "Command2", QStringLiteral("No"), TwipRect(2760, 960, 1335, 375));
    setKeys(Command1, Command2);
}

Form5::Form5()
    : ProtocolDialog("Form5", QStringLiteral("Results"), TwipSize(4980, 1935), Placement::OverMainWindow,
                     true)
{
    const QRect face = TwipRect(240, 480, 1035, 1035);
    Picture1 = new PictureBox(this, "Picture1", face, true);
    Picture2 = HiddenPicture(this, "Picture2", face, QStringLiteral("verdict-100.svg"));
    Picture3 = HiddenPicture(this, "Picture3", face, QStringLiteral("verdict-most.svg"));
    Picture4 = HiddenPicture(this, "Picture4", face, QStringLiteral("verdict-half.svg"));
    Picture5 = HiddenPicture(this, "Picture5", face, QStringLiteral("verdict-low.svg"));
    Picture6 = HiddenPicture(this, "Picture6", face, QStringLiteral("verdict-0.svg"));
    Picture1->copyFrom(*Picture4);
    Label1 = new FitLabel(this, "Label1", TwipRect(1560, 120, 3015, 375), QString(), kCentred, QString(), 18,
                          true);
    Label2 = new FitLabel(this, "Label2", TwipRect(1560, 600, 3015, 375), QString(), kCentred);
    Label3 = new FitLabel(this, "Label3", TwipRect(1560, 960, 3015, 255), QString(), kCentred);
    Command1 = MakeButton(this, "Command1", QStringLiteral("OK"), TwipRect(2280, 1440, 1575, 375));
    setKeys(Command1, Command1);
}

Form6::Form6()
    : ProtocolDialog("Form6", QStringLiteral("Quellorn"), TwipSize(4290, 1230), Placement::ScreenCentre, false)
{
    Image1 = new PictureBox(this, "Image1", TwipRect(360, 360, 480, 480), false);
    Image1->show(LoadPicture(QStringLiteral("icon.svg")));
    Label1 = new FitLabel(this, "Label1", TwipRect(120, 240, 4215, 375),
                          QStringLiteral("Welcome to QuellOrn!"), kCentred, QString(), 9.75);
    Command1 = MakeButton(this, "Command1", QStringLiteral("OK"), TwipRect(1560, 720, 1455, 495));
    setKeys(Command1, Command1);
}

Form7::Form7()
    : ProtocolDialog("Form7", QStringLiteral("Reset"), TwipSize(4680, 1170), Placement::ScreenCentre, false)
{
    Image1 = WarningIcon(this, TwipRect(120, 360, 480, 480));
    Label1 = new FitLabel(this, "Label1", TwipRect(720, 240, 3615, 255),
                          QStringLiteral("Reset all scores to zero?"), kCentred);
    Command1 = MakeButton(this, "Command1", QStringLiteral("Yes"), TwipRect(960, 720, 1335, 375));
    Command2 = MakeButton(this, "Command2", QStringLiteral("No"), TwipRect(2520, 720, 1335, 375));
    setKeys(Command1, Command2);
}
