/*
 * Takes one input through the store without any window: it loads the lists from the file, builds
 * the texts, writes the records back and compares the file with the input. The stages pass data
 * through the global lists that the loads fill, so their order matters. Step tells the two kinds
 * of error apart: the program's own end just the step they arise in, other standard exceptions
 * become findings. A load that stops halfway does not stop the run; the later stages work on the
 * records held by then.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/StoreFuzzSupport.h"

#include "platform/runtime/NumberPicture.h"
#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnCommon.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace qn_fuzz {
namespace {

// Runs one step whose errors are the program's own messages: those end the step, as an
// error box ends a handler. Anything else is a finding.
void Step(TFindings& findings, const char* what, const std::function<void()>& step) {
    // An exception of neither kind is not caught here and leaves the run.
    try {
        step();
    } catch (const rtl::Exception&) {
    } catch (const std::exception& e) {
        findings.push_back(std::string(what) + ": unexpected error: " + e.what());
    }
}

// Copies a packed array field out by its offset: no reference into the packed record.
template <class R, std::size_t N>
void CopyOut(std::int32_t (&out)[N], const R& r, std::size_t offset) {
    // The number of bytes comes from the destination, so its length must fit the field: three
    // values copy 12 bytes. memcpy also copes with a field that is not aligned for a 32-bit read.
    std::memcpy(out, reinterpret_cast<const char*>(&r) + offset, sizeof out);
}

// Measures the index against the records really in memory, not against the count in the table's
// descriptor. The index is signed and 64 bits wide, so -1 stays negative instead of turning into a
// huge position. With 4 records, 0 to 3 are held, while -1 and 4 are not.
template <class TTable> bool Held(const TTable& table, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(table.Records.size());
}

// A reference that leads nowhere gives an empty text, so damaged references add nothing and raise
// nothing here.
template <class TTable> std::string NameIn(const TTable& table, std::int64_t i) {
    return Held(table, i) ? FixedText(table.Records[static_cast<std::size_t>(i)].Name)
                          : std::string();
}

// An error raised by the conversion passes through to the Step around the caller, which ends that
// one text.
std::string DateText(const TGameDate& stored) {
    const TGameDate date = stored;
    return std::to_string(GameDateToDate(date));
}

// The texts the pages derive from each held record; each lookup may end with the program's
// range or date error, as the page's show does.
void DeriveTexts(TFindings& f) {
    std::string sink;
    // Every call gets a Step of its own, so one bad field does not hide the next: if the region's
    // label raises, the second region is still looked up. When make raises, sink keeps what it
    // had.
    auto text = [&](const char* what, const std::function<std::string()>& make) {
        Step(f, what, [&] { sink += make(); });
    };
    for (const TplContinent& r : plContinents->Records) {
        text("continent", [&] {
            return FixedText(r.Name) + FixedText(r.FederationName) +
                   rtl::FormatFloat("0.00", r.RegionalStrength);
        });
    }
    for (const TplOfficial& r : plOfficials->Records) {
        text("official names", [&] {
            return NameIn(plNames->FirstNames, r.FirstName) +
                   NameIn(plNames->SecondNames, r.SecondName) + NameIn(*plNations, r.Nation) +
                   NameIn(*plCities, r.City);
        });
        text("official date", [&] { return DateText(r.DateOfBirth); });
    }
    for (const TplCity& r : plCities->Records) {
        text("city", [&] {
            return FixedText(r.Name) + NameIn(*plNations, r.Nation) +
                   rtl::FormatFloat("0.00", r.Latitude) + rtl::FormatFloat("0.00", r.Longitude);
        });
    }
    for (const TplNation& r : plNations->Records) {
        text("nation names", [&] {
            return FixedText(r.Name) + FixedText(r.ShortName) + FixedText(r.Code) +
                   NameIn(*plContinents, r.Continent) + NameIn(*plCities, r.CapitalCity) +
                   NameIn(*plStadiums, r.Stadium);
        });
        std::int32_t linked[3];
        CopyOut(linked, r, offsetof(TplNation, LinkedNations));
        for (std::int32_t l : linked)
            text("linked nation", [&] { return NameIn(*plNations, l); });
        // Coded fields reach LabelOf exactly as stored, with no Held test before them, so that
        // damaged codes test the lookup itself.
        text("region", [&] { return LabelOf(RegionNames, r.Region); });
        text("region 2", [&] { return LabelOf(Region2Names, r.Region2); });
        text("language 1", [&] { return LabelOf(LanguageNames, r.Language1); });
        text("language 2", [&] { return LabelOf(LanguageNames, r.Language2); });
        text("language 3", [&] { return LabelOf(LanguageNames, r.Language3); });
        text("selection", [&] { return LabelOf(SelectionNames, r.Selection); });
        text("nation numbers", [&] {
            return rtl::FormatFloat(",0", r.Reputation) + rtl::FormatFloat(",0", r.NumberOfStaff);
        });
    }
    for (const TplClub& r : plClubs->Records) {
        text("club", [&] {
            return FixedText(r.Name) + FixedText(r.ShortName) + NameIn(*plNations, r.Nation) +
                   NameIn(*plClubComps, r.Division) + NameIn(*plClubComps, r.LastDivision) +
                   NameIn(*plClubComps, r.ReserveDivision) + NameIn(*plStadiums, r.Stadium) +
                   rtl::FormatFloat(",0", r.AvgAttendance);
        });
        // CopyOut copies as many bytes as this array has, 71 times 4 or 284. The assertion stops
        // the build if the field's size ever differs, where the copy would otherwise miss slots or
        // run into the neighbouring fields.
        std::int32_t slots[71];
        static_assert(sizeof slots == sizeof r.StaffSlots);
        CopyOut(slots, r, offsetof(TplClub, StaffSlots));
        for (std::int32_t s : slots)
            if (Held(*plStaffs, s))
                sink += plStaffs->DisplayNames.at(static_cast<std::size_t>(s));
    }
    for (const TplClubComp& r : plClubComps->Records) {
        text("club competition", [&] {
            return FixedText(r.Name) + NameIn(*plNations, r.Nation) +
                   NameIn(*plContinents, r.Continent);
        });
    }
    for (const TplStadium& r : plStadiums->Records) {
        text("stadium", [&] {
            return FixedText(r.Name) + NameIn(*plCities, r.City) +
                   NameIn(*plStadiums, r.NearbyStadium) + rtl::FormatFloat(",0", r.Capacity);
        });
    }
    // Counted by index because a staff record and its display name share the same position in two
    // separate lists.
    for (std::size_t i = 0; i < plStaffs->Records.size(); ++i) {
        const TplStaff& r = plStaffs->Records[i];
        if (i < plStaffs->DisplayNames.size())
            sink += plStaffs->DisplayNames[i];
        text("staff", [&] {
            return NameIn(*plNations, r.Nation) + NameIn(*plNations, r.SecondNation) +
                   NameIn(*plClubs, r.Club);
        });
        text("staff date", [&] { return DateText(r.DateOfBirth); });
        text("job", [&] { return LabelOf(JobNames, r.Job); });
        text("squad", [&] { return LabelOf(SquadNames, r.Squad); });
        // Held has to come before the casts below: once converted to an unsigned position, a
        // negative index would point far past the end. An index of -1, or one equal to the number
        // of records, skips the formation.
        if (Held(plStaffs->NonPlayers, r.NonPlayerIdx)) {
            const TplNonPlayer& n =
                plStaffs->NonPlayers
                    .Records[static_cast<std::size_t>(static_cast<std::int32_t>(r.NonPlayerIdx))];
            text("formation", [&] { return LabelOf(FormationNames, n.PreferredFormation); });
        }
        if (Held(*plPreferences, r.PreferenceIdx)) {
            const TplPreference& p =
                plPreferences
                    ->Records[static_cast<std::size_t>(static_cast<std::int32_t>(r.PreferenceIdx))];
            // Favourite and disliked clubs lie back to back, and so do the staff.
            std::int32_t clubs[6], staff[6];
            // Six values are 24 bytes, so each copy runs on from the favourites into the disliked
            // entries behind them. This depends on the field order of TplPreference; a field put
            // between the two would be read as references.
            CopyOut(clubs, p, offsetof(TplPreference, FavoriteClubs));
            CopyOut(staff, p, offsetof(TplPreference, FavoriteStaff));
            for (std::int32_t c : clubs)
                sink += NameIn(*plClubs, c);
            for (std::int32_t s : staff)
                if (Held(*plStaffs, s) &&
                    static_cast<std::size_t>(s) < plStaffs->DisplayNames.size())
                    sink += plStaffs->DisplayNames[static_cast<std::size_t>(s)];
        }
    }
}

// One Step per record, so a write that raises a program error does not keep the following records
// from being written. An empty list writes nothing.
template <class TList> void WriteEvery(TFindings& f, const char* what, TList& list) {
    const auto count = static_cast<std::int32_t>(list.Records.size());
    for (std::int32_t i = 0; i < count; ++i)
        Step(f, what, [&] { list.WriteRecord(i); });
}

} // namespace

TFindings RunStoreTarget(const std::uint8_t* data, std::size_t size) {
    TFindings f;
    const std::string path = WriteInput(data, size);
    EmptyLists();
    // One Step holds the whole load, so the first program error skips the loads after it. If the
    // clubs fail, the competitions, staff, preferences and stadiums stay as empty as EmptyLists
    // left them.
    Step(f, "open", [&] {
        OpenSaveGame(path);
        std::int32_t header = 0;
        OpenStream().ReadBuffer(&header, sizeof header);
        // Leaves only this step: the stream stays open, so the stages below still run, over empty
        // lists, and the file is still compared.
        if (header != 3)
            return;
        // The load command's order; the first error ends the load.
        plContinents->Load();
        plOfficials->Load();
        plNames->Load();
        plCities->Load();
        plNations->Load();
        plClubs->Load();
        plClubComps->Load();
        plStaffs->Load();
        plPreferences->Load();
        plStadiums->Load();
    });
    // With no open savegame there is nothing to write back or compare, and only the scratch file
    // is removed.
    if (SaveGameStream) {
        // Must follow the load, whose records it works from, and precede DeriveTexts, which reads
        // the display names.
        Step(f, "display names", [] { plStaffs->MakeDisplayNames(); });
        DeriveTexts(f);
        WriteEvery(f, "continent write", *plContinents);
        WriteEvery(f, "official write", *plOfficials);
        WriteEvery(f, "city write", *plCities);
        WriteEvery(f, "nation write", *plNations);
        WriteEvery(f, "club write", *plClubs);
        WriteEvery(f, "club competition write", *plClubComps);
        WriteEvery(f, "staff write", *plStaffs);
        WriteEvery(f, "preference write", *plPreferences);
        WriteEvery(f, "stadium write", *plStadiums);
        // The savegame is released before the file is read back, so that the comparison sees the
        // finished writes.
        FreeSaveGame();
        const TBytes after = FileBytes(path);
        // Stricter than CheckFileAfterWrites: the records go back unmodified, so not even a byte
        // inside a table may differ.
        if (after != TBytes(data, data + size))
            f.push_back("the file changed: " + std::to_string(size) + " bytes became " +
                        std::to_string(after.size()) + " or changed in place");
    }
    std::remove(path.c_str());
    return f;
}

} // namespace qn_fuzz
