// Running like a desktop program: the assets found without --assets, the window's size kept
// beside the save, and the options a player or packager meets (--version, --renderer, the man
// page listing every option).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/AssetsLookup.h"
#include "app/CommandLine.h"
#include "app/WindowPlacement.h"
#include "engine/log/Log.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

namespace catline {
namespace {

namespace fs = std::filesystem;

// The folders come first because ofstream does not create them. The stream is a temporary, so the
// text is flushed and the file closed before Write returns.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty string, so a caller has to check for that itself.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The binary passed here would lead to the source tree's assets, as the next test shows. An empty
// result for the missing folder therefore proves that a given path switches the other places off.
TEST(AssetsLookupTest, GivenFolderWinsAndIsTheOnlyOneTried) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "mine" / "refdata");
    const AssetsSearch found = FindAssets((dir.path() / "mine").string(), CATLINE_BINARY);
    EXPECT_EQ(found.found, (dir.path() / "mine").string());

    const AssetsSearch missing = FindAssets((dir.path() / "none").string(), CATLINE_BINARY);
    EXPECT_TRUE(missing.found.empty());
    ASSERT_EQ(missing.looked.size(), 1u);
    EXPECT_EQ(AssetsNotFoundText(missing),
              "catline: no assets found (looked in " + (dir.path() / "none").string() + ")");
}

TEST(AssetsLookupTest, RunFromTheBuildFolderItTakesTheSourceTreesAssets) {
    const AssetsSearch search = FindAssets("", CATLINE_BINARY);
    ASSERT_FALSE(search.found.empty());
    // Compares the folders themselves, not their spelling, since one folder can be reached by
    // different paths. The emptiness check comes first because this call reports errors by
    // throwing.
    EXPECT_TRUE(fs::equivalent(search.found, CATLINE_ASSETS));
}

TEST(AssetsLookupTest, InstalledItTakesShareCatlineBesideItsBinFolder) {
    test::TempDir dir;
    const fs::path bin = dir.path() / "usr" / "bin" / "catline";
    // An empty file is enough, as the lookup works from where the binary stands.
    Write(bin, "");
    const AssetsSearch none = FindAssets("", bin);
    EXPECT_TRUE(none.found.empty());
    // The order matters as well: share/catline is tried before share/games/catline.
    EXPECT_EQ(none.looked,
              (std::vector<std::string>{(dir.path() / "usr/share/catline").string(),
                                        (dir.path() / "usr/share/games/catline").string()}));
    // A folder without the tables is not an assets folder.
    fs::create_directories(dir.path() / "usr" / "share" / "catline" / "ui");
    EXPECT_TRUE(FindAssets("", bin).found.empty());
    fs::create_directories(dir.path() / "usr" / "share" / "catline" / "refdata");
    EXPECT_EQ(FindAssets("", bin).found, (dir.path() / "usr/share/catline").string());
}

// Only the games folder exists under share here, so the search has to get to it from a binary in
// usr/games.
TEST(AssetsLookupTest, InDebiansGamesFolderItTakesShareGamesCatline) {
    test::TempDir dir;
    const fs::path bin = dir.path() / "usr" / "games" / "catline";
    Write(bin, "");
    fs::create_directories(dir.path() / "usr" / "share" / "games" / "catline" / "refdata");
    EXPECT_EQ(FindAssets("", bin).found, (dir.path() / "usr/share/games/catline").string());
}

