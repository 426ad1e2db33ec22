// SitProxy: on each passenger place of a carriage: what kind of place it is, whether a cat has
// it, and where a cat stands when it gets up (its child "Down").
#pragma once

#include "engine/core/Component.h"

namespace catline {

enum class SitType { Sit = 0, Bed = 1, Toilet = 2 };

class SitProxy final : public engine::Component {
    ENGINE_COMPONENT(SitProxy)
public:
    SitType sitType = SitType::Sit;
    bool IsUse = false;
    // The child "Down", or the place itself when it has none.
    engine::Transform* downTrans() const;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

}  // namespace catline
