/*
 * Provides the fixture for staff page tests: it collects records in one vector per table and then
 * writes them all as one savegame. SetUp supplies nations and clubs, and the Add methods append
 * people and their detail records, each returning the position of the new one. Detail records are
 * added first, because a person is given their positions as links. OpenPage comes last: it writes
 * the tables, loads the savegame, builds the page and fills its lookups.
 */
#pragma once
// A small world for the staff page: people with or without player, non-player and preference
// records, three nations and three clubs, loaded and filled as the load command does.
#include "editors/qnStaffFrame.h"
#include "tests/editors/EditorFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A record without an ID field, every byte carrying a pattern.
template <class R> R PatternedDetail(int seed) {
    // Left uninitialized because the loop below writes each byte, padding included. R must be a
    // plain record that may be filled this way.
    R r;
    auto* bytes = reinterpret_cast<unsigned char*>(&r);
    // The cast keeps the lowest eight bits: with seed 0 the bytes start 35, 66, 97, and with seed
    // 1 they start 42, 73, 104. Neighbouring records thus differ, and a byte changed by mistake
    // shows up.
    for (std::size_t i = 0; i < sizeof(R); ++i)
        bytes[i] = static_cast<unsigned char>(0x23 + i * 31 + static_cast<std::size_t>(seed) * 7);
    return r;
}

// Positions in the three detail tables, as the Add methods return them; -1 means the person has no
// such record.
struct PersonLinks {
    std::int32_t Player = -1;
    std::int32_t NonPlayer = -1;
    std::int32_t Preference = -1;
};

class StaffWorldTest : public EditorTest {
protected:
    // Starts with one empty name at position 0, which AddPerson gives to everybody as first name;
    // the second names work alike.
    std::vector<TplName> FirstNames{Named<TplName>("")};
    std::vector<TplName> SecondNames{Named<TplName>("")};
    std::vector<TplName> CommonNames;
    std::vector<TplNation> Nations;
    std::vector<TplClub> Clubs;
    std::vector<TplStaff> Staff;
    std::vector<TplPlayer> Players;
    std::vector<TplNonPlayer> NonPlayers;
    std::vector<TplPreference> Preferences;
    std::optional<TStaffFrame> Editor;

    // Hides the namespace function of the same name, which also takes an id. Everything but the
    // name is zero.
    template <class R> static R Named(const std::string& name) {
        R r{};
        SetText(r.Name, name);
        return r;
    }

    void SetUp() override {
        EditorTest::SetUp();
        for (std::int32_t i = 0; i < 3; ++i) {
            // Needs the full qualification, since the member Named would otherwise be found first
            // and takes no id.
            TplNation n = testing_support::Named<TplNation>(i, "Nation " + std::to_string(i));
            SetText(n.AltName, "Land " + std::to_string(i));
            n.Continent = -1;
            n.CapitalCity = -1;
            n.Stadium = -1;
            Nations.push_back(n);
            TplClub c = testing_support::Named<TplClub>(i, "Football Club " + std::to_string(i));
            SetText(c.ShortName, "Club " + std::to_string(i));
            // Club i belongs to nation i, so a mix-up between clubs shows in the nation as well.
            c.Nation = i;
            c.Division = c.LastDivision = c.ReserveDivision = -1;
            c.Stadium = -1;
            c.ProfStatus = 1;
            Clubs.push_back(c);
        }
    }

    // A person named `name` (as common name) with the given links and plain values
    // elsewhere; its ID is its position unless set afterwards. Returns its position.
    int AddPerson(const std::string& name, PersonLinks links = {}) {
        const auto id = static_cast<std::int32_t>(Staff.size());
        TplStaff s = Patterned<TplStaff>(id);
        s.FirstName = 0;
        s.SecondName = 0;
        // Counted apart from the staff id, so the link stays right even if a test has added common
        // names of its own.
        s.CommonName = static_cast<std::int32_t>(CommonNames.size());
        CommonNames.push_back(Named<TplName>(name));
        s.DateOfBirth = TGameDate{100, 1975, 0};
        s.Nation = 0;
        s.SecondNation = -1;
        s.InternationalCaps = 12;
        s.InternationalGoals = 3;
        s.Club = -1;
        s.Job = 2;
        s.Squad = 1;
        for (int i = 0; i < 8; ++i)
            s.PersonalAttributes[i] = static_cast<std::int8_t>(5 + i);
        s.PlayerIdx = links.Player;
        s.NonPlayerIdx = links.NonPlayer;
        s.PreferenceIdx = links.Preference;
        Staff.push_back(s);
        return id;
    }

