#include "engine/render/ScenePass.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Light.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

struct ScenePass::View {
    Mat4 worldToCamera;
    float fx = 1, fy = 1;  // focal lengths in normalised units
    float tanX = 1, tanY = 1;
    float nearZ = 0.3f, farZ = 1000.0f;
    float width = 0, height = 0;
    Vec3 lightDir;  // in camera space, the way the light travels
    Color lightColor;
    Color ambient;
    bool lit = false;
};

namespace {

constexpr float kInflate = 0.6f;  // pixels

uint8_t Channel(float base, float ambient, float light, float lambert) {
    return ColorByte(base * (ambient + light * lambert));
}

}  // namespace

void ScenePass::RegisterComponents() {
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Light>();
}

SceneStats ScenePass::Build(const Scene& scene, DrawList& list) {
    const Camera* camera = Camera::Main(&scene);
    if (!camera || !camera->drawsScene) return {};
    return Build(scene, *camera, Light::Main(&scene), list);
}

SceneStats ScenePass::Build(const Scene& scene, const Camera& camera, const Light* light,
                            DrawList& list) {
    SceneStats stats;
    const float aspect = Camera::aspect();
    const float fov = camera.fieldOfView();
    if (aspect <= 0.0f || !(fov > 0.0f && fov < 180.0f) || list.width <= 0 || list.height <= 0) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Warning("Camera " + camera.transform().Path() +
                         ": zero-size view or no field of view, the scene is not drawn");
        }
        return stats;
    }
    View view;
    view.worldToCamera = camera.worldToCameraMatrix();
    view.tanY = std::tan(fov * kDeg2Rad * 0.5f);
    view.tanX = view.tanY * aspect;
    view.fy = 1.0f / view.tanY;
    view.fx = view.fy / aspect;
    view.nearZ = std::max(0.01f, camera.nearClipPlane);
    view.farZ = std::max(view.nearZ + 0.01f, camera.farClipPlane);
    view.width = static_cast<float>(list.width);
    view.height = static_cast<float>(list.height);
    if (light && light->isActiveAndEnabled()) {
        view.lit = true;
        view.lightDir = view.worldToCamera.MultiplyVector(light->direction()).Normalized();
        const float k = light->intensity;
        view.lightColor = {light->color.r * k, light->color.g * k, light->color.b * k, 1};
        view.ambient = light->ambient;
    }
    list.background = camera.backgroundColor;

    tris_.clear();
    keys_.clear();
    for (const auto& root : scene.roots()) Walk(*root, Mat4::Identity(), view, stats);

    // The keys carry the triangle's index in their low bits: equal depths keep their order.
    std::sort(keys_.begin(), keys_.end());

    // Opaque layers first as one command, then the blended effects.
    std::vector<DrawCmd> cmds;
    const auto start = static_cast<uint32_t>(list.vertices.size());
    list.vertices.reserve(list.vertices.size() + tris_.size() * 3);
    uint32_t blendFrom = UINT32_MAX;
    for (uint64_t key : keys_) {
        const Tri& t = tris_[key & kIndexMask];
        if (blendFrom == UINT32_MAX && (key >> 62) >= static_cast<uint64_t>(SceneLayer::Effect)) {
            blendFrom = static_cast<uint32_t>(list.vertices.size());
        }
        list.vertices.insert(list.vertices.end(), t.v, t.v + 3);
    }
    const auto end = static_cast<uint32_t>(list.vertices.size());
    if (blendFrom == UINT32_MAX) blendFrom = end;
    auto add = [&](uint32_t from, uint32_t to, bool blend) {
        if (to <= from) return;
        DrawCmd cmd;
        cmd.kind = DrawKind::Triangles;
        cmd.first = from;
        cmd.count = to - from;
        cmd.blend = blend;
        cmds.push_back(cmd);
    };
    add(start, blendFrom, false);
    add(blendFrom, end, true);
    list.cmds.insert(list.cmds.begin(), cmds.begin(), cmds.end());
    stats.triangles = static_cast<int>(tris_.size());
    return stats;
}

