/*
 * Switches a rectangle between two placements as the screen turns: the one it had when Start ran,
 * kept for portrait, and the landscape one from its fields. Update calls Apply only when the
 * orientation differs from the last one applied.
 */
#include "framework/adapt/LandscapeAnchor.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Fields.h"

namespace catline {

void LandscapeAnchor::Start() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) {
        engine::Log::Error("LandscapeAnchor needs a RectTransform on " + gameObject().name());
        return;
    }
    // Recorded before Apply can overwrite them; these are the sole copy of the portrait layout.
    portraitMin_ = rt->anchorMin;
    portraitMax_ = rt->anchorMax;
    portraitPosition_ = rt->anchoredPosition;
    started_ = true;
    applied_ = engine::ScreenOrientation::Portrait;
    Apply(engine::Display::Orientation());
}

void LandscapeAnchor::Update() {
    const engine::ScreenOrientation now = engine::Display::Orientation();
    if (started_ && now != applied_) Apply(now);
}

void LandscapeAnchor::Apply(engine::ScreenOrientation orientation) {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    // Until Start has recorded the portrait values, applying portrait would write unset ones over
    // the layout.
    if (!rt || !started_) return;
    applied_ = orientation;
    const bool wide = orientation == engine::ScreenOrientation::Landscape;
    rt->anchorMin = wide ? anchorMin : portraitMin_;
    rt->anchorMax = wide ? anchorMax : portraitMax_;
    rt->anchoredPosition = wide ? anchoredPosition : portraitPosition_;
}

void LandscapeAnchor::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    engine::ReadField(fields, "anchorMin", anchorMin);
    engine::ReadField(fields, "anchorMax", anchorMax);
    engine::ReadField(fields, "anchoredPosition", anchoredPosition);
}

}  // namespace catline
