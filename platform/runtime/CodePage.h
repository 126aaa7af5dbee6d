#pragma once
// The single-byte code page of the savegame's texts: Windows-1250 (Central European), the
// character set the game's lists are drawn with. Texts are converted to UTF-8 for display,
// and a search text is converted back to these bytes so that the search compares bytes.
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

std::string SingleByteToUtf8(std::string_view bytes);
// The bytes of text in the code page, or nothing when a character has no byte there.
std::optional<std::string> Utf8ToSingleByte(std::string_view text);

} // namespace rtl
