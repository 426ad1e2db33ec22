// ScenePass: turns the scene's meshes and effects into the frame's commands for the
// rasterizer: whole objects culled against the view, back faces dropped, triangles and effect
// quads clipped at the near plane, lit per face by the directional light, each corner with its
// depth; opaque pieces near first, then the blended effects far to near; particles facing the
// camera become rectangles at one depth.
// Depends on core, camera (Camera, Light), render (Mesh, MeshRenderer, DrawList).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadEmitter.h"

namespace engine {

class Scene;
class Camera;
class Light;
class GameObject;

// What one pass saw and drew.
struct SceneStats {
    int objects = 0;        // renderers looked at
    int culledObjects = 0;  // whole objects outside the view
    int backFaces = 0;      // triangles facing away
    int clipped = 0;        // triangles and effect quads cut at the near plane
    int triangles = 0;      // triangles drawn
    int effectQuads = 0;    // particle and trail quads drawn
};

// Keeps its work buffers between frames, so a steady scene allocates nothing.
class ScenePass {
public:
    // Puts the scene's triangles, seen by the main camera and lit by the scene's light, in
    // front of the commands already in `list` (the interface), and sets the background.
    SceneStats Build(const Scene& scene, DrawList& list);
    SceneStats Build(const Scene& scene, const Camera& camera, const Light* light, DrawList& list);
    // Registers MeshRenderer, Camera and Light with the component registry.
    static void RegisterComponents();

private:
    // A triangle, or (for a particle that faces the camera) a rectangle from v[0] to v[1]:
    // the renderer fills rectangles far faster than it rasterises blended triangles.
    struct Tri {
        DrawVertex v[3];
        bool rect = false;
        // A rectangle showing this piece of a texture instead of its colour alone.
        const Texture* texture = nullptr;
        PixelRect src;
    };
    // Sort key: layer (2 bits) and order (3 bits) for the blended pieces, depth (28 bits), the
    // triangle's index (31 bits).
    static constexpr uint64_t kIndexMask = (1ull << 31) - 1;
    struct View;
    void Walk(const GameObject& object, const View& view, SceneStats& stats);
    void AddRenderer(const MeshRenderer& renderer, const Mat4& world, const View& view,
                     SceneStats& stats);
    void Emit(const View& view, uint64_t group, const Vec3* p, const MeshTriangle& t,
              SceneStats& stats);
    // Screen corners of camera-space corners, in `color`; false when all lie off one side.
    static bool Project(const View& view, const Vec3* poly, int count, const DrawVertex& color,
                        DrawVertex* out);
    // Particles and trails: flat quads, unlit, blended, seen from both sides, cut at the
    // near plane.
    void AddEffects(const Scene& scene, const Camera& camera, const View& view, SceneStats& stats);
    void AddEffectQuad(const BillboardQuad& q, const View& view, uint64_t group, SceneStats& stats);

    std::vector<Vec3> viewVerts_;
    std::vector<Tri> tris_;
    std::vector<uint64_t> keys_;
    std::vector<BillboardQuad> quads_;
    std::vector<DrawCmd> cmds_;
};

}  // namespace engine
