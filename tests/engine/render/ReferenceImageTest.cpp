// A fixture window drawn offscreen by the software renderer matches its reference image
// within a small tolerance (font and filtering differences between library builds).
// CATLINE_WRITE_REFERENCE=1 writes the reference instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"
#include "support/BuildPaths.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class ReferenceImageTest : public testing::UiTestScene {};

// The window goes through the same steps as a live one: template to objects, objects to a draw
// list, draw list to pixels. Each step is asserted before the next uses its result.
TEST_F(ReferenceImageTest, TheFixtureWindowLooksAsRecorded) {
    const std::string fixture = std::string(CATLINE_FIXTURES) + "/ui/RenderFixture";
    Assets::SetRoot(CATLINE_ASSETS);
    std::optional<std::string> text;
    {
        std::ifstream in(fixture + ".json");
        ASSERT_TRUE(in) << fixture;
        text = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    auto window = TemplateLoader::Build(nlohmann::json::parse(*text), "RenderFixture");
    ASSERT_NE(window, nullptr);
    canvasObject_->SetActive(false);
    // Adopt takes ownership, so window is empty from here on and the scene must be in place before
    // the draw list is built.
    scene_.Adopt(std::move(window));
    DrawList list;
    UiSystem::BuildDrawList(list);
    // More than 20 commands are required, so a window that came out nearly empty can neither pass
    // nor be written as the new reference.
    ASSERT_GT(list.cmds.size(), 20u);
    auto renderer = SdlRenderer::Offscreen(list.width, list.height);
    ASSERT_NE(renderer, nullptr);
    renderer->Draw(list);
    RgbaImage actual;
    ASSERT_TRUE(renderer->ReadPixels(actual));

    const std::string reference = fixture + ".png";
    if (const char* write = std::getenv("CATLINE_WRITE_REFERENCE"); write && *write == '1') {
        ASSERT_TRUE(SavePng(reference, actual));
        // Skipping ends the test here, so a picture is not compared with the file it was just
        // saved to.
        GTEST_SKIP() << "wrote " << reference;
    }
    RgbaImage expected;
    ASSERT_TRUE(LoadPng(reference, expected)) << reference;
    // The loop below uses one index for both buffers, so the sizes must agree before it runs.
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    double total = 0;
    size_t far = 0;
    for (size_t i = 0; i < actual.pixels.size(); i += 4) {
        // Alpha is left out. Channel differences of 10, 50 and 3 add 63 to the total and count the
        // pixel once as far, since its worst channel exceeds 48.
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(actual.pixels[i + c] - expected.pixels[i + c]);
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 48) ++far;
    }
    const size_t pixels = actual.pixels.size() / 4;
    EXPECT_LT(total / (pixels * 3.0), 1.5) << "mean channel difference";
    // The mean alone would hide a small wrong patch, so this bounds the share too: of 10000
    // pixels, at most 49 may be far.
    EXPECT_LT(static_cast<double>(far) / pixels, 0.005) << "share of clearly different pixels";
}

}  // namespace
}  // namespace engine
