// Every label of every window, in each of the fifteen languages, at the phone's 540 x 960: it
// stays inside its box (width, and the lines its height holds), a label that shrinks to fit
// stays at 14 px or more, and no word is cut between two lines.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ScriptOnGame.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/window/WindowMgr.h"
#include "support/TempDir.h"

namespace catline::test {
namespace {

constexpr float kMinShrunkPixels = 14.0f;
// Pixels between a label's glyphs and the face of a button it does not belong to.
constexpr float kClearance = 2.0f;

// One screen of the game to measure: driver lines that bring it up.
struct Screen {
    const char* name;
    const char* script;
};

// A player well into the game: three carriages, one of them at the top level, four CEOs
// (some with two skills), diamonds and tickets to spare.
constexpr const char* kSetUp = R"(wait main
advance 1s
grant cash 5000000000
grant diamonds 50000
grant tickets 3
unlock 1
upgrade 1 24
unlock 2
upgrade 2 10
unlock 3
hire
hire
hire
hire
hire
hire
advance 1s
)";

const Screen kScreens[] = {
    {"HUD", "advance 10\n"},
    {"carriage panel", "press-scene Carriage_2\nadvance 30\n"},
    {"research", "open UpgradeWindow\nadvance 40\n"},
    {"research epic",
     "open UpgradeWindow\nadvance 20\npress Win_UpgradeWindow/Root/BG/btnEpic\nadvance 20\n"},
    {"CEO", "open CEOWindow\nadvance 40\n"},
    {"missions", "open MissionWindow\nadvance 40\n"},
    {"achievements", "open AchievementWindow\nadvance 40\n"},
    {"shop", "open ShopWindow\nadvance 40\n"},
    {"spin", "open SpinWindow\nadvance 40\n"},
    {"settings", "open SettingWindow\nadvance 40\n"},
    {"languages", "open LanguageWindow\nadvance 40\n"},
    {"crew member", "open CrewMemberWindow\nadvance 40\n"},
    {"flying reward", "open FlyRewardWindow\nadvance 40\n"},
    // The three tips over the station after a while: a guide, a gift and a treasure chest.
    {"first tip",
     "advance 200s\ntap-on Win_MainWindow/Root/Top/LeftPanel/Tip/tip1/BtnInformation\n"
     "advance 40\n"},
    {"second tip",
     "tap-on Win_MainWindow/Root/Top/LeftPanel/Tip/tip2/BtnInformation\nadvance 40\n"},
    {"third tip", "tap-on Win_MainWindow/Root/Top/LeftPanel/Tip/tip3/BtnInformation\nadvance 40\n"},
    {"offline", "lose-focus\nclock 7200\nregain-focus\nadvance 40\n"},
    {"rebuild", "open ResetFloorWindow 1\nadvance 40\n"},
    {"world cleared", "open GameClearWindow\nadvance 40\n"},
    {"game over", "open GameOverWindow\nadvance 40\n"},
    {"rate", "open RateWindow\nadvance 40\n"},
    {"advert", "open SponsorRewardWindow\nadvance 40\n"},
    {"interstitial", "open SponsorInterstitialWindow\nadvance 40\n"},
    {"loading", "open LoadingWindow\nadvance 10\n"},
    {"battle", "open BattleWindow\nadvance 40\n"},
};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

class TextFit : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void RunScript(const std::string& script) { RunOnGame(*host, script); }

    void CloseAll() {
        WindowMgr& windows = WindowMgr::Instance();
        for (const std::string& name : windows.OpenWindowNames()) {
            if (name != "MainWindow" && name != "TopDataWindow") windows.CloseWindow(name);
        }
        host->RunSeconds(0.5);
    }

