// The pointer hit test over one canvas of 500 overlapping controls: the top-most one under the
// pointer, as a press would find it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/window/VelmoGraphicRaycaster.h"

namespace {

using namespace engine;

// Owns the scene; the canvas and raycaster pointers refer to components inside it and are valid
// only as long as it lives.
struct Controls {
    Scene scene;
    Canvas* canvas = nullptr;
    catline::VelmoGraphicRaycaster* raycaster = nullptr;
    Controls() {
        Display::SetSize(540, 960);
        GameObject& root = scene.CreateGameObject("Canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        raycaster = &root.AddComponent<catline::VelmoGraphicRaycaster>();
        // A 20 x 25 grid of 60 x 60 buttons, each overlapping its neighbours.
        for (int i = 0; i < 500; ++i) {
            GameObject& o = root.CreateChild("btn" + std::to_string(i));
            auto& rt = o.AddComponent<RectTransform>();
            // With anchors and pivot all at zero, the position is the button's lower left corner
            // measured from the parent's. Button 27 is column 7, row 1, so it sits at (182, 37);
            // steps of 26 and 37 are smaller than the size of 60, hence the overlap.
            rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
            rt.anchoredPosition = {static_cast<float>(i % 20) * 26.0f,
                                   static_cast<float>(i / 20) * 37.0f};
            rt.sizeDelta = {60, 60};
            o.AddComponent<Image>();
            o.AddComponent<Button>();
        }
        // Done after the last button is added, and outside the timed loops.
        canvas->Rebuild();
    }
};

void BM_HitTest500(benchmark::State& state) {
    Controls c;
    std::vector<RaycastResult> results;
    PointerEventData event;
    float x = 13;
    for (auto _ : state) {
        event.position = {x, 480};
        // Sweeps the pointer from 13 in steps of 7 up to 524, the first value above 520, then
        // starts over, so successive tests hit different columns.
        x = x > 520 ? 13 : x + 7;
        // Clearing keeps the vector's capacity, so later rounds seldom pay for allocation.
        results.clear();
        c.raycaster->Raycast(event, results);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_HitTest500)->Unit(benchmark::kMicrosecond);

void BM_HitTestAcrossCanvases(benchmark::State& state) {
    // Not used in the loop, but it has to stay alive: it provides the canvas that the static
    // RaycastAll call searches.
    Controls c;
    RaycastResult hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventSystem::RaycastAll({270, 480}, hit));
    }
}
BENCHMARK(BM_HitTestAcrossCanvases)->Unit(benchmark::kMicrosecond);

}  // namespace