TEST(WindowPlacementTest, WhatIsStoredComesBack) {
    test::TempDir dir;
    EXPECT_FALSE(WindowPlacement::Load(dir.str()).has_value());
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    ASSERT_TRUE(
        (WindowPlacement{.width = 720, .height = 1280, .fullscreen = true}.Store(dir.str())));
    std::optional<WindowPlacement> back = WindowPlacement::Load(dir.str());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 720);
    EXPECT_EQ(back->height, 1280);
    EXPECT_TRUE(back->fullscreen);
    EXPECT_FALSE(back->hasPosition);
    EXPECT_FALSE(back->maximized);
    // Where it stood and whether it was maximised come back too.
    ASSERT_TRUE((WindowPlacement{
        .width = 600, .height = 1000, .hasPosition = true, .x = -40, .y = 30, .maximized = true}
                     .Store(dir.str())));
    back = WindowPlacement::Load(dir.str());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->hasPosition);
    // Negative coordinates must survive, since a screen may lie to the left of the main one.
    EXPECT_EQ(back->x, -40);
    EXPECT_EQ(back->y, 30);
    EXPECT_TRUE(back->maximized);
    // The first Store wrote true and the second left the default, so the later file replaces the
    // earlier one instead of merging with it.
    EXPECT_FALSE(back->fullscreen);
}

TEST(WindowPlacementTest, AFirstStartFitsTheUsableArea) {
    // A 1366 x 768 laptop with a 32-pixel panel: portrait 9:16 at 90% of the usable height.
    const WindowPlacement laptop = WindowPlacement::FirstStart({0, 32, 1366, 736});
    // 736 x 0.9 = 662.4, cut to 662; then 662 x 9 / 16 = 372.4, cut to 372.
    EXPECT_EQ(laptop.height, 662);
    EXPECT_EQ(laptop.width, 372);
    EXPECT_TRUE(laptop.hasPosition);
    // The area's own top is added, so the window is centred below the panel: 32 + 37 = 69.
    EXPECT_EQ(laptop.y, 32 + (736 - 662) / 2);
    EXPECT_GE(laptop.x, 0);
    EXPECT_LE(laptop.x + laptop.width, 1366);
    // A tall, narrow screen: the width is the limit.
    const WindowPlacement narrow = WindowPlacement::FirstStart({0, 0, 400, 1200});
    // 90% of the width is 360, which at 9:16 gives a height of 640. Going by height, 1080 would
    // need a width of about 607, more than the screen has.
    EXPECT_EQ(narrow.width, 360);
    EXPECT_EQ(narrow.height, 640);
}

TEST(WindowPlacementTest, AWindowIsKeptOnAVisibleScreen) {
    const std::vector<DesktopRect> screens = {{0, 0, 1920, 1050}, {1920, 0, 1366, 768}};
    struct Case {
        const char* what;
        WindowPlacement left;
        bool moved;
    } cases[] = {
        {"on the first screen",
         {.width = 540, .height = 960, .hasPosition = true, .x = 100, .y = 50},
         false},
        {"on the second screen",
         {.width = 400, .height = 700, .hasPosition = true, .x = 2000, .y = 20},
         false},
        {"its screen is gone",
         {.width = 540, .height = 960, .hasPosition = true, .x = 4000, .y = 50},
         true},
        {"title bar above the top",
         {.width = 540, .height = 960, .hasPosition = true, .x = 100, .y = -56},
         true},
        {"no place stored", {.width = 540, .height = 960}, true},
    };
    // A window that is still reachable keeps its exact rectangle. Any other is centred across the
    // first screen, so a width of 540 gives x = (1920 - 540) / 2 = 690. The case without a stored
    // place ends up with a position too.
    for (const Case& c : cases) {
        WindowPlacement p = c.left;
        p.KeepOnScreen(screens);
        EXPECT_TRUE(p.hasPosition) << c.what;
        if (!c.moved) {
            EXPECT_EQ(p.rect(), c.left.rect()) << c.what;
            continue;
        }
        EXPECT_EQ(p.x, (1920 - p.width) / 2) << c.what;
        EXPECT_GE(p.y, 0) << c.what;
    }
    // Larger than any screen: brought down to the first one's size, its shape kept.
    WindowPlacement huge{.width = 2000, .height = 3000, .hasPosition = true, .x = 0, .y = 0};
    huge.KeepOnScreen(screens);
    EXPECT_LE(huge.height, 1050);
    // At the full height of 1050 the width would be 2000 x 1050 / 3000 = 700. The tolerance leaves
    // room for rounding to whole pixels.
    EXPECT_NEAR(static_cast<double>(huge.width) / huge.height, 2000.0 / 3000.0, 0.01);
    EXPECT_EQ(huge.y, 0);
}

