/*
 * Builds a fixed dialog once, at pixel positions on one panel, and fills in the version anew
 * whenever it is shown. The constructor creates the controls with the panel as parent, so Qt
 * deletes them along with the dialog. showEvent calls FormShow, which reads the version block of
 * the chosen program file and rewrites the title label. Closing through the button only hides the
 * dialog, so the same object can be shown again.
 */
#include "shell/qnAbout.h"

#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnFonts.h"
#include "platform/widgets/qnVersionInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

// Not an owner: the main program points it at its own local object and sets it back to null after
// the message loop, so users must test it.
TAboutForm* AboutForm = nullptr;

namespace {

// The pixel size replaces the point size given first, so the text keeps fitting the fixed pixel
// rectangles whatever the screen's resolution.
QFont TahomaPixels(int pixels) {
    QFont font = qw::TahomaFont(8);
    font.setPixelSize(pixels);
    return font;
}

QLabel* CentredLabel(QWidget* parent, const QString& text, int pixels, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(TahomaPixels(pixels));
    label->setGeometry(place);
    return label;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent, const QString& programFile)
    : QDialog(parent), FProgramFile(programFile) {
    setObjectName(QStringLiteral("AboutForm"));
    // A fixed dialog without caption text and without border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    // Must equal the panel's size below, which no layout adjusts.
    setFixedSize(436, 250);
    setFont(qw::SansSerifFont(8));

    // Created before the labels, the button and the pictures, which all take it as parent;
    // AddPicture reads this field.
    FMainPanel = new QFrame(this);
    FMainPanel->setObjectName(QStringLiteral("MainPanel"));
    FMainPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FMainPanel->setLineWidth(1);
    FMainPanel->setFont(qw::TahomaFont(8));
    FMainPanel->setGeometry(0, 0, 436, 250);

    FImage = AddPicture("Image", QStringLiteral(":/about/Image.gif"), QRect(10, 10, 114, 41));

    // Kept in a field because FormShow replaces this text with name and version.
    FlaVersion =
        CentredLabel(FMainPanel, QStringLiteral("Quarnel Editor"), 21, QRect(10, 65, 231, 26));
    FlaVersion->setObjectName(QStringLiteral("laVersion"));

    CentredLabel(FMainPanel, QStringLiteral("savegame editor for\nPitchlord 99/00 (v. 3.72)"), 13,
                 QRect(10, 100, 231, 41));
    CentredLabel(FMainPanel,
                 QStringLiteral("Made by the Quarnel Editor team\nfor every manager of Pitchlord\n"
                                "Keep a copy of your savegame!"),
                 13, QRect(10, 150, 231, 46));

    FCloseButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                   QStringLiteral("OK"), FMainPanel);
    FCloseButton->setObjectName(QStringLiteral("CloseButton"));
    FCloseButton->setGeometry(90, 215, 75, 25);
    // Enter presses the default button through QDialog's key handling, which is why keyPressEvent
    // must pass other keys on.
    FCloseButton->setDefault(true);
    connect(FCloseButton, &QPushButton::clicked, this,
            [this] { qw::Guarded([this] { accept(); }); });

    // A column with a step of 60 pixels: each picture is 57 high, which leaves 3 between them, and
    // the last ends at 242 of 250.
    FImage1 = AddPicture("Image1", QStringLiteral(":/about/Image1.gif"), QRect(255, 5, 175, 57));
    FImage2 = AddPicture("Image2", QStringLiteral(":/about/Image2.gif"), QRect(255, 65, 175, 57));
    FImage3 = AddPicture("Image3", QStringLiteral(":/about/Image3.gif"), QRect(255, 125, 175, 57));
    FImage4 = AddPicture("Image4", QStringLiteral(":/about/Image4.gif"), QRect(255, 185, 175, 57));
}

QLabel* TAboutForm::AddPicture(const char* name, const QString& resource, const QRect& place) {
    auto* picture = new QLabel(FMainPanel);
    picture->setObjectName(QLatin1String(name));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without scaling a larger picture is cut at the label's edge and a smaller one stays at the
    // top left. A resource that cannot be loaded leaves the label empty.
    picture->setScaledContents(false);
    picture->setPixmap(QPixmap(resource));
    picture->setGeometry(place);
    return picture;
}

// The name is converted to the system's file name encoding for the standard stream that reads it.
// The label's text is built whole, not appended to, so repeated showing does not lengthen it;
// without a version it ends in 0.0.0.0.
void TAboutForm::FormShow(QObject* /*Sender*/) {
    const QString file =
        FProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : FProgramFile;
    const std::string version = qw::FileVersionText(QFile::encodeName(file).toStdString());
    FlaVersion->setText(QStringLiteral("Quarnel Editor ") + QString::fromStdString(version));
}

void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    qw::Guarded([this] { FormShow(this); });
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // Only the OK button closes the window: Escape does not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would reject the dialog on Escape; accepting the event here also keeps it from
        // going to a parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
