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
    uint64_t pass = 0;  // of the world matrices (Transform::WorldMatrixInPass)
};

namespace {

// Nearly coplanar pieces: a solid wins over the ground it stands on, and a higher order over a
// lower one (sleepers on the ballast, rails on the sleepers), by a few millimetres of depth.
constexpr float kSolidBias = 1.0f / 8192.0f;
constexpr float kOrderBias = 1.0f / 4096.0f;

// Light may add up to more than 1; ColorByte clamps it. Base 0.5, ambient 0.3, light 1 and lambert
// 0.5 give 0.4, stored as 102.
uint8_t Channel(float base, float ambient, float light, float lambert) {
    return ColorByte(base * (ambient + light * lambert));
}

// Positive floats order like their bits; 28 bits keep the exponent and 20 bits of the mantissa.
// Blended pieces go far first (the key grows as the depth shrinks); opaque ones near first, so
// that the depth test turns away most of what lies behind and few pixels are written twice.
uint64_t DepthKey(uint64_t group, float depth) {
    const uint64_t depthBits = std::bit_cast<uint32_t>(std::max(depth, 0.0f)) >> 3;
    if ((group >> 62) < static_cast<uint64_t>(SceneLayer::Effect)) return depthBits << 31;
    return group | ((0x0FFFFFFFull - depthBits) << 31);
}

// Cuts a convex polygon of camera-space corners at the near plane; the inside part has at
// most one corner more. Returns its corner count.
int ClipNear(const Vec3* in, int count, float nearZ, Vec3* out) {
    // Each edge adds its start if inside, then the crossing point if its ends differ. A triangle
    // with one corner behind becomes 4 corners, with two behind 3. `out` needs room for count + 1.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3& cur = in[i];
        const Vec3& next = in[(i + 1) % count];
        const bool curIn = cur.z >= nearZ, nextIn = next.z >= nearZ;
        if (curIn) out[n++] = cur;
        if (curIn != nextIn) {
            // The ends lie on different sides, so the divisor is not zero. For a near plane at
            // 0.3, going from z 1.3 to -0.7 gives -1 / -2 = 0.5.
            out[n] = Lerp(cur, next, (nearZ - cur.z) / (next.z - cur.z));
            // Set exactly, so rounding cannot leave the corner nearer than the plane.
            out[n++].z = nearZ;
        }
    }
    return n;
}

}  // namespace

void ScenePass::RegisterComponents() {
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Light>();
}

SceneStats ScenePass::Build(const Scene& scene, DrawList& list) {
    const Camera* camera = Camera::Main(&scene);
    // With no camera to draw from, the list stays untouched, background included.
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
    view.pass = Transform::NewPass();
    for (const auto& root : scene.roots()) Walk(*root, view, stats);
    AddEffects(scene, camera, view, stats);

    // The keys carry the triangle's index in their low bits: equal depths keep their order.
    std::sort(keys_.begin(), keys_.end());

    // Opaque layers first as one command (near first, against the depth buffer), then the
    // blended effects far first: runs of triangles between the particles' rectangles.
    cmds_.clear();
    list.vertices.reserve(list.vertices.size() + tris_.size() * 3);
    auto runFrom = static_cast<uint32_t>(list.vertices.size());
    bool blend = false;
    auto flush = [&] {
        const auto to = static_cast<uint32_t>(list.vertices.size());
        if (to > runFrom) {
            DrawCmd& cmd = cmds_.emplace_back();
            cmd.kind = DrawKind::Triangles;
            cmd.first = runFrom;
            cmd.count = to - runFrom;
            cmd.blend = blend;
            cmd.scene = true;
        }
        runFrom = to;
    };
    int triangles = 0;
    for (uint64_t key : keys_) {
        const Tri& t = tris_[key & kIndexMask];
        const bool blended = (key >> 62) >= static_cast<uint64_t>(SceneLayer::Effect);
        if (blended != blend) {
            flush();
            blend = blended;
        }
        if (t.rect) {
            flush();
            DrawCmd& cmd = cmds_.emplace_back();
            cmd.kind = t.texture ? DrawKind::Sprite : DrawKind::Fill;
            cmd.texture = t.texture;
            cmd.src = t.src;
            cmd.dst = {t.v[0].x, t.v[0].y, t.v[1].x - t.v[0].x, t.v[1].y - t.v[0].y};
            cmd.color = {t.v[0].r / 255.0f, t.v[0].g / 255.0f, t.v[0].b / 255.0f,
                         t.v[0].a / 255.0f};
            cmd.scene = true;
            cmd.depth = t.v[0].depth;
            continue;
        }
        list.vertices.insert(list.vertices.end(), t.v, t.v + 3);
        ++triangles;
    }
    flush();
    list.cmds.insert(list.cmds.begin(), cmds_.begin(), cmds_.end());
    stats.triangles = triangles;
    return stats;
}

