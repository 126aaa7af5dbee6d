#pragma once
// Float to text by a format picture: "0" digit placeholders (zero-filled), one "." for the
// decimal separator, and "," anywhere before it for thousands grouping. "00.000" gives at
// least two integer digits and exactly three decimals; ",0" an integer with separators.
#include <string>

namespace rtl {

struct TFormatSettings {
    char DecimalSeparator = '.';
    std::string ThousandSeparator = ",";
};

std::string FormatFloat(const std::string& picture, double value,
                        const TFormatSettings& settings = {});

} // namespace rtl
