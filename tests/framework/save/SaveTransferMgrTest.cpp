// The settings' export and import on the running game's store: the document reaches the
// clipboard and the export file, bad clipboards are refused with the player's message and
// change nothing, and a good one replaces the save after a backup and restarts the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Clipboard.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/SaveExport.h"
#include "framework/save/SaveTransferMgr.h"
#include "support/FreshGame.h"
#include "support/TempDir.h"

namespace catline {
namespace {

// A store whose writes and backups can be made to fail.
class SwitchBackend : public engine::PrefBackend {
public:
    // Takes references and not copies, so a test can flip the flags after the store has taken
    // ownership of this backend. The variables must outlive the backend.
    SwitchBackend(const bool& failWrites, const bool& failBackups, int& backups)
        : failWrites_(failWrites), failBackups_(failBackups), backups_(backups) {}
    // The batch is ignored and only the result counts, so whatever a test reads back comes from
    // the PrefStore above and not from here.
    bool Write(const engine::PrefBatch&) override { return !failWrites_; }
    // A refused backup is not counted, so backups_ tells how many succeeded.
    bool TakeBackup(int64_t) override {
        if (failBackups_) return false;
        ++backups_;
        return true;
    }

private:
    const bool& failWrites_;
    const bool& failBackups_;
    int& backups_;
};

class SaveTransferMgrTest : public testing::FreshGame {
protected:
    void SetUp() override {
        // Both failure flags are still false here, so the values stored below start from a working
        // backend.
        engine::Prefs::Install(std::make_unique<engine::PrefStore>(
            std::make_unique<SwitchBackend>(failWrites, failBackups, backups)));
        engine::Clipboard::Reset();
        // The export file goes to a temporary folder, and a restart only records the values it was
        // given, so tests can check whether one was asked for and with what.
        SaveTransferMgr::SetHost(
            folder.path(), [this](const engine::PrefMap& values) { restarts.push_back(values); });
        // Two texts and an int, so that an export has to carry the type of a value as well as its
        // content.
        Store().SetString("Gold", "1500");
        Store().SetString("Diamond", "40");
        Store().SetInt("OpenSound", 0);
    }
    void TearDown() override {
        // The restart callback holds a pointer to this fixture, so it is cleared before the
        // fixture goes away.
        SaveTransferMgr::SetHost({}, {});
        engine::Clipboard::Reset();
        FreshGame::TearDown();
    }
    static engine::PrefStore& Store() { return engine::Prefs::Store(); }
    // Uses the real export, so it also overwrites the clipboard. Tests that need other text there
    // must set it afterwards.
    static std::string Exported() {
        EXPECT_TRUE(SaveTransferMgr::Instance().Export().ok);
        return engine::Clipboard::GetText().value_or("");
    }

