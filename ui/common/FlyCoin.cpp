/*
 * Turns an optional interface object into a screen pixel and broadcasts it as one ShowFlyCoin
 * message, with the currency first, the start second and the count last.
 */
#include "ui/common/FlyCoin.h"

#include "engine/ui/CanvasPosition.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/Send.h"

namespace catline {

void SendFlyCoin(CurrencyType type, const engine::GameObject* from, int32_t count) {
    engine::Vec2 pixel{};
    if (const auto* rt = from ? from->GetComponent<engine::RectTransform>() : nullptr) {
        pixel = engine::ScreenPositionOf(*rt);
    }
    Send::SendMsg(
        SendType::ShowFlyCoin,
        {MsgValue(type), MsgValue(engine::Vec3{pixel.x, pixel.y, 0.0f}), MsgValue(count)});
}

}  // namespace catline
