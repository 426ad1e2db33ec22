/*
 * Turns a world-space destination into a walk: both ends are snapped onto the surface's areas and
 * the remaining corner points are kept in the surface's local x-z plane. The goal is stored in
 * that frame too, so it follows a surface that moves. Enabling joins the list in Nav and disabling
 * drops the walk and leaves it. A walk closes in one of two ways: End marks it arrived with its
 * report pending, while ResetPath clears it silently.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavSurface.h"
#include "engine/resources/Fields.h"

namespace engine {
namespace {

// Snap hands a NaN or infinite point back unchanged, because no distance compares as smaller, so
// callers must reject such points first.
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Copies settings only. The walk, the chosen surface and onArrived are left out, so a copy starts
// idle and finds its own surface.
NavAgent::NavAgent(const NavAgent& other)
    : Component(other),
      speed(other.speed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      angularSpeed(other.angularSpeed),
      updateRotation(other.updateRotation),
      avoidance(other.avoidance),
      priority(other.priority) {}

NavAgent::~NavAgent() { Nav::Remove(*this); }

void NavAgent::OnEnable() { Nav::Add(*this); }

void NavAgent::OnDisable() {
    // Clears a pending end as well, so a walk cut off by disabling goes unreported.
    ResetPath();
    Nav::Remove(*this);
}

NavSurface* NavAgent::Surface() const {
    if (NavSurface* s = explicit_.get()) return s;
    if (!HasOwner()) return nullptr;
    // Looked up again only when the object moves to another parent.
    const Transform* parent = transform().parent();
    if (NavSurface* s = cached_.get(); s && parent == cachedParent_) return s;
    NavSurface* s = gameObject().GetComponentInParent<NavSurface>();
    if (!s) {
        Scene* scene = gameObject().scene();
        s = scene ? scene->FindObjectOfType<NavSurface>() : nullptr;
    }
    // A null result is not remembered: the test above needs a live surface, so the next call
    // searches again.
    cached_ = s;
    cachedParent_ = parent;
    return s;
}

Vec2 NavAgent::LocalXZ(const NavSurface& s) const {
    const Vec3 p = s.transform().InverseTransformPoint(transform().position());
    return {p.x, p.z};
}

bool NavAgent::IsOnSurface() const {
    const NavSurface* s = Surface();
    return s && s->Contains(LocalXZ(*s));
}

// The checks come before ResetPath, so a refused warp leaves the current walk alone. Only local x
// and z are snapped; the local height of the given point is kept.
bool NavAgent::Warp(Vec3 world) {
    NavSurface* s = Surface();
    if (!s || !Finite(world)) return false;
    ResetPath();
    Vec3 local = s->transform().InverseTransformPoint(world);
    const Vec2 at = s->Snap({local.x, local.z});
    local.x = at.x;
    local.z = at.y;
    transform().SetPosition(s->transform().TransformPoint(local));
    return true;
}

bool NavAgent::SetDestination(Vec3 world) {
    // Named only in a log line: a walk starts often, and the path is built by walking up.
    auto who = [this] { return HasOwner() ? transform().Path() : std::string("(none)"); };
    // Returns before End, so the walk state stays as it was and no end becomes pending, unlike the
    // two refusals below.
    if (!isActiveAndEnabled()) {
        Log::Warning("NavAgent " + who() + ": switched off, cannot walk");
        return false;
    }
    NavSurface* s = Surface();
    if (!Finite(world)) {
        Log::Warning("NavAgent " + who() + ": destination is not a number; the walk ends");
        End(false);
        return false;
    }
    if (!s || s->areas().empty()) {
        Log::Warning("NavAgent " + who() + ": no walkable surface; the walk ends");
        End(false);
        return false;
    }
    // Off the areas: step onto the nearest walkable point first.
    Vec3 here = s->transform().InverseTransformPoint(transform().position());
    Vec2 start{here.x, here.z};
    // FindPath expects a walkable start, so the object itself is moved at once, keeping its local
    // height.
    if (!s->Contains(start)) {
        start = s->Snap(start);
        here.x = start.x;
        here.z = start.y;
        transform().SetPosition(s->transform().TransformPoint(here));
        Log::Info("NavAgent " + who() + ": started off the walkable area, placed on it");
    }
    const Vec3 target = s->transform().InverseTransformPoint(world);
    // With one area spanning x -5 to 5, a target at local x 8 gives a goal at x 5.
    goal_ = s->Snap({target.x, target.z});
    // Must precede FindPath, which sees obstacles only through the list refreshed here.
    s->RefreshBlockers();
    if (!s->FindPath(start, goal_, path_)) {
        Log::Warning("NavAgent " + who() + ": no way around the obstacles; walking straight");
        // The failed search left the path empty; one corner at the goal still gives the walk an
        // end.
        path_.assign(1, goal_);
    }
    // Set before remainingDistance is called, which returns 0 while not walking and would start
    // best_ at 0. A stopped agent stays stopped until Resume.
    walking_ = true;
    arrived_ = false;
    endPending_ = false;
    stuck_ = 0.0f;
    best_ = remainingDistance();
    return true;
}

void NavAgent::ResetPath() {
    path_.clear();
    walking_ = false;
    endPending_ = false;
    stuck_ = 0.0f;
    velocity_ = {};
}

float NavAgent::remainingDistance() const {
    if (!walking_ || path_.empty()) return 0.0f;
    const NavSurface* s = Surface();
    if (!s) return 0.0f;
    Vec2 at = LocalXZ(*s);
    float sum = 0.0f;
    // From (0, 0) through (3, 4) to (3, 10) the sum is 5 + 6 = 11, in surface units and without
    // height.
    for (const Vec2& p : path_) {
        sum += (p - at).Length();
        at = p;
    }
    return sum;
}

Vec3 NavAgent::destination() const {
    const NavSurface* s = Surface();
    if (!s) return transform().position();
    const Vec3 here = s->transform().InverseTransformPoint(transform().position());
    return s->transform().TransformPoint({goal_.x, here.y, goal_.y});
}

// Sets arrived_ even for a refused walk. onArrived is not called here; endPending_ records that
// the report is still due.
void NavAgent::End(bool placeAtDestination) {
    if (placeAtDestination) {
        if (NavSurface* s = Surface()) {
            Vec3 here = s->transform().InverseTransformPoint(transform().position());
            here.x = goal_.x;
            here.z = goal_.y;
            transform().SetPosition(s->transform().TransformPoint(here));
        }
    }
    path_.clear();
    walking_ = false;
    arrived_ = true;
    endPending_ = true;
    velocity_ = {};
}

void NavAgent::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "speed", speed);
    ReadField(fields, "stoppingDistance", stoppingDistance);
    ReadField(fields, "radius", radius);
    ReadField(fields, "angularSpeed", angularSpeed);
    ReadField(fields, "updateRotation", updateRotation);
    ReadField(fields, "priority", priority);
    std::string quality;
    ReadField(fields, "avoidance", quality);
    // A word other than these two leaves the current value in place.
    if (quality == "None") avoidance = AvoidanceQuality::None;
    if (quality == "Medium") avoidance = AvoidanceQuality::Medium;
}

void NavAgent::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["speed"] = speed;
    fields["stoppingDistance"] = stoppingDistance;
    fields["radius"] = radius;
    fields["angularSpeed"] = angularSpeed;
    fields["updateRotation"] = updateRotation;
    fields["priority"] = priority;
    fields["avoidance"] = avoidance == AvoidanceQuality::None ? "None" : "Medium";
}

}  // namespace engine
