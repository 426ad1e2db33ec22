// Mesh: triangles with one colour per triangle, and the builders of the low-poly primitives the
// scene is made of (box, cylinder, wedge, quad). Depends on core math and render/Color.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

// Corner indices into Mesh::vertices and the triangle's flat colour. The front (the side that
// is drawn and lit) is the one Cross(b - a, c - a) points to.
struct MeshTriangle {
    uint32_t a = 0, b = 0, c = 0;
    Color color;
};

// Geometry in the local frame of its object.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<MeshTriangle> triangles;
    Vec3 boundsMin, boundsMax;  // axis-aligned box around the vertices

    void RecalculateBounds();
    // Drops triangles with an index out of range or no area; how many were dropped.
    int RemoveBadTriangles();
    bool Empty() const { return triangles.empty(); }
};

// Placement of one primitive inside a mesh.
struct PartPose {
    Vec3 center;
    Quat rotation;
};

// Builders append to `mesh`. Faces longer than `maxEdge` are split so that the painter's sort
// of the scene pass keeps them in order with the smaller things beside them.
namespace MeshBuilder {
inline constexpr float kMaxEdge = 6.0f;
// A box of `size` around the pose's centre; `top` (when given) colours the upward face.
void Box(Mesh& mesh, Vec3 size, Color color, PartPose pose = {}, const Color* top = nullptr);
// An upright cylinder (axis along local y) of `segments` sides, with both caps.
void Cylinder(Mesh& mesh, float radius, float height, int segments, Color color,
              PartPose pose = {});
// A ramp: full height at -z, zero at +z, over a `size` footprint.
void Wedge(Mesh& mesh, Vec3 size, Color color, PartPose pose = {});
// A flat rectangle in the local x-z plane, facing up.
void Quad(Mesh& mesh, float width, float depth, Color color, PartPose pose = {});
// A pyramid with a square base (ears, roofs, lamp shades).
void Pyramid(Mesh& mesh, Vec3 size, Color color, PartPose pose = {});
}  // namespace MeshBuilder

}  // namespace engine