void ScenePass::Walk(const GameObject& object, const View& view, SceneStats& stats) {
    if (!object.activeSelf() || object.destroyed()) return;
    // Kept between frames while neither the object nor an ancestor moves.
    const Mat4& world = object.transform().WorldMatrixInPass(view.pass);
    for (const auto& c : object.components()) {
        // Type names are compared first: most components are not renderers.
        if (c->TypeName() != MeshRenderer::kTypeName || !c->enabled()) continue;
        AddRenderer(static_cast<const MeshRenderer&>(*c), world, view, stats);
    }
    for (const auto& child : object.ownedChildren()) Walk(*child, view, stats);
}

void ScenePass::AddRenderer(const MeshRenderer& renderer, const Mat4& world, const View& view,
                            SceneStats& stats) {
    ++stats.objects;
    // The first visit builds the mesh even if the object is then culled, because culling needs its
    // bounds.
    const Mesh* mesh = renderer.mesh();
    if (!mesh || mesh->Empty() || renderer.droppedTriangles() > 0) {
        if (!renderer.reported) {
            // The pass sees the scene as const; this flag only keeps the warning from repeating
            // every frame.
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
        // One counter per side of the view. Corners outside different sides do not cull the
        // object, since the box may still cross the view.
        int outNear = 0, outFar = 0, outL = 0, outR = 0, outB = 0, outT = 0;
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the corner: 5 takes hi.x, lo.y and hi.z.
            const Vec3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
            const Vec3 v = mv.MultiplyPoint(c);
            outNear += v.z < view.nearZ;
            outFar += v.z > view.farZ;
            // Multiplying by z instead of dividing keeps the test valid for corners at or behind
            // the eye.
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
    // Vertices shared by triangles are transformed once. The buffer keeps the mesh's numbering, so
    // triangle indices apply to it directly.
    viewVerts_.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        viewVerts_[i] = mv.MultiplyPoint(mesh->vertices[i]);
    }
    // A mirroring scale turns every face inside out; turn the normals back.
    const float m0 = world.m[0], m1 = world.m[1], m2 = world.m[2];
    const float m4 = world.m[4], m5 = world.m[5], m6 = world.m[6];
    const float m8 = world.m[8], m9 = world.m[9], m10 = world.m[10];
    // The determinant is negative when an odd number of axes is mirrored: scale (-1, 1, 1) gives
    // -1, while (-1, -1, 1) gives 1 and is just a turn.
    const float det =
        m0 * (m5 * m10 - m6 * m9) - m4 * (m1 * m10 - m2 * m9) + m8 * (m1 * m6 - m2 * m5);
    const bool mirrored = det < 0.0f;
    // Layer in bits 62 and 63, order in 59 to 61, so both outrank depth. The mask keeps a larger
    // order out of the layer bits.
    const uint64_t group = (static_cast<uint64_t>(renderer.sceneLayer) << 62) |
                           (static_cast<uint64_t>(renderer.order & 7) << 59);
    for (const MeshTriangle& t : mesh->triangles) {
        Vec3 p[3] = {viewVerts_[t.a], viewVerts_[t.b], viewVerts_[t.c]};
        // Swapping two corners reverses the cross product.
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
    int count = 3;
    if (in0 && in1 && in2) {
        poly[0] = p[0];
        poly[1] = p[1];
        poly[2] = p[2];
    } else {
        ++stats.clipped;
        count = ClipNear(p, 3, view.nearZ, poly);
    }
    DrawVertex sv[4];
    if (!Project(view, poly, count, DrawVertex{0, 0, r, g, b, a}, sv)) return;
    const auto layer = static_cast<SceneLayer>(group >> 62);
    const float bias = 1.0f + (layer == SceneLayer::Solid ? kSolidBias : 0.0f) +
                       static_cast<float>((group >> 59) & 7) * kOrderBias;
    for (int i = 0; i < count; ++i) sv[i].depth *= bias;
    // Average depth orders neighbouring faces better than the farthest corner.
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) sum += poly[i].z;
    const uint64_t key = DepthKey(group, sum / static_cast<float>(count));
    auto push = [&](const DrawVertex& a0, const DrawVertex& a1, const DrawVertex& a2) {
        if (tris_.size() > kIndexMask) return;
        keys_.push_back(key | tris_.size());
        tris_.push_back(Tri{{a0, a1, a2}});
    };
    push(sv[0], sv[1], sv[2]);
    if (count == 4) push(sv[0], sv[2], sv[3]);
}

bool ScenePass::Project(const View& view, const Vec3* poly, int count, const DrawVertex& color,
                        DrawVertex* out) {
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const float inv = 1.0f / poly[i].z;
        out[i] = color;
        out[i].x = (poly[i].x * view.fx * inv * 0.5f + 0.5f) * view.width;
        out[i].y = (0.5f - poly[i].y * view.fy * inv * 0.5f) * view.height;
        out[i].depth = inv;
        left += out[i].x < 0.0f;
        right += out[i].x > view.width;
        top += out[i].y < 0.0f;
        bottom += out[i].y > view.height;
    }
    return !(left == count || right == count || top == count || bottom == count);
}

