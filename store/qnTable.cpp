#include "store/qnTable.h"

std::int32_t TplTableInfo::ReadDescriptor() {
    ReadTableInfo(DescPos, TableOffset, RecCount, RecSize);
    if (RecCount < 0)
        throw rtl::ERangeError();
    // A table larger than the whole file, or placed before its start, cannot be held by
    // it: refuse it before allocating anything, and hold it as empty so that no loop bounded
    // by RecCount reaches past the records. A table that starts inside the file and is cut
    // short by its end is read as far as it goes (and fails with the stream's read error).
    const std::int64_t bytes = static_cast<std::int64_t>(RecCount) * RecSize;
    if (RecCount > 0 && (TableOffset < 0 || bytes > OpenStream().Size())) {
        RecCount = 0;
        return -1;
    }
    return RecCount;
}

void TplTableInfo::ReadRecords(void* data, std::size_t count) const {
    // The records lie back to back, so one exact read fills them all; a short read leaves
    // the records before the first incomplete one filled and the rest as they were.
    OpenStream().ReadBuffer(data, static_cast<std::int64_t>(count) * RecSize);
}

std::int64_t TplTableInfo::CheckedPlace(std::int64_t Index, std::size_t held) const {
    if (!Contains(Index) || static_cast<std::uint64_t>(Index) >= held)
        throw rtl::ERangeError();
    return CheckedPlace(Index, held, OpenStream().Size());
}

std::int64_t TplTableInfo::CheckedPlace(std::int64_t Index, std::size_t held,
                                        std::int64_t fileSize) const {
    if (!Contains(Index) || static_cast<std::uint64_t>(Index) >= held)
        throw rtl::ERangeError();
    const std::int64_t place = static_cast<std::int64_t>(TableOffset) + Index * RecSize;
    if (place < 0 || place + RecSize > fileSize)
        throw rtl::ERangeError();
    return place;
}

void TplTableInfo::WriteAt(std::int64_t place, const void* data) const {
    rtl::TFileStream& stream = OpenStream();
    stream.Seek(place);
    stream.WriteBuffer(data, RecSize);
}
