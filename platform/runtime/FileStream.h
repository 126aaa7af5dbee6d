#pragma once
// A file stream on an existing file, opened for reading and writing with no sharing
// restriction. It never creates a file. From the first opening on, the process ignores
// SIGXFSZ: a write past the file-size limit then fails with "File too large" and is reported
// like any other failed write, instead of ending the program.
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
    // Writes exactly count bytes or raises EWriteError, whose message names the cause and,
    // when the file took part of the bytes, how many it took.
    void WriteBuffer(const void* buffer, std::int64_t count);

private:
    std::int64_t Store(const char* in, std::int64_t count);
    std::int64_t FaultyWrite(const char* in, std::int64_t count);

    std::string FFileName;
    int FHandle = -1;
    std::int64_t FPosition = 0;
};

// Test seam: the ways a disk refuses a write. Failed stores nothing ("Input/output error");
// the others store the first half of the bytes and then stop: Short without a cause (as a
// write that returns less than asked), NoSpace with "No space left on device", TooLarge
// with "File too large".
enum class TWriteFault { None, Failed, Short, NoSpace, TooLarge };

// Makes the nth call of Write on any stream from now on (1 = the next one) fail as `fault`
// says; resets the count of writes. TWriteFault::None (or nth < 1) injects nothing.
void InjectWriteFault(TWriteFault fault, std::int64_t nth);
// The calls of Write since the last InjectWriteFault.
std::int64_t WritesSinceInjection();

} // namespace rtl
