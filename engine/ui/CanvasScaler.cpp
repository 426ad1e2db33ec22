/*
 * Turns a screen size into pixels per canvas unit: first a base factor, constant or from the
 * reference resolution, then userScale with its limit on growth, then a small positive floor.
 * Neither userScale nor minCanvasSize is loaded or saved here, so both are set at run time.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

float CanvasScaler::ScaleFor(float w, float h) const {
    float scale = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0 && w > 0 && h > 0) {
        const float sw = w / referenceResolution.x, sh = h / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::Expand:
                scale = std::min(sw, sh);
                break;
            case ScreenMatchMode::Shrink:
                scale = std::max(sw, sh);
                break;
            case ScreenMatchMode::MatchWidthOrHeight: {
                // For a 1500 x 1000 screen and a 750 x 1000 reference, sw is 2 and sh is 1; a
                // match of 0.5 gives 1.5, Expand 1 and Shrink 2.
                const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                scale = sw + (sh - sw) * t;
                break;
            }
        }
    }
    if (userScale > 0 && userScale != 1.0f && w > 0 && h > 0) {
        const float base = scale;
        scale *= userScale;
        if (userScale > 1.0f && minCanvasSize.x > 0 && minCanvasSize.y > 0) {
            const float room = std::min(w / minCanvasSize.x, h / minCanvasSize.y);
            // With base 2, userScale 1.5 and room 2.5, the wanted 3 stops at 2.5. Where room is
            // below base, base stays, so asking for a larger interface cannot shrink it.
            scale = std::min(scale, std::max(base, room));
        }
    }
    return scale > 1e-4f ? scale : 1e-4f;
}

void CanvasScaler::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    int mode = static_cast<int>(uiScaleMode);
    ReadField(fields, "uiScaleMode", mode);
    // A number outside the enum is ignored and the current mode stays.
    if (mode == 0 || mode == 1) uiScaleMode = static_cast<ScaleMode>(mode);
    ReadField(fields, "scaleFactor", scaleFactor);
    ReadField(fields, "referenceResolution", referenceResolution);
    int match = static_cast<int>(screenMatchMode);
    ReadField(fields, "screenMatchMode", match);
    if (match >= 0 && match <= 2) screenMatchMode = static_cast<ScreenMatchMode>(match);
    ReadField(fields, "matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["uiScaleMode"] = static_cast<int>(uiScaleMode);
    fields["scaleFactor"] = scaleFactor;
    fields["referenceResolution"] = {referenceResolution.x, referenceResolution.y};
    fields["screenMatchMode"] = static_cast<int>(screenMatchMode);
    fields["matchWidthOrHeight"] = matchWidthOrHeight;
}

}  // namespace engine