    // A player record; returns its position.
    int AddPlayer(std::uint16_t ability, std::uint16_t potential, std::uint16_t reputation) {
        TplPlayer p = PatternedDetail<TplPlayer>(static_cast<int>(Players.size()));
        p.CurrentAbility = ability;
        p.PotentialAbility = potential;
        p.HomeReputation = 500;
        p.CurrentReputation = reputation;
        p.WorldReputation = 700;
        for (int i = 0; i < 12; ++i)
            p.Positions[i] = static_cast<std::int8_t>(1 + i);
        Players.push_back(p);
        return static_cast<int>(Players.size()) - 1;
    }

    int AddNonPlayer(std::uint8_t formation = 3) {
        TplNonPlayer n = PatternedDetail<TplNonPlayer>(100 + static_cast<int>(NonPlayers.size()));
        n.CurrentAbility = 80;
        n.PotentialAbility = 90;
        n.HomeReputation = 400;
        n.CurrentReputation = 450;
        n.WorldReputation = 300;
        // Counts down from 20 to 1 and starts again: element 19 is 1 and element 20, the last, is
        // 20.
        for (int i = 0; i < 21; ++i)
            n.Attributes[i] = static_cast<std::uint8_t>(20 - i % 20);
        n.PreferredFormation = formation;
        NonPlayers.push_back(n);
        return static_cast<int>(NonPlayers.size()) - 1;
    }

    // A preference record of twelve values in record order; returns its position.
    int AddPreference(const std::vector<std::int32_t>& values) {
        TplPreference f =
            PatternedDetail<TplPreference>(200 + static_cast<int>(Preferences.size()));
        for (int k = 0; k < 3; ++k) {
            f.FavoriteClubs[k] = values.at(static_cast<std::size_t>(k));
            f.DislikedClubs[k] = values.at(static_cast<std::size_t>(3 + k));
            f.FavoriteStaff[k] = values.at(static_cast<std::size_t>(6 + k));
            f.DislikedStaff[k] = values.at(static_cast<std::size_t>(9 + k));
        }
        Preferences.push_back(f);
        return static_cast<int>(Preferences.size()) - 1;
    }

    // Links are written as they stand, so a test can store positions past a table's end. Finish
    // changing the vectors before this call.
    void WriteWorld() {
        Game.Records(SlotFirstNames, FirstNames);
        Game.Records(SlotSecondNames, SecondNames);
        Game.Records(SlotCommonNames, CommonNames);
        Game.Records(SlotNations, Nations);
        Game.Records(SlotClubs, Clubs);
        Game.Records(SlotStaff, Staff);
        Game.Records(SlotPlayers, Players);
        Game.Records(SlotNonPlayers, NonPlayers);
        Game.Records(SlotPreferences, Preferences);
    }

    // Writes the savegame, loads it, and makes the page with its lookups filled.
    void OpenPage() {
        WriteWorld();
        Open();
        Editor.emplace();
        Editor->FillLookups();
    }

    std::size_t StaffPlace(int position) const {
        return RecordPlace(SlotStaff, sizeof(TplStaff), position);
    }
    std::size_t PlayerPlace(int position) const {
        return RecordPlace(SlotPlayers, sizeof(TplPlayer), position);
    }
    std::size_t NonPlayerPlace(int position) const {
        return RecordPlace(SlotNonPlayers, sizeof(TplNonPlayer), position);
    }
    std::size_t PreferencePlace(int position) const {
        return RecordPlace(SlotPreferences, sizeof(TplPreference), position);
    }
};

} // namespace testing_support
