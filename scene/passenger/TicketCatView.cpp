/*
 * Moves the inspector between two spots and switches its effects and animation by one bool,
 * whether a crew member works. That bool arrives as a CrewMemberOpen message, and OnEnable feeds
 * the current state through the same handler, so a change missed while hidden is caught up.
 * Registration lasts from OnEnable to OnDisable, with the destructor as a backstop.
 */
#include "scene/passenger/TicketCatView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/window/WindowMgr.h"
#include "model/factory/FactoryMgr.h"

namespace catline {
namespace {

engine::ParticleSystem* TicketCatFx(engine::Transform& self, const char* name) {
    engine::Transform* t = self.Find(name);
    return t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

void TicketCatPlay(engine::ParticleSystem* fx, bool on) {
    if (!fx) return;
    if (on) {
        // A repeated message must not restart an effect that is already running.
        if (!fx->IsPlaying()) fx->Play();
    } else {
        fx->Stop(true, true);
    }
}

}  // namespace

TicketCatView::~TicketCatView() { Register(false); }

void TicketCatView::Awake() { Bind(); }

void TicketCatView::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform& self = transform();
    sleepFx = TicketCatFx(self, "fx_sleep");
    workFx = TicketCatFx(self, "Aura_acceleration");
    if (engine::Transform* root = self.Find("Root")) {
        animator_ = root->gameObject().GetComponent<engine::Animator>();
    }
    if (engine::Transform* parent = self.parent()) {
        // Both spots are looked up as siblings, so their local positions are in the same space as
        // this object's own.
        idlePos = parent->Find("idlePos");
        workPos = parent->Find("WorkPos");
    }
    if (!idlePos || !workPos) {
        engine::Log::Warning("TicketCatView: " + self.Path() +
                             " lacks idlePos or WorkPos beside it; it stays where it stands");
    }
}

void TicketCatView::Register(bool on) {
    // Calls that change nothing return here, so OnDisable followed by the destructor unregisters
    // once.
    if (on == registered_) return;
    registered_ = on;
    const auto cb = BroadcastCallBack::Of<&TicketCatView::OnCrewMemberOpen>(this);
    if (on) {
        Send::RegisterMsg(SendType::CrewMemberOpen, cb);
    } else {
        Send::UnregisterMsg(SendType::CrewMemberOpen, cb);
    }
}

void TicketCatView::OnEnable() {
    Bind();
    Register(true);
    OnCrewMemberOpen({MsgValue(FactoryMgr::Instance().IsCrewMember)});
}

void TicketCatView::OnDisable() {
    Register(false);
    // Ends a walk or turn under way; the next OnEnable starts it afresh from wherever the object
    // stands.
    engine::KillTweens(transform());
}

void TicketCatView::OnCrewMemberOpen(MsgArgs args) {
    // A message without a leading bool is ignored and leaves the state as it was.
    if (args.empty() || args[0].kind() != MsgKind::Bool) return;
    working_ = args[0].AsBool();
    // Asleep by the gate until a crew member is hired; awake at the check while one works.
    TicketCatPlay(sleepFx, !working_);
    TicketCatPlay(workFx, !working_);
    if (animator_) animator_->SetTrigger(working_ ? "Idle" : "Sleep");
    if (working_) {
        Go(workPos, {0.0f, 0.0f, 0.0f});
    } else {
        Go(idlePos, {0.0f, 90.0f, 0.0f});
    }
}

// Walks to the target facing the way it goes, then turns to the given angles. The old tweens are
// killed first, so a state change in mid-walk replaces that walk; with no target it simply stops.
void TicketCatView::Go(engine::Transform* target, engine::Vec3 euler) {
    engine::Transform& self = transform();
    engine::KillTweens(self);
    if (!target) return;
    const engine::Vec3 to = target->localPosition;
    const engine::Vec3 offset = target->position() - self.position();
    if (offset.x * offset.x + offset.z * offset.z > 1e-6f) {
        // Looks at the target at its own height so that it does not tilt. Offsets under about
        // 0.001 units are skipped, as they give no usable direction.
        self.LookAt({target->position().x, self.position().y, target->position().z});
    }
    engine::DoLocalMove(self, to, kMoveTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&self, euler] { engine::DoLocalRotate(self, euler, kTurnTime); });
}

void TicketCatView::OnColliderClick(const engine::ColliderPointerEvent& /*event*/) {
    if (FactoryMgr::Instance().IsCrewMember) return;
    // With three or more windows open the tap does nothing.
    if (WindowMgr::Instance().OpenWindowNames().size() > 2) return;
    WindowMgr::Instance().OpenWindow(kWindow);
}

}  // namespace catline
