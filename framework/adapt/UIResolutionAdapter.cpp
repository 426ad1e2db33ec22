/*
 * Translates an adapt mode into CanvasScaler settings and keeps the resulting scale within limits.
 * Start finds or adds the scaler and applies the settings, and Update applies them again when the
 * screen size changes. ApplyResolution writes the mode first, then asks ScaleFor what scale
 * results and replaces the reference resolution if that falls outside the limits. Before Start has
 * filled canvasScaler, ApplyResolution returns without effect.
 */
#include "framework/adapt/UIResolutionAdapter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/resources/Fields.h"

namespace catline {

UIResolutionAdapter::UIResolutionAdapter(const UIResolutionAdapter& o)
    : Behaviour(o),
      referenceResolution(o.referenceResolution),
      adaptMode(o.adaptMode),
      matchWidthOrHeight(o.matchWidthOrHeight),
      minScale(o.minScale),
      maxScale(o.maxScale),
      autoAdaptOnResolutionChange(o.autoAdaptOnResolutionChange) {}

void UIResolutionAdapter::Start() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    // Adding the missing scaler here means ApplyResolution has one to write to on an object that
    // came without it.
    if (!scaler) scaler = &gameObject().AddComponent<engine::CanvasScaler>();
    canvasScaler = scaler;
    // Recorded before applying, so the first Update does not see the starting size as a change.
    lastScreenSize = {static_cast<float>(engine::Display::width()),
                      static_cast<float>(engine::Display::height())};
    ApplyResolution();
}

void UIResolutionAdapter::Update() {
    if (!autoAdaptOnResolutionChange) return;
    const engine::Vec2 now{static_cast<float>(engine::Display::width()),
                           static_cast<float>(engine::Display::height())};
    const engine::Vec2 d = now - lastScreenSize;
    // Compares the squared distance with a tiny threshold; a change of one pixel already gives 1
    // and passes.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    lastScreenSize = now;
    ApplyResolution();
}

// For a 1920 x 1080 reference on a 2560 x 1080 screen, w is 1.333 and h is 1. Expand then gives 1,
// Shrink 1.333, and an even match about 1.167. Both reference sides must be non-zero.
float UIResolutionAdapter::ScaleFor(float width, float height) const {
    const float w = width / referenceResolution.x, h = height / referenceResolution.y;
    switch (adaptMode) {
        case ResolutionAdaptMode::MatchWidth:
            return w;
        case ResolutionAdaptMode::MatchHeight:
            return h;
        // The scaler's expand mode shows the whole reference: the smaller ratio; shrink fills
        // the screen: the larger.
        case ResolutionAdaptMode::Expand:
            return std::min(w, h);
        case ResolutionAdaptMode::Shrink:
            return std::max(w, h);
        case ResolutionAdaptMode::MatchWidthOrHeight:
            return w + (h - w) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    }
    // Reached only if adaptMode holds a value outside the enumeration; width then decides.
    return w;
}

void UIResolutionAdapter::ApplyResolution() {
    engine::CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return;
    using Match = engine::CanvasScaler::ScreenMatchMode;
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Starts from the configured reference each time, so a replacement made for an earlier screen
    // size does not carry over.
    scaler->referenceResolution = referenceResolution;
    switch (adaptMode) {
        case ResolutionAdaptMode::MatchWidthOrHeight:
            scaler->screenMatchMode = Match::MatchWidthOrHeight;
            scaler->matchWidthOrHeight = matchWidthOrHeight;
            break;
        case ResolutionAdaptMode::MatchWidth:
            // Width-only and height-only use the scaler's match mode with the weight at one end: 0
            // for width, 1 for height.
            scaler->screenMatchMode = Match::MatchWidthOrHeight;
            scaler->matchWidthOrHeight = 0;
            break;
        case ResolutionAdaptMode::MatchHeight:
            scaler->screenMatchMode = Match::MatchWidthOrHeight;
            scaler->matchWidthOrHeight = 1;
            break;
        case ResolutionAdaptMode::Expand:
            scaler->screenMatchMode = Match::Expand;
            break;
        case ResolutionAdaptMode::Shrink:
            scaler->screenMatchMode = Match::Shrink;
            break;
    }
    const float sw = static_cast<float>(engine::Display::width());
    const float sh = static_cast<float>(engine::Display::height());
    const float scale = ScaleFor(sw, sh);
    if (scale < minScale || scale > maxScale) {
        const float clamped = std::clamp(scale, minScale, maxScale);
        // Dividing both sides by the same number makes the width and height ratios equal, so every
        // mode yields the clamped scale. A 5760 x 3240 screen has ratio 3 against 1920 x 1080;
        // with maxScale 2 the reference becomes 2880 x 1620 and both ratios are 2. minScale must
        // be above zero and no greater than maxScale.
        scaler->referenceResolution = {sw / clamped, sh / clamped};
    }
}

void UIResolutionAdapter::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    engine::ReadField(fields, "referenceResolution", referenceResolution);
    int mode = static_cast<int>(adaptMode);
    engine::ReadField(fields, "adaptMode", mode);
    // Numbers outside the enumeration are ignored and the current mode is kept.
    if (mode >= 0 && mode <= 4) adaptMode = static_cast<ResolutionAdaptMode>(mode);
    engine::ReadField(fields, "matchWidthOrHeight", matchWidthOrHeight);
    engine::ReadField(fields, "minScale", minScale);
    engine::ReadField(fields, "maxScale", maxScale);
    engine::ReadField(fields, "autoAdaptOnResolutionChange", autoAdaptOnResolutionChange);
}

}  // namespace catline
