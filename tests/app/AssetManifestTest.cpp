/*
 * Exercises the asset manifest on a throwaway copy of the shipped assets, so files can be cut,
 * edited or removed without touching the source folder. The fixture copies the assets and writes a
 * fresh manifest for them; tests then damage the copy and expect the error to name the file. One
 * test runs the built game as a child process on a damaged copy, and the last checks the SHA-256
 * code on its own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AssetManifest.h"
#include "engine/hash/Sha256.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

namespace catline::test {
namespace {

namespace fs = std::filesystem;

class AssetManifestTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(CATLINE_ASSETS, assets.path(), fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the manifest is complete on
        // disk before the test body runs.
        std::ofstream(assets.path() / AssetManifest::kFileName)
            << AssetManifest::Write(assets.path());
    }
    std::string VerifyError() {
        std::string error;
        return AssetManifest::Verify(assets.path(), error) ? "" : error;
    }
    TempDir assets;
};

TEST_F(AssetManifestTest, TheBuildsManifestMatchesTheSourceAssets) {
    std::string error;
    EXPECT_TRUE(AssetManifest::Verify(CATLINE_ASSETS, error)) << error;
    // The build writes what the game would write for the same folder.
    std::vector<ManifestEntry> built;
    ASSERT_TRUE(AssetManifest::Read(AssetManifest::Find(CATLINE_ASSETS), built, error)) << error;
    EXPECT_GT(built.size(), 20u);
}

TEST_F(AssetManifestTest, AMissingCutOrAlteredFileIsNamed) {
    EXPECT_EQ(VerifyError(), "");
    const fs::path floor = assets.path() / "refdata" / "floor.txt";
    const uintmax_t size = fs::file_size(floor);
    // The file stays listed but no longer matches; removing it afterwards must change the
    // complaint from altered to missing.
    fs::resize_file(floor, size / 2);  // a table cut in half
    EXPECT_NE(VerifyError().find("altered refdata/floor.txt"), std::string::npos);
    fs::remove(floor);
    EXPECT_NE(VerifyError().find("missing refdata/floor.txt"), std::string::npos);
    fs::remove(assets.path() / AssetManifest::kFileName);
    EXPECT_NE(VerifyError().find("--skip-asset-check"), std::string::npos);
}

TEST_F(AssetManifestTest, ASameSizedEditIsCaughtByItsDigest) {
    const fs::path floor = assets.path() / "refdata" / "floor.txt";
    std::fstream file(floor, std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites the second-last byte in place, so the length stays the same and only the content
    // gives the edit away.
    file.seekp(-2, std::ios::end);
    file.put('#');
    file.close();
    EXPECT_NE(VerifyError().find("altered refdata/floor.txt (its SHA-256 differs)"),
              std::string::npos);
}

TEST_F(AssetManifestTest, AStampSkipsUnchangedFilesAndAFileWithANewTimeIsHashedAgain) {
    TempDir save;
    const fs::path stamp = save.path() / AssetManifest::kStampName;
    std::string error;
    ASSERT_TRUE(AssetManifest::Verify(assets.path(), error, stamp)) << error;
    ASSERT_TRUE(fs::exists(stamp));
    // A same-sized edit that keeps the file's time is not hashed again (what the stamp saves);
    // without the stamp the digest catches it.
    const fs::path floor = assets.path() / "refdata" / "floor.txt";
    const auto time = fs::last_write_time(floor);
    {
        // The inner scope closes the stream first, since a later flush would give the file a new
        // time after the old one is restored.
        std::fstream file(floor, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-2, std::ios::end);
        file.put('#');
    }
    fs::last_write_time(floor, time);
    EXPECT_TRUE(AssetManifest::Verify(assets.path(), error, stamp)) << error;
    EXPECT_FALSE(AssetManifest::Verify(assets.path(), error));
    // A new time: hashed again, and found altered.
    fs::last_write_time(floor, time + std::chrono::seconds(5));
    EXPECT_FALSE(AssetManifest::Verify(assets.path(), error, stamp));
    EXPECT_NE(error.find("altered refdata/floor.txt (its SHA-256 differs)"), std::string::npos);
    // A damaged stamp file only costs the hashing.
    std::ofstream(stamp) << "not a stamp\n\x01\x02 12 x\n";
    // Puts the shipped content back, so the bad stamp is the only thing left to trip over.
    // copy_file refuses an existing target, hence the removal.
    fs::remove(floor);
    fs::copy_file(fs::path(CATLINE_ASSETS) / "refdata" / "floor.txt", floor);
    EXPECT_TRUE(AssetManifest::Verify(assets.path(), error, stamp)) << error;
}

TEST_F(AssetManifestTest, TheGameStopsBeforeTheSaveWhenAnAssetIsMissing) {
    fs::remove(assets.path() / "refdata" / "floor.txt");
    TempDir save;
    // The quotes keep a path with spaces in one piece, and 2>&1 brings the error output into the
    // pipe.
    const std::string command = std::string("'") + CATLINE_BINARY +
                                "' --headless --seconds 1 --assets '" + assets.str() +
                                "' --save-dir '" + save.str() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 3) << output;
    EXPECT_NE(output.find("missing refdata/floor.txt"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(save.path() / "catline.db"));
}

TEST(Sha256Test, KnownDigests) {
    EXPECT_EQ(engine::Sha256::Of(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256::Of("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 1,000,000 bytes fill exactly 15,625 blocks of 64, so the padding needs a block of its own.
    EXPECT_EQ(engine::Sha256::Of(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // Pieces of every size give the digest of the whole.
    engine::Sha256 pieces;
    const std::string text(200, 'q');
    // Pieces grow by one byte each: the first nineteen cover 190 bytes, and the twentieth asks for
    // 20 but substr gives the last 10.
    for (size_t i = 0, n = 1; i < text.size(); i += n, ++n) pieces.Update(text.substr(i, n));
    EXPECT_EQ(pieces.HexDigest(), engine::Sha256::Of(text));
}

}  // namespace
}  // namespace catline::test
