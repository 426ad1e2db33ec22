#include "scene/passenger/LineGuideProxy.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"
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
