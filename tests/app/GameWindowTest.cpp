// The catline program with its window: under a virtual display it opens the window, reaches
// the main state and quits cleanly; screenshots come from the software renderer, headless too.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/sdl/PngFile.h"
#include "support/BuildPaths.h"
#include "support/PcmCheck.h"

namespace {

namespace fs = std::filesystem;

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = fs::temp_directory_path() / ("catline-window-" + std::to_string(stamp));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    int Run(const std::string& prefix, const std::string& args) {
        const std::string command = prefix + " '" + CATLINE_BINARY + "' --save-dir '" +
                                    dir_.string() + "' " + args + " > '" +
                                    (dir_ / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Log() const {
        std::ifstream in(dir_ / "catline.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
};

TEST_F(GameWindowTest, TheRealWindowOpensAndTheGameReachesMain) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const std::string shot = (dir_ / "window.png").string();
    // The tests pin the dummy video driver; this one needs the real one. The system's X, GL and
    // D-Bus libraries keep a few allocations to the end: no leak report for this process.
    const int rc =
        Run("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
            "xvfb-run -a -s '-screen 0 1024x1280x24'",
            "--seconds 2 --screenshot '" + shot + "'");
    ASSERT_EQ(rc, 0) << Log();
    const std::string log = Log();
    // A first start fits the screen: 9:16 at 90% of its 1280 pixels.
    EXPECT_NE(log.find("Window open 648x1152"), std::string::npos) << log;
    EXPECT_NE(log.find("Quit in state Main"), std::string::npos) << log;
    engine::RgbaImage image;
    ASSERT_TRUE(engine::LoadPng(shot, image));
    EXPECT_EQ(image.width, 648);
    EXPECT_EQ(image.height, 1152);
}

TEST_F(GameWindowTest, SizeAppliesToOneRunOnlyAndIsCappedToTheScreen) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const std::string xvfb =
        "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
        "xvfb-run -a -s '-screen 0 1024x1280x24'";
    // Taller than the screen: shrunk, its shape kept, and not remembered.
    ASSERT_EQ(Run(xvfb, "--size 2000x4000 --seconds 0.5"), 0) << Log();
    EXPECT_NE(Log().find("Window open 640x1280"), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists(dir_ / "window.json"));
    // So the next start is a first start.
    ASSERT_EQ(Run(xvfb, "--seconds 0.5"), 0) << Log();
    EXPECT_NE(Log().find("Window open 648x1152"), std::string::npos) << Log();
    std::ifstream stored(dir_ / "window.json");
    std::stringstream json;
    json << stored.rdbuf();
    EXPECT_NE(json.str().find("\"width\":648"), std::string::npos) << json.str();
}

// What the player hears in the first seconds of a real run, written by SDL's disk audio driver
// in real time: the music fading in, no sample at full scale.
TEST_F(GameWindowTest, TheRealWindowPlaysSoundBelowFullScale) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const fs::path recording = dir_ / "audio.raw";
    const int rc =
        Run("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + recording.string() +
                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x1280x24'",
            "--seconds 4");
    ASSERT_EQ(rc, 0) << Log();
    EXPECT_EQ(Log().find("no sound device"), std::string::npos) << Log();
    const catline::test::PcmLevels levels = catline::test::MeasurePcm(recording);
    // Stereo 16-bit at 44.1 kHz: about four seconds of it.
    EXPECT_GE(levels.samples, 2u * 44100 * 3);
    EXPECT_GE(levels.loudSeconds, 1.5) << "rms " << levels.rms;
    EXPECT_GT(levels.peak, 32768 / 20);
    EXPECT_EQ(levels.fullScale, 0u);
    EXPECT_LT(levels.peak, 32767);
}

// A DISPLAY that leads nowhere leaves SDL only its offscreen driver: an invisible game would run
// on the player's save for good. It stops with a clear line instead, before the save is opened.
// (SDL's probe of the desktop bus keeps an allocation to the end: no leak report here.)
TEST_F(GameWindowTest, AWindowOnAnInvisibleDriverIsRefusedBeforeTheSaveIsOpened) {
    const fs::path save = dir_ / "save";
    // D-Bus (which SDL2_mixer's libraries bring along) keeps an allocation to the end: no leak
    // report for this process, as for the real window above.
    const std::string command =
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:987 "
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" +
        std::string(CATLINE_BINARY) + "' --save-dir '" + save.string() + "' --seconds 1 > '" +
        (dir_ / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(dir_ / "out.txt");
    std::stringstream out;
    out << in.rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << out.str();
    EXPECT_EQ(WEXITSTATUS(status), 2) << out.str();
    EXPECT_NE(out.str().find("no usable display"), std::string::npos) << out.str();
    EXPECT_FALSE(fs::exists(save)) << "the save folder was touched";
}

TEST_F(GameWindowTest, AHeadlessRunWritesItsScreenshotAtTheAskedSize) {
    const std::string shot = (dir_ / "loading.png").string();
    ASSERT_EQ(Run("", "--headless --size 360x640 --seconds 0.05 --screenshot '" + shot + "'"), 0)
        << Log();
    engine::RgbaImage image;
    ASSERT_TRUE(engine::LoadPng(shot, image));
    ASSERT_EQ(image.width, 360);
    ASSERT_EQ(image.height, 640);
    // Something was drawn: the frame is not one flat colour.
    bool varied = false;
    for (size_t i = 4; i < image.pixels.size() && !varied; i += 4) {
        varied = image.pixels[i] != image.pixels[0] || image.pixels[i + 2] != image.pixels[2];
    }
    EXPECT_TRUE(varied);
}

TEST_F(GameWindowTest, ASafeAreaOutsideTheScreenIsABadCommand) {
    EXPECT_EQ(Run("", "--headless --seconds 0 --safe-area 0,0,600,960"), 2);
    EXPECT_EQ(Run("", "--headless --seconds 0 --safe-area 1,2,3"), 2);
    EXPECT_EQ(Run("", "--headless --seconds 0 --safe-area 0,40,540,880"), 0);
}

}  // namespace
