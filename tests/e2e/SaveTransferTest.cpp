// Export and import of the save through the program, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "CatlineRun.h"
#include "engine/hash/Sha256.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SaveBackups.h"

namespace catline::test {
namespace {

namespace fs = std::filesystem;

// Every stored value of a save folder as "type:value" text by key.
std::map<std::string, std::string> Values(const fs::path& saveDir) {
    // Each text starts with a letter for its type, so the int 1 and the text "1" differ when two
    // maps are compared.
    std::map<std::string, std::string> values;
    auto store = engine::PrefStore::OpenSqlite(saveDir / "catline.db");
    store->ForEach([&](std::string_view key, engine::PrefType type, const engine::PrefValue& v) {
        std::string text;
        switch (type) {
            case engine::PrefType::Int:
                text = "i:" + std::to_string(std::get<int32_t>(v));
                break;
            case engine::PrefType::Float:
                // std::to_string prints six decimals, so two floats that differ by less than that
                // compare as equal here.
                text = "f:" + std::to_string(std::get<float>(v));
                break;
            case engine::PrefType::Text:
                text = "t:" + std::get<std::string>(v);
                break;
        }
        values[std::string(key)] = text;
    });
    return values;
}

// Reads in binary mode so the bytes come back as stored. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveTransferTest : public CatlineRun {
protected:
    // A save played by the golden session.
    void SetUp() override {
        // A failed assert here also keeps the test body from running. The export is a second start
        // of the program, so it can only take what the first one stored.
        ASSERT_EQ(Run(Script("golden.txt"), {"--seed", "42"}).exitCode, 0);
        exported = save.path() / "export.json";
        const RunResult out = Run("", {"--export-save", exported.string()});
        ASSERT_EQ(out.exitCode, 0) << out.log;
    }
    // Imports into the other folder, so the save that the export came from stays as it was played.
    RunResult Import(const fs::path& file) {
        return Run("", {"--import-save", file.string()}, other.path());
    }

    TempDir other;
    fs::path exported;
};

TEST_F(SaveTransferTest, ExportThenImportOnAFreshFolderReproducesEveryValue) {
    const auto played = Values(save.path());
    // Without this floor, two empty maps would compare equal below and the test would prove
    // nothing.
    ASSERT_GT(played.size(), 20u);
    const RunResult in = Import(exported);
    ASSERT_EQ(in.exitCode, 0) << in.log;
    EXPECT_EQ(Values(other.path()), played);
    // The save it replaced went to the backups first.
    EXPECT_EQ(engine::SaveBackups::List(other.path() / "catline.db").size(), 1u);
}

TEST_F(SaveTransferTest, ADamagedForeignOrNewerExportIsRefusedAndNothingChanges) {
    // Gives the target folder a save of its own, so "nothing changes" is measured against real
    // values.
    ASSERT_EQ(Run("wait main\ngrant cash 123\n", {"--seed", "1"}, other.path()).exitCode, 0);
    const auto before = Values(other.path());
    const size_t backupsBefore = engine::SaveBackups::List(other.path() / "catline.db").size();
    const std::string good = ReadText(exported);
    // Replaces the first match only. A text that is not found fails the test, as the case would
    // otherwise import the unedited export.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // An unknown key with a checksum that matches: only the key check can refuse it.
    nlohmann::json withUnknown = nlohmann::json::parse(good);
    withUnknown["values"]["Cheat"] = {{"type", "int"}, {"value", 1}};
    // The checksum covers the dump of "values" alone and has to be taken after the new key is in.
    withUnknown["checksum"] = engine::Sha256::Of(withUnknown["values"].dump());
    // One stored digit changed: the checksum no longer matches.
    std::string changed = good;
    // Read from the inside out: the Diamond key, the next "value" after it, then the first digit
    // after that. A miss at any step carries npos through to the assert below.
    const size_t digit =
        good.find_first_of("0123456789", good.find("\"value\"", good.find("\"Diamond\"")));
    ASSERT_NE(digit, std::string::npos);
    // A 4 becomes 5 and a 9 becomes 8, so the text keeps its length and stays valid JSON.
    changed[digit] = changed[digit] == '9' ? '8' : static_cast<char>(changed[digit] + 1);
    const struct {
        const char* name;
        std::string text;
        const char* said;
    } cases[] = {
        {"a value changed", changed, "checksum does not match"},
        {"not JSON", good.substr(0, good.size() / 2), "not a JSON document"},
        {"foreign", edited("\"catline-save\"", "\"other-game\""), "not a Catline save export"},
        {"newer", edited("\"version\": 1", "\"version\": 2"), "newer version"},
        {"unknown key", withUnknown.dump(), "unknown key: Cheat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = save.path() / "edited.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the import opens it. Each case overwrites the one before.
        std::ofstream(file, std::ios::binary) << c.text;
        const RunResult in = Import(file);
        EXPECT_EQ(in.exitCode, 2);
        EXPECT_NE(in.log.find(c.said), std::string::npos) << in.log;
        EXPECT_EQ(Values(other.path()), before);
        // A refused import must not leave a backup behind either.
        EXPECT_EQ(engine::SaveBackups::List(other.path() / "catline.db").size(), backupsBefore);
    }
}

TEST_F(SaveTransferTest, ASaveThatCannotBeWrittenEndsTheRunWithSavedFalse) {
    // No folder can be made beneath a plain file, so the save fails whatever rights the user has.
    std::ofstream(other.path() / "blocker") << "a file where the save folder should be";
    const RunResult run =
        Run("wait main\ngrant cash 5\n", {"--seed", "1"}, other.path() / "blocker" / "save");
    // The failed save does not change the exit code; it shows only in the last output line and the
    // log.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(At(run.Last(), "/saved"), false) << run.output;
    EXPECT_NE(run.log.find("cannot save right now"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace catline::test
