// QuadEmitter: what the scene pass asks of effects drawn as flat quads (particles, trails):
// their quads for a camera. Emitters register while enabled, so the pass does not search the
// scene for them. Depends on core math and render/Color.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Scene;

// One flat quad in world space, drawn unlit and blended, from both sides: filled with its
// colour, or, with a texture, that piece of it tinted by the colour.
struct BillboardQuad {
    Vec3 corners[4];
    Color color;
    float depth = 0.0f;  // along the camera's forward axis, for sorting
    const Texture* texture = nullptr;
    PixelRect src;
};

// The camera as the effects see it.
struct QuadView {
    Vec3 position;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

class QuadEmitter {
public:
    QuadEmitter() = default;
    // A copy (a cloned template) is not registered until it is enabled itself.
    QuadEmitter(const QuadEmitter&) {}
    QuadEmitter& operator=(const QuadEmitter&) = delete;
    virtual ~QuadEmitter();
    // Adds the emitter's quads of this frame.
    virtual void AppendQuads(const QuadView& view, std::vector<BillboardQuad>& out) const = 0;
    // Whether it is live in this scene and has something to draw now.
    virtual bool DrawsNow(const Scene& scene) const = 0;

    // The emitters that registered, in the order they did.
    static const std::vector<const QuadEmitter*>& All();

protected:
    void RegisterEmitter();
    void UnregisterEmitter();

private:
    bool registered_ = false;
    mutable size_t index_ = 0;  // its place in All()'s list while registered
};

}  // namespace engine
