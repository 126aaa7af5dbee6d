/*
 * Runs one input through the registry reader in two ways: parsed straight from memory, then
 * written out as system.reg and read through TRegistry. WINEPREFIX leads the second read to a
 * folder that belongs to this process. Errors thrown by ReadString become findings in the returned
 * list, while one thrown by the direct parses leaves the run uncaught.
 */
#include "fuzz/FuzzTargets.h"

#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnRegistry.h"
#include "tests/support/RegistryHives.h"
#include "tests/support/ScopedEnv.h"

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace qn_fuzz {
namespace {

namespace fs = std::filesystem;

// A Wine prefix of this process's own (in memory where /dev/shm is there), made for one input
// and removed after it.
fs::path PrefixFolder() {
    static const fs::path folder = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        // The process id keeps parallel runs from overwriting or removing each other's hive.
        return fs::path(base) / ("qn-fuzz-prefix-" + std::to_string(::getpid()));
    }();
    return folder;
}

// The reader's read of the game's folder, as the load command's start folder reads it.
void ReadTheLocation(TFindings& f, const QString& key) {
    const QString name = QStringLiteral("Location");
    qw::TRegistry registry;
    if (registry.OpenKeyReadOnly(key)) {
        // Asked before the read, as the checks below compare against it: a missing value must read
        // as empty text and raise no type error.
        const bool exists = registry.ValueExists(name);
        try {
            const QString location = registry.ReadString(name);
            if (location.contains(QChar(0)))
                f.push_back("Location read with a zero character in it");
            if (!exists && !location.isEmpty())
                f.push_back("Location read from a key without one");
        } catch (const rtl::ERegistryException& e) {
            // Compared in full with the text that InvalidDataType builds for this name; any other
            // registry error is a finding.
            if (std::string(e.what()) != "Invalid data type for 'Location'")
                f.push_back(std::string("registry error that is not the reader's: ") + e.what());
            if (!exists)
                f.push_back("a type error for a Location that does not exist");
        } catch (const std::exception& e) {
            f.push_back(std::string("unexpected error: ") + e.what());
        }
    }
    registry.CloseKey();
    // Also reached when the key did not open: without an open key no value may be found.
    if (registry.ValueExists(name))
        f.push_back("a value left after the key was closed");
}

} // namespace

TFindings RunRegistryTarget(const std::uint8_t* data, std::size_t size) {
    TFindings f;
    const QByteArray hive(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString key = QString::fromLatin1(testing_support::GameKeyPath);
    // Both views of the game's key, whichever one the hive's head makes the program's.
    (void)qw::ParseWineHiveKey(hive, key);
    (void)qw::ParseWineHiveKey(
        hive, QStringLiteral("Software\\Wow6432Node\\Brandelmoor Ltd\\Pitchlord 99-00"));

    const fs::path prefix = PrefixFolder();
    const fs::path file = prefix / "system.reg";
    fs::create_directories(prefix);
    {
        // The stream's own block closes it, so the bytes are in the file before the reader opens
        // it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        testing_support::ScopedEnv env("WINEPREFIX", prefix.string());
        ReadTheLocation(f, key);
    }
    std::error_code ignored;
    // Given an error code, a failed removal does not throw and the findings still reach the
    // caller.
    fs::remove_all(prefix, ignored);
    return f;
}

} // namespace qn_fuzz