    // Measures every label drawn now; one line per label that does not fit.
    void Measure(const std::string& screen) {
        engine::UiSystem::RebuildAll();
        for (engine::Canvas* canvas : engine::Canvas::Sorted()) {
            if (canvas->worldSpace() && !canvas->projectedVisible()) continue;
            const engine::CanvasPixels px = canvas->Pixels();
            // The faces of the buttons drawn on this canvas, which no label of another
            // control may run under.
            std::vector<std::pair<const engine::GameObject*, engine::PixelRect>> buttons;
            for (engine::Graphic* g : canvas->graphics()) {
                if (dynamic_cast<const engine::Text*>(g) ||
                    !g->gameObject().GetComponent<engine::Button>()) {
                    continue;
                }
                if (g->inheritedAlpha() <= 0.0f || g->color.a <= 0.0f) continue;
                buttons.emplace_back(&g->gameObject(), px.ToPixels(g->worldRect()));
            }
            for (engine::Graphic* g : canvas->graphics()) {
                const auto* label = dynamic_cast<const engine::Text*>(g);
                if (!label || label->text.empty() || label->inheritedAlpha() <= 0.0f) continue;
                if (label->color.a <= 0.0f) continue;
                engine::DrawList list;
                label->Emit(list, px);
                if (list.cmds.empty()) continue;
                const engine::DrawCmd& cmd = list.cmds.back();
                const int pixels = static_cast<int>(std::lround(cmd.fontPixels));
                const engine::TextBox laid = engine::TextMetrics::Layout(
                    label->text, pixels, label->bold, label->wrap, cmd.dst.w);
                const engine::TextBox one =
                    engine::TextMetrics::Layout("Ag", pixels, label->bold, false, 0);
                std::vector<std::string> faults;
                if (laid.size.x > cmd.dst.w + 0.5f) {
                    faults.push_back("wider than its box (" + std::to_string(laid.size.x) + " > " +
                                     std::to_string(cmd.dst.w) + ")");
                }
                // A single line may lean into the box's margins; more lines must fit its height.
                const float room =
                    laid.lines <= 1 ? cmd.dst.h * engine::Text::kSingleLineLeeway : cmd.dst.h;
                if (laid.size.y > room + 0.5f) {
                    const int lines = static_cast<int>((cmd.dst.h + 0.5f) / one.size.y);
                    faults.push_back(std::to_string(laid.lines) + " line(s) in a box of " +
                                     std::to_string(std::max(lines, 1)));
                }
                if (laid.cutWord) faults.push_back("a word cut between lines");
                // Where the glyphs stand, as the renderer places the laid-out text in its box.
                const int column = static_cast<int>(label->alignment) % 3;
                const int row = static_cast<int>(label->alignment) / 3;
                const float inkW = std::min(laid.size.x, cmd.dst.w);
                const float inkH = std::min(laid.size.y, cmd.dst.h);
                const float inkX = cmd.dst.x + (cmd.dst.w - inkW) * (column * 0.5f);
                const float inkY = cmd.dst.y + (cmd.dst.h - inkH) * (row * 0.5f);
                for (const auto& [button, face] : buttons) {
                    bool own = false;
                    for (const engine::Transform* t = &label->transform(); t && !own;
                         t = t->parent()) {
                        own = &t->gameObject() == button;
                    }
                    const float overlapW =
                        std::min(inkX + inkW, face.x + face.w) - std::max(inkX, face.x);
                    const float overlapH =
                        std::min(inkY + inkH, face.y + face.h) - std::max(inkY, face.y);
                    // A label keeps a little air from a button beside it.
                    if (!own && overlapW > -kClearance && overlapH > -kClearance) {
                        faults.push_back("runs under the button " + button->name());
                    }
                }
                const float authored =
                    label->fontSize * px.scale *
                    (label->rectTransform() ? label->rectTransform()->worldScale().y : 1.0f);
                if (!canvas->worldSpace() && cmd.fontPixels < authored - 0.5f &&
                    cmd.fontPixels < kMinShrunkPixels - 0.01f) {
                    faults.push_back("shrunk to " + std::to_string(pixels) + " px");
                }
                if (faults.empty()) continue;
                std::string line =
                    screen + ": " + PathOf(label->gameObject()) + " \"" + label->text + "\":";
                for (const std::string& f : faults) line += " " + f + ";";
                if (seen_.insert(PathOf(label->gameObject()) + label->text).second) {
                    failures_.push_back(line);
                }
            }
        }
    }

