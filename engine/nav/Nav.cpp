/*
 * Keeps the process-wide lists of agents and obstacles and moves the agents one step at a time. A
 * step turns each agent that has a surface into a Body in that surface's x-z plane, sorts the
 * bodies into a Grid, and then runs its passes: headings, walking, pushing apart, writing back.
 * Their order matters, since each pass reads what the one before it finished. Ended walks are
 * gathered on the way and reported last, so callbacks meet settled transforms. Surfaces use the
 * obstacle list and its version number to tell when their own copies are stale.
 */
#include "engine/nav/Nav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Holds plain pointers and owns none of them, so an agent or obstacle has to be removed before it
// is destroyed.
struct Registry {
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    uint64_t nextOrder = 1;
    uint64_t obstaclesVersion = 1;
    int64_t watchdogPlacements = 0;
    // The step's neighbour lists, kept so a steady crowd allocates nothing.
    std::vector<uint32_t> near, nearFrom;
};

Registry& R() {
    static Registry registry;
    return registry;
}

// One agent's working state during a step, in its surface's frame.
struct Body {
    NavAgent* agent;
    NavSurface* surface;
    size_t frame;  // index into the step's frames
    // The walking and pushing passes change this while `start` stays as it was, so who waits for
    // whom does not depend on which agent moved first.
    Vec3 local;    // position; x and z move, y stays
    Vec2 start;
    Vec2 heading;  // unit direction to the next corner point, or zero
    bool walks;    // walking and not held
    bool avoids;
    uint64_t order;
};

// The conversions between a parent's frame and its surface's, shared by its agents.
struct Frame {
    const Transform* parent;
    const NavSurface* surface;
    Mat4 toSurface;
    Mat4 fromSurface;
    Quat rotToSurface;
};

// Returns an index and not a pointer, because a later push_back may move the frames in memory. A
// null parent counts as the identity frame.
size_t FrameOf(std::vector<Frame>& frames, const Transform* parent, const NavSurface& s) {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].parent == parent && frames[i].surface == &s) return i;
    }
    const Mat4 parentToWorld = parent ? parent->localToWorldMatrix() : Mat4::Identity();
    const Mat4 to = s.transform().worldToLocalMatrix() * parentToWorld;
    const Quat parentRot = parent ? parent->rotation() : Quat::Identity();
    frames.push_back(
        {parent, &s, to, to.InverseAffine(), s.transform().rotation().Inverse() * parentRot});
    return frames.size() - 1;
}

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// How much of a push between two agents `a` takes (the other takes the rest), with `d` the
// offset from a to b: walkers keep their way against standing agents, then the lower priority
// value, then the one ahead (along the other's heading), then the older agent.
float Share(const Body& a, const Body& b, Vec2 d) {
    // The two shares of a pair add up to 1 whichever way round it is asked: 0.15 for one side
    // means 0.85 for the other. The separation pass relies on this.
    constexpr float kKeep = 0.15f, kGive = 0.85f;
    if (a.walks != b.walks) return a.walks ? kKeep : kGive;
    if (a.agent->priority != b.agent->priority) {
        return a.agent->priority < b.agent->priority ? kKeep : kGive;
    }
    if (!a.walks) return 0.5f;
    const float len = d.Length();
    // The factor 0.1 asks for a clear lead, within about 84 degrees of the heading. When each is
    // ahead of the other, or neither is, the order numbers decide.
    const bool bAhead = Dot2(a.heading, d) > 0.1f * len;
    const bool aAhead = Dot2(b.heading, d * -1.0f) > 0.1f * len;
    const bool aFirst = aAhead != bAhead ? aAhead : a.order < b.order;
    return aFirst ? kKeep : kGive;
}

