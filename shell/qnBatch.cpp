/*
 * Each command walks a loaded table by index, changes the record in memory and passes the same
 * index to WriteRecord, which needs the savegame still open. The new value must be set before that
 * call, as the write takes only the index.
 */
#include "shell/qnBatch.h"

#include "editors/qnVirtualFrame.h"
#include "platform/runtime/CalendarDate.h"
#include "store/qnCommon.h"
#include "store/qnNation.h"
#include "store/qnStaff.h"

#include <cstdint>

namespace {
constexpr std::int32_t ManageableStaffNumber = 200;
} // namespace

void RaiseNationStaffNumbers() {
    const std::int32_t count = HeldCount(*plNations);
    for (std::int32_t i = 0; i < count; ++i) {
        TplNation& nation = plNations->Records[static_cast<std::size_t>(i)];
        const std::int32_t continent = nation.Continent;
        if (continent <= -1)
            continue;
        const std::int32_t staff = nation.NumberOfStaff;
        // A minimum, not an assignment: 150 becomes 200, 350 stays.
        if (staff < ManageableStaffNumber)
            nation.NumberOfStaff = ManageableStaffNumber;
        plNations->WriteRecord(i);
    }
}

void ResetStaffBirthDates() {
    TGameDate birth{};
    // Converted once, then copied into each record.
    DateToGameDate(birth, rtl::EncodeDate(1910, 1, 1));
    const std::int32_t count = HeldCount(*plStaffs);
    // Returns before the savegame's stream is asked for.
    if (count <= 0)
        return;
    // Writes inside the file never change its size: one look at it serves the whole run.
    const std::int64_t fileSize = OpenStream().Size();
    for (std::int32_t i = 0; i < count; ++i) {
        plStaffs->Records[static_cast<std::size_t>(i)].DateOfBirth = birth;
        plStaffs->WriteRecord(i, fileSize);
    }
}
