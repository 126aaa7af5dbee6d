/*
 * Static traits bind the PageTest template to one editor at a time, without a common base class.
 * OpenWith turns names into records through the page's Make, and OpenWithStored writes them to a
 * savegame, loads it, and only then creates the editor's frame. AddTables, LineOf and the frame's
 * FillLookups are optional: requires expressions look for them at compile time, so a page that
 * lacks one still builds. The official and staff pages collect names in static lists while records
 * are made, and AddTables writes and empties those lists, so every Make has to come before
 * OpenWithStored.
 */
#pragma once
// What the shared page tests need to know of each editor: its table, how to make a record
// with a name, its no-hit message and one numeric field with cases outside its range.
#include "editors/qnCityFrame.h"
#include "editors/qnClubCompFrame.h"
#include "editors/qnClubFrame.h"
#include "editors/qnContinentFrame.h"
#include "editors/qnNationFrame.h"
#include "editors/qnOfficialFrame.h"
#include "editors/qnStadiumFrame.h"
#include "editors/qnStaffFrame.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "tests/editors/EditorFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A value stored in the record, the text the edit shows for it and the value Save writes.
struct ClampCase {
    // A double carries every field type used here without loss, from fractions to the largest
    // 32-bit integer; the page's Store converts it to the field's own type.
    double Stored;
    // Compared as text, so it includes the edit's formatting: separators, a fixed number of
    // decimals, or nothing at all where a zero is shown blank.
    const char* Shown;
    double Saved;
};

struct ContinentPage {
    using Frame = TContinentFrame;
    using Record = TplContinent;
    static constexpr int Slot = SlotContinents;
    static const Record& Held(int i) { return plContinents->Records[static_cast<std::size_t>(i)]; }
    // Patterned has to come first because it overwrites every byte but the ID; the fields set
    // after it replace the pattern where the editor needs a sensible value, and the remaining
    // bytes reveal a write that loses or shifts something.
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        SetText(r.Name, name);
        // Lies inside the range and has just two decimals, so showing and saving it changes
        // nothing.
        r.RegionalStrength = 0.75;
        return r;
    }
    static QString NoHit() { return QStringLiteral("None found."); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.edStrength; }
    static void Store(Record& r, double v) { r.RegionalStrength = v; }
    static double Stored(const Record& r) { return r.RegionalStrength; }
    static std::vector<ClampCase> Clamps() {
        // In turn: above the range and cut to 1, below it and raised to 0.5, inside it but rounded
        // to the two decimals shown, and unchanged. The third case expects the rounded 0.96 in the
        // record, not the stored 0.957.
        return {{1.2, "1.00", 1}, {0.3, "0.50", 0.5}, {0.957, "0.96", 0.96}, {0.75, "0.75", 0.75}};
    }
    // This is the lower bound itself, so the bound has to count as inside the range.
    static constexpr const char* TypedInside = "0.5";
    static constexpr double TypedInsideValue = 0.5;
    static constexpr const char* TypedOutside = "1.5";
    static constexpr const char* RangeMessage = "Value must be between 0.50 and 1.00.";
};

struct CityPage {
    using Frame = TCityFrame;
    using Record = TplCity;
    static constexpr int Slot = SlotCities;
    static const Record& Held(int i) { return plCities->Records[static_cast<std::size_t>(i)]; }
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        SetText(r.Name, name);
        r.Nation = 0;
        r.Latitude = 1.5;
        r.Longitude = -2.25;
        r.Attraction = 5;
        return r;
    }
    static QString NoHit() { return QStringLiteral("None found."); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.edAttraction; }
    // The cast is defined only for values that fit the byte, so a case for this field must stay
    // within 0 to 255.
    static void Store(Record& r, double v) { r.Attraction = static_cast<std::uint8_t>(v); }
    static double Stored(const Record& r) { return r.Attraction; }
    static std::vector<ClampCase> Clamps() {
        // 255 is the largest value the byte can hold. A stored 0 lies below this range and becomes
        // 1, unlike on the pages whose range includes 0, where it is shown blank.
        return {{0, "1", 1}, {25, "20", 20}, {255, "20", 20}, {7, "7", 7}};
    }
    static constexpr const char* TypedInside = "17";
    static constexpr double TypedInsideValue = 17;
    static constexpr const char* TypedOutside = "25";
    static constexpr const char* RangeMessage = "Value must be between 1 and 20.";
};

