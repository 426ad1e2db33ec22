#include "scene/camera/GroundProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/bus/Send.h"

namespace catline {

void GroundProxy::Awake() {
    if (gameObject().GetComponent<engine::BoxCollider>()) return;
    // Its top at the ground's height, far beyond what the camera can show.
    auto& box = gameObject().AddComponent<engine::BoxCollider>();
    box.size = {600.0f, 1.0f, 1200.0f};
    box.center = {0.0f, -0.5f, 0.0f};
}

void GroundProxy::OnPointerDown(const engine::PointerEventData& /*data*/) {
    Send::SendMsg(SendType::CloseFloorUI);
}

void GroundProxy::OnColliderDown(const engine::ColliderPointerEvent& /*event*/) {
    Send::SendMsg(SendType::CloseFloorUI);
}

}  // namespace catline
