/*
 * Moves one pooled icon in two tweens. SetData dresses and shows it, Spawn sends it out to flyPos,
 * and the end of that burst sets canCollect and calls Collect, which sends it on to targetPos.
 * Both legs go through MoveTo, whose collectAfter flag picks the easing and the next step; the
 * second leg ends in the ObjectPool.
 */
#include "ui/hud/FxCoinProxy.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/Util.h"

namespace catline {

// The completion callback holds a raw this, so tweens tagged with it must not outlive the
// component.
FxCoinProxy::~FxCoinProxy() { engine::Tweener::Main().KillTarget(this); }

engine::RectTransform* FxCoinProxy::Rect() {
    return gameObject().GetComponent<engine::RectTransform>();
}

void FxCoinProxy::SetData(const std::string& spriteName) {
    if (engine::Transform* icon = transform().Find("imgIcon")) {
        Util::SetSprite(icon->gameObject().GetComponent<engine::Image>(), spriteName);
    }
    // Keeps Collect without effect until the burst has finished.
    canCollect = false;
    gameObject().SetActive(true);
}

void FxCoinProxy::Spawn(engine::Vec3 start, engine::Vec3 target, float radius, float size) {
    spawnPos = start;
    targetPos = target;
    transform().localScale = {size, size, size};
    if (engine::RectTransform* rt = Rect()) {
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = {start.x, start.y};
    }
    const float angle = static_cast<float>(ToolMgr::Instance().RangeWithMax(0, 360));
    const float r = radius * engine::kCanvasUnitsPerWorldUnit;
    flyPos = ToolMgr::GetRotPos(start + engine::Vec3{0, r, 0}, start, angle, false);
    // Half a second per world unit: a burst 2 units long takes 1 s.
    const float seconds = engine::Distance(start, flyPos) / engine::kCanvasUnitsPerWorldUnit * 0.5f;
    MoveTo(flyPos, seconds, true);
}

void FxCoinProxy::Collect() {
    if (!canCollect) return;
    canCollect = false;
    tweener.Kill();
    // At the default speed of 5, a balance 10 world units away is reached in 2 s. A speed of zero
    // or less gives zero seconds instead of a division.
    const float distance = engine::Distance(flyPos, targetPos) / engine::kCanvasUnitsPerWorldUnit;
    MoveTo(targetPos, speed > 0 ? distance / speed : 0.0f, false);
}

void FxCoinProxy::MoveTo(engine::Vec3 to, float seconds, bool collectAfter) {
    engine::RectTransform* rt = Rect();
    if (!rt) return;
    const engine::Vec3 from{rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
    engine::Weak<engine::RectTransform> weak(rt);
    tweener = engine::Tweener::Main()
                  .To(from, to, seconds,
                      [weak](const engine::Vec3& p) {
                          if (engine::RectTransform* r = weak.get())
                              r->anchoredPosition = {p.x, p.y};
                      })
                  .SetTarget(this)
                  .SetEase(collectAfter ? engine::Ease::OutQuad : engine::Ease::InQuad)
                  .OnComplete([this, collectAfter] {
                      // Cleared before Collect runs, because Collect stores the handle of the
                      // second leg in this same field.
                      tweener = {};
                      if (collectAfter) {
                          canCollect = true;
                          Collect();
                      } else {
                          ObjectPool::Instance().Recycle(gameObject(), true);
                      }
                  });
}

}  // namespace catline
