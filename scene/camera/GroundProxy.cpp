#include "scene/camera/GroundProxy.h"

#include "framework/bus/Send.h"

namespace catline {

void GroundProxy::OnPointerDown(const engine::PointerEventData& /*data*/) {
    Send::SendMsg(SendType::CloseFloorUI);
}

}  // namespace catline
