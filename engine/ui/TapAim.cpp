/*
 * Works out the screen point at which to tap a control and tests whether the tap would arrive.
 * AimTap first rebuilds the layout, then runs its checks from cheap visibility tests down to a
 * real raycast, and the first failure sets the reason and returns. The helpers walk up the
 * parents, because a canvas, a zero scale or a group's alpha may belong to an ancestor.
 */
#include "engine/ui/TapAim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Starts at the object itself and passes over inactive canvases, so an active one higher up can
// still be found.
Canvas* CanvasAbove(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>();
            canvas && canvas->isActiveAndEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

// One flat axis on the object or an ancestor is enough to leave nothing visible; z is ignored.
bool ScaledAway(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (std::fabs(t->localScale.x) < 1e-6f || std::fabs(t->localScale.y) < 1e-6f) return true;
    }
    return false;
}

// Nested groups multiply, so two at 0.5 give 0.25, and one enabled group at 0 hides everything
// below it. Disabled groups do not count.
float GroupAlpha(const Transform& transform) {
    float alpha = 1.0f;
    for (const Transform* t = &transform; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) {
                alpha *= group->alpha;
            }
        }
    }
    return alpha;
}

}  // namespace

std::string ObjectPath(const GameObject& object) {
    std::vector<const Transform*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(t);
        // The break follows the push, so the window's own name is part of the path.
        if (t->gameObject().name().starts_with("Win_")) break;
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->gameObject().name();
    }
    return path;
}

TapAim AimTap(GameObject& control, std::optional<float> fraction) {
    TapAim aim;
    // The rectangles read below are results of the last layout, so it has to run first or the aim
    // could use old positions.
    UiSystem::RebuildAll();
    const auto* button = control.GetComponent<Button>();
    const auto* slider = button ? nullptr : control.GetComponent<Slider>();
    // A slider is aimed at where its handle is drawn, unless a point of its track is asked for.
    GameObject* drawn = &control;
    // Without an active handle, the slider's own rectangle is used and the aim falls on the middle
    // of its track.
    if (slider && !fraction) {
        if (Transform* handle = control.transform().Find("Handle");
            handle && handle->gameObject().activeSelf()) {
            drawn = &handle->gameObject();
        }
    }
    if (!drawn->activeInHierarchy()) {
        aim.reason = "not drawn: inactive";
        return aim;
    }
    if (ScaledAway(drawn->transform())) {
        aim.reason = "not drawn: scale 0";
        return aim;
    }
    if (GroupAlpha(drawn->transform()) <= 0.0f) {
        aim.reason = "not drawn: alpha 0";
        return aim;
    }
    Canvas* canvas = CanvasAbove(*drawn);
    auto* rt = drawn->GetComponent<RectTransform>();
    if (!canvas || !rt) {
        aim.reason = "not drawn: not on a canvas";
        return aim;
    }
    if (canvas->worldSpace() && !canvas->projectedVisible()) {
        aim.reason = "not drawn: behind the camera";
        return aim;
    }
    const UiRect& rect = rt->worldRect();
    Vec2 centre{(rect.xMin + rect.xMax) * 0.5f, (rect.yMin + rect.yMax) * 0.5f};
    // Only x follows the fraction: with xMin 100 and width 200, 0.25 aims at 150, while y stays at
    // mid-height.
    if (fraction) centre.x = rect.xMin + std::clamp(*fraction, 0.0f, 1.0f) * rect.width();
    const CanvasPixels px = canvas->Pixels();
    if (px.scale <= 0.0f || rect.width() <= 0.0f || rect.height() <= 0.0f) {
        aim.reason = "not drawn: size 0";
        return aim;
    }
    // Just the aimed point has to lie inside the clip, so a control cut off at its edge still
    // passes while its centre shows.
    if (const auto* graphic = drawn->GetComponent<Graphic>();
        graphic && graphic->clipped() && !graphic->clip().Contains(centre)) {
        aim.reason = "not drawn: outside its list's view";
        aim.scrolledOut = true;
        return aim;
    }
    const float width = static_cast<float>(Display::width());
    const float height = static_cast<float>(Display::height());
    const float row = px.Y(centre.y);  // from the top
    // Rows count down from the top but the result counts up from the bottom: row 100 on a screen
    // 720 high gives y 620.
    aim.screen = {px.X(centre.x), height - row};
    if (aim.screen.x < 0 || aim.screen.x >= width || row < 0 || row >= height) {
        aim.reason = "not drawn: centre off the screen";
        return aim;
    }
    const Component* handler = button;
    if (button) {
        aim.interactable = button->IsInteractable();
    } else if (slider) {
        handler = slider;
        // These are the same conditions under which Slider accepts a pointer, so the flag agrees
        // with what a tap would do.
        aim.interactable = slider->interactable && slider->isActiveAndEnabled() &&
                           GroupsAllowInteraction(control.transform());
    } else {
        aim.interactable = false;
    }
    RaycastResult hit;
    if (!EventSystem::RaycastAll(aim.screen, hit) || !hit.graphic) {
        aim.reason = "nothing takes a tap there";
        return aim;
    }
    GameObject& hitObject = hit.graphic->gameObject();
    // The graphic hit may be a child of the control, such as a slider's handle, so the components
    // that would handle the press are compared rather than the objects.
    if (EventSystem::PressHandlerOf(&hitObject) != handler) {
        aim.reason = "covered by " + ObjectPath(hitObject);
        aim.cover = &hitObject;
    }
    return aim;
}

}  // namespace engine
