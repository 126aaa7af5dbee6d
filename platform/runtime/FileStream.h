#pragma once
// A file stream on an existing file, opened for reading and writing with no sharing
// restriction. It never creates a file.
#include <cstdint>
#include <string>

namespace rtl {

class TFileStream {
public:
    // Opens FileName for reading and writing; raises EFOpenError ("Cannot open file %s").
    explicit TFileStream(const std::string& fileName);
    ~TFileStream();
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    const std::string& FileName() const { return FFileName; }

    // Absolute seek from the start of the file; returns the new position or -1.
    std::int64_t Seek(std::int64_t position);
    std::int64_t Position() const { return FPosition; }
    // Current size of the file in bytes.
    std::int64_t Size() const;

    // Reads up to count bytes; returns the number read (0 at the end of the file).
    std::int64_t Read(void* buffer, std::int64_t count);
    // Reads exactly count bytes or raises EReadError; the bytes that could be read stay in
    // the buffer.
    void ReadBuffer(void* buffer, std::int64_t count);
    // Writes up to count bytes; returns the number written.
    std::int64_t Write(const void* buffer, std::int64_t count);
    // Writes exactly count bytes or raises EWriteError.
    void WriteBuffer(const void* buffer, std::int64_t count);

private:
    std::string FFileName;
    int FHandle = -1;
    std::int64_t FPosition = 0;
};

} // namespace rtl