// Agents by grid cell, so each one meets only those nearby.
class Grid {
public:
    // Call it once per Grid, as the surface indices are appended. The cell must be at least as
    // wide as the reach of a pair within a step, or the 3 x 3 search misses neighbours.
    void Build(const std::vector<Body>& bodies, const std::vector<NavSurface*>& surfaces,
               float cell) {
        cell_ = cell;
        cells_.clear();
        cells_.reserve(bodies.size());
        for (size_t i = 0; i < bodies.size(); ++i) {
            const size_t s = static_cast<size_t>(
                std::find(surfaces.begin(), surfaces.end(), bodies[i].surface) - surfaces.begin());
            surfaceIndex_.push_back(s);
            cells_.push_back({Key(s, Cell(bodies[i].start.x), Cell(bodies[i].start.y)), i});
        }
        // Equal keys are ordered by body index, so the neighbours come in the same order on every
        // run.
        std::sort(cells_.begin(), cells_.end());
    }
    // Every body in the 3 x 3 cells around each body (itself included), listed once for the
    // step's two passes: near[from[i]] to near[from[i + 1]] for body i.
    void Neighbours(const std::vector<Body>& bodies, std::vector<uint32_t>& near,
                    std::vector<uint32_t>& from) const {
        near.clear();
        from.assign(bodies.size() + 1, 0);
        for (size_t i = 0; i < bodies.size(); ++i) {
            from[i] = static_cast<uint32_t>(near.size());
            const int64_t cx = Cell(bodies[i].start.x), cz = Cell(bodies[i].start.y);
            for (int64_t x = cx - 1; x <= cx + 1; ++x) {
                // The three cells of a column have consecutive keys: one search finds them.
                const uint64_t first = Key(surfaceIndex_[i], x, cz - 1);
                const uint64_t last = Key(surfaceIndex_[i], x, cz + 1);
                // Index 0 is the smallest possible second value, so the search cannot skip a body
                // in the first cell.
                auto it = std::lower_bound(cells_.begin(), cells_.end(),
                                           std::pair<uint64_t, size_t>{first, 0});
                for (; it != cells_.end() && it->first <= last; ++it) {
                    near.push_back(static_cast<uint32_t>(it->second));
                }
            }
        }
        from[bodies.size()] = static_cast<uint32_t>(near.size());
    }

private:
    // Rounds down and not towards zero: with a cell of 0.5, -0.1 falls in cell -1, where a plain
    // cast would merge it into cell 0.
    int64_t Cell(float v) const { return static_cast<int64_t>(std::floor(v / cell_)); }
    static uint64_t Key(size_t surface, int64_t x, int64_t z) {
        // The surface sits above bit 48, x in the middle 24 bits and z in the low 24. Adding 2^23
        // keeps negative cells in order: cell -1 becomes 8388607 and cell 0 becomes 8388608, so
        // neighbouring z cells stay consecutive.
        const uint64_t bx = static_cast<uint64_t>(x + (int64_t{1} << 23)) & 0xFFFFFF;
        const uint64_t bz = static_cast<uint64_t>(z + (int64_t{1} << 23)) & 0xFFFFFF;
        return (static_cast<uint64_t>(surface) << 48) | (bx << 24) | bz;
    }

    float cell_ = 1.0f;
    std::vector<std::pair<uint64_t, size_t>> cells_;
    std::vector<size_t> surfaceIndex_;
};

// Measured from +z towards +x: (0, 1) gives 0 degrees and (1, 0) gives 90.
float YawOf(Vec2 d) { return std::atan2(d.x, d.y) * kRad2Deg; }

// Gives the short way round: a difference of 350 degrees becomes -10.
float WrapDegrees(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

}  // namespace

void Nav::Add(NavAgent& agent) {
    Registry& r = R();
    // A second Add keeps the order number. An agent that was removed and comes back gets a new,
    // higher one and so counts as the younger.
    if (std::find(r.agents.begin(), r.agents.end(), &agent) != r.agents.end()) return;
    agent.order_ = r.nextOrder++;
    r.agents.push_back(&agent);
}

void Nav::Remove(NavAgent& agent) {
    auto& list = R().agents;
    list.erase(std::remove(list.begin(), list.end(), &agent), list.end());
}

void Nav::Add(NavObstacle& obstacle) {
    auto& list = R().obstacles;
    if (std::find(list.begin(), list.end(), &obstacle) != list.end()) return;
    list.push_back(&obstacle);
    ++R().obstaclesVersion;
}

