#pragma once
// Number formatting settings of the default QLocale, for rtl::FormatFloat.
#include "platform/runtime/NumberPicture.h"

namespace qw {

rtl::TFormatSettings LocaleFormatSettings();

} // namespace qw
