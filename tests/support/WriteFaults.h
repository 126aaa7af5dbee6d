#pragma once
// Walks an injected write fault over every write of a command: each time the error box must
// name the failure, the file must hold the records written before the failing one, the part
// of that one the disk took, and nothing else new, at its old size; and the same command must
// then go through.
#include "platform/runtime/FileStream.h"
#include "tests/support/ByteExpectations.h"
#include "tests/support/FakeDialogs.h"

#include <QString>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct WriteFaultCase {
    rtl::TWriteFault Fault;
    const char* Cause;
    bool TakesHalf; // the disk takes the first half of the record and refuses the rest
};

inline const std::vector<WriteFaultCase>& WriteFaultCases() {
    static const std::vector<WriteFaultCase> cases = {
        {rtl::TWriteFault::Failed, "Input/output error", false},
        {rtl::TWriteFault::Short, "fewer bytes stored", true},
        {rtl::TWriteFault::NoSpace, "No space left on device", true},
        {rtl::TWriteFault::TooLarge, "File too large", true},
    };
    return cases;
}

// One record a command writes: its place in the file and its size.
struct WrittenRecord {
    std::size_t Place;
    std::size_t Size;
};

// The text of the error box for a write of `size` bytes that failed as `c` says.
inline QString WriteFaultMessage(const WriteFaultCase& c, const std::filesystem::path& path,
                                 std::size_t size) {
    std::string text = "Stream write error: " + std::string(c.Cause) + " (" + path.string() + ")";
    if (c.TakesHalf && size / 2 > 0)
        text += "; " + std::to_string(size / 2) + " of " + std::to_string(size) +
                " bytes were written.";
    return QString::fromStdString(text);
}

// Puts the bytes back into the file in place (the editor keeps it open).
inline void RestoreFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Runs `command` (which writes `written` in this order when nothing fails) once without a
// fault, then with every fault of WriteFaultCases() at every one of its writes, from the
// file as it was before each run.
inline void WalkWriteFaults(const std::filesystem::path& path, FakeDialogs& boxes,
                            const std::vector<WrittenRecord>& written,
                            const std::function<void()>& command) {
    const Bytes before = ReadFile(path);
    boxes.Clear();
    rtl::InjectWriteFault(rtl::TWriteFault::None, 0);
    command();
    ASSERT_EQ(rtl::WritesSinceInjection(), static_cast<std::int64_t>(written.size()));
    ASSERT_TRUE(boxes.Errors.isEmpty()) << boxes.Errors.join(u'\n').toStdString();
    const Bytes complete = ReadFile(path);
    ASSERT_EQ(complete.size(), before.size());
    for (const WriteFaultCase& c : WriteFaultCases()) {
        for (std::size_t n = 1; n <= written.size(); ++n) {
            SCOPED_TRACE(std::string(c.Cause) + " at write " + std::to_string(n));
            RestoreFile(path, before);
            boxes.Clear();
            rtl::InjectWriteFault(c.Fault, static_cast<std::int64_t>(n));
            command();
            rtl::InjectWriteFault(rtl::TWriteFault::None, 0);
            const WrittenRecord& failing = written[n - 1];
            EXPECT_EQ(boxes.Errors, QStringList{WriteFaultMessage(c, path, failing.Size)});
            Bytes expected = before;
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t count = k + 1 < n     ? written[k].Size
                                          : c.TakesHalf ? failing.Size / 2
                                                        : 0;
                std::copy_n(complete.begin() + static_cast<std::ptrdiff_t>(written[k].Place), count,
                            expected.begin() + static_cast<std::ptrdiff_t>(written[k].Place));
            }
            const Bytes after = ReadFile(path);
            ASSERT_EQ(after.size(), before.size()) << "the file's size changed";
            for (std::size_t i = 0; i < after.size(); ++i)
                ASSERT_EQ(after[i], expected[i]) << "byte " << i;
            // The program goes on: the same command now stores everything.
            boxes.Clear();
            command();
            EXPECT_TRUE(boxes.Errors.isEmpty()) << boxes.Errors.join(u'\n').toStdString();
            EXPECT_EQ(ReadFile(path), complete);
        }
    }
}

} // namespace testing_support
