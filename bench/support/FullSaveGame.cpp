/*
 * Builds a savegame of any chosen size from pseudo-random names and computed links between
 * records, and empties the store's loaded lists so that a load can be repeated from nothing.
 * FullSaveGame fills one table after another through Make, and the caller writes the returned
 * builder to a file. All random draws come from one shared generator, so the order of the tables
 * decides their contents.
 */
#include "bench/support/FullSaveGame.h"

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

#include <random>
#include <string>
#include <vector>

namespace bench_support {

using namespace testing_support;

namespace {

// The fixed seed gives the same data in each run of a benchmark. The stream runs on between calls,
// so a second savegame built in one process gets different names.
std::mt19937 Random(12345);

// Whole syllables are added until the drawn length is reached, so a word can pass maxLength by up
// to two letters: 9 letters of a wanted 10 plus "sto" make 12. minLength must be at least 1, since
// the first letter is made a capital.
std::string Word(int minLength, int maxLength) {
    static const char* syllables[] = {"ka", "ro",  "mi", "ne", "sto", "vi", "lan", "de",
                                      "ga", "bri", "ol", "tu", "che", "za", "pe",  "ry"};
    std::uniform_int_distribution<int> len(minLength, maxLength);
    std::uniform_int_distribution<int> pick(0, 15);
    std::string w;
    const int n = len(Random);
    while (static_cast<int>(w.size()) < n)
        w += syllables[pick(Random)];
    w[0] = static_cast<char>(w[0] - 'a' + 'A');
    return w;
}

template <class R, class F> std::vector<R> Make(int count, F fill) {
    std::vector<R> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        v[static_cast<std::size_t>(i)] = R{};
        fill(v[static_cast<std::size_t>(i)], i);
    }
    return v;
}

} // namespace

FullSize FullSize::Times(int factor) const {
    FullSize s = *this;
    // The pointers lead into the copy, so this object keeps its counts. A count missing from the
    // list would stay unscaled.
    for (int* count : {&s.Continents, &s.Officials, &s.FirstNames, &s.SecondNames, &s.CommonNames,
                       &s.Cities, &s.Nations, &s.Clubs, &s.ClubComps, &s.Staff, &s.Players,
                       &s.NonPlayers, &s.Preferences, &s.Stadiums})
        *count *= factor;
    return s;
}

