#include "platform/widgets/qnLocale.h"

namespace qw {

rtl::TFormatSettings LocaleFormatSettings() {
    return {};
}

} // namespace qw
