/*
 * Runs a message tip from opening to closing. OnPreOpen resets the timer and plays the pop, Update
 * counts up to closeTime, then starts the closing tween and the DelayClose routine, which closes
 * the window. The coDelay handle marks a close in progress, and the timer, the button and SetArgs
 * consult it.
 */
#include "framework/tips/MsgTipBase.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"

namespace catline {
namespace {

constexpr const char* kAnimPath = "Root/imgBG";

}  // namespace

void MsgTipBase::SetArgs(MsgArgs args) {
    // Shown again while its close plays: the close is cancelled and the new showing counts
    // its own time from the start, as a fresh opening would.
    if (hasOpen && ClosePending()) OnPreOpen();
    // Without a leading text the old title stays, though a pending close has already been
    // cancelled above.
    if (args.empty() || args[0].kind() != MsgKind::Text) return;
    std::vector<FormatArg> rest = Util::ToFormatArgs(args);
    rest.erase(rest.begin());
    Util::SetText(txtTitle.get(), args[0].AsText(), std::move(rest));
}

void MsgTipBase::InitCtrl() {
    txtTitle = Child<engine::Text>("Root/imgBG/txtTitle");
    btnClose = Child<engine::Button>("Root/btnClose");
    if (engine::Button* b = btnClose.get()) b->AddListener([this] { OnCloseButton(); });
}

void MsgTipBase::OnPreOpen() {
    curTime = 0.0f;
    if (coDelay.IsRunning()) coDelay.Stop();
    coDelay = {};
    // The tip's animation starts again from its beginning: a short pop.
    if (engine::Transform* anim = transform().Find(kAnimPath)) {
        // The old tween goes first, or two would write the same scale.
        engine::Tweener::Main().KillTarget(anim);
        anim->localScale = {0.8f, 0.8f, 1.0f};
        engine::Tweener::Main()
            .To(0.8f, 1.0f, 0.15f,
                [anim](float v) {
                    anim->localScale = {v, v, 1.0f};
                })
            .SetTarget(anim)
            .SetUpdate(true);
    }
    // A cancelled or finished close leaves the window faded.
    SetAlpha(1.0f);
}

void MsgTipBase::Update() {
    if (!hasOpen || ClosePending()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < closeTime) return;
    curTime = 0.0f;
    PlayCloseTrigger();
    coDelay = StartRoutine(DelayClose(), "DelayClose");
}

engine::Routine MsgTipBase::DelayClose() {
    co_await engine::WaitSeconds{kCloseAnimSeconds};
    // The handle is dropped before the window closes.
    coDelay = {};
    CloseWindow();
}

void MsgTipBase::OnCloseButton() {
    if (ClosePending()) return;
    // Only fills the timer; the next Update starts the close.
    curTime = closeTime;
}

void MsgTipBase::OnDestroy() {
    // The tween callbacks hold raw pointers to this object and its transform, so they must stop
    // before destruction.
    if (engine::Transform* anim = transform().Find(kAnimPath)) {
        engine::Tweener::Main().KillTarget(anim);
    }
    BaseWindow::OnDestroy();
}

void MsgTipBase::PlayCloseTrigger() {
    engine::Transform* anim = transform().Find(kAnimPath);
    if (!anim) return;
    engine::Tweener::Main().KillTarget(anim);
    engine::Tweener::Main()
        .To(1.0f, 0.0f, kCloseAnimSeconds,
            [this, anim](float v) {
                // Halfway, v is 0.5, giving scale 0.8 and alpha 0.5.
                anim->localScale = {0.6f + 0.4f * v, 0.6f + 0.4f * v, 1.0f};
                SetAlpha(v);
            })
        .SetTarget(anim);
}

}  // namespace catline