void ScenePass::AddEffects(const Scene& scene, const Camera& camera, const View& view,
                           SceneStats& stats) {
    quads_.clear();
    const Transform& eye = camera.transform();
    const Quat rot = eye.rotation();
    QuadView qv;
    qv.position = eye.position();
    qv.right = rot.Rotate({1, 0, 0});
    qv.up = rot.Rotate({0, 1, 0});
    qv.forward = rot.Rotate({0, 0, 1});
    // This walks the registry's own list, so emitters must not register or unregister while giving
    // their quads.
    for (const QuadEmitter* e : QuadEmitter::All()) {
        if (e->DrawsNow(scene)) e->AppendQuads(qv, quads_);
    }
    // Effects sort among the blended meshes, in the middle of their orders.
    const uint64_t group = (static_cast<uint64_t>(SceneLayer::Effect) << 62) | (4ull << 59);
    // The group's order is 4: blended meshes of a lower order are drawn before the quads, those of
    // a higher one after, and order 4 mixes with them by depth.
    for (const BillboardQuad& q : quads_) AddEffectQuad(q, view, group, stats);
}

void ScenePass::AddEffectQuad(const BillboardQuad& q, const View& view, uint64_t group,
                              SceneStats& stats) {
    if (q.color.a <= 0.0f) return;
    Vec3 c[4];
    int inFront = 0, beyond = 0;
    for (int i = 0; i < 4; ++i) {
        c[i] = view.worldToCamera.MultiplyPoint(q.corners[i]);
        inFront += c[i].z >= view.nearZ;
        beyond += c[i].z > view.farZ;
    }
    if (inFront == 0 || beyond == 4) return;
    // A quad that reaches behind the eye keeps the part in front of the near plane.
    Vec3 poly[5];
    int count = 4;
    if (inFront == 4) {
        std::copy(c, c + 4, poly);
    } else {
        ++stats.clipped;
        count = ClipNear(c, 4, view.nearZ, poly);
    }
    const DrawVertex color{0,
                           0,
                           ColorByte(q.color.r),
                           ColorByte(q.color.g),
                           ColorByte(q.color.b),
                           ColorByte(q.color.a)};
    DrawVertex sv[5];
    if (!Project(view, poly, count, color, sv)) return;
    float depth = 0.0f;
    for (int i = 0; i < count; ++i) depth += poly[i].z / static_cast<float>(count);
    const uint64_t key = DepthKey(group, depth);
    if (tris_.size() + 3 > kIndexMask) return;
    ++stats.effectQuads;
    // Facing the camera, the quad is a rectangle on screen (corners in order round it).
    constexpr float kSquare = 0.01f;  // pixels
    if (count == 4 && std::fabs(sv[0].y - sv[1].y) < kSquare &&
        std::fabs(sv[1].x - sv[2].x) < kSquare && std::fabs(sv[2].y - sv[3].y) < kSquare &&
        std::fabs(sv[3].x - sv[0].x) < kSquare) {
        Tri& r = tris_.emplace_back();
        r.rect = true;
        r.v[0] = color;
        r.v[0].x = std::min(sv[0].x, sv[2].x);
        r.v[0].y = std::min(sv[0].y, sv[2].y);
        r.v[1].x = std::max(sv[0].x, sv[2].x);
        r.v[1].y = std::max(sv[0].y, sv[2].y);
        r.v[0].depth = 1.0f / depth;
        r.texture = q.texture;
        r.src = q.src;
        keys_.push_back(key | (tris_.size() - 1));
        return;
    }
    // Otherwise a fan; its pieces share the quad's sort depth.
    for (int i = 1; i + 1 < count; ++i) {
        keys_.push_back(key | tris_.size());
        tris_.push_back(Tri{{sv[0], sv[i], sv[i + 1]}});
    }
}

}  // namespace engine
