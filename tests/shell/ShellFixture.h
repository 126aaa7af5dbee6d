#pragma once
// Common ground of the shell tests: a shown main window on the offscreen platform, the fake
// dialogs, a Wine prefix of the test's own, and savegames made by the builder.
#include "shell/qnMain.h"
#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnCommon.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/SaveGameBuilder.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StoreLists.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace testing_support {

// One table the load command reads: its slot, its record size and where its list keeps the
// table's offset once loaded.
struct TTableOfList {
    int Slot;
    int RecSize;
    std::int32_t (*Offset)();
};

inline const std::vector<TTableOfList>& TablesInLoadOrder() {
    static const std::vector<TTableOfList> tables = {
        {SlotContinents, 198, [] { return plContinents->TableOffset; }},
        {SlotOfficials, 43, [] { return plOfficials->TableOffset; }},
        {SlotFirstNames, 60, [] { return plNames->FirstNames.TableOffset; }},
        {SlotSecondNames, 60, [] { return plNames->SecondNames.TableOffset; }},
        {SlotCommonNames, 60, [] { return plNames->CommonNames.TableOffset; }},
        {SlotCities, 56, [] { return plCities->TableOffset; }},
        {SlotNations, 290, [] { return plNations->TableOffset; }},
        {SlotClubs, 581, [] { return plClubs->TableOffset; }},
        {SlotClubComps, 107, [] { return plClubComps->TableOffset; }},
        {SlotStaff, 110, [] { return plStaffs->TableOffset; }},
        {SlotPlayers, 70, [] { return plStaffs->Players.TableOffset; }},
        {SlotNonPlayers, 68, [] { return plStaffs->NonPlayers.TableOffset; }},
        {SlotPreferences, 52, [] { return plPreferences->TableOffset; }},
        {SlotStadiums, 78, [] { return plStadiums->TableOffset; }},
    };
    return tables;
}

// A savegame with every table present: table k holds k + 1 records of the byte k + 1, with
// `junk` bytes before each table (so that a test can give its tables offsets of their own).
inline SaveGameBuilder FullSaveGame(std::size_t junk = 7) {
    SaveGameBuilder b;
    b.FillUnread(0x5A);
    int k = 0;
    for (const TTableOfList& t : TablesInLoadOrder()) {
        ++k;
        b.Table(t.Slot,
                Bytes(static_cast<std::size_t>(k * t.RecSize), static_cast<std::uint8_t>(k)), junk);
    }
    return b;
}

// The files of `folder` that this process holds open.
inline std::vector<std::string> OpenFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> open;
    const std::string prefix = std::filesystem::canonical(folder).string() + "/";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkError;
        const auto target = std::filesystem::read_symlink(entry.path(), linkError).string();
        if (!linkError && target.rfind(prefix, 0) == 0)
            open.push_back(target);
    }
    return open;
}

inline int OpenDescriptorCount() {
    int count = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
         it != std::filesystem::directory_iterator(); ++it)
        ++count;
    return count;
}

class ShellTest : public ::testing::Test {
protected:
    TempDir Dir;
    // A prefix of the test's own, empty unless a test fills it.
    std::filesystem::path Prefix = Dir.File("wine");
    ScopedEnv WinePrefixEnv{"WINEPREFIX", Prefix.string()};
    FakeDialogs Dialogs;
    std::unique_ptr<TMainForm> Form;

    void SetUp() override {
        std::filesystem::create_directory(Prefix);
        ResetLists();
        Form = std::make_unique<TMainForm>();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    void TearDown() override {
        Form.reset();
        FreeSaveGame();
    }

    // Every list back to the tables of an empty savegame, whatever earlier tests loaded.
    void ResetLists() {
        const auto path = Dir.File("reset.sav");
        EmptySaveGame().WriteTo(path);
        OpenSaveGame(path.string());
        LoadAllLists();
        FreeSaveGame();
        std::filesystem::remove(path);
    }

    std::filesystem::path Save(const SaveGameBuilder& builder, const std::string& name) {
        const auto path = Dir.File(name);
        builder.WriteTo(path);
        return path;
    }

    // File > Load with the dialog answering `choice` (nothing: the user cancels).
    void Load(const std::optional<std::filesystem::path>& choice) {
        if (choice)
            Dialogs.OpenAnswers.push_back(QString::fromStdString(choice->string()));
        else
            Dialogs.OpenAnswers.push_back(std::nullopt);
        Form->LoadItem()->trigger();
    }

    QString Status() const { return Form->StatusPanel()->text(); }
};

} // namespace testing_support
