#include "platform/runtime/FileStream.h"

#include "platform/runtime/RtlErrors.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {
namespace {

// The injected fault: checked by a compare of two counters on every Write, so the real path
// pays nothing measurable beside its system call.
std::int64_t WriteCalls = 0;
std::int64_t FaultAt = 0;
TWriteFault Fault = TWriteFault::None;

void IgnoreFileSizeSignal() {
    // SIGXFSZ's default action ends the process before the failed write could be reported.
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

} // namespace

void InjectWriteFault(TWriteFault fault, std::int64_t nth) {
    WriteCalls = 0;
    Fault = fault;
    FaultAt = fault == TWriteFault::None || nth < 1 ? 0 : nth;
}

std::int64_t WritesSinceInjection() {
    return WriteCalls;
}

TFileStream::TFileStream(const std::string& fileName) : FFileName(fileName) {
    IgnoreFileSizeSignal();
    // O_RDWR without O_CREAT: an existing file only. Linux takes no share locks, so other
    // programs may read and write the file meanwhile.
    FHandle = ::open(fileName.c_str(), O_RDWR | O_CLOEXEC);
    if (FHandle < 0)
        throw EFOpenError(fileName);
    struct stat st {};
    if (::fstat(FHandle, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(FHandle);
        FHandle = -1;
        throw EFOpenError(fileName);
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0)
        ::close(FHandle);
}

std::int64_t TFileStream::Seek(std::int64_t position) {
    if (position < 0)
        return -1;
    FPosition = position;
    return FPosition;
}

std::int64_t TFileStream::Size() const {
    struct stat st {};
    if (::fstat(FHandle, &st) != 0)
        return 0;
    return st.st_size;
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    auto* out = static_cast<char*>(buffer);
    std::int64_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(FHandle, out + done, static_cast<size_t>(count - done), FPosition);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
        FPosition += n;
    }
    return done;
}

void TFileStream::ReadBuffer(void* buffer, std::int64_t count) {
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError();
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
    const auto* in = static_cast<const char*>(buffer);
    if (++WriteCalls == FaultAt) [[unlikely]]
        return FaultyWrite(in, count);
    return Store(in, count);
}

std::int64_t TFileStream::Store(const char* in, std::int64_t count) {
    std::int64_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(FHandle, in + done, static_cast<size_t>(count - done), FPosition);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
        FPosition += n;
    }
    return done;
}

std::int64_t TFileStream::FaultyWrite(const char* in, std::int64_t count) {
    const TWriteFault fault = Fault;
    FaultAt = 0;
    Fault = TWriteFault::None;
    if (fault == TWriteFault::Failed) {
        errno = EIO;
        return 0;
    }
    // The disk takes the first half and refuses the rest.
    const std::int64_t stored = Store(in, count / 2);
    errno = fault == TWriteFault::NoSpace ? ENOSPC : fault == TWriteFault::TooLarge ? EFBIG : 0;
    return stored;
}

void TFileStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count == 0)
        return;
    errno = 0;
    const std::int64_t stored = Write(buffer, count);
    if (stored != count) {
        std::string message = "Stream write error: ";
        message += errno != 0 ? std::strerror(errno) : "fewer bytes stored";
        message += " (" + FFileName + ")";
        // The user must not take the record on disk for the old one when part of it is new.
        if (stored > 0)
            message += "; " + std::to_string(stored) + " of " + std::to_string(count) +
                       " bytes were written";
        throw EWriteError(message);
    }
}

} // namespace rtl
