// Software rendering of a full-screen window with 200 controls (sliced buttons, labels,
// icons, bars) at 540 x 960: laying out and building the draw list, and drawing it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/BuildPaths.h"

namespace {

using namespace engine;

// 200 controls on a 750-wide canvas: 50 rows of a button with its label, an icon and a bar.
struct FullWindow {
    Scene scene;
    FullWindow() {
        Display::SetSize(540, 960);
        Assets::SetRoot(CATLINE_ASSETS);
        GameObject& root = scene.CreateGameObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        auto& scaler = root.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // The display is 540 x 960, so the width ratio is 540 / 750 = 0.72 and the height ratio
        // 960 / 1334 is almost the same. The window fills the screen whichever side the scaler
        // follows.
        scaler.referenceResolution = {750, 1334};
        auto add = [&](GameObject& parent, const std::string& name, Vec2 pos,
                       Vec2 size) -> GameObject& {
            GameObject& o = parent.CreateChild(name);
            auto& rt = o.AddComponent<RectTransform>();
            // Anchors and pivot all sit at the parent's top left corner, so pos is the offset of
            // the control's own top left corner, with y negative going down, and sizeDelta is its
            // plain size.
            rt.anchorMin = rt.anchorMax = {0, 1};
            rt.pivot = {0, 1};
            rt.anchoredPosition = pos;
            rt.sizeDelta = size;
            return o;
        };
        GameObject& bg = root.CreateChild("BG");
        bg.AddComponent<RectTransform>().SetStretch();
        bg.AddComponent<Image>().color = Color::FromRgba(0x2E3A59FF);
        // The three sprites are loaded once here and shared by all 50 groups, so the loop only
        // builds controls.
        const auto button = LoadSpriteRef("SampleUI/btn_blue");
        const auto icon = LoadSpriteRef("SampleUI/icon_coin");
        const auto bar = LoadSpriteRef("SampleUI/bar_fill");
        for (int i = 0; i < 50; ++i) {
            // The groups stand in two columns, 375 apart, and 25 rows, 53 apart. The last one, i =
            // 49, lands at x = 385, y = -10 - 24 * 53 = -1282. Its button ends at 1332 of the 1334
            // units of height and its bar at 745 of the 750 of width, so nothing falls outside the
            // canvas. Changing the count or a size needs this sum redone.
            const float x = (i % 2) * 375.0f + 10, y = -10.0f - (i / 2) * 53.0f;
            auto& b = add(root, "btn" + std::to_string(i), {x, y}, {200, 50}).AddComponent<Image>();
            b.SetSprite(button);
            b.type = Image::Type::Sliced;
            auto& label =
                add(root, "txt" + std::to_string(i), {x, y}, {200, 50}).AddComponent<Text>();
            label.text = "Carriage " + std::to_string(i + 1);
            label.fontSize = 26;
            add(root, "icon" + std::to_string(i), {x + 205, y}, {50, 50})
                .AddComponent<Image>()
                .SetSprite(icon);
            // A bar 20 high, set 15 down, is centred on the 50 high button beside it.
            auto& fill = add(root, "bar" + std::to_string(i), {x + 260, y - 15}, {100, 20})
                             .AddComponent<Image>();
            fill.SetSprite(bar);
            fill.type = Image::Type::Filled;
            // The amounts run from 0 for the first bar to 0.98 for the last, so the bars are cut
            // at 50 different widths, the first being empty.
            fill.SetFillAmount(0.02f * i);
        }
    }
};

void BM_RenderFullWindow(benchmark::State& state) {
    FullWindow window;
    auto renderer = SdlRenderer::Offscreen(540, 960);
    DrawList list;
    UiSystem::BuildDrawList(list);
    renderer->Draw(list);  // text surfaces are made once, then cached
    for (auto _ : state) {
        UiSystem::BuildDrawList(list);
        renderer->Draw(list);
        benchmark::DoNotOptimize(list.cmds.data());
    }
    // Read after the loop, this is the command count of the last list built; the window does not
    // change between iterations.
    state.counters["commands"] = static_cast<double>(list.cmds.size());
}
BENCHMARK(BM_RenderFullWindow)->Unit(benchmark::kMillisecond);

// There is no renderer here, so the gap between this time and BM_RenderFullWindow's is roughly the
// cost of drawing. No list is built ahead of the loop either, so any work done on the first build
// only is part of the measurement.
void BM_BuildDrawListOnly(benchmark::State& state) {
    FullWindow window;
    DrawList list;
    for (auto _ : state) {
        UiSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.cmds.data());
    }
}
BENCHMARK(BM_BuildDrawListOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
