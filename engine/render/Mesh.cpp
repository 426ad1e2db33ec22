/*
 * Turns sizes and poses into triangles appended to a mesh, and tidies the result. Each builder
 * breaks its solid into flat quads (Face) and single triangles (Tri), which store their corners
 * through Add, so the pose is applied as a vertex is stored. Neighbouring faces do not share
 * vertices. The builders leave the bounds alone, so RecalculateBounds has to run after the last of
 * them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = {};
        return;
    }
    // Starting from a real vertex, not from zero, keeps the box of a mesh far from the origin from
    // stretching back to it.
    boundsMin = boundsMax = vertices.front();
    for (const Vec3& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y),
                     std::min(boundsMin.z, v.z)};
        boundsMax = {std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y),
                     std::max(boundsMax.z, v.z)};
    }
}

int Mesh::RemoveBadTriangles() {
    const auto n = static_cast<uint32_t>(vertices.size());
    const auto before = triangles.size();
    // Indices are tested before a vertex is read through them. The cross product's length is twice
    // the area, so two equal corners or three in a line fail too. Vertices stay where they are,
    // which keeps the remaining indices valid.
    std::erase_if(triangles, [&](const MeshTriangle& t) {
        if (t.a >= n || t.b >= n || t.c >= n) return true;
        const Vec3 cross = Cross(vertices[t.b] - vertices[t.a], vertices[t.c] - vertices[t.a]);
        return cross.Length() < 1e-9f;
    });
    return static_cast<int>(before - triangles.size());
}

namespace MeshBuilder {
namespace {

uint32_t Add(Mesh& mesh, const PartPose& pose, Vec3 local) {
    mesh.vertices.push_back(pose.center + pose.rotation.Rotate(local));
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// A flat quad from corner `o` along edges `u` and `v` (front: u x v), split into a grid whose
// cells are no longer than kMaxEdge.
void Face(Mesh& mesh, const PartPose& pose, Vec3 o, Vec3 u, Vec3 v, Color color) {
    // A 15 unit edge gives ceil(2.5) = 3 cells of 5. A zero edge is raised to 1 cell, so the
    // divisions below hold; above 384 units the cap of 64 wins and cells grow longer.
    const int nu = std::clamp(static_cast<int>(std::ceil(u.Length() / kMaxEdge)), 1, 64);
    const int nv = std::clamp(static_cast<int>(std::ceil(v.Length() / kMaxEdge)), 1, 64);
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= nv; ++j) {
        for (int i = 0; i <= nu; ++i) {
            Add(mesh, pose,
                o + u * (static_cast<float>(i) / nu) + v * (static_cast<float>(j) / nv));
        }
    }
    const auto row = static_cast<uint32_t>(nu + 1);
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            // p + 1 is one step along u, p + row one step along v. With nu = 2, row is 3 and cell
            // (1, 0) uses base + 1, 2, 5 and 4. Both triangles turn from u towards v, which gives
            // the front u x v.
            const uint32_t p = base + static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            mesh.triangles.push_back({p, p + 1, p + row + 1, color});
            mesh.triangles.push_back({p, p + row + 1, p + row, color});
        }
    }
}

// Unlike Face, this does not split a long triangle.
void Tri(Mesh& mesh, const PartPose& pose, Vec3 a, Vec3 b, Vec3 c, Color color) {
    const uint32_t ia = Add(mesh, pose, a), ib = Add(mesh, pose, b), ic = Add(mesh, pose, c);
    mesh.triangles.push_back({ia, ib, ic, color});
}

}  // namespace

// Every face below is wound so that its normal points out of the solid.
void Box(Mesh& mesh, Vec3 size, Color color, PartPose pose, const Color* top) {
    const Vec3 h = size * 0.5f;
    const float X = size.x, Y = size.y, Z = size.z;
    // +y (top), -y, +x, -x, +z, -z; each face from a corner along two edges with u x v outward.
    Face(mesh, pose, {-h.x, h.y, -h.z}, {0, 0, Z}, {X, 0, 0}, top ? *top : color);
    Face(mesh, pose, {-h.x, -h.y, -h.z}, {X, 0, 0}, {0, 0, Z}, color);
    Face(mesh, pose, {h.x, -h.y, -h.z}, {0, Y, 0}, {0, 0, Z}, color);
    Face(mesh, pose, {-h.x, -h.y, -h.z}, {0, 0, Z}, {0, Y, 0}, color);
    Face(mesh, pose, {-h.x, -h.y, h.z}, {X, 0, 0}, {0, Y, 0}, color);
    Face(mesh, pose, {-h.x, -h.y, -h.z}, {0, Y, 0}, {X, 0, 0}, color);
}

void Quad(Mesh& mesh, float width, float depth, Color color, PartPose pose) {
    // The z edge comes first because z x x is +y; swapped, the quad would face down.
    Face(mesh, pose, {-width * 0.5f, 0, -depth * 0.5f}, {0, 0, depth}, {width, 0, 0}, color);
}

void Cylinder(Mesh& mesh, float radius, float height, int segments, Color color, PartPose pose) {
    segments = std::clamp(segments, 3, 64);
    const float h = height * 0.5f;
    auto ring = [&](int i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3{std::cos(a) * radius, 0, std::sin(a) * radius};
    };
    for (int i = 0; i < segments; ++i) {
        const Vec3 p0 = ring(i), p1 = ring(i + 1);
        // Up first, then round the ring, points the side away from the axis. The caps list the two
        // ring points in opposite orders, so one faces up and the other down.
        Face(mesh, pose, p0 + Vec3{0, -h, 0}, {0, height, 0}, p1 - p0, color);
        Tri(mesh, pose, {0, h, 0}, p1 + Vec3{0, h, 0}, p0 + Vec3{0, h, 0}, color);
        Tri(mesh, pose, {0, -h, 0}, p0 + Vec3{0, -h, 0}, p1 + Vec3{0, -h, 0}, color);
    }
}

void Wedge(Mesh& mesh, Vec3 size, Color color, PartPose pose) {
    const Vec3 h = size * 0.5f;
    const Vec3 a{-h.x, -h.y, -h.z}, b{h.x, -h.y, -h.z}, c{h.x, -h.y, h.z}, d{-h.x, -h.y, h.z};
    const Vec3 e{-h.x, h.y, -h.z}, f{h.x, h.y, -h.z};
    Face(mesh, pose, a, b - a, d - a, color);  // bottom
    Face(mesh, pose, a, e - a, b - a, color);  // back (-z)
    // f - e equals c - d, so the quad's fourth corner lands on c.
    Face(mesh, pose, e, d - e, f - e, color);  // slope
    Tri(mesh, pose, b, f, c, color);           // +x side
    Tri(mesh, pose, a, d, e, color);           // -x side
}

void Pyramid(Mesh& mesh, Vec3 size, Color color, PartPose pose) {
    const Vec3 h = size * 0.5f;
    const Vec3 a{-h.x, -h.y, -h.z}, b{h.x, -h.y, -h.z}, c{h.x, -h.y, h.z}, d{-h.x, -h.y, h.z};
    const Vec3 apex{0, h.y, 0};
    Face(mesh, pose, a, b - a, d - a, color);
    Tri(mesh, pose, a, apex, b, color);
    Tri(mesh, pose, b, apex, c, color);
    Tri(mesh, pose, c, apex, d, color);
    Tri(mesh, pose, d, apex, a, color);
}

}  // namespace MeshBuilder
}  // namespace engine