// The three name counts must be above 0 even without staff, as the distributions below end at
// count - 1. Other counts used as divisors must be above 0 once the table that uses them has
// records.
SaveGameBuilder FullSaveGame(const FullSize& s) {
    SaveGameBuilder b;
    auto names = [](int count, double emptyShare) {
        return Make<TplName>(count, [emptyShare](TplName& n, int) {
            // The draw is below 1 and can be 0, so a share of 0.0 leaves no name empty and 0.9
            // leaves about nine in ten empty.
            if (std::uniform_real_distribution<double>(0, 1)(Random) >= emptyShare)
                SetText(n.Name, Word(3, 10));
        });
    };
    b.Records(SlotContinents, Make<TplContinent>(s.Continents, [](TplContinent& c, int i) {
                  c.ID = i;
                  SetText(c.Name, Word(5, 12));
                  c.RegionalStrength = 0.8;
              }));
    b.Records(SlotOfficials, Make<TplOfficial>(s.Officials, [&](TplOfficial& o, int i) {
                  o.ID = i;
                  o.FirstName = i % s.FirstNames;
                  o.SecondName = i % s.SecondNames;
                  o.DateOfBirth = TGameDate{100, 1960, 1};
                  o.City = -1;
              }));
    b.Records(SlotFirstNames, names(s.FirstNames, 0.0));
    b.Records(SlotSecondNames, names(s.SecondNames, 0.0));
    b.Records(SlotCommonNames, names(s.CommonNames, 0.9));
    b.Records(SlotCities, Make<TplCity>(s.Cities, [&](TplCity& c, int i) {
                  c.ID = i;
                  SetText(c.Name, Word(4, 14));
                  c.Nation = i % s.Nations;
                  c.Attraction = 10;
              }));
    b.Records(SlotNations, Make<TplNation>(s.Nations, [&](TplNation& n, int i) {
                  n.ID = i;
                  const std::string name = Word(5, 14);
                  SetText(n.Name, name);
                  // The pickers list the nations by this name.
                  SetText(n.AltName, name);
                  n.Continent = i % s.Continents;
              }));
    b.Records(SlotClubs, Make<TplClub>(s.Clubs, [&](TplClub& c, int i) {
                  c.ID = i;
                  SetText(c.Name, Word(6, 20));
                  c.Nation = i % s.Nations;
                  c.Division = i % s.ClubComps;
                  // Club i lists 25 people from i * 12 on, wrapping at the staff count: club 0
                  // holds 0 to 24 and club 1 holds 12 to 36, so neighbours share people.
                  for (int k = 0; k < 71; ++k)
                      c.StaffSlots[k] = k < 25 ? (i * 12 + k) % s.Staff : -1;
              }));
    b.Records(SlotClubComps, Make<TplClubComp>(s.ClubComps, [&](TplClubComp& c, int i) {
                  c.ID = i;
                  SetText(c.Name, Word(8, 20));
                  c.Nation = i % s.Nations;
                  c.Continent = -1;
              }));
    std::uniform_int_distribution<int> first(0, s.FirstNames - 1), second(0, s.SecondNames - 1),
        common(0, s.CommonNames - 1);
    b.Records(SlotStaff, Make<TplStaff>(s.Staff, [&](TplStaff& p, int i) {
                  p.ID = i;
                  p.FirstName = first(Random);
                  p.SecondName = second(Random);
                  p.CommonName = common(Random);
                  p.DateOfBirth = TGameDate{200, 1975, 0};
                  p.Nation = i % s.Nations;
                  p.SecondNation = -1;
                  p.Club = -1;
                  // Players come first, then non-players, and nobody is both: with 70,000 players,
                  // person 69,999 has player record 69,999 and person 70,000 has non-player record
                  // 0.
                  p.PlayerIdx = i < s.Players ? i : -1;
                  p.NonPlayerIdx =
                      i >= s.Players && i - s.Players < s.NonPlayers ? i - s.Players : -1;
                  p.PreferenceIdx = i < s.Preferences ? i : -1;
              }));
    b.Records(SlotPlayers, Make<TplPlayer>(s.Players, [](TplPlayer& p, int i) {
                  p.CurrentAbility = static_cast<std::uint16_t>(1 + i % 200);
                  // As 7 and 200 share no factor, this also runs through 1 to 200, in another
                  // order: record 30 gets 31 above and 11 here.
                  p.PotentialAbility = static_cast<std::uint16_t>(1 + (i * 7) % 200);
              }));
    b.Records(SlotNonPlayers, Make<TplNonPlayer>(s.NonPlayers, [](TplNonPlayer& p, int) {
                  p.CurrentAbility = 100;
              }));
    b.Records(SlotPreferences, Make<TplPreference>(s.Preferences, [](TplPreference& p, int) {
                  // An entry left at 0 would refer to record 0, so the empty ones need -1.
                  for (int k = 0; k < 3; ++k)
                      p.FavoriteClubs[k] = p.DislikedClubs[k] = p.FavoriteStaff[k] =
                          p.DislikedStaff[k] = -1;
              }));
    b.Records(SlotStadiums, Make<TplStadium>(s.Stadiums, [&](TplStadium& st, int i) {
                  st.ID = i;
                  SetText(st.Name, Word(6, 24));
                  st.City = i % s.Cities;
                  st.NearbyStadium = -1;
              }));
    return b;
}

namespace {

// Swapping with an empty vector gives the memory back at once, where clear() would keep the
// capacity. Only Records changes; RecCount keeps its old value until the next load.
template <class T> void Release(T& table) {
    std::vector<typename decltype(table.Records)::value_type>().swap(table.Records);
}

} // namespace

void ReleaseAllLists() {
    Release(*plContinents);
    Release(*plOfficials);
    Release(plNames->FirstNames);
    Release(plNames->SecondNames);
    Release(plNames->CommonNames);
    Release(*plCities);
    Release(*plNations);
    Release(*plClubs);
    Release(*plClubComps);
    Release(*plStaffs);
    Release(plStaffs->Players);
    Release(plStaffs->NonPlayers);
    Release(*plPreferences);
    Release(*plStadiums);
    std::vector<std::string>().swap(plStaffs->DisplayNames);
}

} // namespace bench_support
