#include "platform/widgets/qnLocale.h"

#include <QLocale>
#include <QString>

namespace qw {

rtl::TFormatSettings LocaleFormatSettings() {
    const QLocale locale;
    rtl::TFormatSettings settings;
    // The number pictures take a single-byte decimal separator; a locale whose separator
    // is not plain ASCII keeps the full stop rather than producing broken text.
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7F)
        settings.DecimalSeparator = static_cast<char>(point.front().unicode());
    settings.ThousandSeparator = locale.groupSeparator().toStdString();
    return settings;
}

} // namespace qw
