#pragma once
// Range-checked narrowing of a value into a record field narrower than 32 bits.
#include "platform/runtime/RtlErrors.h"

#include <concepts>
#include <cstdint>
#include <limits>

namespace rtl {

// Returns v as T, or raises ERangeError ("Range check error") when T cannot hold it.
template <std::integral T> T CheckedNarrow(std::int64_t v) {
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        throw ERangeError();
    return static_cast<T>(v);
}

} // namespace rtl
