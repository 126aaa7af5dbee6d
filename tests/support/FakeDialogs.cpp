#include "tests/support/FakeDialogs.h"

namespace testing_support {

bool FakeDialogs::Confirm(const QString& text) {
    Confirmations << text;
    BoxShown();
    if (ConfirmAnswers.empty())
        return false;
    bool answer = ConfirmAnswers.front();
    ConfirmAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeDialogs::OpenFile(const QString& startFolder, const QString& filter) {
    OpenFolders << startFolder;
    OpenFilters << filter;
    if (OpenAnswers.empty())
        return std::nullopt;
    // The answer is taken as a plain text: GCC 12 at -O2 takes the move of an optional
    // QString for a read of an uninitialised one.
    const bool chosen = OpenAnswers.front().has_value();
    const QString answer = chosen ? *OpenAnswers.front() : QString();
    OpenAnswers.pop_front();
    if (!chosen)
        return std::nullopt;
    return answer;
}

QStringList FakeDialogs::All() const {
    return Messages + Confirmations + Errors;
}

void FakeDialogs::Clear() {
    Messages.clear();
    Confirmations.clear();
    Errors.clear();
    OpenFolders.clear();
    OpenFilters.clear();
}

} // namespace testing_support
