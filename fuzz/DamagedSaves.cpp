/*
 * Builds one small, well-formed savegame image in memory and derives a named list of damaged
 * copies from it for fuzzing a reader. The records start as random bytes, and references, codes
 * and dates are then overwritten so that they point at each other consistently. Two tables of
 * constants, one of slots with record sizes and one of field positions, tell the generator where
 * to cut, redirect or overwrite. Every damaged image starts from a fresh copy of the sound one, so
 * damage doesn't add up between cases. The generators have fixed seeds, so a given build makes the
 * same list on each run.
 */
#include "fuzz/DamagedSaves.h"

#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"
#include "tests/support/SaveGameBuilder.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <random>

namespace qn_fuzz {
namespace {

using namespace testing_support;

// Records with every byte from the generator, then the fields that make a sound world.
template <class R> std::vector<R> Noise(std::mt19937& random, int count) {
    // R must be a plain record without pointers or owning members, because its bytes are
    // overwritten directly. Each byte takes the low eight bits of one generator call, so a table
    // uses up count * sizeof(R) calls.
    std::vector<R> records(static_cast<std::size_t>(count));
    for (R& r : records) {
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (std::size_t i = 0; i < sizeof(R); ++i)
            bytes[i] = static_cast<unsigned char>(random());
    }
    return records;
}

// Makes each ID equal to the record's position, so a reference by position and one by ID name the
// same record.
template <class R> void Ids(std::vector<R>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].ID = static_cast<std::int32_t>(i);
}

// The day is derived from the year to stay within 0 to 364: 1950 gives day 125, 1970 gives day
// 145.
void Date(TGameDate& d, std::uint16_t year) {
    d = TGameDate{static_cast<std::uint16_t>(year % 365), year, 0};
}

// Also the edge of every reference field in Fields, so all tables must hold exactly this many
// records. The loop index is stored directly in coded fields too; the tightest of these is
// Selection with an edge of 7, so a Count above 7 would push the sound save past a label table.
constexpr int Count = 4; // records in each table

SaveGameBuilder SoundSave() {
    std::mt19937 random(20000);
    // All tables draw from the same generator in turn. Adding, removing or reordering a line here
    // changes the noise in every table after it.
    auto continents = Noise<TplContinent>(random, Count);
    auto officials = Noise<TplOfficial>(random, Count);
    auto names = Noise<TplName>(random, Count);
    auto cities = Noise<TplCity>(random, Count);
    auto nations = Noise<TplNation>(random, Count);
    auto clubs = Noise<TplClub>(random, Count);
    auto comps = Noise<TplClubComp>(random, Count);
    auto staff = Noise<TplStaff>(random, Count);
    auto prefs = Noise<TplPreference>(random, Count);
    auto players = Noise<TplPlayer>(random, Count);
    auto nonPlayers = Noise<TplNonPlayer>(random, Count);
    auto stadiums = Noise<TplStadium>(random, Count);
    Ids(continents), Ids(officials), Ids(cities), Ids(nations), Ids(clubs), Ids(comps);
    Ids(staff), Ids(stadiums);
    for (int i = 0; i < Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The next record, wrapping at the end: 0, 1, 2, 3 refer to 1, 2, 3, 0. It is always a
        // held record and never the record itself.
        const std::int32_t other = (i + 1) % Count;
        // Random bytes could form a NaN or a huge number here; the records get 0.5, 0.6, 0.7 and
        // 0.8.
        continents[k].RegionalStrength = 0.5 + 0.1 * i;
        TplOfficial& o = officials[k];
        o.FirstName = o.SecondName = other;
        Date(o.DateOfBirth, static_cast<std::uint16_t>(1950 + i));
        o.Nation = o.City = other;
        cities[k].Nation = other;
        cities[k].Latitude = cities[k].Longitude = i;
        TplNation& n = nations[k];
        n.Continent = other;
        n.Region = static_cast<std::int8_t>(i);
        n.Region2 = static_cast<std::int8_t>(i);
        n.Language1 = n.Language2 = n.Language3 = static_cast<std::int8_t>(i);
        n.CapitalCity = n.Stadium = other;
        n.LinkedNations[0] = other;
        // -1 is no record position, so each nation has one real link and two empty ones.
        n.LinkedNations[1] = n.LinkedNations[2] = -1;
        n.Selection = static_cast<std::uint8_t>(i);
        // This label table has three entries, so the index wraps and record 3 takes code 0 again.
        n.DevelopmentState = static_cast<std::uint8_t>(i % 3);
        TplClub& c = clubs[k];
        c.Nation = c.Division = c.LastDivision = c.ReserveDivision = c.Stadium = other;
        c.ProfStatus = static_cast<std::uint8_t>(i % 3);
        c.HomeMatchDay = static_cast<std::int8_t>(i);
        // Each club lists staff 0 to 3 in its first four slots and -1 in the other 67, whatever
        // club those staff records name themselves.
        for (int s = 0; s < 71; ++s)
            c.StaffSlots[s] = s < Count ? s : -1;
        comps[k].Nation = comps[k].Continent = other;
        TplStaff& p = staff[k];
        p.FirstName = p.SecondName = p.CommonName = other;
        Date(p.DateOfBirth, static_cast<std::uint16_t>(1970 + i));
        p.Nation = p.SecondNation = other;
        // Staff record 0 has no club, and below no player, non-player or preference record either,
        // so the sound save holds both empty and filled references.
        p.Club = i == 0 ? -1 : other;
        p.Job = static_cast<std::uint8_t>(i);
        p.Squad = static_cast<std::uint8_t>(i);
        p.PlayerIdx = p.NonPlayerIdx = p.PreferenceIdx = i == 0 ? -1 : other;
        nonPlayers[k].PreferredFormation = static_cast<std::uint8_t>(i);
        TplPreference& f = prefs[k];
        for (int j = 0; j < 3; ++j) {
            f.FavoriteClubs[j] = f.DislikedClubs[j] = other;
            // The third staff entry stays empty while all three club entries are filled.
            f.FavoriteStaff[j] = f.DislikedStaff[j] = j == 2 ? -1 : other;
        }
        stadiums[k].City = stadiums[k].NearbyStadium = other;
    }
    SaveGameBuilder b = EmptySaveGame();
    b.Records(SlotContinents, continents)
        .Records(SlotOfficials, officials)
        .Records(SlotFirstNames, names)
        .Records(SlotSecondNames, names)
        .Records(SlotCommonNames, names)
        .Records(SlotCities, cities)
        .Records(SlotNations, nations)
        .Records(SlotClubs, clubs)
        .Records(SlotClubComps, comps)
        .Records(SlotStaff, staff)
        .Records(SlotPreferences, prefs)
        .Records(SlotPlayers, players)
        .Records(SlotNonPlayers, nonPlayers)
        .Records(SlotStadiums, stadiums)
        .FillUnread(0x5A);
    return b;
}

// RecSize must be the size of the record type that SoundSave stores in Slot, as cuts and
// descriptor sizes are computed from it.
struct TTableOf {
    int Slot;
    std::size_t RecSize;
};

// Each entry yields three cut images and twelve descriptor images. A table added to SoundSave gets
// neither until it is listed here.
const TTableOf Tables[] = {
    {SlotContinents, sizeof(TplContinent)},   {SlotOfficials, sizeof(TplOfficial)},
    {SlotFirstNames, sizeof(TplName)},        {SlotSecondNames, sizeof(TplName)},
    {SlotCommonNames, sizeof(TplName)},       {SlotCities, sizeof(TplCity)},
    {SlotNations, sizeof(TplNation)},         {SlotClubs, sizeof(TplClub)},
    {SlotClubComps, sizeof(TplClubComp)},     {SlotStaff, sizeof(TplStaff)},
    {SlotPreferences, sizeof(TplPreference)}, {SlotPlayers, sizeof(TplPlayer)},
    {SlotNonPlayers, sizeof(TplNonPlayer)},   {SlotStadiums, sizeof(TplStadium)},
};

// A reference or coded field: where it lies in its record, its width, and the first value
// past its target (the target table's count, or the label table's size).
struct TField {
    const char* Name;
    int Slot;
    std::size_t RecSize;
    std::size_t Offset;
    std::size_t Width;
    std::int64_t Edge;
};

// Builds the name from the type and field, such as "TplCity.Nation", and takes offset and width
// from the compiler, so they follow a change of the record. For an array, sizeof would give the
// whole array; single elements are therefore written out by hand, as with StaffSlots[70] at 70 * 4
// = 280 bytes.
#define QN_FIELD(slot, R, field, edge)                                                             \
    TField {                                                                                       \
#R "." #field, slot, sizeof(R), offsetof(R, field), sizeof(R::field), edge                 \
    }

const TField Fields[] = {
    QN_FIELD(SlotOfficials, TplOfficial, FirstName, Count),
    QN_FIELD(SlotOfficials, TplOfficial, SecondName, Count),
    QN_FIELD(SlotOfficials, TplOfficial, Nation, Count),
    QN_FIELD(SlotOfficials, TplOfficial, City, Count),
    QN_FIELD(SlotCities, TplCity, Nation, Count),
    QN_FIELD(SlotNations, TplNation, Continent, Count),
    QN_FIELD(SlotNations, TplNation, Region, 25),
    QN_FIELD(SlotNations, TplNation, Region2, 15),
    QN_FIELD(SlotNations, TplNation, Language1, 61),
    QN_FIELD(SlotNations, TplNation, Language2, 61),
    QN_FIELD(SlotNations, TplNation, Language3, 61),
    QN_FIELD(SlotNations, TplNation, CapitalCity, Count),
    QN_FIELD(SlotNations, TplNation, DevelopmentState, 3),
    QN_FIELD(SlotNations, TplNation, Stadium, Count),
    QN_FIELD(SlotNations, TplNation, Selection, 7),
    TField{"TplNation.LinkedNations[2]", SlotNations, sizeof(TplNation),
           offsetof(TplNation, LinkedNations) + 8, 4, Count},
    QN_FIELD(SlotClubs, TplClub, Nation, Count),
    QN_FIELD(SlotClubs, TplClub, Division, Count),
    QN_FIELD(SlotClubs, TplClub, LastDivision, Count),
    QN_FIELD(SlotClubs, TplClub, ReserveDivision, Count),
    QN_FIELD(SlotClubs, TplClub, ProfStatus, 3),
    QN_FIELD(SlotClubs, TplClub, Stadium, Count),
    QN_FIELD(SlotClubs, TplClub, HomeMatchDay, 8),
    TField{"TplClub.StaffSlots[0]", SlotClubs, sizeof(TplClub), offsetof(TplClub, StaffSlots), 4,
           Count},
    TField{"TplClub.StaffSlots[70]", SlotClubs, sizeof(TplClub),
           offsetof(TplClub, StaffSlots) + 280, 4, Count},
    QN_FIELD(SlotClubComps, TplClubComp, Continent, Count),
    QN_FIELD(SlotClubComps, TplClubComp, Nation, Count),
    QN_FIELD(SlotStaff, TplStaff, FirstName, Count),
    QN_FIELD(SlotStaff, TplStaff, SecondName, Count),
    QN_FIELD(SlotStaff, TplStaff, CommonName, Count),
    QN_FIELD(SlotStaff, TplStaff, Nation, Count),
    QN_FIELD(SlotStaff, TplStaff, SecondNation, Count),
    QN_FIELD(SlotStaff, TplStaff, Club, Count),
    QN_FIELD(SlotStaff, TplStaff, Job, 17),
    QN_FIELD(SlotStaff, TplStaff, Squad, 11),
    QN_FIELD(SlotStaff, TplStaff, PlayerIdx, Count),
    QN_FIELD(SlotStaff, TplStaff, PreferenceIdx, Count),
    QN_FIELD(SlotStaff, TplStaff, NonPlayerIdx, Count),
    QN_FIELD(SlotNonPlayers, TplNonPlayer, PreferredFormation, 10),
    TField{"TplPreference.FavoriteClubs[0]", SlotPreferences, sizeof(TplPreference),
           offsetof(TplPreference, FavoriteClubs), 4, Count},
    TField{"TplPreference.DislikedStaff[2]", SlotPreferences, sizeof(TplPreference),
           offsetof(TplPreference, DislikedStaff) + 8, 4, Count},
    QN_FIELD(SlotStadiums, TplStadium, City, Count),
    QN_FIELD(SlotStadiums, TplStadium, NearbyStadium, Count),
};
#undef QN_FIELD

// Nothing checks the bounds: at + width must lie within the image, and width may be at most 8.
// Higher bytes are dropped, so -1 in one byte becomes FF and 400 in two bytes becomes 90 01.
void Put(Bytes& image, std::size_t at, std::int64_t value, std::size_t width) {
    std::memcpy(image.data() + at, &value, width); // the low bytes: the host is little-endian
}

} // namespace

