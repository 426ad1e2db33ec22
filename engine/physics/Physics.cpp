/*
 * Keeps raw pointers to the registered boxes and works out a centre, unit axes and half extents
 * for each, which ray casts and the trigger step both read. Step syncs, tests the triggers against
 * their candidates, updates the contact list and only then runs callbacks, because these may add
 * or remove colliders. A cast reuses the boxes within a frame, so a box moved after the sync is
 * still hit where it was. A collider has to leave through Remove or Forget before it is destroyed.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A trigger and a collider inside it; `entered` once its enter callback has run.
struct Contact {
    // The pair has a direction: two overlapping triggers that accept each other make two contacts.
    BoxCollider* trigger = nullptr;
    BoxCollider* other = nullptr;
    // An exit is reported only when this is set, so a contact dropped before its enter callback
    // ends silently.
    bool entered = false;
    bool seen = false;
};

// A collider's world box as the trigger step reads it, side by side with the others.
struct StepBox {
    Vec3 center, aabbHalf;
    BoxCollider* collider;
};

struct World {
    std::vector<BoxCollider*> colliders;
    // The trigger step's boxes: all of them, and those of each tag a trigger asks for (kept
    // for their capacity).
    std::vector<StepBox> boxes;
    // Only the entries Step has claimed so far are valid; later ones keep names from earlier
    // steps.
    std::vector<std::pair<std::string, std::vector<StepBox>>> tagged;
    std::vector<Contact> contacts;
    int64_t syncedFrame = -1;
    uint64_t pass = 0;  // of the last sync (Transform::WorldMatrixInPass)
};

World& W() {
    static World world;
    return world;
}

// Touching counts as overlap: half extents of 0.5 and 0.5 with centres 1 apart give 1 <= 1.
bool AabbOverlap(Vec3 ca, Vec3 ha, Vec3 cb, Vec3 hb) {
    return std::fabs(ca.x - cb.x) <= ha.x + hb.x && std::fabs(ca.y - cb.y) <= ha.y + hb.y &&
           std::fabs(ca.z - cb.z) <= ha.z + hb.z;
}

// Separating-axis test of two oriented boxes.
bool ObbOverlap(Vec3 ca, const Vec3* ua, Vec3 ea, Vec3 cb, const Vec3* ub, Vec3 eb) {
    // Nearly parallel edges have a cross product close to zero, where rounding alone could seem to
    // separate the boxes. This small margin keeps them overlapping.
    constexpr float kEps = 1e-6f;
    const float a[3] = {ea.x, ea.y, ea.z};
    const float b[3] = {eb.x, eb.y, eb.z};
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cosine between axis i of the first box and axis j of the second; with it all the
            // tests below work in the first box's frame.
            r[i][j] = Dot(ua[i], ub[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEps;
        }
    }
    const Vec3 d = cb - ca;
    const float t[3] = {Dot(d, ua[0]), Dot(d, ua[1]), Dot(d, ua[2])};
    // Face axes of the first box: they separate when the centre distance exceeds both reaches.
    // Aligned unit boxes 2 apart give 2 > 0.5 + 0.5.
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(t[i]) > a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2])
            return false;
    }
    // Face axes of the second box, with the centre offset turned into its frame through the
    // columns of r.
    for (int j = 0; j < 3; ++j) {
        const float proj = std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
        if (proj > b[j] + a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j]) return false;
    }
    // The nine cross products of an edge from each box. Such an axis is perpendicular to both its
    // edges, so only the other two half extents of each box reach along it.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool Involves(const Contact& c, const BoxCollider* b) { return c.trigger == b || c.other == b; }

}  // namespace

// Syncs at once, so a collider added after the frame's sync can be hit in the same frame.
void Physics::Add(BoxCollider& collider) {
    if (collider.registered_) return;
    collider.registered_ = true;
    W().colliders.push_back(&collider);
    Sync(collider);
}

void Physics::Forget(BoxCollider& collider) {
    World& w = W();
    collider.registered_ = false;
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), &collider),
                      w.colliders.end());
    w.contacts.erase(std::remove_if(w.contacts.begin(), w.contacts.end(),
                                    [&](const Contact& c) { return Involves(c, &collider); }),
                     w.contacts.end());
}

void Physics::Remove(BoxCollider& collider) {
    if (!collider.registered_) return;
    // Copied out first, because Forget erases the contacts.
    std::vector<Contact> ended;
    for (const Contact& c : W().contacts) {
        if (Involves(c, &collider) && c.entered) ended.push_back(c);
    }
    // Unregistered before the callbacks, so a nested Remove of the same collider returns at once.
    Forget(collider);
    // Callbacks last: they may switch other colliders off, which edits the lists again.
    for (const Contact& c : ended) {
        if (c.trigger->onTriggerExit) c.trigger->onTriggerExit(*c.other);
    }
}

void Physics::Sync(BoxCollider& c, bool shared) {
    const Transform& t = c.transform();
    Mat4 whole;
    const Mat4* world = &whole;
    if (shared) {
        // Colliders under the same carriage or row share most of their chain: each link is
        // worked out once per sync, and again only once it has moved.
        world = &t.WorldMatrixInPass(W().pass);
        // Bytes are compared, not values: a NaN matches itself and is not worked out again at
        // every sync.
        const bool still = c.syncedVersion_ == t.worldVersion() &&
                           std::memcmp(&c.syncedCenter_, &c.center, sizeof(Vec3)) == 0 &&
                           std::memcmp(&c.syncedSize_, &c.size, sizeof(Vec3)) == 0;
        if (still) return;
        c.syncedVersion_ = t.worldVersion();
        c.syncedCenter_ = c.center;
        c.syncedSize_ = c.size;
    } else {
        whole = t.localToWorldMatrix();
        c.syncedVersion_ = 0;  // the next shared sync works it out its own way
    }
    const Mat4& m = *world;
    // The box is the object's frame moved to the centre: same axes, centre through the matrix.
    c.worldCenter_ = m.MultiplyPoint(c.center);
    // Size and scale both end up in the length of these edges: size 2 under scale 3 gives length
    // 6, so a half extent of 3. A negative size only flips the axis.
    const Vec3 full[3] = {m.MultiplyVector({c.size.x, 0, 0}), m.MultiplyVector({0, c.size.y, 0}),
                          m.MultiplyVector({0, 0, c.size.z})};
    float half[3];
    c.degenerate_ = false;
    for (int i = 0; i < 3; ++i) {
        const float len = full[i].Length();
        // Written as a negation so that NaN is caught too. Casts and the trigger step skip a
        // degenerate box.
        if (!(len > 1e-7f) || !std::isfinite(len)) c.degenerate_ = true;
        half[i] = len * 0.5f;
        c.axis_[i] = len > 1e-7f ? full[i] / len : Vec3{};
    }
    c.half_ = {half[0], half[1], half[2]};
    // Each axis adds its share to the upright box around this one: half extents of 1 and 1 turned
    // by 45 degrees reach 0.707 + 0.707 = 1.414.
    Vec3 aabb{};
    for (int i = 0; i < 3; ++i) {
        aabb.x += std::fabs(c.axis_[i].x) * half[i];
        aabb.y += std::fabs(c.axis_[i].y) * half[i];
        aabb.z += std::fabs(c.axis_[i].z) * half[i];
    }
    c.aabbHalf_ = aabb;
}

void Physics::SyncTransforms() {
    World& w = W();
    w.pass = Transform::NewPass();
    for (BoxCollider* c : w.colliders) Sync(*c, true);
    w.syncedFrame = Time::frameCount();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
    World& w = W();
    if (w.syncedFrame != Time::frameCount()) SyncTransforms();
    // At unit length the slab distances are world distances, comparable with maxDistance.
    const Vec3 dir = ray.direction.Normalized();
    if (dir == Vec3{}) return false;
    BoxCollider* best = nullptr;
    float bestT = maxDistance;
    for (BoxCollider* c : w.colliders) {
        if (c->degenerate_ || !c->rayTarget || (c->isTrigger && !hitTriggers)) continue;
        // Slab test in the box's own axes.
        const Vec3 rel = ray.origin - c->worldCenter_;
        const float h[3] = {c->half_.x, c->half_.y, c->half_.z};
        // Starting at 0 rules out boxes behind the origin and gives 0 for a start inside; ending
        // at bestT rules out boxes beyond the best hit.
        float tMin = 0.0f, tMax = bestT;
        bool miss = false;
        for (int i = 0; i < 3 && !miss; ++i) {
            const float o = Dot(rel, c->axis_[i]);
            const float d = Dot(dir, c->axis_[i]);
            // The ray runs parallel to these faces, so it misses unless it starts between them;
            // dividing by d would be meaningless.
            if (std::fabs(d) < 1e-9f) {
                miss = std::fabs(o) > h[i];
                continue;
            }
            // Distances to the two faces: o = -5, d = 1 and a half extent of 0.5 give 4.5 and 5.5.
            // A negative d yields them in reverse, hence the swap.
            float t0 = (-h[i] - o) / d, t1 = (h[i] - o) / d;
            if (t0 > t1) std::swap(t0, t1);
            tMin = std::max(tMin, t0);
            tMax = std::min(tMax, t1);
            miss = tMin > tMax;
        }
        // On a tie the collider earlier in the list stays. A hit at exactly maxDistance still
        // counts.
        if (miss || tMin > bestT || (best && tMin == bestT)) continue;
        best = c;
        bestT = tMin;
    }
    if (!best) return false;
    hit.collider = best;
    hit.distance = bestT;
    hit.point = ray.origin + dir * bestT;
    return true;
}

void Physics::Step() {
    // Syncs even if a cast already did so this frame, since objects may have moved in between.
    SyncTransforms();
    World& w = W();
    for (Contact& c : w.contacts) c.seen = false;
    std::vector<std::pair<BoxCollider*, BoxCollider*>> began;
    // The boxes in arrays: each trigger tests every collider of its tag, most of them far
    // away. A cat's trigger looks for a few doors among all the cats.
    w.boxes.clear();
    for (auto& [tag, boxes] : w.tagged) boxes.clear();
    size_t tags = 0;
    for (BoxCollider* o : w.colliders) {
        // A box that has become degenerate is left out, so its contacts go unseen and end in this
        // step.
        if (!o->degenerate_) w.boxes.push_back({o->worldCenter_, o->aabbHalf_, o});
    }
    // Builds a tag's list the first time a trigger asks for it in this step. The reference is good
    // only until the next call, as emplace_back may move the entries.
    auto boxesOfTag = [&](const std::string& tag) -> const std::vector<StepBox>& {
        for (size_t i = 0; i < tags; ++i) {
            if (w.tagged[i].first == tag) return w.tagged[i].second;
        }
        if (tags == w.tagged.size()) w.tagged.emplace_back();
        auto& [name, boxes] = w.tagged[tags++];
        name = tag;
        for (const StepBox& box : w.boxes) {
            if (box.collider->gameObject().tag() == tag) boxes.push_back(box);
        }
        return boxes;
    };
    for (BoxCollider* t : w.colliders) {
        if (!t->isTrigger || t->degenerate_) continue;
        const std::vector<StepBox>& candidates =
            t->triggerTag.empty() ? w.boxes : boxesOfTag(t->triggerTag);
        for (const StepBox& box : candidates) {
            BoxCollider* o = box.collider;
            if (o == t) continue;
            // The cheap upright test comes first and spares distant pairs the costly one.
            if (!AabbOverlap(t->worldCenter_, t->aabbHalf_, box.center, box.aabbHalf)) continue;
            if (!ObbOverlap(t->worldCenter_, t->axis_, t->half_, o->worldCenter_, o->axis_,
                            o->half_))
                continue;
            auto it = std::find_if(w.contacts.begin(), w.contacts.end(), [&](const Contact& c) {
                return c.trigger == t && c.other == o;
            });
            if (it != w.contacts.end()) {
                it->seen = true;
            } else {
                // Added as seen, or the erase below would drop it at once; it counts as entered
                // only when its callback is due.
                w.contacts.push_back({t, o, false, true});
                began.emplace_back(t, o);
            }
        }
    }
    std::vector<Contact> ended;
    for (const Contact& c : w.contacts) {
        if (!c.seen && c.entered) ended.push_back(c);
    }
    w.contacts.erase(std::remove_if(w.contacts.begin(), w.contacts.end(),
                                    [](const Contact& c) { return !c.seen; }),
                     w.contacts.end());
    // A callback may remove colliders; each event checks that its contact still stands.
    for (const Contact& c : ended) {
        if (c.trigger->registered_ && c.trigger->onTriggerExit) c.trigger->onTriggerExit(*c.other);
    }
    // Enters come after all exits, so moving from one trigger to another in one step reports the
    // exit first.
    for (const auto& pair : began) {
        BoxCollider* t = pair.first;
        BoxCollider* o = pair.second;
        // Looked up again because an earlier callback may have removed either collider and, with
        // it, the contact.
        auto it = std::find_if(w.contacts.begin(), w.contacts.end(), [&](const Contact& c) {
            return c.trigger == t && c.other == o && !c.entered;
        });
        if (it == w.contacts.end()) continue;
        // Set before the callback: if that removes a collider, Remove then reports the matching
        // exit.
        it->entered = true;
        if (t->onTriggerEnter) t->onTriggerEnter(*o);
    }
}

void Physics::RegisterComponents() { ComponentRegistry::Register<BoxCollider>(); }

size_t Physics::ColliderCount() { return W().colliders.size(); }
size_t Physics::ContactCount() { return W().contacts.size(); }

// Clearing the flags lets the same colliders be added again later.
void Physics::Reset() {
    World& w = W();
    for (BoxCollider* c : w.colliders) c->registered_ = false;
    w.colliders.clear();
    w.contacts.clear();
    w.syncedFrame = -1;
}

}  // namespace engine
