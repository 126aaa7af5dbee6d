// The main program: the application with its title, the main window, the About window
// (hidden until asked for) and the message loop.
#include "platform/widgets/qnFonts.h"
#include "shell/qnAbout.h"
#include "shell/qnMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quarnel Editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/about/Icon.gif")));
    qw::RegisterPlatformFonts();

    TMainForm mainForm;
    MainForm = &mainForm;
    TAboutForm aboutForm;
    AboutForm = &aboutForm;

    mainForm.show();
    const int result = QApplication::exec();
    AboutForm = nullptr;
    MainForm = nullptr;
    return result;
}