// The first entry is the undamaged image, and the rest follow in a fixed order. Each entry owns a
// full copy of its bytes, so memory use grows with the image size times the number of cases. Names
// end in a running number in several groups; a value inserted in the middle of such a list renames
// the cases after it.
std::vector<TDamagedSave> DamagedSaves() {
    const SaveGameBuilder sound = SoundSave();
    const Bytes& base = sound.Data();
    std::vector<TDamagedSave> saves{{"sound", base}};
    auto add = [&](std::string name, Bytes bytes) {
        saves.push_back({std::move(name), std::move(bytes)});
    };

    // Byte flips: each byte turned into another with the given chance.
    std::mt19937 random(99);
    // The chance is in thousandths and the label gives it in percent: 10 of 1000 is "1". One
    // generator runs through all 150 images, so the seed number only counts them; a single image
    // can't be made again without generating those before it.
    for (auto [perMille, label] : {std::pair{1, "0.1"}, {10, "1"}, {50, "5"}}) {
        for (int seed = 0; seed < 50; ++seed) {
            Bytes bytes = base;
            std::uniform_int_distribution<int> chance(0, 999);
            for (std::uint8_t& b : bytes)
                if (chance(random) < perMille)
                    b = static_cast<std::uint8_t>(b ^ (1 + random() % 255));
            add(std::string("flips-") + label + "pc-" + std::to_string(seed), std::move(bytes));
        }
    }
    // Cut files: inside the header and the directory, and across the tables.
    for (std::size_t cut : {std::size_t{0}, std::size_t{2}, std::size_t{4}, std::size_t{15},
                            std::size_t{12 + 268 * 9}, std::size_t{12 + 268 * 19 + 4}})
        add("cut-" + std::to_string(cut),
            Bytes(base.begin(),
                  base.begin() + static_cast<std::ptrdiff_t>(std::min(cut, base.size()))));
    for (const TTableOf& t : Tables) {
        const auto offset = static_cast<std::size_t>(sound.OffsetOf(t.Slot));
        // Cuts at the table's start, in the middle of its first record, and one byte into its
        // second. With four records per table, all three points lie within the image, so no
        // clamping is needed.
        for (std::size_t into : {std::size_t{0}, t.RecSize / 2, t.RecSize + 1})
            add("cut-slot" + std::to_string(t.Slot) + "-at" + std::to_string(into),
                Bytes(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(offset + into)));
    }
    // Descriptors at -1, 0 and past the end, with sizes to match; tables over one another.
    const auto fileSize = static_cast<std::int32_t>(base.size());
    for (const TTableOf& t : Tables) {
        const std::int32_t size = Count * static_cast<std::int32_t>(t.RecSize);
        const std::int32_t offset = sound.OffsetOf(t.Slot);
        // Pairs of offset and size. They cover starts before, at and one byte before the end of
        // the file, a size one byte over whole records, and sums that overflow 32 bits. The last
        // pair starts three bytes into another table, off its record boundary; the staff table
        // uses the continents for this, as it would otherwise overlap itself.
        const std::pair<std::int32_t, std::int32_t> descriptors[] = {
            {-1, size},
            {0, size},
            {fileSize, size},
            {fileSize - 1, size},
            {offset, -1},
            {offset, 0},
            {offset, size + 1},
            {offset, INT_MAX},
            {INT_MIN, INT_MIN},
            {offset, fileSize},
            {sound.OffsetOf(SlotClubs), size},
            {sound.OffsetOf(t.Slot == SlotStaff ? SlotContinents : SlotStaff) + 3, size},
        };
        int k = 0;
        for (auto [o, s] : descriptors) {
            // A copy of the builder, so the altered descriptor doesn't carry over into the next
            // case.
            SaveGameBuilder b = sound;
            b.Descriptor(t.Slot, o, s);
            add("descriptor-slot" + std::to_string(t.Slot) + "-" + std::to_string(k++), b.Data());
        }
    }
    // Every reference and coded field at and past its edge, in the first and the last record.
    for (const TField& f : Fields) {
        // The largest value for the field's width. In a one-byte field 255 has the same bits as
        // -1, and INT_MIN leaves just its low byte, 0.
        const std::int64_t wide = f.Width == 1 ? 255 : f.Width == 2 ? 65535 : INT_MAX;
        for (int record : {0, Count - 1}) {
            // Table start, plus whole records, plus the field's place in the record.
            const std::size_t at = static_cast<std::size_t>(sound.OffsetOf(f.Slot)) +
                                   f.RecSize * static_cast<std::size_t>(record) + f.Offset;
            int k = 0;
            // With an edge of 4 the first three values are 3, the last valid position, then 4 and
            // 5.
            for (std::int64_t v : {f.Edge - 1, f.Edge, f.Edge + 1, std::int64_t{-1},
                                   std::int64_t{-2}, wide, std::int64_t{INT_MIN}}) {
                Bytes bytes = base;
                Put(bytes, at, v, f.Width);
                add(std::string("field-") + f.Name + "-rec" + std::to_string(record) + "-" +
                        std::to_string(k++),
                    std::move(bytes));
            }
        }
    }
    // Dates whose year no calendar holds.
    for (auto [slot, size, offset] :
         {std::tuple{SlotOfficials, sizeof(TplOfficial), offsetof(TplOfficial, DateOfBirth)},
          {SlotStaff, sizeof(TplStaff), offsetof(TplStaff, DateOfBirth)}}) {
        int k = 0;
        for (std::int64_t year : {0, 1, 9999, 10000, 65535}) {
            Bytes bytes = base;
            // Adding one record size picks record 1 of the table.
            const std::size_t at = static_cast<std::size_t>(sound.OffsetOf(slot)) + size + offset;
            // Relies on the date holding its day in the first two bytes and its year in the next
            // two. No year has a day 400, so the date is out of range even where the year is
            // acceptable.
            Put(bytes, at, 400, 2); // day 400 of the year
            Put(bytes, at + 2, year, 2);
            add("date-slot" + std::to_string(slot) + "-" + std::to_string(k++), std::move(bytes));
        }
    }
    return saves;
}

} // namespace qn_fuzz