// Has no TypedOutside or RangeMessage, so a test that uses them has to leave this page out or ask
// for them with a requires expression first.
struct StadiumPage {
    using Frame = TStadiumFrame;
    using Record = TplStadium;
    static constexpr int Slot = SlotStadiums;
    static const Record& Held(int i) { return plStadiums->Records[static_cast<std::size_t>(i)]; }
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        SetText(r.Name, name);
        r.City = 0;
        r.Capacity = 30000;
        r.SeatingCapacity = 25000;
        r.ExpansionCapacity = 5000;
        // Left to the pattern, the link would hold an arbitrary number; -1 is no position in a
        // table.
        r.NearbyStadium = -1;
        // Stored as the game writes them, so that a Save without change keeps them.
        r.Covered = 0;
        r.UnderSoilHeating = 255;
        return r;
    }
    static QString NoHit() { return QStringLiteral("Not found"); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.edSeatCap; }
    static void Store(Record& r, double v) { r.SeatingCapacity = static_cast<std::int32_t>(v); }
    static double Stored(const Record& r) { return r.SeatingCapacity; }
    static std::vector<ClampCase> Clamps() {
        // Only the lower side is cut, -5 to 0. The top case is the largest value a 32-bit signed
        // field holds, so no stored value can exceed it. Zero is shown as "0" here, not blank.
        return {{-5, "0", 0},
                {0, "0", 0},
                {1234567, "1,234,567", 1234567},
                {2147483647, "2,147,483,647", 2147483647}};
    }
    static constexpr const char* TypedInside = "123456789";
    static constexpr double TypedInsideValue = 123456789;
};

struct ClubCompPage {
    using Frame = TClubCompFrame;
    using Record = TplClubComp;
    static constexpr int Slot = SlotClubComps;
    static const Record& Held(int i) { return plClubComps->Records[static_cast<std::size_t>(i)]; }
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        SetText(r.Name, name);
        // Both links are set to -1, which names no record, so the savegame needs no nation or
        // continent for these records.
        r.Nation = -1;
        r.Continent = -1;
        r.Reputation = 10;
        return r;
    }
    static QString NoHit() { return QStringLiteral("None found."); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.edReputation; }
    static void Store(Record& r, double v) { r.Reputation = static_cast<std::uint16_t>(v); }
    static double Stored(const Record& r) { return r.Reputation; }
    static std::vector<ClampCase> Clamps() {
        // The range starts at 0, so a stored 0 is valid: the edit shows it as empty text and a
        // save writes 0 again. 65535 is the top of the 16-bit field.
        return {{35, "20", 20}, {65535, "20", 20}, {0, "", 0}, {7, "7", 7}};
    }
    static constexpr const char* TypedInside = "3";
    static constexpr double TypedInsideValue = 3;
    static constexpr const char* TypedOutside = "25";
    static constexpr const char* RangeMessage = "Value must be between 0 and 20.";
};

