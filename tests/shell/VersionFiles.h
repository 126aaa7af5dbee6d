#pragma once
// Copies of the real program file with its version block changed, for the version tests.
#include "tests/support/SaveGameBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace testing_support {

inline Bytes Utf16(std::u16string_view text) {
    Bytes bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

// Where `what` stands in `data`; the test fails unless it stands there exactly once.
inline std::size_t OnlyPlaceOf(const Bytes& data, const Bytes& what) {
    auto at = std::search(data.begin(), data.end(), what.begin(), what.end());
    EXPECT_NE(at, data.end());
    if (at == data.end())
        return 0;
    EXPECT_EQ(std::search(at + 1, data.end(), what.begin(), what.end()), data.end());
    return static_cast<std::size_t>(at - data.begin());
}

inline Bytes ProgramFile() {
    std::ifstream in(QN_EDITOR_FILE, std::ios::binary | std::ios::ate);
    Bytes data(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return data;
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    SaveGameBuilder b;
    b.Data() = bytes;
    b.WriteTo(path);
}

// The program file with its string table under another language and code page.
inline void WriteWithTable(const std::filesystem::path& path, std::u16string_view table) {
    Bytes data = ProgramFile();
    const Bytes key = Utf16(u"041904E3");
    const std::size_t at = OnlyPlaceOf(data, key);
    const Bytes other = Utf16(table);
    std::copy(other.begin(), other.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
    WriteBytes(path, data);
}

} // namespace testing_support