void ScenePass::Walk(const GameObject& object, const Mat4& parentWorld, const View& view,
                     SceneStats& stats) {
    if (!object.activeSelf() || object.destroyed()) return;
    const Mat4 world = parentWorld * object.transform().localToParent();
    for (const auto& c : object.components()) {
        // Type names are compared first: most components are not renderers.
        if (c->TypeName() != MeshRenderer::kTypeName || !c->enabled()) continue;
        AddRenderer(static_cast<const MeshRenderer&>(*c), world, view, stats);
    }
    for (const auto& child : object.ownedChildren()) Walk(*child, world, view, stats);
}

void ScenePass::AddRenderer(const MeshRenderer& renderer, const Mat4& world, const View& view,
                            SceneStats& stats) {
    ++stats.objects;
    const Mesh* mesh = renderer.mesh();
    if (!mesh || mesh->Empty() || renderer.droppedTriangles() > 0) {
        if (!renderer.reported) {
            const_cast<MeshRenderer&>(renderer).reported = true;
            const std::string where = renderer.transform().Path();
            if (!mesh || mesh->Empty()) {
                Log::Warning("MeshRenderer on " + where + " has no triangles: nothing drawn");
            } else {
                Log::Warning("MeshRenderer on " + where + ": " +
                             std::to_string(renderer.droppedTriangles()) +
                             " bad triangles or parts left out");
            }
        }
        if (!mesh || mesh->Empty()) return;
    }
    const Mat4 mv = view.worldToCamera * world;
    // Whole object: all eight corners of its box outside one side of the view.
    {
        const Vec3 lo = mesh->boundsMin, hi = mesh->boundsMax;
        int outNear = 0, outFar = 0, outL = 0, outR = 0, outB = 0, outT = 0;
        for (int i = 0; i < 8; ++i) {
            const Vec3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
            const Vec3 v = mv.MultiplyPoint(c);
            outNear += v.z < view.nearZ;
            outFar += v.z > view.farZ;
            outL += v.x < -v.z * view.tanX;
            outR += v.x > v.z * view.tanX;
            outB += v.y < -v.z * view.tanY;
            outT += v.y > v.z * view.tanY;
        }
        if (outNear == 8 || outFar == 8 || outL == 8 || outR == 8 || outB == 8 || outT == 8) {
            ++stats.culledObjects;
            return;
        }
    }
    viewVerts_.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        viewVerts_[i] = mv.MultiplyPoint(mesh->vertices[i]);
    }
    // A mirroring scale turns every face inside out; turn the normals back.
    const float m0 = world.m[0], m1 = world.m[1], m2 = world.m[2];
    const float m4 = world.m[4], m5 = world.m[5], m6 = world.m[6];
    const float m8 = world.m[8], m9 = world.m[9], m10 = world.m[10];
    const float det =
        m0 * (m5 * m10 - m6 * m9) - m4 * (m1 * m10 - m2 * m9) + m8 * (m1 * m6 - m2 * m5);
    const bool mirrored = det < 0.0f;
    const uint64_t group = (static_cast<uint64_t>(renderer.sceneLayer) << 62) |
                           (static_cast<uint64_t>(renderer.order & 7) << 59);
    for (const MeshTriangle& t : mesh->triangles) {
        Vec3 p[3] = {viewVerts_[t.a], viewVerts_[t.b], viewVerts_[t.c]};
        if (mirrored) std::swap(p[1], p[2]);
        Emit(view, group, p, t, stats);
    }
}

