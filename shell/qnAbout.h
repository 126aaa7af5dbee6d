#pragma once
// The About window: the program's name with its version, the game it edits, the credit and
// five pictures.
#include <QDialog>
#include <QString>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // programFile: the file whose version block is shown; empty = the running program's own.
    explicit TAboutForm(QWidget* parent = nullptr, const QString& programFile = QString());

    QFrame* MainPanel() const { return FMainPanel; }
    QLabel* Image() const { return FImage; }
    QLabel* laVersion() const { return FlaVersion; }
    QPushButton* CloseButton() const { return FCloseButton; }
    QLabel* Image1() const { return FImage1; }
    QLabel* Image2() const { return FImage2; }
    QLabel* Image3() const { return FImage3; }
    QLabel* Image4() const { return FImage4; }

    void FormShow(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* AddPicture(const char* name, const QString& resource, const QRect& place);

    QString FProgramFile;
    QFrame* FMainPanel = nullptr;
    QLabel* FImage = nullptr;
    QLabel* FlaVersion = nullptr;
    QPushButton* FCloseButton = nullptr;
    QLabel* FImage1 = nullptr;
    QLabel* FImage2 = nullptr;
    QLabel* FImage3 = nullptr;
    QLabel* FImage4 = nullptr;
};

// The one About window, made hidden by the main program.
extern TAboutForm* AboutForm;