void Nav::Remove(NavObstacle& obstacle) {
    auto& list = R().obstacles;
    const auto gone = std::remove(list.begin(), list.end(), &obstacle);
    // Nothing was removed, so the version stays and no surface has to look through its obstacles
    // again.
    if (gone == list.end()) return;
    list.erase(gone, list.end());
    ++R().obstaclesVersion;
}

const std::vector<NavObstacle*>& Nav::Obstacles() { return R().obstacles; }
uint64_t Nav::ObstaclesVersion() { return R().obstaclesVersion; }
void Nav::RegisterComponents() {
    ComponentRegistry::Register<NavSurface>();
    ComponentRegistry::Register<NavAgent>();
    ComponentRegistry::Register<NavObstacle>();
}

size_t Nav::AgentCount() { return R().agents.size(); }

int64_t Nav::WatchdogPlacements() { return R().watchdogPlacements; }

// The order numbers run on, and the obstacle version moves so that surfaces drop rectangles taken
// from forgotten obstacles.
void Nav::Reset() {
    R().agents.clear();
    R().obstacles.clear();
    ++R().obstaclesVersion;
    R().watchdogPlacements = 0;
}

void Nav::Step() { Step(Time::deltaTime()); }

// With a `dt` of 0 nobody walks and velocities become zero, but overlapping agents are still
// parted and arrivals still noticed.
void Nav::Step(float dt) {
    Registry& r = R();
    if (r.agents.empty()) return;
    std::vector<Body> bodies;
    bodies.reserve(r.agents.size());
    std::vector<NavSurface*> surfaces;
    std::vector<Frame> frames;
    float maxReach = 0.0f;
    for (NavAgent* a : r.agents) {
        NavSurface* s = a->Surface();
        if (!s) {
            // Without a surface there is no frame to walk in, so the walk ends where the agent
            // stands. The agent gets no Body; the second gathering loop below picks up its report.
            if (a->walking_) a->End(false);
            continue;
        }
        // Each surface in use refreshes its obstacles once per step, before any position is tested
        // against them.
        if (std::find(surfaces.begin(), surfaces.end(), s) == surfaces.end()) {
            surfaces.push_back(s);
            s->RefreshBlockers();
        }
        const size_t f = FrameOf(frames, a->transform().parent(), *s);
        const Vec3 local = frames[f].toSurface.MultiplyPoint(a->transform().localPosition);
        // A held walk counts as standing, so walkers push the agent aside like any other that
        // stands.
        const bool walks = a->walking_ && !a->stopped_;
        bodies.push_back({a,
                          s,
                          f,
                          local,
                          {local.x, local.z},
                          {},
                          walks,
                          a->avoidance != AvoidanceQuality::None,
                          a->order_});
        // Two radii plus what both agents can walk in this step. A radius of 0.3 and a speed of
        // 3.5 at a `dt` of 0.02 give 2 * (0.3 + 0.07) = 0.74.
        maxReach = std::max(maxReach, 2.0f * (a->radius + std::max(0.0f, a->speed) * dt));
    }
    Grid grid;
    // The lower limit keeps the cell width above zero when radii and speeds are all 0, since
    // positions are divided by it.
    grid.Build(bodies, surfaces, std::max(0.5f, maxReach));
    std::vector<uint32_t>& near = r.near;
    std::vector<uint32_t>& nearFrom = r.nearFrom;
    grid.Neighbours(bodies, near, nearFrom);
    auto forNear = [&](size_t i, auto fn) {
        for (uint32_t k = nearFrom[i]; k < nearFrom[i + 1]; ++k) fn(size_t{near[k]});
    };

    // All headings have to be known before anyone walks, because each agent also looks at the
    // headings of its neighbours.
    for (Body& b : bodies) {
        if (!b.walks || b.agent->path_.empty()) continue;
        const Vec2 d = b.agent->path_.front() - b.start;
        const float len = d.Length();
        if (len > 1e-6f) b.heading = d * (1.0f / len);
    }

    // Walk along the corner points, waiting behind an agent this one gives way to.
    for (size_t i = 0; i < bodies.size(); ++i) {
        Body& b = bodies[i];
        NavAgent& a = *b.agent;
        if (!b.walks || dt <= 0.0f) continue;
        float budget = std::max(0.0f, a.speed) * dt;
        bool sidestep = false;
        if (b.avoids) {
            const float look = budget;
            forNear(i, [&](size_t j) {
                const Body& o = bodies[j];
                if (j == i || !o.avoids) return;
                const Vec2 d = o.start - b.start;
                const float ahead = Dot2(b.heading, d);
                const float reach = a.radius + o.agent->radius;
                // Only agents in front count, up to the two radii plus four steps. With radii of
                // 0.3 and a budget of 0.07 that is 0.88.
                if (ahead <= 0.0f || ahead > reach + look * 4.0f) return;
                // The cross product with the unit heading is the sideways distance to the other
                // agent. One that would be passed with barely a touch, from 0.9 of the radii on,
                // is ignored.
                const float side = std::fabs(b.heading.x * d.y - b.heading.y * d.x);
                if (side >= reach * 0.9f) return;
                // Meeting head-on, both keep to their right; following, one waits.
                if (o.walks && Dot2(o.heading, b.heading) < -0.7f) {
                    sidestep = true;
                } else if (ahead <= reach + look && Share(b, o, d) >= 0.5f) {
                    // Walks only as far as the gap allows: 0.65 ahead with a reach of 0.6 leaves
                    // 0.05. The smallest budget over all neighbours wins, and an agent already
                    // touching waits with 0.
                    budget = std::min(budget, std::max(0.0f, ahead - reach));
                }
            });
        }
        Vec2 at{b.local.x, b.local.z};
        if (sidestep) {
            // For a heading of (0, 1) this is (1, 0). Both agents of a meeting turn to their own
            // right and so pass on opposite sides.
            const Vec2 right{b.heading.y, -b.heading.x};
            at = at + right * (budget * 0.6f);
            budget *= 0.6f;
        }
        // One step may pass several corners, each using up part of the budget.
        while (budget > 0.0f && !a.path_.empty()) {
            const Vec2 to = a.path_.front();
            const Vec2 d = to - at;
            const float len = d.Length();
            if (len <= budget) {
                at = to;
                budget -= len;
                // The last point is never erased, so the path still holds the destination when the
                // remaining length is measured below.
                if (a.path_.size() > 1) {
                    a.path_.erase(a.path_.begin());
                } else {
                    break;
                }
            } else {
                at = at + d * (budget / len);
                budget = 0.0f;
            }
        }
        b.local.x = at.x;
        b.local.z = at.y;
    }

    // Keep agents of the same surface apart: the one that gives way takes most of the push.
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i].avoids) continue;
        forNear(i, [&](size_t j) {
            // Neighbour lists name each pair from both sides; taking only j > i pushes it once.
            // Positions changed by earlier pairs are used at once, so a dense crowd may need
            // several steps to settle.
            if (j <= i || !bodies[j].avoids) return;
            Body& bi = bodies[i];
            Body& bj = bodies[j];
            const float reach = bi.agent->radius + bj.agent->radius;
            float dx = bj.local.x - bi.local.x;
            float dz = bj.local.z - bi.local.z;
            const float d2 = dx * dx + dz * dz;
            if (d2 >= reach * reach) return;
            float d = std::sqrt(d2);
            if (d < 1e-5f) {
                // On the same spot: part them sideways, the same way every run.
                dx = bi.order < bj.order ? 1.0f : -1.0f;
                dz = 0.0f;
                d = 1.0f;
            }
            const float overlap = reach - std::min(d, reach);
            const float wi = Share(bi, bj, {dx, dz});
            const float nx = dx / d, nz = dz / d;
            // The shares split the overlap. With a reach of 0.6 and a distance of 0.5, the 0.1 of
            // overlap moves the one that keeps its way by 0.015 and the other by 0.085.
            bi.local.x -= nx * overlap * wi;
            bi.local.z -= nz * overlap * wi;
            bj.local.x += nx * overlap * (1.0f - wi);
            bj.local.z += nz * overlap * (1.0f - wi);
        });
    }

    // Back onto the areas and out of the obstacles, then write the transforms.
    std::vector<Weak<NavAgent>> ended;
    for (Body& b : bodies) {
        NavAgent& a = *b.agent;
        const Frame& frame = frames[b.frame];
        Vec2 p{b.local.x, b.local.z};
        // An agent that did not move is left alone: its transform is not written, and it is not
        // pushed out of an obstacle that was put on top of it.
        if ((p - b.start).Length() > 1e-6f) {
            p = b.surface->PushOutOfBlockers(p, a.radius);
            // Comes after the push, so the walkable areas have the last word on where the agent
            // ends up.
            if (!b.surface->Contains(p)) p = b.surface->Snap(p);
            b.local.x = p.x;
            b.local.z = p.y;
            a.transform().localPosition = frame.fromSurface.MultiplyPoint(b.local);
        }
        // Taken from the corrected position, so the velocity and the facing follow the real
        // movement, pushes included.
        const Vec2 step = p - b.start;
        a.velocity_ = dt > 0.0f ? Vec3{step.x / dt, 0.0f, step.y / dt} : Vec3{};
        if (a.updateRotation && a.walking_ && step.Length() > 1e-4f) {
            const Vec3 fwd = (frame.rotToSurface * a.transform().localRotation).Rotate({0, 0, 1});
            const float current = YawOf({fwd.x, fwd.z});
            // A turning speed of 0 or less means turning at once. At 720 degrees per second and a
            // `dt` of 0.02 the limit is 14.4 degrees.
            const float maxTurn = a.angularSpeed > 0.0f ? a.angularSpeed * dt : 360.0f;
            const float turn = std::clamp(WrapDegrees(YawOf(step) - current), -maxTurn, maxTurn);
            // Built from the yaw alone, so any tilt against the surface is dropped.
            a.transform().localRotation =
                frame.rotToSurface.Inverse() * Quat::Euler(0.0f, current + turn, 0.0f);
        }
        if (a.walking_) {
            float left = 0.0f;
            Vec2 at = p;
            for (const Vec2& c : a.path_) {
                left += (c - at).Length();
                at = c;
            }
            // Tested before the hold, so an agent that is held or was pushed close enough arrives
            // too. An empty path has length 0 and ends here.
            if (left <= std::max(a.stoppingDistance, NavAgent::kArriveEpsilon)) {
                a.End(false);
            } else if (!a.stopped_) {
                // Compared with the best length so far and not the last step's: jitter does not
                // count as progress, while a slow walker restarts the timer as soon as its small
                // gains pass 0.02.
                if (left < a.best_ - 0.02f) {
                    a.best_ = left;
                    a.stuck_ = 0.0f;
                } else {
                    a.stuck_ += dt;
                }
                if (a.stuck_ >= NavAgent::kStuckSeconds) {
                    ++r.watchdogPlacements;
                    Log::Warning("NavAgent " + a.transform().Path() +
                                 ": no progress for 3 s, placed at its destination");
                    a.End(true);
                }
            }
        }
        if (a.endPending_) ended.emplace_back(&a);
    }
    // Agents whose walk ended outside the step (a bad destination) report here too.
    for (NavAgent* a : r.agents) {
        // Looks for agents already gathered, so none is reported twice.
        if (a->endPending_ &&
            std::find_if(ended.begin(), ended.end(),
                         [&](const Weak<NavAgent>& w) { return w.get() == a; }) == ended.end()) {
            ended.emplace_back(a);
        }
    }
    // Callbacks last: they may start new walks or switch agents off.
    for (const Weak<NavAgent>& w : ended) {
        // Weak pointers in a separate list, because a callback may destroy agents or change the
        // registry's list. One destroyed by an earlier callback comes back null.
        NavAgent* a = w.get();
        if (!a || !a->endPending_) continue;
        // Cleared before the call, so an end that the callback itself brings about stays marked
        // for the next step.
        a->endPending_ = false;
        if (a->onArrived) a->onArrived();
    }
}

}  // namespace engine
