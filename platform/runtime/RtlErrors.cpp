/*
 * FormatMessage copies the pattern in one pass, taking the next text at each %d, %s, %g or %f
 * whatever the letter, and turning "%%" into one percent sign.
 */
#include "platform/runtime/RtlErrors.h"

namespace rtl {

std::string FormatMessage(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    auto arg = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            char conversion = pattern[i + 1];
            if (conversion == '%') {
                out += '%';
                ++i;
                continue;
            }
            // With no text left, the conversion stays in the output as written; surplus texts are
            // dropped.
            if ((conversion == 'd' || conversion == 's' || conversion == 'g' ||
                 conversion == 'f') &&
                arg != args.end()) {
                out += *arg++;
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace rtl
