#include "shell/qnRelations.h"

#include "editors/qnVirtualFrame.h"
#include "store/qnClub.h"
#include "store/qnNation.h"
#include "store/qnStaff.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// One scan for every list by reference field. The field is read by value: the records are
// packed, and a reference to one of their members could be misaligned.
template <class R, class Field>
std::vector<std::int32_t> RecordsWhere(const TplReadTable<R>& table, Field field,
                                       std::int32_t target) {
    std::vector<std::int32_t> hits;
    const std::int32_t count = HeldCount(table);
    for (std::int32_t i = 0; i < count; ++i)
        if (field(table.Records[static_cast<std::size_t>(i)]) == target)
            hits.push_back(i);
    return hits;
}

// The club's slot runs in the order the game lists a club's staff: first team, then the
// staff slotValues at the end, then the rest of the squad.
constexpr std::array<std::pair<int, int>, 3> SlotRuns = {{{0, 5}, {56, 70}, {6, 55}}};

} // namespace

std::vector<std::int32_t> ReferringRecords(TRelation relation, std::int32_t target) {
    switch (relation) {
    case TRelation::NationsOfContinent:
        return RecordsWhere(
            *plNations, [](const TplNation& n) { return n.Continent; }, target);
    case TRelation::ClubsOfNation:
        return RecordsWhere(
            *plClubs, [](const TplClub& c) { return c.Nation; }, target);
    case TRelation::StaffOfNation:
        return RecordsWhere(
            *plStaffs, [](const TplStaff& s) { return s.Nation; }, target);
    case TRelation::ClubsOfDivision:
        return RecordsWhere(
            *plClubs, [](const TplClub& c) { return c.Division; }, target);
    }
    return {};
}

std::vector<std::int32_t> StaffOfClub(std::int32_t club) {
    std::vector<std::int32_t> staff;
    const TplClub* record = HeldRecord(*plClubs, club);
    if (!record)
        return staff;
    // The slotValues are copied out of the packed record before they are walked.
    std::array<std::int32_t, std::extent_v<decltype(TplClub::StaffSlots)>> slotValues;
    static_assert(sizeof slotValues == sizeof(TplClub::StaffSlots));
    std::memcpy(slotValues.data(),
                reinterpret_cast<const unsigned char*>(record) + offsetof(TplClub, StaffSlots),
                sizeof slotValues);
    const std::int32_t staffCount = HeldCount(*plStaffs);
    for (const auto& [first, last] : SlotRuns)
        for (int k = first; k <= last; ++k) {
            const std::int32_t v = slotValues[static_cast<std::size_t>(k)];
            if (v >= 0 && v < staffCount)
                staff.push_back(v);
        }
    return staff;
}
