// A button the player cannot use yet shows it by its grey face and keeps its price or reward
// readable on it: in the drawn frame, the label's ink stands at 4.5:1 or more against the
// face. Windows opened by taps where their buttons are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ScriptOnGame.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/window/WindowMgr.h"
#include "support/TempDir.h"

namespace catline::test {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

double Luminance(Rgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class DisabledButtons : public GameFixture {
protected:
    void Run(const std::string& script) { RunOnGame(*host, script); }

    Rgb Pixel(int x, int y) const {
        x = std::clamp(x, 0, frame_.width - 1);
        y = std::clamp(y, 0, frame_.height - 1);
        const size_t i = (static_cast<size_t>(y) * frame_.width + x) * 4;
        return {frame_.pixels[i], frame_.pixels[i + 1], frame_.pixels[i + 2]};
    }

    // Every grey face on screen with a label: the label's most distinct pixel against the
    // colour behind it. Returns the labels checked.
    int CheckFaces(const std::string& screen) {
        const std::string png = (dir_.path() / "frame.png").string();
        EXPECT_TRUE(host->SaveScreenshot(png));
        EXPECT_TRUE(engine::LoadPng(png, frame_));
        engine::UiSystem::RebuildAll();
        int checked = 0;
        for (engine::Canvas* canvas : engine::Canvas::Sorted()) {
            const engine::CanvasPixels px = canvas->Pixels();
            for (engine::Graphic* g : canvas->graphics()) {
                // The grey face of a button that cannot be used.
                const auto* image = dynamic_cast<const engine::Image*>(g);
                if (!image || !image->sprite() || image->sprite()->name != "btn_disabled") continue;
                if (g->clipped()) {
                    // A face its list's view cuts off is not what the player reads.
                    const engine::UiRect& r = g->worldRect();
                    const engine::UiRect& c = g->clip();
                    if (r.xMin < c.xMin || r.xMax > c.xMax || r.yMin < c.yMin || r.yMax > c.yMax) {
                        continue;
                    }
                }
                // A face another control covers (the advert button over the price) is not
                // what the player reads either.
                const engine::GameObject& button = g->transform().parent()->gameObject();
                const engine::Graphic* top =
                    canvas->GraphicAt({(g->worldRect().xMin + g->worldRect().xMax) * 0.5f,
                                       (g->worldRect().yMin + g->worldRect().yMax) * 0.5f});
                if (!top || &top->gameObject() != &button) continue;
                const engine::PixelRect face = px.ToPixels(g->worldRect());
                if (face.x < 0 || face.y < 0 || face.x + face.w > frame_.width ||
                    face.y + face.h > frame_.height) {
                    continue;  // scrolled out of the window
                }
                std::vector<engine::Text*> labels;
                g->transform().parent()->gameObject().GetComponentsInChildren(labels);
                for (engine::Text* label : labels) {
                    if (label->text.empty() || label->depth() < 0) continue;
                    const engine::PixelRect box = px.ToPixels(label->worldRect());
                    // The face behind the glyphs: the commonest colour of the label's box.
                    std::map<Rgb, int> counts;
                    for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y) {
                        for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) {
                            ++counts[Pixel(x, y)];
                        }
                    }
                    const Rgb ground =
                        std::max_element(counts.begin(), counts.end(), [](auto& l, auto& r) {
                            return l.second < r.second;
                        })->first;
                    double best = 1.0;
                    for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y) {
                        for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) {
                            best = std::max(best, Contrast(Pixel(x, y), ground));
                        }
                    }
                    EXPECT_GE(best, 4.5) << screen << ": \"" << label->text << "\" on the face of "
                                         << g->transform().parent()->gameObject().name();
                    ++checked;
                }
            }
        }
        return checked;
    }

    TempDir dir_;
    engine::RgbaImage frame_;
};

TEST_F(DisabledButtons, PricesAndRewardsStayReadableOnTheGreyFace) {
    GameConfig config;
    config.language = "en";
    BootToMain(config);
    // The first carriage and the free first CEO: the next hire costs diamonds the player
    // does not have, research costs more cash than there is.
    Run("advance 1s\nunlock 1\nhire\nadvance 1s\n");
    int faces = 0;
    Run("tap-on Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo\nadvance 40\n");
    faces += CheckFaces("CEO");
    Run("tap-on Win_CEOWindow/Root/BG/btnClose\nadvance 40\n"
        "tap-on Win_MainWindow/Root/Bottom/btnUpgrade\nadvance 40\n");
    faces += CheckFaces("research");
    Run("tap-on Win_UpgradeWindow/Root/BG/btnEpic\nadvance 20\n");
    faces += CheckFaces("epic research");
    Run("tap-on Win_UpgradeWindow/Root/BG/btnClose\nadvance 40\n"
        "tap-on Win_MainWindow/Root/Bottom/btnMisson\nadvance 40\n");
    faces += CheckFaces("missions");
    Run("tap-on Win_MissionWindow/Root/BG/btnClose\nadvance 40\n"
        "tap-on Win_MainWindow/Root/Bottom/btnAchievement\nadvance 40\n");
    faces += CheckFaces("achievements");
    EXPECT_GE(faces, 5) << "the screens should show grey faces to check";
}

}  // namespace
}  // namespace catline::test
