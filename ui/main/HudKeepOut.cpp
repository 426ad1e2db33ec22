/*
 * Collects the screen areas taken by the fixed interface and hands them over as areas that panels
 * in the scene should keep off. Each call starts from an empty list, walks the graphics of the HUD
 * windows on show and converts their rectangles to pixels. Speed streaks, empty rectangles and
 * large backdrops are left out.
 */
#include "ui/main/HudKeepOut.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowMgr.h"

namespace catline {
namespace {

constexpr std::string_view kHudWindows[] = {"TopDataWindow", "MainWindow"};

// The speed streaks are drawn over the whole view while the train runs; nothing to keep off.
bool UnderSpeedLines(const engine::GameObject& object) {
    // Starts at the object itself and climbs to the root, so a graphic nested at any depth under a
    // "Speed Line" object is found.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().name().rfind("Speed Line", 0) == 0) return true;
    }
    return false;
}

}  // namespace

void HudKeepOut::Publish() {
    std::vector<engine::PixelRect> rects;
    // Screen area in pixels, the measure for the backdrop limit below. On a 1000 x 2000 screen the
    // limit is 500,000: a 1000 x 400 bar is kept, a 1000 x 600 panel is dropped.
    const float screen = static_cast<float>(engine::Display::width()) *
                         static_cast<float>(engine::Display::height());
    for (std::string_view name : kHudWindows) {
        BaseWindow* window = WindowMgr::Instance().GetWindow(name);
        if (!window || !window->gameObject().activeInHierarchy()) continue;
        // The canvas is looked for above the window first and then inside it; without one there is
        // no conversion to pixels.
        const engine::Canvas* canvas = window->gameObject().GetComponentInParent<engine::Canvas>();
        if (!canvas) canvas = window->gameObject().GetComponentInChildren<engine::Canvas>();
        if (!canvas || canvas->worldSpace()) continue;
        const engine::CanvasPixels px = canvas->Pixels();
        std::vector<engine::Graphic*> graphics;
        window->gameObject().GetComponentsInChildren<engine::Graphic>(graphics);
        for (const engine::Graphic* g : graphics) {
            const engine::GameObject& object = g->gameObject();
            const auto* rt = object.GetComponent<engine::RectTransform>();
            if (!rt || !object.activeInHierarchy() || UnderSpeedLines(object)) continue;
            const engine::PixelRect r = px.ToPixels(rt->worldRect());
            // Backdrops that cover much of the screen are not buttons to keep clear of.
            if (r.w <= 0 || r.h <= 0 || r.w * r.h > 0.25f * screen) continue;
            rects.push_back(r);
        }
    }
    // Handed over even when empty, as happens when both windows are hidden.
    engine::WorldCanvas::SetKeepOut(kSource, std::move(rects));
}

}  // namespace catline