// Width and height are changed in place. The height is the limit here: 1080 x 736 / 1920 = 414. A
// size that already fits is left alone, never enlarged.
TEST(WindowPlacementTest, AnAskedSizeIsCappedToTheScreen) {
    int w = 1080, h = 1920;
    WindowPlacement::CapToArea(w, h, {0, 0, 1366, 736});
    EXPECT_EQ(h, 736);
    EXPECT_EQ(w, 414);
    int small = 540, tall = 960;
    WindowPlacement::CapToArea(small, tall, {0, 0, 1920, 1050});
    EXPECT_EQ(small, 540);
    EXPECT_EQ(tall, 960);
}

// The cases run from text that is no JSON, through the wrong top-level type, a missing height, a
// string and a fraction, to a width that is too small and a height beyond a 32-bit int.
TEST(WindowPlacementTest, AFileWithoutASaneSizeIsIgnoredWithAWarning) {
    const char* bad[] = {"",
                         "not json",
                         "[540, 960]",
                         R"({"width": 540})",
                         R"({"width": "540", "height": 960})",
                         R"({"width": 540.5, "height": 960})",
                         R"({"width": 10, "height": 960})",
                         R"({"width": 540, "height": 99999999999})"};
    for (const char* text : bad) {
        test::TempDir dir;
        Write(dir.path() / WindowPlacement::kFileName, text);
        // Capturing starts before Load so that its warning is caught, and each case has its own
        // capture, so one warning cannot satisfy the next.
        engine::LogCapture log;
        EXPECT_FALSE(WindowPlacement::Load(dir.str()).has_value()) << text;
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "holds no window size")) << text;
    }
}

TEST(CommandLineTest, RendererAndVersionOptions) {
    EXPECT_EQ(ParseCommandLine({}).options.renderer, engine::RendererPath::Auto);
    EXPECT_EQ(ParseCommandLine({"--renderer", "software"}).options.renderer,
              engine::RendererPath::Software);
    EXPECT_EQ(ParseCommandLine({"--renderer", "accelerated"}).options.renderer,
              engine::RendererPath::Accelerated);
    EXPECT_EQ(ParseCommandLine({"--renderer", "gpu"}).error,
              "bad --renderer (auto, accelerated or software): gpu");
    EXPECT_FALSE(ParseCommandLine({"--renderer"}).error.empty());
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
    // regex_match has to cover the whole text, so anything before or after the three-part version
    // fails.
    EXPECT_TRUE(std::regex_match(VersionText(), std::regex(R"(catline \d+\.\d+\.\d+)")));
    // sizeGiven tells a size the player asked for from the default one.
    EXPECT_FALSE(ParseCommandLine({}).options.sizeGiven);
    EXPECT_TRUE(ParseCommandLine({"--size", "400x700"}).options.sizeGiven);
}

TEST(CommandLineTest, TheManPageListsEveryOption) {
    const std::string page = Read(fs::path(CATLINE_ASSETS) / ".." / "packaging" / "catline.6");
    // Without this stop, a page that was not found would read as empty and every option would be
    // reported as missing.
    ASSERT_FALSE(page.empty());
    // Kept in a variable because the regex iterators point into the string; a temporary would be
    // gone before the loop ran.
    const std::string usage = Usage();
    const std::regex option(R"(--([a-z-]+))");
    int seen = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
         it != std::sregex_iterator(); ++it, ++seen) {
        std::string roff;  // roff writes each hyphen of an option as \-
        // For example, --export-save is looked up as \-\-export\-save.
        for (char c : (*it)[0].str()) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(roff), std::string::npos) << (*it)[0].str() << " is not in catline.6";
    }
    // Guards against passing with nothing checked, should the pattern stop matching the usage
    // text. Repeated mentions of an option count each time.
    EXPECT_GT(seen, 10);
}

}  // namespace
}  // namespace catline
