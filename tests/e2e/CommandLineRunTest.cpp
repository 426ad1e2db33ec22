// The program's command line as a player or a script types it: what each odd case does, and
// that the save is untouched by whatever is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CatlineRun.h"
#include "ProgramRun.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SaveBackups.h"
#include "framework/save/SaveExport.h"

namespace catline::test {
namespace {

namespace fs = std::filesystem;

class CommandLineRunTest : public CatlineRun {
protected:
    void SetUp() override {
        ASSERT_EQ(Run("wait main\ngrant cash 777\nadvance 6s\n", {"--seed", "3"}).exitCode, 0);
        exported = work.path() / "played.json";
        ASSERT_EQ(Game({"--export-save", exported.string()}).exitCode, 0);
        scriptFile = work.path() / "script.txt";
        std::ofstream(scriptFile) << "wait main\n";
    }
    // catline on this test's save, headless, with the end-to-end assets.
    ProgramResult Game(std::vector<std::string> args, const fs::path& saveDir = {}) {
        std::vector<std::string> all{
            "--headless", "--skip-asset-check",
            "--assets",   Assets().string(),
            "--save-dir", (saveDir.empty() ? save.path() : saveDir).string()};
        all.insert(all.end(), args.begin(), args.end());
        return RunProgram(all);
    }
    // The save's own bytes and its backups: what a refused command must leave as it was.
    std::string SaveState() const {
        return ReadFileText(save.path() / "catline.db") + "|" +
               std::to_string(engine::SaveBackups::List(save.path() / "catline.db").size());
    }

