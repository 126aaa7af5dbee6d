/*
 * The picture is scanned once for its digit counts and grouping flag, then the value's magnitude
 * is rounded to text, split at the point, padded, grouped and joined with the separators of the
 * settings. The sign is kept apart until the end, when the rounded digits show whether it is still
 * wanted.
 */
#include "platform/runtime/NumberPicture.h"

#include <cmath>
#include <cstdio>

namespace rtl {
namespace {

// The digits of a non-negative value with the given decimals, a half rounded away from zero
// as the platform's pictures do: 51.0625 gives "51.063", where printf's rounding to even
// gives "51.062". The rounding works on the value's exact decimal expansion (a double has at
// most 1074 fractional digits), so 2.675, stored a little below, stays "2.67".
std::string RoundedDigits(double value, int decimals) {
    // 309 integer digits, the point, the 1100 extra decimals and the terminator leave room for up
    // to 89 decimals.
    char buf[1500];
    std::snprintf(buf, sizeof buf, "%.*f", decimals + 1100, value);
    std::string digits(buf);
    const std::size_t point = digits.find('.');
    const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
    const bool up = digits[cut] >= '5';
    digits.resize(decimals > 0 ? cut : point);
    // The carry runs leftwards over the point: 9.996 with two decimals is cut to "9.99", becomes
    // "0.00" digit by digit, and the leading 1 makes it "10.00".
    if (up) {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '.')
                continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    return digits;
}

} // namespace

std::string FormatFloat(const std::string& picture, double value, const TFormatSettings& settings) {
    int intDigits = 0;
    int decimals = 0;
    bool grouping = false;
    bool afterPoint = false;
    // A "#" counts only after the point, where it equals "0"; other characters of the picture are
    // ignored.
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
    // These values must leave here: their printed form has no point for RoundedDigits to find.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");

    std::string digits = RoundedDigits(std::fabs(value), decimals);
    // Tested after rounding, so -0.004 in "0.00" gives "0.00" without a minus.
    const bool nonZero = digits.find_first_of("123456789") != std::string::npos;
    std::string intPart = digits.substr(0, digits.find('.'));
    std::string fracPart = decimals > 0 ? digits.substr(digits.find('.') + 1) : std::string();
    while (static_cast<int>(intPart.size()) < intDigits)
        intPart.insert(intPart.begin(), '0');
    // Without a "0" before the point, 0.5 in ".00" gives ".50".
    if (intDigits == 0 && intPart == "0" && decimals > 0)
        intPart.clear();
    // Filled zeros are grouped too: 12 in "0000,0" gives "00,012".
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
