/*
 * Loads staff with their player and non-player details, joins name parts into display names, and
 * writes a person back together with the linked records. MakeDisplayNames needs both the staff and
 * the tables of plNames loaded first, and its results go stale when a name link changes.
 * WriteRecord also takes records from plPreferences, which Load here does not fill.
 */
#include "store/qnStaff.h"

#include "store/qnName.h"
#include "store/qnPreference.h"

namespace {

// Cuts bytes of 32 or less from both ends. The result points into the caller's text and must not
// outlive it. The unsigned cast keeps bytes from 128 up, negative where char is signed, from
// counting as blanks.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32)
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32)
        s.remove_suffix(1);
    return s;
}

// A name reference outside its table gives an empty part.
std::string_view NamePart(const TplReadTable<TplName>& table, std::int32_t index) {
    // RecCount can differ from the records held, for example when memory runs out after the
    // descriptor is read, so both bounds are tested.
    if (!table.Contains(index) || static_cast<std::size_t>(index) >= table.Records.size())
        return {};
    return FixedBytes(table.Records[static_cast<std::size_t>(index)].Name);
}

} // namespace

void TplStaffs::Load() {
    // Qualified, because a plain Load() would call this method again without end.
    TplReadTable<TplStaff>::Load();
    Players.Load();
    NonPlayers.Load();
}

// "Ann", "Lee" and "Al" give "Al (Ann Lee)"; a blank common name gives "Ann Lee", and "Al" alone
// gives "Al".
std::string MakeDisplayName(std::string_view first, std::string_view second,
                            std::string_view common) {
    const std::string_view F = Trimmed(first), S = Trimmed(second), C = Trimmed(common);
    std::string given;
    given.reserve(F.size() + S.size() + 1);
    given += F;
    if (!F.empty() && !S.empty())
        given += ' ';
    given += S;
    if (C.empty())
        return given;
    std::string out(C);
    if (!given.empty()) {
        out += " (";
        out += given;
        out += ')';
    }
    return out;
}

void TplStaffs::MakeDisplayNames() {
    const std::size_t count = RecCount > 0 ? static_cast<std::size_t>(RecCount) : 0;
    // Replaces the old names and keeps indexes equal to staff indexes; entries beyond the records
    // held stay empty.
    DisplayNames.assign(count, std::string());
    for (std::size_t i = 0; i < count && i < Records.size(); ++i) {
        const TplStaff& staff = Records[i];
        DisplayNames[i] = MakeDisplayName(NamePart(plNames->FirstNames, staff.FirstName),
                                          NamePart(plNames->SecondNames, staff.SecondName),
                                          NamePart(plNames->CommonNames, staff.CommonName));
    }
}

void TplStaffs::WriteRecord(std::int32_t Index) {
    if (!Contains(Index) || static_cast<std::size_t>(Index) >= Records.size())
        throw rtl::ERangeError();
    // One look at the file's size serves every check.
    WriteRecord(Index, OpenStream().Size());
}

void TplStaffs::WriteRecord(std::int32_t Index, std::int64_t fileSize) {
    const std::int64_t place = CheckedPlace(Index, Records.size(), fileSize);
    const TplStaff& staff = Records[static_cast<std::size_t>(Index)];
    // Only -1 skips a link; another negative such as -2 goes to CheckedPlace and raises
    // ERangeError.
    const std::int32_t player = staff.PlayerIdx;
    const std::int32_t nonPlayer = staff.NonPlayerIdx;
    const std::int32_t preference = staff.PreferenceIdx;
    // Check every link before the first write.
    const std::int64_t playerPlace =
        player != -1 ? Players.CheckedPlace(player, Players.Records.size(), fileSize) : -1;
    const std::int64_t nonPlayerPlace =
        nonPlayer != -1 ? NonPlayers.CheckedPlace(nonPlayer, NonPlayers.Records.size(), fileSize)
                        : -1;
    const std::int64_t preferencePlace =
        preference != -1
            ? plPreferences->CheckedPlace(preference, plPreferences->Records.size(), fileSize)
            : -1;

    WriteAt(place, &staff);
    if (player != -1)
        Players.WriteAt(playerPlace, &Players.Records[static_cast<std::size_t>(player)]);
    if (nonPlayer != -1)
        NonPlayers.WriteAt(nonPlayerPlace,
                           &NonPlayers.Records[static_cast<std::size_t>(nonPlayer)]);
    if (preference != -1)
        plPreferences->WriteAt(preferencePlace,
                               &plPreferences->Records[static_cast<std::size_t>(preference)]);
}

// Created at start-up and never destroyed: every user reaches the same object.
TplStaffs* const plStaffs = new TplStaffs;
