// The window's loop while nothing or little happens: a frame that would look as the one on
// screen is not drawn again, a minimised window draws nothing while the game goes on,
// and the loop's rate for a window played, in the background, left alone or minimised.
#include <gtest/gtest.h>

#include "app/FrameFingerprint.h"
#include "app/StationFixture.h"
#include "app/WindowedRun.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "scene/passenger/CatView.h"

namespace catline::test {
namespace {

class IdleFrames : public StationFixture {};

TEST_F(IdleFrames, AFrameThatLooksAsTheLastIsNotDrawnAgain) {
    // A game not yet booted shows the same empty frame every time.
    host = std::make_unique<GameHost>(GameConfig{});
    engine::NullRenderer renderer;
    host->SetRenderer(&renderer);
    host->Step();
    EXPECT_TRUE(host->drewLastFrame());
    for (int i = 0; i < 5; ++i) host->Step();
    EXPECT_EQ(renderer.frames(), 1) << "nothing moved";
    EXPECT_FALSE(host->drewLastFrame());
    host->RequestRedraw();  // the window was uncovered
    host->Step();
    EXPECT_EQ(renderer.frames(), 2);
    host->SetRenderer(nullptr);
}

// Where the line's passengers stand.
std::vector<engine::Vec3> CatPlaces(const FactoryView& view) {
    std::vector<engine::Vec3> places;
    for (const auto& cat : view.Cats()) {
        if (cat->Trans) places.push_back(cat->Trans->position());
    }
    return places;
}

TEST_F(IdleFrames, AMinimisedGameDrawsNothingAndGoesOn) {
    BootStation(4);
    Open(2, 3);
    engine::NullRenderer renderer;
    host->SetRenderer(&renderer);
    host->RunSeconds(1);
    const long drawn = renderer.frames();
    EXPECT_GT(drawn, 30) << "cats walk: their frames are drawn";
    host->SetDrawing(false);
    const std::vector<engine::Vec3> before = CatPlaces(View());
    ASSERT_FALSE(before.empty());
    host->RunSeconds(20);
    EXPECT_EQ(renderer.frames(), drawn);
    EXPECT_NE(CatPlaces(View()), before) << "the passengers walked on meanwhile";
    host->SetDrawing(true);
    host->Step();
    EXPECT_EQ(renderer.frames(), drawn + 1);
    host->SetRenderer(nullptr);
}

TEST(FramePaceTest, PlayedBackgroundIdleAndMinimised) {
    struct Case {
        const char* what;
        int target;
        PaceState state;
        int fps;
    } cases[] = {
        {"played", 60, {false, true, false}, 60},
        {"played, no cap given", 0, {false, true, false}, 60},
        {"played on a 144 Hz display", 144, {false, true, false}, 144},
        {"in the background", 60, {false, false, false}, 30},
        {"left alone", 144, {false, true, true}, 30},
        {"a slow display left alone", 24, {false, true, true}, 24},
        {"minimised", 144, {true, false, false}, 60},
    };
    for (const Case& c : cases) EXPECT_EQ(FramePace(c.target, c.state), c.fps) << c.what;
}

TEST(FrameFingerprintTest, TellsFramesApartByWhatTheyShow) {
    engine::DrawList a;
    a.Reset(540, 960);
    engine::DrawCmd fill;
    fill.dst = {10, 10, 100, 40};
    a.cmds.push_back(fill);
    engine::DrawList b = a;
    EXPECT_EQ(FrameFingerprint(a), FrameFingerprint(b));
    b.cmds[0].dst.x = 11;
    EXPECT_NE(FrameFingerprint(a), FrameFingerprint(b));
    // Texts count by their letters, not by where they are kept.
    const std::string one = "1.23K", two = "1.23K", three = "1.24K";
    engine::DrawCmd text;
    text.kind = engine::DrawKind::Text;
    text.text = one;
    engine::DrawList c = a, d = a, e = a;
    c.cmds.push_back(text);
    text.text = two;
    d.cmds.push_back(text);
    text.text = three;
    e.cmds.push_back(text);
    EXPECT_EQ(FrameFingerprint(c), FrameFingerprint(d));
    EXPECT_NE(FrameFingerprint(c), FrameFingerprint(e));
}

}  // namespace
}  // namespace catline::test
