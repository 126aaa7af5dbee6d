#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A person of the game world, 110 bytes. The three links are exactly -1 for none.
struct TplStaff {
    std::int32_t ID;
    std::int32_t FirstName;
    std::int32_t SecondName;
    std::int32_t CommonName;
    TGameDate DateOfBirth;
    std::uint8_t Unused24[2];
    std::int32_t Nation;
    std::int32_t SecondNation;
    std::uint8_t InternationalCaps;
    std::uint8_t InternationalGoals;
    std::uint8_t Unused36[21];
    std::int32_t Club;
    std::uint8_t Job;
    std::uint8_t Unused62[24];
    std::int8_t PersonalAttributes[8];
    std::uint8_t Squad;
    std::uint8_t Unused95[2];
    std::int32_t PlayerIdx;
    std::int32_t PreferenceIdx;
    std::int32_t NonPlayerIdx;
    std::uint8_t Unused109;
};

// The player details of a staff member, 70 bytes.
struct TplPlayer {
    std::uint8_t Unused0[5];
    std::uint16_t CurrentAbility;
    std::uint16_t PotentialAbility;
    std::uint16_t HomeReputation;
    std::uint16_t CurrentReputation;
    std::uint16_t WorldReputation;
    std::int8_t Positions[12];
    std::uint8_t Unused27[43];
};

// The non-player details of a staff member, 68 bytes.
struct TplNonPlayer {
    std::uint8_t Unused0[4];
    std::uint16_t CurrentAbility;
    std::uint16_t PotentialAbility;
    std::uint16_t HomeReputation;
    std::uint16_t CurrentReputation;
    std::uint16_t WorldReputation;
    std::uint8_t Attributes[21];
    std::uint8_t Unused35[32];
    std::uint8_t PreferredFormation;
};

#pragma pack(pop)

static_assert(sizeof(TplStaff) == 110);
static_assert(offsetof(TplStaff, ID) == 0);
static_assert(offsetof(TplStaff, FirstName) == 4);
static_assert(offsetof(TplStaff, SecondName) == 8);
static_assert(offsetof(TplStaff, CommonName) == 12);
static_assert(offsetof(TplStaff, DateOfBirth) == 16);
static_assert(offsetof(TplStaff, Nation) == 26);
static_assert(offsetof(TplStaff, SecondNation) == 30);
static_assert(offsetof(TplStaff, InternationalCaps) == 34);
static_assert(offsetof(TplStaff, InternationalGoals) == 35);
static_assert(offsetof(TplStaff, Club) == 57);
static_assert(offsetof(TplStaff, Job) == 61);
static_assert(offsetof(TplStaff, PersonalAttributes) == 86);
static_assert(offsetof(TplStaff, Squad) == 94);
static_assert(offsetof(TplStaff, PlayerIdx) == 97);
static_assert(offsetof(TplStaff, PreferenceIdx) == 101);
static_assert(offsetof(TplStaff, NonPlayerIdx) == 105);
static_assert(sizeof(TplPlayer) == 70);
static_assert(offsetof(TplPlayer, CurrentAbility) == 5);
static_assert(offsetof(TplPlayer, PotentialAbility) == 7);
static_assert(offsetof(TplPlayer, HomeReputation) == 9);
static_assert(offsetof(TplPlayer, CurrentReputation) == 11);
static_assert(offsetof(TplPlayer, WorldReputation) == 13);
static_assert(offsetof(TplPlayer, Positions) == 15);
static_assert(sizeof(TplNonPlayer) == 68);
static_assert(offsetof(TplNonPlayer, CurrentAbility) == 4);
static_assert(offsetof(TplNonPlayer, PotentialAbility) == 6);
static_assert(offsetof(TplNonPlayer, HomeReputation) == 8);
static_assert(offsetof(TplNonPlayer, CurrentReputation) == 10);
static_assert(offsetof(TplNonPlayer, WorldReputation) == 12);
static_assert(offsetof(TplNonPlayer, Attributes) == 14);
static_assert(offsetof(TplNonPlayer, PreferredFormation) == 67);

#include <string>
#include <vector>

// The staff table with the player and non-player details it links to, and one display name
// per staff record.
class TplStaffs : public TplReadTable<TplStaff> {
public:
    std::vector<std::string> DisplayNames;
    TplReadTable<TplPlayer> Players{5104};
    TplReadTable<TplNonPlayer> NonPlayers{4836};

    TplStaffs() : TplReadTable(4300) {}

    // Reads the staff table, then Players, then NonPlayers.
    void Load();
    // Builds DisplayNames from the staff table and the name tables of plNames.
    void MakeDisplayNames();
    // Writes staff record Index, then its player, non-player and preference records where its
    // link is not -1. Every link is checked before the first write, so a refused write leaves
    // the file untouched.
    void WriteRecord(std::int32_t Index);
    // The same against the file size the caller took, for a caller that writes many records
    // while nothing changes the file's size.
    void WriteRecord(std::int32_t Index, std::int64_t fileSize);
};

// The display name built from the trimmed first, second and common names.
std::string MakeDisplayName(std::string_view first, std::string_view second,
                            std::string_view common);

extern TplStaffs* const plStaffs;
