#pragma once
// A recording stand-in for every box and the file dialog; it answers as scripted.
#include "platform/widgets/qnDialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace testing_support {

class FakeDialogs : public qw::TDialogs {
public:
    FakeDialogs() { qw::SetDialogs(this); }
    ~FakeDialogs() override { qw::SetDialogs(nullptr); }

    QStringList Messages;      // plain message boxes, in order
    QStringList Confirmations; // confirmation texts, in order
    QStringList Errors;        // error boxes, in order
    QStringList OpenFolders;   // start folder of each file dialog
    QStringList OpenFilters;   // filter of each file dialog

    std::deque<bool> ConfirmAnswers;                // default: Cancel
    std::deque<std::optional<QString>> OpenAnswers; // default: cancelled
    // Runs as each box comes up, so that a test can see what stands on screen behind it.
    std::function<void()> OnBox;

    void ShowMessage(const QString& text) override {
        Messages << text;
        BoxShown();
    }
    bool Confirm(const QString& text) override;
    void ShowError(const QString& text) override {
        Errors << text;
        BoxShown();
    }
    std::optional<QString> OpenFile(const QString& startFolder, const QString& filter) override;

    // Everything shown so far, messages and errors alike.
    QStringList All() const;
    void Clear();

private:
    void BoxShown() const {
        if (OnBox)
            OnBox();
    }
};

} // namespace testing_support
