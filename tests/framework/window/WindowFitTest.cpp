// How much a window shrinks to fit the screen: panels that fit keep scale 1, a panel taller or
// wider than the room left by the margins shrinks about its pivot until its farthest side fits.
#include <gtest/gtest.h>

#include "framework/window/UIRootTwoD.h"

namespace catline {
namespace {

TEST(WindowFitTest, PanelsShrinkAboutTheirPivotUntilTheFarthestSideFits) {
    struct Case {
        const char* what;
        engine::UiRect bounds;  // as laid out at `current`
        engine::Vec2 pivot;
        float current;
        engine::UiRect area;  // the canvas, or its safe area
        float fit;
    } cases[] = {
        {"fits", {150, 100, 850, 1200}, {500, 650}, 1.0f, {0, 0, 1000, 1334}, 1.0f},
        {"too tall",
         {150, 0, 850, 1120},
         {500, 560},
         1.0f,
         {0, 0, 1000, 1100},
         (540.0f - 12) / 560},
        {"too wide",
         {-100, 100, 1100, 900},
         {500, 500},
         1.0f,
         {0, 0, 1000, 1000},
         (500.0f - 12) / 600},
        // Measured half way through its opening animation: the same answer.
        {"opening", {325, 50, 675, 610}, {500, 330}, 0.5f, {0, 0, 1000, 660}, (330.0f - 12) / 560},
        // The pivot below the middle: the top has less room.
        {"low pivot",
         {50, 200, 450, 1000},
         {250, 300},
         1.0f,
         {0, 0, 500, 1000},
         (700.0f - 12) / 700},
        // A notch takes 234 units off the top: the window keeps out of it.
        {"notch",
         {150, 100, 850, 1200},
         {500, 650},
         1.0f,
         {0, 0, 1000, 1100},
         (1100.0f - 12 - 650) / 550},
        // A taskbar strip on the left of a landscape screen.
        {"side strip",
         {100, 100, 900, 900},
         {500, 500},
         1.0f,
         {150, 0, 1000, 1000},
         (350.0f - 12) / 400},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(UIRootTwoD::FitScale(c.bounds, c.pivot, c.current, c.area, 12.0f), c.fit, 1e-4f)
            << c.what;
    }
}

}  // namespace
}  // namespace catline