    TempDir work;
    fs::path exported;
    fs::path scriptFile;
};

TEST_F(CommandLineRunTest, RefusedCommandsExitWithTheirMessageAndLeaveTheSaveAsItWas) {
    const fs::path fifo = work.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const fs::path folder = work.path() / "folder";
    fs::create_directory(folder);
    const fs::path big = work.path() / "big.json";
    {
        std::ofstream out(big, std::ios::binary);
        out << std::string(16 * 1024 * 1024 + 1, ' ');
    }
    // A document that checks out but holds no played game (an export of an empty folder).
    const fs::path empty = work.path() / "empty.json";
    {
        auto store = engine::PrefStore::InMemory();
        store->SetString("Gold", "5");
        std::string document, error;
        ASSERT_TRUE(SaveExport::Write(*store, 1767225600, document, error)) << error;
        std::ofstream(empty, std::ios::binary) << document;
    }
    const struct {
        std::vector<std::string> args;
        int exit;
        const char* said;  // in standard error
    } cases[] = {
        {{"--import-save", folder.string()}, 2, "not a regular file"},
        {{"--import-save", "/dev/zero"}, 2, "not a regular file"},
        {{"--import-save", fifo.string()}, 2, "not a regular file"},
        {{"--import-save", big.string()}, 2, "larger than 16 MB"},
        {{"--import-save", (work.path() / "missing.json").string()}, 2, "cannot read"},
        {{"--import-save", empty.string()}, 2, "holds no played game"},
        {{"--import-save", exported.string(), "--export-save", "x.json"},
         2,
         "cannot be given together"},
        {{"--export-save", folder.string()}, 1, "not a regular file"},
        {{"--export-save", fifo.string()}, 1, "not a regular file"},
        {{"--save-dir", ""}, 2, "empty value for --save-dir"},
        {{"--save-dir="}, 2, "empty value for --save-dir"},
        {{"--language", "xx"}, 2, "bad --language (en, zh-Hans, zh-Hant, de, es, fr, id"},
        {{"--safe-area", "nan,0,10,10"}, 2, "bad --safe-area"},
        {{"--safe-area", "0,0,inf,10"}, 2, "bad --safe-area"},
        {{"--clock", "1e300"}, 2, "bad --clock (Unix seconds from 0 to 253402300799): 1e300"},
        {{"--clock", "-5"}, 2, "bad --clock"},
        {{"--headless=yes"}, 2, "option --headless takes no value"},
        {{"--force"}, 2, "--force goes with --import-save only"},
        {{"--script", folder.string()}, 1, ""},
    };
    const std::string before = SaveState();
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const ProgramResult run = Game(c.args);
        EXPECT_EQ(run.exitCode, c.exit) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // No message prints a number hundreds of digits long.
        EXPECT_LT(run.err.substr(0, run.err.find('\n')).size(), 200u) << run.err;
        EXPECT_EQ(SaveState(), before);
    }
    // The folder given as a script is named as one, not run as an empty script.
    const ProgramResult dir = Game({"--script", folder.string()});
    EXPECT_NE(dir.out.find("it is a folder"), std::string::npos) << dir.out;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(CommandLineRunTest, ExportWritesThroughALinkToStandardOutputAndNeverFromNoSave) {
    // Through a link: the target gets the document, the link stays a link.
    const fs::path target = work.path() / "target.json";
    std::ofstream(target) << "old";
    const fs::path link = work.path() / "link.json";
    fs::create_symlink(target, link);
    ASSERT_EQ(Game({"--export-save", link.string()}).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(SaveExport::Read(ReadFileText(target)).refusal, SaveExport::Refusal::None);
    EXPECT_FALSE(fs::exists(work.path() / "target.json.partial"));

    // "-" is standard output.
    const ProgramResult out = Game({"--export-save", "-"});
    ASSERT_EQ(out.exitCode, 0) << out.err;
    const SaveExport::Parsed parsed = SaveExport::Read(out.out);
    EXPECT_EQ(parsed.refusal, SaveExport::Refusal::None) << parsed.error;
    EXPECT_GT(parsed.values.size(), 10u);

    // A mistyped folder is no save: refused, and not created.
    const fs::path typo = work.path() / "no-such-save";
    const ProgramResult none = Game({"--export-save", (work.path() / "e.json").string()}, typo);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no save in"), std::string::npos) << none.err;
    EXPECT_FALSE(fs::exists(typo));
    EXPECT_FALSE(fs::exists(work.path() / "e.json"));

    // --force imports the file without a played game all the same (after a backup).
    auto store = engine::PrefStore::InMemory();
    store->SetString("Gold", "5");
    std::string document, error;
    ASSERT_TRUE(SaveExport::Write(*store, 1767225600, document, error));
    const fs::path empty = work.path() / "empty.json";
    std::ofstream(empty, std::ios::binary) << document;
    const ProgramResult forced = Game({"--import-save", empty.string(), "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(SaveExport::Read(ReadFileText(empty)).values.size(), 1u);
    auto imported = engine::PrefStore::OpenSqlite(save.path() / "catline.db");
    EXPECT_EQ(imported->Size(), 1u);
    EXPECT_EQ(imported->GetString("Gold"), "5");
}

TEST_F(CommandLineRunTest, ScriptRunsNeedNoDisplayAndTakeGnuStyleValues) {
    const ProgramResult run = Game({"--script=" + scriptFile.string(), "--seed=42"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no display found"), std::string::npos) << run.err;
    const nlohmann::json start = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_EQ(start.value("seed", 0u), 42u);
    // A screenshot that cannot be written fails the run.
    const ProgramResult shot =
        Game({"--script", scriptFile.string(), "--screenshot", "/no/such/folder/shot.png"});
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_NE(shot.err.find("screenshot could not be written"), std::string::npos) << shot.err;
    const ProgramResult headless = Game({"--seconds", "0.5", "--screenshot", "/no/such/x.png"});
    EXPECT_EQ(headless.exitCode, 1) << headless.err;
    // A language the game offers is taken, by any of its spellings.
    for (const char* code : {"de", "zh", "zh_TW", "pt_BR.UTF-8", "ja"}) {
        EXPECT_EQ(Game({"--script", scriptFile.string(), "--language", code}).exitCode, 0) << code;
    }
}

}  // namespace
}  // namespace catline::test
