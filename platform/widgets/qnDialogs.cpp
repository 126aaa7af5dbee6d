/*
 * Every box is reached through Dialogs(), which gives the substitute set by SetDialogs or, without
 * one, the built-in Qt boxes. The two exception functions use the same way, so a substitute
 * receives error texts too, already punctuated by ErrorBoxText.
 */
#include "platform/widgets/qnDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qw {
namespace {

QString Title() {
    return QApplication::applicationDisplayName();
}

class TRealDialogs final : public TDialogs {
public:
    void ShowMessage(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    bool Confirm(const QString& text) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                        QMessageBox::NoButton, QApplication::activeWindow());
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
        // Enter agrees; Escape or closing the box counts as Cancel, so only a press of OK returns
        // true.
        box.setDefaultButton(ok);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == ok;
    }

    void ShowError(const QString& text) override {
        QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    std::optional<QString> OpenFile(const QString& startFolder, const QString& filter) override {
        QFileDialog dialog(QApplication::activeWindow(), QString(), startFolder, filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setOption(QFileDialog::ReadOnly, false);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // The load command tests itself whether the chosen file exists.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setSizeGripEnabled(true);
        // A cancelled dialog gives no value, while an accepted name may be that of a file that
        // does not exist.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

TRealDialogs RealDialogs;
TDialogs* Current = nullptr;

} // namespace

TDialogs& Dialogs() {
    return Current ? *Current : RealDialogs;
}

// The object is not owned and must live as long as it is set; null brings back the built-in boxes.
void SetDialogs(TDialogs* dialogs) {
    Current = dialogs;
}

// Letters and digits sort after the full stop, so "Range check error" gains one, while a text
// ending in "." or ")" stays as it is, as does an empty one.
QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + QLatin1Char('.');
    return message;
}

// The message bytes are read as UTF-8.
void ShowException(const std::exception& error) {
    Dialogs().ShowError(ErrorBoxText(QString::fromUtf8(error.what())));
}

void ShowUnknownException() {
    Dialogs().ShowError(ErrorBoxText(QStringLiteral("Unknown error")));
}

} // namespace qw
