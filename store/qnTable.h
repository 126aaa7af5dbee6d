#pragma once
// One record table held in memory: the records in file order and the four numbers that place
// the table in the savegame. Every list class is made of these.
#include "store/qnCommon.h"

#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

// Load state shared by all record types; records are moved as opaque blocks.
struct TplTableInfo {
    std::int32_t DescPos;
    std::int32_t RecSize;
    std::int32_t TableOffset = 0;
    std::int32_t RecCount = 0;

    TplTableInfo(std::int32_t descPos, std::int32_t recSize) : DescPos(descPos), RecSize(recSize) {}

    // True when index names a record of the table.
    bool Contains(std::int64_t index) const { return index >= 0 && index < RecCount; }

    // File position of record Index, after checking that the record exists and that its
    // place lies wholly inside the file; raises ERangeError otherwise. Nothing is written.
    std::int64_t CheckedPlace(std::int64_t Index, std::size_t held) const;
    // The same against a file size the caller has just taken, for a caller that checks
    // several places at once.
    std::int64_t CheckedPlace(std::int64_t Index, std::size_t held, std::int64_t fileSize) const;

    // Writes one record's bytes at a place that CheckedPlace returned.
    void WriteAt(std::int64_t place, const void* data) const;

protected:
    // Reads the descriptor and returns how many records to hold; raises ERangeError for a
    // negative count. Returns -1 for a table that cannot lie inside the file.
    std::int32_t ReadDescriptor();
    void ReadRecords(void* data, std::size_t count) const;
};

// A table that is only read (the name tables).
template <class TRecord> struct TplReadTable : TplTableInfo {
    static_assert(std::is_trivially_copyable_v<TRecord> && std::is_standard_layout_v<TRecord>);

    std::vector<TRecord> Records;

    explicit TplReadTable(std::int32_t descPos)
        : TplTableInfo(descPos, static_cast<std::int32_t>(sizeof(TRecord))) {}

    void Load() {
        const std::int32_t count = ReadDescriptor();
        if (count < 0) {
            Records.clear();
            throw rtl::EReadError();
        }
        try {
            Records.resize(static_cast<std::size_t>(count));
        } catch (const std::bad_alloc&) {
            throw rtl::EOutOfMemory();
        }
        ReadRecords(Records.data(), Records.size());
    }
};

// A table whose records are written back one at a time.
template <class TRecord> struct TplTable : TplReadTable<TRecord> {
    using TplReadTable<TRecord>::TplReadTable;

    // Writes record Index whole at its place in the file.
    void WriteRecord(std::int32_t Index) {
        const std::int64_t place = this->CheckedPlace(Index, this->Records.size());
        this->WriteAt(place, &this->Records[static_cast<std::size_t>(Index)]);
    }
};
