// FlyCoins: the fly-in of coins, diamonds or tickets from an interface object to their balance
// in the currency bar, which takes the start as a screen pixel.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "model/currency/CurrencyType.h"

namespace catline {

// Where a fly-in from this object starts: its pivot as a screen pixel (the screen's middle
// for an object without a layout).
engine::Vec3 FlyStartOf(const engine::GameObject& from);

// `count` icons burst out of the object's pivot (the screen's middle for an object without a
// layout) and fly to the balance of `type`.
void FlyCoinsFrom(const engine::GameObject& from, CurrencyType type, int32_t count);

}  // namespace catline
