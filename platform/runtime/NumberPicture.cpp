#include "platform/runtime/NumberPicture.h"

#include <cmath>
#include <cstdio>

namespace rtl {

std::string FormatFloat(const std::string& picture, double value, const TFormatSettings& settings) {
    int intDigits = 0;
    int decimals = 0;
    bool grouping = false;
    bool afterPoint = false;
    for (char c : picture) {
        if (c == '.')
            afterPoint = true;
        else if (c == ',' && !afterPoint)
            grouping = true;
        else if (c == '0' || c == '#') {
            if (afterPoint)
                ++decimals;
            else if (c == '0')
                ++intDigits;
        }
    }
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");

    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
    std::string digits(buf);
    const bool nonZero = digits.find_first_of("123456789") != std::string::npos;
    std::string intPart = digits.substr(0, digits.find('.'));
    std::string fracPart = decimals > 0 ? digits.substr(digits.find('.') + 1) : std::string();
    while (static_cast<int>(intPart.size()) < intDigits)
        intPart.insert(intPart.begin(), '0');
    if (intDigits == 0 && intPart == "0" && decimals > 0)
        intPart.clear();
    if (grouping && intPart.size() > 3) {
        std::string grouped;
        int count = 0;
        for (auto it = intPart.rbegin(); it != intPart.rend(); ++it) {
            if (count > 0 && count % 3 == 0)
                grouped.insert(0, settings.ThousandSeparator);
            grouped.insert(grouped.begin(), *it);
            ++count;
        }
        intPart = grouped;
    }
    bool negative = std::signbit(value) && nonZero;
    std::string out = negative ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out += settings.DecimalSeparator;
        out += fracPart;
    }
    return out;
}

} // namespace rtl
