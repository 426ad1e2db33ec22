/*
 * Keeps a rectangle clear of screen edges by writing its anchors as fractions of the screen.
 * ApplySafeArea turns the display's safe area into four pixel insets, drops the sides the chosen
 * mode ignores, raises each to its minimum margin and sets the anchors. Start must have found the
 * RectTransform first; Update then applies again after a turn or a resize.
 */
#include "framework/adapt/SafeAreaAdapter.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Fields.h"
#include "framework/tools/Format.h"

namespace catline {
namespace {

// snprintf cuts the text to the buffer, so a huge value is shortened and cannot overrun it.
std::string Fixed2(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

// Copies the settings alone. The RectTransform and the last applied area and size are left out, so
// a clone looks up its own rectangle.
SafeAreaAdapter::SafeAreaAdapter(const SafeAreaAdapter& o)
    : Behaviour(o),
      safeAreaType(o.safeAreaType),
      adaptOnStart(o.adaptOnStart),
      adaptOnOrientationChange(o.adaptOnOrientationChange),
      useTop(o.useTop),
      useBottom(o.useBottom),
      useLeft(o.useLeft),
      useRight(o.useRight),
      minTopMargin(o.minTopMargin),
      minBottomMargin(o.minBottomMargin),
      minLeftMargin(o.minLeftMargin),
      minRightMargin(o.minRightMargin),
      showDebugInfo(o.showDebugInfo) {}

void SafeAreaAdapter::Start() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (!rectTransform) {
        engine::Log::Error("SafeAreaAdapter needs a RectTransform on " + gameObject().name());
        return;
    }
    lastOrientation = engine::Display::Orientation();
    if (adaptOnStart) ApplySafeArea();
}

void SafeAreaAdapter::Update() {
    if (!adaptOnOrientationChange) return;
    // A desktop window is resized without turning: the anchors are fractions of the screen,
    // so the same pixel insets need new ones.
    const engine::ScreenOrientation now = engine::Display::Orientation();
    const bool resized =
        engine::Display::width() != lastWidth || engine::Display::height() != lastHeight;
    if (now == lastOrientation && !resized) return;
    lastOrientation = now;
    ApplySafeArea();
}

void SafeAreaAdapter::ApplySafeArea() {
    engine::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    const engine::ScreenRect area = engine::Display::SafeArea();
    // An unchanged area and size end the call here, so a new mode or margin set at run time shows
    // only once one of them changes.
    if (area == lastSafeArea && engine::Display::width() == lastWidth &&
        engine::Display::height() == lastHeight) {
        return;
    }
    lastSafeArea = area;
    lastWidth = engine::Display::width();
    lastHeight = engine::Display::height();
    const float w = static_cast<float>(lastWidth);
    const float h = static_cast<float>(lastHeight);
    float left = area.x, bottom = area.y;
    // The area is measured from the bottom left. On a 1080 x 2400 screen, an area at y 60 and 2240
    // high gives bottom 60 and top 100.
    float right = w - (area.x + area.width), top = h - (area.y + area.height);
    switch (safeAreaType) {
        case SafeAreaType::TopOnly:
            left = bottom = right = 0;
            break;
        case SafeAreaType::BottomOnly:
            left = right = top = 0;
            break;
        case SafeAreaType::SidesOnly:
            top = bottom = 0;
            break;
        case SafeAreaType::Custom:
            if (!useTop) top = 0;
            if (!useBottom) bottom = 0;
            if (!useLeft) left = 0;
            if (!useRight) right = 0;
            break;
        case SafeAreaType::FullScreen:
            break;
    }
    // The minimums come after the mode, so they also hold on sides it has just zeroed: TopOnly
    // with minLeftMargin 20 still insets the left by 20.
    left = std::max(left, minLeftMargin);
    bottom = std::max(bottom, minBottomMargin);
    right = std::max(right, minRightMargin);
    top = std::max(top, minTopMargin);
    // In the same example the anchors run from 60 / 2400 = 0.025 to 1 - 100 / 2400, about 0.958,
    // of the height.
    rt->anchorMin = {left / w, bottom / h};
    rt->anchorMax = {1 - right / w, 1 - top / h};
    // With zero offsets the rectangle's edges lie exactly on its anchors, whatever offsets the
    // layout had.
    rt->SetOffsets({0, 0}, {0, 0});
    if (showDebugInfo) {
        const std::string rect = "(x:" + Fixed2(area.x) + ", y:" + Fixed2(area.y) +
                                 ", width:" + Fixed2(area.width) +
                                 ", height:" + Fixed2(area.height) + ")";
        const std::string margins = "(" + Fixed2(left) + ", " + Fixed2(bottom) + ", " +
                                    Fixed2(right) + ", " + Fixed2(top) + ")";
        engine::Log::Info(FormatComposite("SafeArea Applied: {0}, Margins: {1}", {rect, margins}));
    }
}

void SafeAreaAdapter::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    int type = static_cast<int>(safeAreaType);
    engine::ReadField(fields, "safeAreaType", type);
    // A number outside 0 to 4 keeps the current mode, so the switch in ApplySafeArea meets no
    // unknown value from a layout.
    if (type >= 0 && type <= 4) safeAreaType = static_cast<SafeAreaType>(type);
    engine::ReadField(fields, "adaptOnStart", adaptOnStart);
    engine::ReadField(fields, "adaptOnOrientationChange", adaptOnOrientationChange);
    engine::ReadField(fields, "useTop", useTop);
    engine::ReadField(fields, "useBottom", useBottom);
    engine::ReadField(fields, "useLeft", useLeft);
    engine::ReadField(fields, "useRight", useRight);
    engine::ReadField(fields, "minTopMargin", minTopMargin);
    engine::ReadField(fields, "minBottomMargin", minBottomMargin);
    engine::ReadField(fields, "minLeftMargin", minLeftMargin);
    engine::ReadField(fields, "minRightMargin", minRightMargin);
    engine::ReadField(fields, "showDebugInfo", showDebugInfo);
}

}  // namespace catline
