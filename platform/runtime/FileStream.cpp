#include "platform/runtime/FileStream.h"

#include "platform/runtime/RtlErrors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

TFileStream::TFileStream(const std::string& fileName) : FFileName(fileName) {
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

void TFileStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count == 0)
        return;
    errno = 0;
    if (Write(buffer, count) != count) {
        std::string reason = errno != 0 ? std::strerror(errno) : "fewer bytes stored";
        throw EWriteError("Stream write error: " + reason + " (" + FFileName + ")");
    }
}

} // namespace rtl
