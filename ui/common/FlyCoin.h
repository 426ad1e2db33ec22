// FlyCoin: asks the currency bar for icons flying from an interface object to its balance.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "model/currency/CurrencyType.h"

namespace catline {

// Sends ShowFlyCoin with the object's screen pixel (its pivot after the last layout; the
// bottom left without an object).
void SendFlyCoin(CurrencyType type, const engine::GameObject* from, int32_t count);

}  // namespace catline
