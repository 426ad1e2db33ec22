#include "scene/passenger/LineGuideProxy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/panel/PanelLayout.h"

namespace catline {

LineGuideProxy::~LineGuideProxy() { tween_.Kill(); }

void LineGuideProxy::Awake() { Bind(); }

void LineGuideProxy::Bind() {
    if (bound_) return;
    bound_ = true;
    // A bare anchor (the line's "guideClick") takes the hint's layout; an interface object (the
    // line panel's pointer) is the hand itself.
    if (!gameObject().GetComponent<engine::RectTransform>()) {
        PanelLayout::Build(gameObject(), "guideClick");
    }
    engine::Transform* hand = transform().Find("Hand");
    hand_ = (hand ? hand->gameObject() : gameObject()).GetComponent<engine::RectTransform>();
    if (engine::Transform* t = transform().Find("Glow")) {
        glow_ = t->gameObject().GetComponent<engine::RectTransform>();
    }
    if (hand_) handY_ = hand_->anchoredPosition.y;
    // The line's hint floats above the queue: the finger that follows it lands on the hand or
    // the glow, not on the queue below, so they take the tap and pass it on.
    if (!hand || !hand_ || hand_->gameObject().GetComponent<engine::Button>()) return;
    for (engine::RectTransform* part : {hand_, glow_}) {
        if (!part) continue;
        if (auto* image = part->gameObject().GetComponent<engine::Image>())
            image->raycastTarget = true;
        auto& button = part->gameObject().AddComponent<engine::Button>();
        button.pressedColor = engine::Color::White();
        button.AddListener([this] {
            if (onTap) onTap();
        });
    }
}

bool LineGuideProxy::ScreenRect(float& x, float& y, float& w, float& h) const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const engine::RectTransform* part : {hand_, glow_}) {
        engine::PixelRect r;
        if (!part || !PanelLayout::ScreenRect(part->gameObject(), r)) continue;
        x0 = any ? std::min(x0, r.x) : r.x;
        y0 = any ? std::min(y0, r.y) : r.y;
        x1 = any ? std::max(x1, r.x + r.w) : r.x + r.w;
        y1 = any ? std::max(y1, r.y + r.h) : r.y + r.h;
        any = true;
    }
    x = x0;
    y = y0;
    w = x1 - x0;
    h = y1 - y0;
    return any;
}

void LineGuideProxy::OnEnable() {
    Bind();
    tween_.Kill();
    if (!hand_) return;
    // The hand presses down on the queue and lifts again; the glow under it swells with it.
    tween_ =
        engine::Tweener::Main()
            .To(0.0f, 1.0f, kPressTime,
                [this](float v) {
                    hand_->anchoredPosition.y = handY_ - kPressDepth * v;
                    if (glow_)
                        glow_->transform().localScale = engine::Vec3{1, 1, 1} * (0.8f + 0.3f * v);
                })
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(this);
}

void LineGuideProxy::OnDisable() {
    tween_.Kill();
    if (hand_) hand_->anchoredPosition.y = handY_;
}

}  // namespace catline
