#pragma once
// Builds savegame files for tests: any header value, any descriptor, tables placed anywhere
// with junk between them, and damaged files (short tables, files cut short).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// Directory slots of the tables the editor reads.
enum Slot : int {
    SlotContinents = 0,
    SlotOfficials = 1,
    SlotFirstNames = 2,
    SlotSecondNames = 3,
    SlotCommonNames = 4,
    SlotCities = 5,
    SlotClubs = 6,
    SlotClubComps = 9,
    SlotNations = 14,
    SlotStadiums = 15,
    SlotStaff = 16,
    SlotPreferences = 17,
    SlotNonPlayers = 18,
    SlotPlayers = 19,
};

constexpr std::int32_t DescriptorPos(int slot) {
    return 12 + 268 * slot;
}

// A folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return FPath; }
    std::filesystem::path File(const std::string& name) const { return FPath / name; }

private:
    std::filesystem::path FPath;
};

class SaveGameBuilder {
public:
    SaveGameBuilder();

    SaveGameBuilder& Header(std::int32_t value);
    // Appends a table's bytes after what is there (with `junkBefore` bytes of 0xA5 before it)
    // and points the slot's descriptor at it with its byte size.
    SaveGameBuilder& Table(int slot, const Bytes& bytes, std::size_t junkBefore = 7);
    template <class R> SaveGameBuilder& Records(int slot, const std::vector<R>& records) {
        static_assert(std::is_trivially_copyable_v<R>);
        Bytes bytes(records.size() * sizeof(R));
        if (!records.empty())
            std::memcpy(bytes.data(), records.data(), bytes.size());
        return Table(slot, bytes);
    }
    // Overwrites a descriptor with any values.
    SaveGameBuilder& Descriptor(int slot, std::int32_t offset, std::int32_t size);
    // Fills the never-read parts of the file (bytes 4..11 and the 260 bytes after each
    // descriptor) with a pattern, so that tests see they stay untouched.
    SaveGameBuilder& FillUnread(std::uint8_t value);
    // Appends raw bytes at the end of the file.
    SaveGameBuilder& Append(const Bytes& bytes);
    // Cuts the file to this many bytes.
    SaveGameBuilder& Truncate(std::size_t size);

    std::int32_t OffsetOf(int slot) const;
    const Bytes& Data() const { return FData; }
    Bytes& Data() { return FData; }
    void WriteTo(const std::filesystem::path& path) const;

private:
    Bytes FData;
};

Bytes ReadFile(const std::filesystem::path& path);

// Every record type starts zeroed with ID set; names are copied without their zero byte when
// they fill the field.
template <std::size_t N> void SetText(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N);
}

// A minimal valid savegame: header 3, every table present and empty.
SaveGameBuilder EmptySaveGame();

} // namespace testing_support
