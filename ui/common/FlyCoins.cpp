/*
 * Builds the ShowFlyCoin message for an object that must exist: FlyStartOf finds the pixel, and
 * FlyCoinsFrom sends it between the currency and the count.
 */
#include "ui/common/FlyCoins.h"

#include "engine/platform/Display.h"
#include "engine/ui/CanvasPosition.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/Send.h"

namespace catline {

engine::Vec3 FlyStartOf(const engine::GameObject& from) {
    // Preset to the middle, so a 1080 by 1920 display falls back to (540, 960).
    engine::Vec2 pixel{engine::Display::width() * 0.5f, engine::Display::height() * 0.5f};
    if (const auto* rect = from.GetComponent<engine::RectTransform>()) {
        pixel = engine::ScreenPositionOf(*rect);
    }
    return {pixel.x, pixel.y, 0.0f};
}

void FlyCoinsFrom(const engine::GameObject& from, CurrencyType type, int32_t count) {
    Send::SendMsg(SendType::ShowFlyCoin,
                  {MsgValue(type), MsgValue(FlyStartOf(from)), MsgValue(count)});
}

}  // namespace catline
