#pragma once
// Every message box, confirmation, error box and file dialog of the program goes through
// this seam, so that a test can put a recording fake in place of the real boxes.
#include <QString>

#include <exception>
#include <optional>

class QWidget;

namespace qw {

class TDialogs {
public:
    virtual ~TDialogs() = default;
    // Plain message box: the application title as caption, one OK button, no icon.
    virtual void ShowMessage(const QString& text) = 0;
    // Confirmation box: caption "Confirm", question icon, "OK" (default) and "Cancel";
    // true only for OK.
    virtual bool Confirm(const QString& text) = 0;
    // Error box: stop icon, the application title as caption.
    virtual void ShowError(const QString& text) = 0;
    // File-open dialog starting in startFolder (empty: the dialog's own default folder);
    // nothing when the user cancels.
    virtual std::optional<QString> OpenFile(const QString& startFolder, const QString& filter) = 0;
};

// The dialogs in use: the real ones unless a test installed others.
TDialogs& Dialogs();
// Installs dialogs (nullptr restores the real ones); the caller keeps ownership.
void SetDialogs(TDialogs* dialogs);

inline void ShowMessage(const QString& text) {
    Dialogs().ShowMessage(text);
}
inline bool Confirm(const QString& text) {
    return Dialogs().Confirm(text);
}

// The text an error box shows for a message: a full stop is appended when the message's
// last character sorts after ".".
QString ErrorBoxText(const QString& message);
// Shows the error box for an exception caught at a handler's boundary.
void ShowException(const std::exception& error);
void ShowUnknownException();

// Runs a handler so that no exception leaves it: an error shows the error box and the
// program goes on. Every slot connected to a control is bound through this.
template <class F> void Guarded(F&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowUnknownException();
    }
}

} // namespace qw
