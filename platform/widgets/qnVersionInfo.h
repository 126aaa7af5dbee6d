#pragma once
// The version information a program file carries: a Windows-style VS_VERSIONINFO block that
// the build places in an ELF section of its own, and the queries on it. No Qt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qw {

// The section of the program file that holds the block.
inline constexpr const char* VersionSectionName = ".qn_version";

// The version block of the ELF file `path`; nothing when the file cannot be read, is no
// ELF file, or has no such section.
std::optional<std::vector<std::uint8_t>> ReadFileVersionInfo(const std::string& path);

// A string value of a block, found by its path ("\StringFileInfo\041904E3\FileVersion",
// each step matched without regard to case), with its length in characters as the block
// records it (the terminating zero included). Nothing when the path does not lead to a
// string value.
struct TVersionString {
    std::u16string Chars; // the stored characters, cut to the recorded length
    std::uint32_t Length = 0;
};
std::optional<TVersionString> QueryVersionString(const std::vector<std::uint8_t>& block,
                                                 std::string_view path);

// The fixed version numbers of a block (the root's VS_FIXEDFILEINFO).
struct TFixedFileInfo {
    std::uint32_t FileVersionMS = 0, FileVersionLS = 0;
    std::uint32_t ProductVersionMS = 0, ProductVersionLS = 0;
};
std::optional<TFixedFileInfo> QueryFixedFileInfo(const std::vector<std::uint8_t>& block);

// The first language and code page that "\VarFileInfo\Translation" names.
std::optional<std::pair<std::uint16_t, std::uint16_t>>
QueryTranslation(const std::vector<std::uint8_t>& block);

// The FileVersion of the Russian/Windows-1251 string table of the file `path`, or "0.0.0.0"
// when the file has none.
std::string FileVersionText(const std::string& path);

} // namespace qw