struct ClubPage {
    using Frame = TClubFrame;
    using Record = TplClub;
    static constexpr int Slot = SlotClubs;
    static const Record& Held(int i) { return plClubs->Records[static_cast<std::size_t>(i)]; }
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        SetText(r.Name, name);
        // Found by its short name too: one that no search text of the shared tests holds.
        SetText(r.ShortName, "Z");
        // The five links from here to Stadium are -1, so a club can be loaded without records for
        // them to point at.
        r.Nation = -1;
        r.Division = -1;
        r.LastDivision = -1;
        r.ReserveDivision = -1;
        r.Stadium = -1;
        r.ProfStatus = 2;
        r.HomeMatchDay = 3;
        r.AvgAttendance = 12000;
        r.MinAttendance = 8000;
        r.MaxAttendance = 20000;
        r.Training = 9;
        r.Reputation = 4500;
        return r;
    }
    static QString NoHit() { return QStringLiteral("Not found"); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.edRep; }
    static void Store(Record& r, double v) { r.Reputation = static_cast<std::uint16_t>(v); }
    static double Stored(const Record& r) { return r.Reputation; }
    static std::vector<ClampCase> Clamps() {
        // Zero is outside this range and is raised to 1. The shown texts carry thousands
        // separators, while the saved values are plain numbers.
        return {
            {20000, "10,000", 10000}, {0, "1", 1}, {65535, "10,000", 10000}, {1234, "1,234", 1234}};
    }
    static constexpr const char* TypedInside = "2500";
    static constexpr double TypedInsideValue = 2500;
    // One past the upper bound, so an off-by-one in the range check would show.
    static constexpr const char* TypedOutside = "10001";
    // The message writes its bound without the thousands separator that the edit uses for the same
    // number.
    static constexpr const char* RangeMessage = "Value must be between 1 and 10000.";
};

struct OfficialPage {
    using Frame = TOfficialFrame;
    using Record = TplOfficial;
    static constexpr int Slot = SlotOfficials;
    static const Record& Held(int i) { return plOfficials->Records[static_cast<std::size_t>(i)]; }
    // An official's list text is his two names: the name goes into the first-name table and
    // every second name is the empty one, so that the text is the name and a blank.
    static std::vector<std::string>& FirstNames() {
        // Lives as long as the test process and is shared by all tests in it, so names stay here
        // until AddTables takes them.
        static std::vector<std::string> names;
        return names;
    }
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        // The size before the push is the position the name is about to get: the first record made
        // points at 0, the next at 1. The link follows the order of the calls and not the id.
        r.FirstName = static_cast<std::int32_t>(FirstNames().size());
        FirstNames().push_back(name);
        // Position 0 is the single empty name that AddTables writes as the second-name table.
        r.SecondName = 0;
        // The day counts from 0, so 100 is the 101st day, 11 April in 1970, which is not a leap
        // year.
        r.DateOfBirth = {.DayOfYear = 100, .Year = 1970, .LeapYear = 0};
        r.Nation = 0;
        r.City = -1;
        r.CurrentAbility = 100;
        r.PotentialAbility = 150;
        r.Reputation = 50;
        // Gives the attributes the values 3, 4, 5 and so on, so that two swapped ones show. The
        // bound is a size in bytes, which equals the number of elements only while each is one
        // byte.
        for (std::size_t k = 0; k < sizeof r.Attributes; ++k)
            r.Attributes[k] = static_cast<std::uint8_t>(3 + k);
        return r;
    }
    static void AddTables(SaveGameBuilder& game) {
        std::vector<TplName> first;
        for (const std::string& name : FirstNames()) {
            first.push_back(TplName{});
            SetText(first.back().Name, name);
        }
        // The names are written in the order they were pushed, which keeps the FirstName positions
        // handed out by Make valid.
        game.Records(SlotFirstNames, first);
        game.Records(SlotSecondNames, std::vector<TplName>{TplName{}});
        // Without this the next savegame would also carry these names, and its records would start
        // at a later position.
        FirstNames().clear();
    }
    static QString LineOf(const QString& name) { return name + QLatin1Char(' '); }
    static QString NoHit() { return QStringLiteral("None found."); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.edG0; }
    static void Store(Record& r, double v) { r.CurrentAbility = static_cast<std::int16_t>(v); }
    static double Stored(const Record& r) { return r.CurrentAbility; }
    static std::vector<ClampCase> Clamps() {
        // The range runs to both sides of zero, so a negative value is cut at -200 as a positive
        // one is at 200. Zero lies inside it yet is shown blank.
        return {{250, "200", 200}, {-300, "-200", -200}, {0, "", 0}, {-45, "-45", -45}};
    }
    // A negative value, so typing it also needs the edit to accept the minus sign.
    static constexpr const char* TypedInside = "-150";
    static constexpr double TypedInsideValue = -150;
    static constexpr const char* TypedOutside = "250";
    static constexpr const char* RangeMessage = "Value must be between -200 and 200.";
};

