/*
 * Builds a savegame image in one growing byte vector: a 12-byte head, 20 directory entries of 268
 * bytes, then the tables in the order they are added. A table's offset is the vector's length just
 * before its bytes go in, so the order of calls fixes the layout. Tests write the image into a
 * temporary folder that is removed with its owner, and read files back as plain bytes.
 */
#include "tests/support/SaveGameBuilder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("quarnel-test-" + std::to_string(rd()) + std::to_string(attempt));
        // False means that the name is already taken, and another one is tried; other errors throw
        // at once.
        if (std::filesystem::create_directory(candidate)) {
            FPath = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // The error code keeps both calls from throwing out of a destructor. Owner rights come back
    // first, since a test may have taken them from the folder.
    std::error_code ec;
    std::filesystem::permissions(FPath, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(FPath, ec);
}

namespace {
// This is 5372: the last slot, 19, starts at 12 + 268 * 19 = 5104 and takes 268 bytes.
constexpr std::size_t DirectoryEnd = 12 + 268 * 20;

void PutInt32(Bytes& data, std::size_t at, std::int32_t v) {
    // Growing here allows a write past the end, for example after Truncate(); the gap is filled
    // with zeros.
    if (data.size() < at + 4)
        data.resize(at + 4);
    std::memcpy(data.data() + at, &v, 4);
}
} // namespace

SaveGameBuilder::SaveGameBuilder() : FData(DirectoryEnd, 0) {
    Header(3);
}

SaveGameBuilder& SaveGameBuilder::Header(std::int32_t value) {
    PutInt32(FData, 0, value);
    return *this;
}

SaveGameBuilder& SaveGameBuilder::Table(int slot, const Bytes& bytes, std::size_t junkBefore) {
    FData.insert(FData.end(), junkBefore, 0xA5);
    // The junk goes in before the offset is taken: with 7 bytes of it, the first table lies at
    // 5379.
    const auto offset = static_cast<std::int32_t>(FData.size());
    FData.insert(FData.end(), bytes.begin(), bytes.end());
    return Descriptor(slot, offset, static_cast<std::int32_t>(bytes.size()));
}

SaveGameBuilder& SaveGameBuilder::Descriptor(int slot, std::int32_t offset, std::int32_t size) {
    PutInt32(FData, static_cast<std::size_t>(DescriptorPos(slot)), offset);
    PutInt32(FData, static_cast<std::size_t>(DescriptorPos(slot)) + 4, size);
    return *this;
}

SaveGameBuilder& SaveGameBuilder::FillUnread(std::uint8_t value) {
    for (std::size_t i = 4; i < 12; ++i)
        FData[i] = value;
    // These writes do not grow the vector, so the whole directory must still be there.
    for (int slot = 0; slot < 20; ++slot)
        for (std::size_t i = 0; i < 260; ++i)
            FData[static_cast<std::size_t>(DescriptorPos(slot)) + 8 + i] = value;
    return *this;
}

SaveGameBuilder& SaveGameBuilder::Append(const Bytes& bytes) {
    FData.insert(FData.end(), bytes.begin(), bytes.end());
    return *this;
}

SaveGameBuilder& SaveGameBuilder::Truncate(std::size_t size) {
    FData.resize(size);
    return *this;
}

std::int32_t SaveGameBuilder::OffsetOf(int slot) const {
    std::int32_t v = 0;
    std::memcpy(&v, FData.data() + DescriptorPos(slot), 4);
    return v;
}

void SaveGameBuilder::WriteTo(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(FData.data()),
              static_cast<std::streamsize>(FData.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

SaveGameBuilder EmptySaveGame() {
    SaveGameBuilder b;
    // Without junk or bytes, each listed slot gets offset 5372 and size 0; the other slots stay
    // all zero.
    for (int slot : {SlotContinents, SlotOfficials, SlotFirstNames, SlotSecondNames,
                     SlotCommonNames, SlotCities, SlotClubs, SlotClubComps, SlotNations,
                     SlotStadiums, SlotStaff, SlotPreferences, SlotNonPlayers, SlotPlayers})
        b.Table(slot, {}, 0);
    return b;
}

} // namespace testing_support
