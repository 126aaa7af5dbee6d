// The file stream's failed writes: the file-size limit and the injected faults of the test
// seam, each reported with its cause and the part of the bytes the file took.
#include "platform/runtime/FileStream.h"
#include "platform/runtime/RtlErrors.h"
#include "tests/support/SaveGameBuilder.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file of 64 dots.
std::filesystem::path DotFile(const TempDir& dir) {
    const auto path = dir.File("dots.sav");
    std::ofstream(path, std::ios::binary) << std::string(64, '.');
    return path;
}

// The message of the write error that writing `text` at `place` raises, or "" when none.
std::string WriteError(rtl::TFileStream& stream, std::int64_t place, const std::string& text) {
    stream.Seek(place);
    try {
        stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    } catch (const rtl::EWriteError& e) {
        return e.Message();
    }
    return "";
}

TEST(FileStream, AWritePastTheFileSizeLimitFailsWithFileTooLargeAndTheProgramGoesOn) {
    // The child's temporary folder goes into one of the test's own, which must be empty after.
    const TempDir mine;
    {
        const testing_support::ScopedEnv tmp("TMPDIR", mine.Path().string());
        // In a child that keeps SIGXFSZ's default action (the end of the process) until the
        // stream opens: the child's exit code tells what it saw. It ends without unwinding, so
        // its folder is removed before it ends.
        EXPECT_EXIT(
            {
                std::signal(SIGXFSZ, SIG_DFL);
                bool right = false;
                {
                    TempDir dir;
                    const auto path = DotFile(dir);
                    rtl::TFileStream stream(path.string());
                    struct rlimit limit {};
                    ::getrlimit(RLIMIT_FSIZE, &limit);
                    limit.rlim_cur = 40;
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                    // Wholly past the limit, then across it: the bytes before the limit are
                    // stored.
                    const std::string past = WriteError(stream, 48, "PPPP");
                    const std::string across = WriteError(stream, 36, "AAAAAAAA");
                    const std::string expected =
                        std::string(36, '.') + "AAAA" + std::string(24, '.');
                    right = past == "Stream write error: File too large (" + path.string() + ")" &&
                            across == "Stream write error: File too large (" + path.string() +
                                          "); 4 of 8 bytes were written" &&
                            FileText(path) == expected;
                }
                ::_exit(right ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(mine.Path())) << "the child left its folder behind";
}

struct FaultCase {
    rtl::TWriteFault Fault;
    const char* Cause;
    const char* FileAfter; // the 64 bytes after the faulty write of "ABCDEFGH" at 8
};

TEST(FileStream, AnInjectedFaultFailsTheNthWriteOnlyWithItsCause) {
    const std::string dots(8, '.');
    const FaultCase cases[] = {
        {rtl::TWriteFault::Failed, "Input/output error", ""},
        {rtl::TWriteFault::Short, "fewer bytes stored", "ABCD"},
        {rtl::TWriteFault::NoSpace, "No space left on device", "ABCD"},
        {rtl::TWriteFault::TooLarge, "File too large", "ABCD"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.Cause);
        TempDir dir;
        const auto path = DotFile(dir);
        rtl::TFileStream stream(path.string());
        rtl::InjectWriteFault(c.Fault, 2);
        EXPECT_EQ(WriteError(stream, 0, "12345678"), "");
        std::string expected =
            "Stream write error: " + std::string(c.Cause) + " (" + path.string() + ")";
        if (*c.FileAfter != '\0')
            expected += "; 4 of 8 bytes were written";
        EXPECT_EQ(WriteError(stream, 8, "ABCDEFGH"), expected);
        EXPECT_EQ(rtl::WritesSinceInjection(), 2);
        // The fault is spent: the next write goes through.
        EXPECT_EQ(WriteError(stream, 32, "abcdefgh"), "");
        const std::string after = std::string(c.FileAfter);
        EXPECT_EQ(FileText(path), "12345678" + after + std::string(8 - after.size(), '.') +
                                      std::string(16, '.') + "abcdefgh" + std::string(24, '.'));
        EXPECT_EQ(std::filesystem::file_size(path), 64u);
    }
    // No fault, or a count below one, injects nothing.
    TempDir dir;
    const auto path = DotFile(dir);
    rtl::TFileStream stream(path.string());
    for (auto [fault, nth] :
         {std::pair{rtl::TWriteFault::None, 1}, {rtl::TWriteFault::Failed, 0}}) {
        rtl::InjectWriteFault(fault, nth);
        EXPECT_EQ(WriteError(stream, 0, "xy"), "");
    }
}

} // namespace