struct NationPage {
    using Frame = TNationFrame;
    using Record = TplNation;
    static constexpr int Slot = SlotNations;
    static const Record& Held(int i) { return plNations->Records[static_cast<std::size_t>(i)]; }
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        SetText(r.Name, name);
        // The links to a continent, a capital city and a stadium are -1, so no such records need
        // to be in the savegame.
        r.Continent = -1;
        r.Region = 0;
        r.Region2 = 0;
        r.Language1 = 8;
        r.Language2 = 0;
        r.Language3 = 0;
        r.CapitalCity = -1;
        r.Stadium = -1;
        // Stored as the editor writes them, so that a Save without change keeps them.
        r.DevelopmentState = 2;
        r.EccMember = 1;
        r.LeagueStandard = 10;
        r.Reputation = 20;
        r.Selection = 0;
        return r;
    }
    static QString NoHit() { return QStringLiteral("None found."); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.edReputation; }
    static void Store(Record& r, double v) { r.Reputation = static_cast<std::uint16_t>(v); }
    static double Stored(const Record& r) { return r.Reputation; }
    static std::vector<ClampCase> Clamps() {
        // 12000 and 65535 are both cut to 10000. Zero belongs to the range here, so it is shown
        // blank and saved as 0, where the club page raises it to 1.
        return {
            {12000, "10,000", 10000}, {65535, "10,000", 10000}, {0, "", 0}, {1234, "1,234", 1234}};
    }
    static constexpr const char* TypedInside = "5000";
    static constexpr double TypedInsideValue = 5000;
    static constexpr const char* TypedOutside = "12000";
    static constexpr const char* RangeMessage = "Value must be between 0 and 10000.";
};

struct StaffPage {
    using Frame = TStaffFrame;
    using Record = TplStaff;
    static constexpr int Slot = SlotStaff;
    static const Record& Held(int i) { return plStaffs->Records[static_cast<std::size_t>(i)]; }
    // A person's list text is its display name, made from the name tables: each record made
    // here takes its name as its common name, which AddTables writes into the savegame.
    static inline std::vector<std::string> Names;
    static Record Make(std::int32_t id, const std::string& name) {
        Record r = Patterned<Record>(id);
        // Names is indexed by id, so records may be made in any order: making id 2 first grows the
        // list to three, with empty names at 0 and 1. Making an id again replaces its name. The id
        // must not be negative, as the cast would turn it into a huge size.
        if (Names.size() <= static_cast<std::size_t>(id))
            Names.resize(static_cast<std::size_t>(id) + 1);
        Names[static_cast<std::size_t>(id)] = name;
        // First and second name both point at the one empty entry AddTables writes, which leaves
        // the common name as the only text.
        r.FirstName = 0;
        r.SecondName = 0;
        r.CommonName = id;
        r.DateOfBirth = TGameDate{100, 1975, 0};
        r.Nation = 0;
        r.SecondNation = -1;
        r.Club = -1;
        // The values 10 to 17 are distinct and lie within the range of 1 to 20, so a save has
        // nothing to correct and a swapped pair shows.
        for (int i = 0; i < 8; ++i)
            r.PersonalAttributes[i] = static_cast<std::int8_t>(10 + i);
        // With these three links at -1, writing the person touches the staff record alone, and the
        // savegame needs no player, non-player or preference records.
        r.PlayerIdx = -1;
        r.NonPlayerIdx = -1;
        r.PreferenceIdx = -1;
        return r;
    }
    static void AddTables(SaveGameBuilder& game) {
        // Entry n of this table is the name of id n, which is what the CommonName link set by Make
        // relies on.
        std::vector<TplName> common;
        for (const std::string& name : Names) {
            common.push_back(TplName{});
            SetText(common.back().Name, name);
        }
        Names.clear();
        game.Records(SlotFirstNames, std::vector<TplName>(1, TplName{}));
        game.Records(SlotSecondNames, std::vector<TplName>(1, TplName{}));
        game.Records(SlotCommonNames, common);
        // Gives the Nation link of 0 a record to point at.
        game.Records(SlotNations, std::vector<TplNation>{Named<TplNation>(0, "Nation")});
    }
    static QString NoHit() { return QStringLiteral("None found."); }
    static qw::TRxCalcEdit* Number(Frame& f) { return f.PersonalEdits.at(0); }
    static void Store(Record& r, double v) {
        r.PersonalAttributes[0] = static_cast<std::int8_t>(v);
    }
    static double Stored(const Record& r) { return r.PersonalAttributes[0]; }
    static std::vector<ClampCase> Clamps() {
        // The field is signed, so a stored -3 is read as negative and raised to 1; read as
        // unsigned it would be 253 and be cut to 20 instead.
        return {{0, "1", 1}, {25, "20", 20}, {-3, "1", 1}, {7, "7", 7}};
    }
    static constexpr const char* TypedInside = "17";
    static constexpr double TypedInsideValue = 17;
    static constexpr const char* TypedOutside = "25";
    static constexpr const char* RangeMessage = "Value must be between 1 and 20.";
};

