/*
 * Runs a window through opening and closing, with an optional animation for each. DoOpen resets
 * the look, calls the hooks and starts the tweens, and OnOpen follows when they finish; DoClose
 * mirrors this and ends in OnClose, which gives up the mask and deactivates the object. hasOpen
 * flips at the start of either call, not at the end of the animation, so a window can be reopened
 * while it is still closing. Its tweens carry the window as their target, which lets StopAnim end
 * them together.
 */
#include "framework/window/BaseWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/window/MaskItemView.h"
#include "framework/window/WindowMgr.h"

namespace catline {

// The tween steps and completions capture this, so none may outlive the window.
BaseWindow::~BaseWindow() { engine::Tweener::Main().KillTarget(this); }

WindowInfo& BaseWindow::windowInfo() {
    // Looked up until found and then kept; without an owner or a WindowInfo component the fallback
    // settings apply.
    if (!info_ && HasOwner()) info_ = gameObject().GetComponent<WindowInfo>();
    return info_ ? *info_ : fallbackInfo_;
}

void BaseWindow::Awake() {
    WindowInfo& info = windowInfo();
    if (info.closeOnEmpty && !emptyClose) {
        if (const engine::GameObject* templ =
                LocalAssetMgr::Instance().Load_UITemplate("WindowClose")) {
            std::unique_ptr<engine::GameObject> clone = templ->CloneDetached();
            clone->layer = gameObject().layer;
            clone->SetName("EmptyClose");
            engine::GameObject& area = gameObject().AddChild(std::move(clone));
            area.transform().SetAsFirstSibling();
            if (auto* button = area.GetComponent<engine::Button>()) {
                button->AddListener([this] { CloseWindow(); });
            }
            emptyClose = &area;
        }
    }
    // Runs before the canvas group is looked up, so on the first Awake a SetAlpha call inside
    // InitCtrl has no effect.
    InitCtrl();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
}

void BaseWindow::OnDestroy() {
    StopAnim();
    // Only a teardown destroys windows; the mask and its manager may already be gone.
    mask = nullptr;
}

float BaseWindow::Alpha() const { return canvasGroup ? canvasGroup->alpha : 1.0f; }

void BaseWindow::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void BaseWindow::OnClose() {
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
    gameObject().SetActive(false);
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(WindowName()); }

void BaseWindow::DoOpen() {
    if (hasOpen) return;
    hasOpen = true;
    const WindowInfo& info = windowInfo();
    // A close animation leaves its end state behind, such as scale 0 or alpha 0. Without this
    // reset a window that opens with no animation could stay invisible.
    transform().localPosition = info.openPos;
    transform().localScale = engine::Vec3::One();
    SetAlpha(1.0f);
    OnPreOpen();
    InitMsg();
    gameObject().SetActive(true);
    // With no animation this calls OnOpen before returning, so OnOpen then runs before the new
    // mask is fetched.
    PlayOpenAnim();
    if (info.mask) {
        // Reopening during a close animation stops that animation before OnClose could release the
        // mask, so the old one is released here.
        if (mask) mask->ClearData();
        mask = WindowMgr::Instance().GetMaskView(transform());
    }
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    hasOpen = false;
    ClearMsg();
    OnPreClose();
    if (needPlay) {
        PlayCloseAnim();
    } else {
        // An open animation may still be running and would go on changing the window after
        // OnClose.
        StopAnim();
        OnClose();
    }
}

void BaseWindow::StopAnim() {
    engine::Tweener::Main().KillTarget(this);
    tweener = {};
}

void BaseWindow::OpenAnimDone() {
    // Cleared before the hook, because OnOpen may close the window and store a new tween that a
    // later reset would lose.
    tweener = {};
    OnOpen();
}

void BaseWindow::CloseAnimDone() {
    tweener = {};
    OnClose();
}

void BaseWindow::PlayOpenAnim() {
    StopAnim();
    const WindowInfo& info = windowInfo();
    engine::Tweener& tw = engine::Tweener::Main();
    engine::Transform& t = transform();
    const float time = info.animTime;
    // The helper puts the start value in place at once, so the window does not show at full size
    // before the first step. t is a reference to the transform itself, so the step does not depend
    // on this method's locals.
    auto scaleTo = [&](float from, float to) {
        t.localScale = {from, from, from};
        return tw.To(from, to, time, [&t](float v) { t.localScale = {v, v, v}; });
    };
    auto fadeTo = [&](float from, float to) {
        SetAlpha(from);
        return tw.To(from, to, time, [this](float v) { SetAlpha(v); });
    };
    switch (info.openAnimType) {
        case OpenAnimType::None:
            OnOpen();
            return;
        case OpenAnimType::Custom:
            OnOpen();
            engine::Log::Error("未实现");
            return;
        case OpenAnimType::Position:
            t.localPosition = info.defaultPos;
            tweener = tw.To(info.defaultPos, info.openPos, time,
                            [&t](const engine::Vec3& v) { t.localPosition = v; });
            break;
        case OpenAnimType::Scale:
            tweener = scaleTo(0.0f, 1.0f);
            break;
        case OpenAnimType::Alpha:
            tweener = fadeTo(0.0f, 1.0f);
            break;
        case OpenAnimType::ScaleAndAlpha:
            // The shared setup at the end reaches only the tween stored in tweener, so the fade
            // gets its target here. It has no completion of its own, which keeps OnOpen to one
            // call.
            fadeTo(0.0f, 1.0f).SetTarget(this).SetUpdate(true);
            tweener = scaleTo(0.0f, 1.0f);
            break;
    }
    tweener.SetTarget(this).SetUpdate(true).OnComplete([this] { OpenAnimDone(); });
}

void BaseWindow::PlayCloseAnim() {
    StopAnim();
    const WindowInfo& info = windowInfo();
    engine::Tweener& tw = engine::Tweener::Main();
    engine::Transform& t = transform();
    const float time = info.animTime;
    // Closing starts from the current look: a window caught at scale 0.5 while opening shrinks
    // from 0.5 without a jump. The position case starts from openPos instead.
    const float scale = t.localScale.x;
    const float alpha = Alpha();
    auto scaleDown = [&] {
        return tw.To(scale, 0.0f, time, [&t](float v) { t.localScale = {v, v, v}; });
    };
    auto fadeOut = [&] { return tw.To(alpha, 0.0f, time, [this](float v) { SetAlpha(v); }); };
    switch (info.closeAnimType) {
        case OpenAnimType::None:
            OnClose();
            return;
        case OpenAnimType::Custom:
            OnClose();
            engine::Log::Error("未实现");
            return;
        case OpenAnimType::Position:
            t.localPosition = info.openPos;
            tweener = tw.To(info.openPos, info.defaultPos, time,
                            [&t](const engine::Vec3& v) { t.localPosition = v; });
            break;
        case OpenAnimType::Scale:
            tweener = scaleDown();
            break;
        case OpenAnimType::Alpha:
            tweener = fadeOut();
            break;
        case OpenAnimType::ScaleAndAlpha:
            // Set up separately for the same reason as the opening fade; OnClose hangs on the
            // scale tween alone.
            fadeOut().SetTarget(this).SetUpdate(true);
            tweener = scaleDown();
            break;
    }
    tweener.SetTarget(this).SetUpdate(true).OnComplete([this] { CloseAnimDone(); });
}

}  // namespace catline