    test::TempDir folder;
    bool failWrites = false;
    bool failBackups = false;
    int backups = 0;
    // One entry for each restart asked for, so the size is the number of restarts.
    std::vector<engine::PrefMap> restarts;
};

TEST_F(SaveTransferMgrTest, ExportPutsTheSameDocumentOnTheClipboardAndInTheSaveFolder) {
    const SaveTransferMgr::Outcome outcome = SaveTransferMgr::Instance().Export();
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.tip, "Save copied to the clipboard");
    const std::string clip = engine::Clipboard::GetText().value_or("");
    // Binary mode keeps line ends as they are, so the file can be compared with the clipboard byte
    // for byte.
    std::ifstream in(folder.path() / "catline-save.json", std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_EQ(file.str(), clip);
    const SaveExport::Parsed parsed = SaveExport::Read(clip);
    ASSERT_EQ(parsed.refusal, SaveExport::Refusal::None) << parsed.error;
    // std::get throws if the value has another type, so these lines check that Gold stayed text
    // and OpenSound stayed an int.
    EXPECT_EQ(std::get<std::string>(parsed.values.at("Gold")), "1500");
    EXPECT_EQ(std::get<int32_t>(parsed.values.at("OpenSound")), 0);
    EXPECT_TRUE(restarts.empty());
}

TEST_F(SaveTransferMgrTest, AClipboardThatHoldsNoGoodSaveIsRefusedAndNothingChanges) {
    std::string tampered = Exported();
    // Four digits replace four digits, so the document stays well formed and only its content is
    // altered.
    tampered.replace(tampered.find("1500"), 4, "9999");  // the checksum no longer matches
    std::string newer = Exported();
    // The 12 characters are the quoted name, the colon, the space and the digit. If the export's
    // spacing changed, find would return npos and replace would throw, so the case cannot quietly
    // test an unchanged document.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 9");
    struct Case {
        std::optional<std::string> clip;
        const char* tip;
    };
    // A clipboard without text and one with empty text get the same tip. Half a document counts as
    // damaged and not as foreign. The bytes starting with a zero need an explicit length, or the
    // string would end before its first character.
    const Case cases[] = {
        {std::nullopt, "The clipboard holds no Catline save"},
        {"", "The clipboard holds no Catline save"},
        {"hello there", "The clipboard holds no Catline save"},
        {R"({"format":"another-game","version":1})", "The clipboard holds no Catline save"},
        {tampered, "The save in the clipboard is damaged"},
        {newer, "This save is from a newer version of the game"},
        {std::string("\x00\xff{", 3), "The clipboard holds no Catline save"},
        {tampered.substr(0, tampered.size() / 2), "The save in the clipboard is damaged"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 60 characters because some rows hold a whole document.
        SCOPED_TRACE(c.clip.value_or("<nothing>").substr(0, 60));
        // Needed for the row without text, which would otherwise still see the clipboard of the
        // row before.
        engine::Clipboard::Reset();
        if (c.clip) engine::Clipboard::SetText(*c.clip);
        const SaveExport::Parsed parsed = SaveTransferMgr::Instance().ReadClipboard();
        EXPECT_NE(parsed.refusal, SaveExport::Refusal::None);
        EXPECT_EQ(SaveTransferMgr::RefusalTip(parsed), c.tip);
        // Import is handed the refused result on purpose: it must turn it down itself, with the
        // same tip, and not rely on the caller having checked.
        const SaveTransferMgr::Outcome outcome = SaveTransferMgr::Instance().Import(parsed);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.tip, c.tip);
    }
    // Checked once after the loop, so it covers all the rows together. No backup was taken, so a
    // refusal comes before any work on the store.
    EXPECT_EQ(Store().GetString("Gold"), "1500");
    EXPECT_EQ(backups, 0);
    EXPECT_TRUE(restarts.empty());
}

TEST_F(SaveTransferMgrTest, AGoodSaveReplacesEveryValueAfterABackupAndRestartsTheGame) {
    const std::string document = Exported();
    // Makes the store differ from the document in two ways: a changed value, and a key that the
    // document lacks.
    Store().SetString("Gold", "80");
    Store().SetString("CurLanguage", "not in the export");
    engine::Clipboard::SetText(document);
    const SaveTransferMgr::Outcome outcome =
        SaveTransferMgr::Instance().Import(SaveTransferMgr::Instance().ReadClipboard());
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.tip, "Save imported");
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(Store().GetString("Gold"), "1500");
    EXPECT_FALSE(Store().HasKey("CurLanguage"));  // replaced, not merged
    EXPECT_FALSE(Store().IsDirty());              // written
    // Stops the test if there was no restart, since the next line reads the first entry.
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(std::get<std::string>(restarts[0].at("Diamond")), "40");
}

TEST_F(SaveTransferMgrTest, WhenTheSaveCannotBeWrittenTheCurrentOneIsKeptWhole) {
    // The document holds 1500 for Gold and the store now holds 80, so the 80 checked below can
    // only be the old save.
    const std::string document = Exported();
    Store().SetString("Gold", "80");
    engine::Clipboard::SetText(document);
    // One step fails at a time: first the backup with writes working, then the write with backups
    // working. The second round also relies on the first having left the store unchanged.
    for (bool writes : {false, true}) {
        SCOPED_TRACE(writes ? "the write fails" : "the backup fails");
        failBackups = !writes;
        failWrites = writes;
        const SaveTransferMgr::Outcome outcome =
            SaveTransferMgr::Instance().Import(SaveTransferMgr::Instance().ReadClipboard());
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.tip, "The save could not be written; nothing changed");
        // The values in memory are checked here, so a failed write must not leave the imported
        // ones behind in the store.
        EXPECT_EQ(Store().GetString("Gold"), "80");
        EXPECT_TRUE(restarts.empty());
    }
}

}  // namespace
}  // namespace catline