// The list line of a record made with this name (shown text).
template <class Page> QString ListLine(const QString& name) {
    // The branch not taken is discarded when the template is instantiated, so a page without
    // LineOf compiles and its line is the bare name.
    if constexpr (requires { Page::LineOf(name); })
        return Page::LineOf(name);
    else
        return name;
}

// A page of one editor on a savegame holding the records it was given.
template <class Page> class PageTest : public EditorTest {
protected:
    using Frame = typename Page::Frame;
    using Record = typename Page::Record;

    // The records as handed to the savegame builder. Tests may fill this themselves and call
    // OpenWithStored; changing it after that does not alter the file.
    std::vector<Record> Stored;
    // Empty until the savegame is loaded, since the fixture is constructed before there are any
    // lists for a frame to work on. It is destroyed with the fixture, after TearDown has run.
    std::optional<Frame> Editor;

    void OpenWith(const std::vector<std::string>& names) {
        // The id equals the index in names, and so also the position in the table as long as
        // Stored was empty before.
        for (std::size_t i = 0; i < names.size(); ++i)
            Stored.push_back(Page::Make(static_cast<std::int32_t>(i), names[i]));
        OpenWithStored();
    }
    void OpenWithStored() {
        Game.Records(Page::Slot, Stored);
        // The tables a page reads besides its own, and its one-time fill after the load.
        if constexpr (requires { Page::AddTables(Game); })
            Page::AddTables(Game);
        // Writes the file and loads the lists, so everything the savegame is to contain must have
        // been given to Game by now.
        Open();
        Editor.emplace();
        // As the load command does for the pages with pickers.
        if constexpr (requires(Frame & f) { f.FillLookups(); })
            Editor->FillLookups();
    }
    // Place in the file in bytes: for staff, with records of 110 bytes, position 2 starts 220
    // bytes after the start of the table.
    std::size_t Place(int position) const {
        return RecordPlace(Page::Slot, sizeof(Record), position);
    }
    // The bytes the record had before any edit, to be compared with what the file holds at Place.
    Bytes StoredBytes(int position) const {
        return BytesOf(Stored[static_cast<std::size_t>(position)]);
    }
};

// The edit takes `length` characters as typed, its own thousands separators not counted: a
// digit typed past them is refused. The edit keeps the focus with those digits, so the caller
// types a value of its range into it next.
inline void ExpectTypingLimit(qw::TRxCalcEdit* edit, int length) {
    // The check runs for many edits, so a failure report has to name the one concerned.
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_EQ(edit->maxLength(), length);
    // One digit more than fits: with a length of 4, five ones are typed and 1111 must remain,
    // whether shown as "1111" or "1,111".
    TypeInto(edit, QString(length + 1, QLatin1Char('1')));
    QString digits = edit->text();
    digits.remove(QLatin1Char(','));
    EXPECT_EQ(digits, QString(length, QLatin1Char('1')));
}

} // namespace testing_support