void ScenePass::Emit(const View& view, uint64_t group, const Vec3* p, const MeshTriangle& t,
                     SceneStats& stats) {
    const Vec3 n = Cross(p[1] - p[0], p[2] - p[0]);
    // The eye is at the origin: a face is seen when its normal points back at it.
    if (Dot(n, p[0]) >= 0.0f) {
        ++stats.backFaces;
        return;
    }
    const bool in0 = p[0].z >= view.nearZ, in1 = p[1].z >= view.nearZ, in2 = p[2].z >= view.nearZ;
    if (!in0 && !in1 && !in2) return;
    if (p[0].z > view.farZ && p[1].z > view.farZ && p[2].z > view.farZ) return;

    // Colour: flat, lit by the face's direction.
    uint8_t r, g, b;
    if (view.lit) {
        const float len = n.Length();
        const float lambert = len > 0.0f ? std::max(0.0f, -Dot(n, view.lightDir) / len) : 0.0f;
        r = Channel(t.color.r, view.ambient.r, view.lightColor.r, lambert);
        g = Channel(t.color.g, view.ambient.g, view.lightColor.g, lambert);
        b = Channel(t.color.b, view.ambient.b, view.lightColor.b, lambert);
    } else {
        r = ColorByte(t.color.r);
        g = ColorByte(t.color.g);
        b = ColorByte(t.color.b);
    }
    const uint8_t a = ColorByte(t.color.a);

    // Near-plane clipping: the polygon keeps its inside part (3 or 4 corners).
    Vec3 poly[4];
    int count = 0;
    if (in0 && in1 && in2) {
        poly[0] = p[0];
        poly[1] = p[1];
        poly[2] = p[2];
        count = 3;
    } else {
        ++stats.clipped;
        for (int i = 0; i < 3; ++i) {
            const Vec3& cur = p[i];
            const Vec3& next = p[(i + 1) % 3];
            const bool curIn = cur.z >= view.nearZ, nextIn = next.z >= view.nearZ;
            if (curIn) poly[count++] = cur;
            if (curIn != nextIn) {
                const float s = (view.nearZ - cur.z) / (next.z - cur.z);
                poly[count++] = Lerp(cur, next, s);
                poly[count - 1].z = view.nearZ;
            }
        }
    }
    DrawVertex sv[4];
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const float inv = 1.0f / poly[i].z;
        sv[i].x = (poly[i].x * view.fx * inv * 0.5f + 0.5f) * view.width;
        sv[i].y = (0.5f - poly[i].y * view.fy * inv * 0.5f) * view.height;
        sv[i].r = r;
        sv[i].g = g;
        sv[i].b = b;
        sv[i].a = a;
        left += sv[i].x < 0.0f;
        right += sv[i].x > view.width;
        top += sv[i].y < 0.0f;
        bottom += sv[i].y > view.height;
    }
    if (left == count || right == count || top == count || bottom == count) return;
    // Average depth orders neighbouring faces better than the farthest corner.
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) sum += poly[i].z;
    const float depth = sum / static_cast<float>(count);
    // Far first: the key grows as the depth shrinks. Positive floats order like their bits;
    // 28 bits keep the exponent and 20 bits of the mantissa.
    const uint64_t depthBits = std::bit_cast<uint32_t>(std::max(depth, 0.0f)) >> 3;
    const uint64_t key = group | ((0x0FFFFFFFull - depthBits) << 31);
    auto push = [&](const DrawVertex& a0, const DrawVertex& a1, const DrawVertex& a2) {
        if (tris_.size() > kIndexMask) return;
        keys_.push_back(key | tris_.size());
        Tri& tri = tris_.emplace_back(Tri{{a0, a1, a2}});
        // The software rasteriser leaves hairline cracks between neighbouring triangles:
        // grow each one by a little over half a pixel so that what lies behind never shows.
        const float cx = (a0.x + a1.x + a2.x) / 3.0f, cy = (a0.y + a1.y + a2.y) / 3.0f;
        for (DrawVertex& v : tri.v) {
            const float dx = v.x - cx, dy = v.y - cy;
            const float len = std::sqrt(dx * dx + dy * dy);
            if (len > 1e-3f) {
                v.x += dx / len * kInflate;
                v.y += dy / len * kInflate;
            }
        }
    };
    push(sv[0], sv[1], sv[2]);
    if (count == 4) push(sv[0], sv[2], sv[3]);
}

}  // namespace engine
