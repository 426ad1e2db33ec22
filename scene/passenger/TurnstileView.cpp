/*
 * Passes gate commands to the first animator found under the object: opening and closing fire
 * triggers, while CanClose is a bool that holds its value; without an animator nothing happens.
 */
#include "scene/passenger/TurnstileView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace catline {

TurnstileView::TurnstileView(engine::GameObject* go_) : go(go_) {
    if (!go) return;
    Trans = &go->transform();
    animator = go->GetComponentInChildren<engine::Animator>(true);
}

void TurnstileView::OpenDoor() {
    if (animator) animator->SetTrigger("IsOpen");
}

void TurnstileView::CloseDoor() {
    if (animator) animator->SetTrigger("IsClose");
}

void TurnstileView::SetClose(bool canClose) {
    if (animator) animator->SetBool("CanClose", canClose);
}

}  // namespace catline
