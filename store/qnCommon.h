#pragma once
// The open savegame, its table directory, the game's date form and the label tables of the
// game's coded values.
#include "platform/runtime/CalendarDate.h"
#include "platform/runtime/FileStream.h"
#include "platform/runtime/RtlErrors.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "records are read and written in the host's byte order");

// The one read-write stream on the open savegame; empty until the first OpenSaveGame.
extern std::unique_ptr<rtl::TFileStream> SaveGameStream;

// Opens an existing file for reading and writing; on success it replaces (and closes) the
// stream held so far. Raises EFOpenError ("Cannot open file %s") and keeps the old stream.
void OpenSaveGame(const std::string& FileName);
// Closes the savegame file, if one is open.
void FreeSaveGame();
// The stream, or an error when no savegame is open.
rtl::TFileStream& OpenStream();

// Reads the 8-byte table descriptor at DescPos: TableOffset := its file offset, RecCount :=
// its byte size div RecSize; leaves the stream at TableOffset. A read cut short by the end of
// the file leaves the field with what it held before.
void ReadTableInfo(std::int32_t DescPos, std::int32_t& TableOffset, std::int32_t& RecCount,
                   std::int32_t RecSize);

#pragma pack(push, 1)
struct TGameDate {
    std::uint16_t DayOfYear; // 0 = 1 January
    std::uint16_t Year;
    std::int32_t LeapYear; // 1 or 0; written, never read
};
#pragma pack(pop)
static_assert(sizeof(TGameDate) == 8);
static_assert(offsetof(TGameDate, DayOfYear) == 0);
static_assert(offsetof(TGameDate, Year) == 2);
static_assert(offsetof(TGameDate, LeapYear) == 4);

void DateToGameDate(TGameDate& G, rtl::TDate D);
// 1 January of Year plus DayOfYear days; raises EConvertError for a Year outside 1..9999.
rtl::TDate GameDateToDate(const TGameDate& G);

// The text of a fixed text field: the bytes before the first zero byte, or all N.
template <std::size_t N> std::string_view FixedBytes(const char (&field)[N]) {
    std::size_t len = 0;
    while (len < N && field[len] != '\0')
        ++len;
    return std::string_view(field, len);
}
template <std::size_t N> std::string FixedText(const char (&field)[N]) {
    return std::string(FixedBytes(field));
}

template <std::size_t N> using TLabelTable = std::array<const char*, N>;

extern const TLabelTable<17> JobNames;
extern const TLabelTable<11> SquadNames;
extern const TLabelTable<10> FormationNames;
extern const TLabelTable<25> RegionNames;
extern const TLabelTable<15> Region2Names;
extern const TLabelTable<61> LanguageNames;
extern const TLabelTable<3> DevelopmentStateNames;
extern const TLabelTable<3> ProfStatusNames;
extern const TLabelTable<8> MatchDayNames;
extern const TLabelTable<7> SelectionNames;

// The label of coded value v; raises ERangeError ("Range check error") outside the table.
// Pass int8 fields as signed and uint8 fields as unsigned values.
template <std::size_t N> std::string LabelOf(const TLabelTable<N>& table, std::int64_t v) {
    if (v < 0 || v >= static_cast<std::int64_t>(N))
        throw rtl::ERangeError();
    return table[static_cast<std::size_t>(v)];
}
