#pragma once
// The single-byte code page of the savegame's texts: Windows-1250 (Central European), the
// character set the game's lists are drawn with. Record texts are decoded for display, and a
// search text is encoded back to these bytes so that the search compares bytes.
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace qw {

// A byte that the code page leaves unused shows as U+FFFD.
QString RecordText(std::string_view bytes);
// The bytes of text in the code page, or nothing when a character has no byte there.
std::optional<std::string> RecordBytes(const QString& text);

} // namespace qw
