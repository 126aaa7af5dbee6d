#pragma once
// Errors raised by the run-time layer, each carrying the message text the user sees.
#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// "Range check error": a position outside an array, a value that does not fit a narrower
// field, a coded value outside its label table, a negative table count.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
};

// A date that cannot be encoded (year outside 1..9999 and the like).
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError DateEncode() { return EConvertError("Invalid argument to date encode"); }
};

class EStreamError : public Exception {
public:
    using Exception::Exception;
};

class EReadError : public EStreamError {
public:
    EReadError() : EStreamError("Stream read error") {}
};

class EWriteError : public EStreamError {
public:
    EWriteError() : EStreamError("Stream write error") {}
    explicit EWriteError(const std::string& message) : EStreamError(message) {}
};

class EFOpenError : public EStreamError {
public:
    explicit EFOpenError(const std::string& fileName)
        : EStreamError("Cannot open file " + fileName) {}
};

class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
};

// Registry reader: a value that is not of the requested type.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
    static ERegistryException InvalidDataType(const std::string& valueName) {
        return ERegistryException("Invalid data type for '" + valueName + "'");
    }
};

// Replaces %d, %s ... in order by the given texts (a tiny subset of Format).
std::string FormatMessage(const std::string& pattern, std::initializer_list<std::string> args);

} // namespace rtl