    std::set<std::string> seen_;
    std::vector<std::string> failures_;
};

TEST_P(TextFit, EveryLabelOfEveryWindowFitsItsBox) {
    GameConfig config;
    config.seed = 5;
    config.language = GetParam();
    BootToMain(config);
    if (!engine::TextMetrics::Available()) GTEST_SKIP() << "no fonts to measure with";
    ASSERT_EQ(engine::Display::width(), 540);
    RunScript(kSetUp);
    for (const Screen& screen : kScreens) {
        RunScript(screen.script);
        Measure(screen.name);
        CloseAll();
    }
    MsgTipWindow::ShowTip("Not AD Ready,Please Wait!");
    host->RunSeconds(0.3);
    Measure("message tip");
    std::string all;
    for (const std::string& f : failures_) all += "\n  " + f;
    EXPECT_TRUE(failures_.empty()) << failures_.size() << " labels do not fit:" << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values("en", "zh_CN", "zh_TW", "de", "es", "fr", "id", "it",
                                           "ja", "ko", "pt", "ru", "th", "tr", "vi"),
                         [](const auto& param) {
                             std::string name = param.param;
                             std::erase(name, '_');
                             return name;
                         });

// The HUD's CEO label never draws on the portrait above it: Thai marks stand high above their
// line. The frame drawn with the label and without it differ nowhere inside the portrait.
class HudLabelClearOfIcon : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    engine::RgbaImage Frame() {
        const std::string png = (dir_.path() / "frame.png").string();
        EXPECT_TRUE(host->SaveScreenshot(png));
        engine::RgbaImage image;
        EXPECT_TRUE(engine::LoadPng(png, image));
        return image;
    }
    TempDir dir_;
};

TEST_P(HudLabelClearOfIcon, TheCeoLabelLeavesThePortraitAlone) {
    GameConfig config;
    config.seed = 5;
    config.language = GetParam();
    BootToMain(config);
    // The CEO button shows once the first carriage runs.
    RunOnGame(*host, "advance 1s\nunlock 1\nhire\nadvance 2s\n");
    engine::GameObject* hud = host->scene().FindByName("Win_MainWindow");
    ASSERT_NE(hud, nullptr);
    engine::Transform* button = hud->transform().Find("Root/Top/LeftPanel/CEO/Ceo00/BtnCeo");
    ASSERT_NE(button, nullptr);
    engine::Transform* icon = button->Find("Icon");
    engine::Transform* label = button->Find("Text");
    ASSERT_TRUE(icon && label);
    const auto* portrait = icon->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(portrait, nullptr);
    const engine::RgbaImage with = Frame();
    ASSERT_NE(portrait->canvas(), nullptr);
    const engine::PixelRect box = portrait->canvas()->Pixels().ToPixels(portrait->worldRect());
    ASSERT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= with.width &&
                box.y + box.h <= with.height);
    label->gameObject().SetActive(false);
    const engine::RgbaImage without = Frame();
    int touched = 0;
    for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y) {
        for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) {
            const size_t i = (static_cast<size_t>(y) * with.width + x) * 4;
            if (with.pixels[i] != without.pixels[i] ||
                with.pixels[i + 1] != without.pixels[i + 1] ||
                with.pixels[i + 2] != without.pixels[i + 2]) {
                ++touched;
            }
        }
    }
    EXPECT_EQ(touched, 0) << "the label draws on " << touched << " pixels of the portrait";
}

INSTANTIATE_TEST_SUITE_P(Languages, HudLabelClearOfIcon, ::testing::Values("en", "ru", "th", "vi"));

}  // namespace
}  // namespace catline::test
