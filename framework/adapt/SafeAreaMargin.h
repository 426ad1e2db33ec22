// SafeAreaMargin: insets an interface rectangle by the safe-area margins plus a fixed offset.
#pragma once

#include "engine/core/Behaviour.h"

namespace catline {

// Applied once, when it starts.
class SafeAreaMargin : public engine::Behaviour {
    ENGINE_COMPONENT(SafeAreaMargin)
public:
    bool useTopMargin = true, useBottomMargin = true, useLeftMargin = true, useRightMargin = true;
    // Left, bottom, right, top.
    float additionalOffset[4] = {0, 0, 0, 0};

    void Start() override;
    void Read(const nlohmann::json& fields) override;
};

}  // namespace catline
