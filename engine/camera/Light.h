// Light: the scene's directional light with an ambient term, read by the scene pass every
// frame. Depends on core, render/Color.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Scene;

// The scene's directional light; its colour and intensity may change every frame.
class Light final : public Component {
    ENGINE_COMPONENT(Light)
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    // Added to every face, whatever its direction.
    Color ambient{0.45f, 0.45f, 0.5f, 1.0f};

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;

    // Direction the light travels (its object's forward).
    Vec3 direction() const;
    // The first active light in the scene (the active one when null).
    static Light* Main(const Scene* scene = nullptr);

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

}  // namespace engine
