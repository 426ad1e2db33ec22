#include "scene/passenger/DoorProxy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace catline {

void DoorProxy::Awake() {
    animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    auto* trigger = gameObject().GetComponent<engine::BoxCollider>();
    if (!trigger) return;  // a door without a volume stays as its animator has it
    trigger->isTrigger = true;
    trigger->onTriggerEnter = [this](engine::BoxCollider& other) {
        if (other.CompareTag(kCatTag)) Enter();
    };
    trigger->onTriggerExit = [this](engine::BoxCollider& other) {
        if (other.CompareTag(kCatTag)) Exit();
    };
}

// A disabled volume reports no more exits: the door closes with it.
void DoorProxy::OnDisable() {
    inside_ = 0;
    if (animator_) animator_->SetBool("isOpen", false);
}

void DoorProxy::Enter() {
    // Several cats may pass at once; the door shuts only after the last.
    if (++inside_ == 1 && animator_) animator_->SetBool("isOpen", true);
}

void DoorProxy::Exit() {
    if (inside_ == 0) return;
    if (--inside_ == 0 && animator_) animator_->SetBool("isOpen", false);
}

}  // namespace catline
