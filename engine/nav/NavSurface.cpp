/*
 * Stores walkable rectangles in the surface's local x-z plane and finds paths over them around
 * obstacle rectangles. RefreshBlockers copies the obstacles' footprints into `blockers_`, which
 * the path search and PushOutOfBlockers then use. FindPath tries the straight line first and
 * otherwise searches a graph whose nodes are the portals between areas, followed by the corners
 * around obstacles. That graph is built when a search needs it: changed areas make both parts
 * stale, changed obstacles only the corners.
 */
#include "engine/nav/NavSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavObstacle.h"
#include "engine/resources/JsonMember.h"

namespace engine {
namespace {

// Lets points on the border of an area count as inside, so rounding opens no gap between two areas
// that touch.
constexpr float kEdge = 1e-4f;
// Corners around an obstacle keep this far from it, so a walk past it does not graze it.
constexpr float kCornerMargin = 0.35f;

float Dist(Vec2 a, Vec2 b) { return (a - b).Length(); }

// The part [t0, t1] of segment a-b inside the rectangle (grown by `grow`); false when none.
bool Clip(Vec2 a, Vec2 b, Vec2 mn, Vec2 mx, float grow, float& t0, float& t1) {
    t0 = 0.0f;
    t1 = 1.0f;
    // Each side of the rectangle is a limit p * t <= q. A negative p means the segment enters
    // across that side and raises t0; a positive p means it leaves and lowers t1. From (0, 0) to
    // (4, 0) through x 1 to 3 this gives 0.25 and 0.75.
    const float p[4] = {-(b.x - a.x), b.x - a.x, -(b.y - a.y), b.y - a.y};
    const float q[4] = {a.x - (mn.x - grow), (mx.x + grow) - a.x, a.y - (mn.y - grow),
                        (mx.y + grow) - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the segment is either wholly beyond it or not limited by it. A
        // segment of no length takes this branch four times and gives 0 to 1 when its point is
        // inside.
        if (std::fabs(p[i]) < 1e-12f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        const float r = q[i] / p[i];
        if (p[i] < 0.0f) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) return false;
    }
    return true;
}

bool Inside(Vec2 p, const NavArea& a, float grow) {
    return p.x >= a.min.x - grow && p.x <= a.max.x + grow && p.y >= a.min.y - grow &&
           p.y <= a.max.y + grow;
}

Vec2 Clamp(Vec2 p, const NavArea& a) {
    return {std::clamp(p.x, a.min.x, a.max.x), std::clamp(p.y, a.min.y, a.max.y)};
}

}  // namespace

void NavSurface::AddArea(std::string name, Vec2 c, Vec2 size) {
    // Negative sizes are taken as positive, which keeps min at or below max as std::clamp in Clamp
    // requires.
    const Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    areas_.push_back({std::move(name), c - h, c + h});
    portalsBuilt_ = false;
}

void NavSurface::ClearAreas() {
    areas_.clear();
    portalsBuilt_ = false;
}

bool NavSurface::Contains(Vec2 p) const {
    for (const NavArea& a : areas_) {
        if (Inside(p, a, kEdge)) return true;
    }
    return false;
}

// A point inside an area comes back unchanged, and so does any point when there are no areas. At
// equal distance the area added first wins.
Vec2 NavSurface::Snap(Vec2 p) const {
    Vec2 best = p;
    float bestD = std::numeric_limits<float>::infinity();
    for (const NavArea& a : areas_) {
        const Vec2 q = Clamp(p, a);
        const float d = Dist(p, q);
        if (d < bestD) {
            bestD = d;
            best = q;
        }
    }
    return best;
}

bool NavSurface::Covered(Vec2 a, Vec2 b) const {
    // A rectangle holding both ends holds the whole segment.
    for (const NavArea& area : areas_) {
        if (Inside(a, area, kEdge) && Inside(b, area, kEdge)) return true;
    }
    // Otherwise the inside intervals of the areas must join up from 0 to 1.
    constexpr size_t kMost = 64;
    std::pair<float, float> onStack[kMost];
    std::vector<std::pair<float, float>> onHeap;
    size_t count = 0;
    for (const NavArea& area : areas_) {
        float t0, t1;
        if (!Clip(a, b, area.min, area.max, kEdge, t0, t1)) continue;
        if (count < kMost) {
            onStack[count] = {t0, t1};
        } else {
            // The 65th interval moves the first 64 to the heap; up to that number nothing is
            // allocated.
            if (onHeap.empty()) onHeap.assign(onStack, onStack + kMost);
            onHeap.emplace_back(t0, t1);
        }
        ++count;
    }
    std::pair<float, float>* first = onHeap.empty() ? onStack : onHeap.data();
    std::sort(first, first + count);
    float reach = 0.0f;
    constexpr float kSlack = 1e-4f;
    for (size_t i = 0; i < count; ++i) {
        // Sorted by start, so an interval beginning past the reach leaves a gap nothing later can
        // fill. Going from x 1 to 4 over areas 0 to 2 and 2 to 5 gives 0 to 0.33 and 0.33 to 1,
        // which join; if the second area began at 2.5, its interval would start at 0.5 and the
        // line would fail.
        if (first[i].first > reach + kSlack) break;
        reach = std::max(reach, first[i].second);
    }
    return reach >= 1.0f - kSlack;
}

bool NavSurface::Blocked(Vec2 a, Vec2 b) const {
    for (const NavArea& o : blockers_) {
        float t0, t1;
        // Obstacles are shrunk a little and very short overlaps ignored, so a line may run along a
        // side or touch a corner. The agent's radius plays no part here.
        if (Clip(a, b, o.min, o.max, -kEdge, t0, t1) && t1 - t0 > 1e-5f) return true;
    }
    return false;
}

bool NavSurface::SegmentWalkable(Vec2 a, Vec2 b) const { return Covered(a, b) && !Blocked(a, b); }

Vec2 NavSurface::PushOutOfBlockers(Vec2 p, float margin) const {
    for (const NavArea& o : blockers_) {
        // Slightly less than the full margin, so a point that was pushed out to exactly the margin
        // is not caught again by rounding.
        if (!Inside(p, o, margin * 0.999f)) continue;
        // Out through the nearest side that leads onto a walkable point.
        const Vec2 candidates[4] = {{o.min.x - margin, p.y},
                                    {o.max.x + margin, p.y},
                                    {p.x, o.min.y - margin},
                                    {p.x, o.max.y + margin}};
        float bestD = std::numeric_limits<float>::infinity();
        Vec2 best = p;
        for (const Vec2& c : candidates) {
            // Snapping may bring a candidate back to the obstacle, for instance where the area
            // ends beside it; such candidates are passed over. Half the margin is accepted where
            // there is no room for all of it.
            const Vec2 q = Snap(c);
            if (Inside(q, o, margin * 0.5f)) continue;
            const float d = Dist(p, q);
            if (d < bestD) {
                bestD = d;
                best = q;
            }
        }
        // Stays where it was when no side works. Otherwise the next obstacle is tested from the
        // new point.
        p = best;
    }
    return p;
}

bool NavSurface::BlockersUnchanged(uint64_t pass) const {
    // The two counters are compared first because they cost the least; transforms are looked at
    // only when both agree.
    if (seenObstacles_ != Nav::ObstaclesVersion() || seenSurfaces_ != surfacesVersion_)
        return false;
    // The world matrix is asked for before the version is read, here and in RefreshBlockers, so
    // both compare versions taken at the same stage of a pass.
    transform().WorldMatrixInPass(pass);
    if (seenWorld_ != transform().worldVersion()) return false;
    // Every obstacle, this surface's or not: one moved under it would count from now on.
    const std::vector<NavObstacle*>& all = Nav::Obstacles();
    if (all.size() != seen_.size()) return false;
    for (size_t i = 0; i < all.size(); ++i) {
        const NavObstacle& o = *all[i];
        const SeenObstacle& s = seen_[i];
        // The lists are compared place by place, so the same obstacles in another order count as a
        // change. One without an owner has no transform to compare and always forces a fresh look.
        if (s.obstacle != &o || !o.HasOwner()) return false;
        o.transform().WorldMatrixInPass(pass);
        if (s.worldVersion != o.transform().worldVersion() ||
            std::memcmp(&s.center, &o.center, sizeof(Vec3)) != 0 ||
            std::memcmp(&s.size, &o.size, sizeof(Vec3)) != 0) {
            return false;
        }
    }
    return true;
}

void NavSurface::RefreshBlockers() {
    const uint64_t pass = Transform::NewPass();
    if (BlockersUnchanged(pass)) return;
    transform().WorldMatrixInPass(pass);
    std::vector<NavArea> now;
    seen_.clear();
    for (NavObstacle* o : Nav::Obstacles()) {
        uint64_t version = 0;
        if (o->HasOwner()) {
            o->transform().WorldMatrixInPass(pass);
            version = o->transform().worldVersion();
        }
        // Recorded before the filter below, in the order of the global list, which
        // BlockersUnchanged relies on.
        seen_.push_back({o, version, o->center, o->size});
        if (o->Surface() != this || !o->isActiveAndEnabled()) continue;
        NavArea r;
        if (o->Footprint(*this, r.min, r.max)) now.push_back(r);
    }
    // Noted even when the rectangles turn out the same, so the next call can return early.
    seenObstacles_ = Nav::ObstaclesVersion();
    seenSurfaces_ = surfacesVersion_;
    seenWorld_ = transform().worldVersion();
    // Differences under 0.001 keep the old rectangles and with them the built corners. The old
    // values stay as the measure, so a slow drift is taken over once it adds up to that much.
    const bool same =
        now.size() == blockers_.size() && std::equal(now.begin(), now.end(), blockers_.begin(),
                                                     [](const NavArea& x, const NavArea& y) {
                                                         return Dist(x.min, y.min) < 1e-3f &&
                                                                Dist(x.max, y.max) < 1e-3f;
                                                     });
    if (same) return;
    blockers_ = std::move(now);
    cornersBuilt_ = false;
}

void NavSurface::BuildPortals() const {
    nodes_.clear();
    // Portals: the middle of where two areas meet.
    for (size_t i = 0; i < areas_.size(); ++i) {
        for (size_t j = i + 1; j < areas_.size(); ++j) {
            const NavArea& a = areas_[i];
            const NavArea& b = areas_[j];
            const Vec2 mn{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
            const Vec2 mx{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
            // The overlap of the two rectangles may be a line or a point. Areas x 0 to 4, z 0 to 2
            // and x 4 to 6, z 0 to 6 share the line from (4, 0) to (4, 2), with its portal at (4,
            // 1).
            if (mn.x > mx.x + kEdge || mn.y > mx.y + kEdge) continue;
            nodes_.push_back((mn + mx) * 0.5f);
        }
    }
    portalCount_ = nodes_.size();
    // A symmetric table of which portals are joined by walkable ground. It depends on the areas
    // alone, so it outlives moving obstacles.
    portalsCovered_.assign(portalCount_ * portalCount_, 0);
    for (size_t i = 0; i < portalCount_; ++i) {
        for (size_t j = i + 1; j < portalCount_; ++j) {
            const char c = Covered(nodes_[i], nodes_[j]) ? 1 : 0;
            portalsCovered_[i * portalCount_ + j] = c;
            portalsCovered_[j * portalCount_ + i] = c;
        }
    }
    portalsBuilt_ = true;
    // Clearing the nodes also threw away the corners, so they have to be added again.
    cornersBuilt_ = false;
}

void NavSurface::BuildCorners() const {
    // Cuts off the old corners and keeps the portals, so `portalCount_` must already be right:
    // BuildPortals goes first.
    nodes_.resize(portalCount_);
    for (const NavArea& o : blockers_) {
        const float m = kCornerMargin;
        const Vec2 corners[4] = {{o.min.x - m, o.min.y - m},
                                 {o.max.x + m, o.min.y - m},
                                 {o.min.x - m, o.max.y + m},
                                 {o.max.x + m, o.max.y + m}};
        for (const Vec2& c : corners) {
            // Corners off the areas are left out, since no walk could pass through them.
            if (Contains(c)) nodes_.push_back(c);
        }
    }
    cornersBuilt_ = true;
}

bool NavSurface::NodesSeeEachOther(int i, int j) const {
    const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(j);
    // Between two portals only the obstacles need testing; a corner at either end needs the full
    // test.
    if (a < portalCount_ && b < portalCount_) {
        return portalsCovered_[a * portalCount_ + b] && !Blocked(nodes_[a], nodes_[b]);
    }
    return SegmentWalkable(nodes_[a], nodes_[b]);
}

// On success `out` holds the points to walk to, without `from` and with `to` last; on failure it
// is empty. The search reuses buffers kept in the surface, so two threads must not search the same
// one at once.
bool NavSurface::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& out) const {
    out.clear();
    if (SegmentWalkable(from, to)) {
        out.push_back(to);
        return true;
    }
    if (!portalsBuilt_) BuildPortals();
    if (!cornersBuilt_) BuildCorners();
    // A* over the nodes, the straight line to the goal as the estimate. A step is checked
    // for walls and obstacles only when the search takes it, so a short walk looks at a few
    // steps instead of every pair of nodes.
    const int n = static_cast<int>(nodes_.size());
    // The goal and the start get numbers past the real nodes. The start is never entered as a
    // node, so the arrays below need room only up to the goal.
    const int goal = n, start = n + 1;
    auto at = [&](int v) {
        return v == goal ? to : v == start ? from : nodes_[static_cast<size_t>(v)];
    };
    open_.clear();
    closed_.assign(static_cast<size_t>(n + 1), 0);
    prev_.assign(static_cast<size_t>(n + 1), -1);
    auto push = [&](int v, int via, float g) {
        // std::greater turns the heap round, so the smallest entry, the most promising step, is
        // taken first.
        open_.push_back({g + Dist(at(v), to), g, v, via});
        std::push_heap(open_.begin(), open_.end(), std::greater<Open>{});
    };
    for (int i = 0; i < n; ++i) push(i, start, Dist(from, nodes_[static_cast<size_t>(i)]));
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater<Open>{});
        const Open e = open_.back();
        open_.pop_back();
        // A node can wait in the heap several times, once for each way to it. The first walkable
        // one taken is the shortest, and the rest are dropped here.
        if (closed_[static_cast<size_t>(e.node)]) continue;
        const bool walkable = e.from == start || e.node == goal
                                  ? SegmentWalkable(at(e.from), at(e.node))
                                  : NodesSeeEachOther(e.from, e.node);
        // Only this way to the node is given up. It is not closed yet, so another entry may still
        // reach it.
        if (!walkable) continue;
        closed_[static_cast<size_t>(e.node)] = 1;
        prev_[static_cast<size_t>(e.node)] = e.from;
        if (e.node == goal) break;
        const Vec2 here = nodes_[static_cast<size_t>(e.node)];
        push(goal, e.node, e.g + Dist(here, to));
        for (int v = 0; v < n; ++v) {
            if (!closed_[static_cast<size_t>(v)]) {
                push(v, e.node, e.g + Dist(here, nodes_[static_cast<size_t>(v)]));
            }
        }
    }
    // The heap ran empty before the goal was reached: no chain of walkable steps leads there.
    if (!closed_[static_cast<size_t>(goal)]) return false;
    // Follows the links back from the goal to the start, hence the reversal afterwards.
    for (int v = goal; v != start; v = prev_[static_cast<size_t>(v)]) out.push_back(at(v));
    std::reverse(out.begin(), out.end());
    return true;
}

void NavSurface::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    auto it = fields.find("areas");
    // Without the field, or with one that is not a list, the areas stay as they were.
    if (it == fields.end()) return;
    if (!it->is_array()) {
        Log::Warning("NavSurface: \"areas\" is not a list");
        return;
    }
    areas_.clear();
    for (const auto& a : *it) {
        const auto c = a.find("center");
        const auto s = a.find("size");
        // `find` on a value that is not an object gives end(), so the lookups above may come
        // before this test. The order of the conditions keeps a missing entry from being read.
        if (!a.is_object() || c == a.end() || s == a.end() || !c->is_array() || !s->is_array() ||
            c->size() != 2 || s->size() != 2 || !(*c)[0].is_number() || !(*c)[1].is_number() ||
            !(*s)[0].is_number() || !(*s)[1].is_number()) {
            Log::Warning("NavSurface: an area without a centre and a size is skipped");
            continue;
        }
        AddArea(JsonText(a, "name", "", "NavSurface"), {(*c)[0].get<float>(), (*c)[1].get<float>()},
                {(*s)[0].get<float>(), (*s)[1].get<float>()});
    }
    // Needed for a list that is empty or has only skipped entries, where AddArea never ran to mark
    // the portals stale.
    portalsBuilt_ = false;
}

void NavSurface::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    nlohmann::json list = nlohmann::json::array();
    for (const NavArea& a : areas_) {
        // Undoes AddArea: a range of x from -1 to 3 is written as centre 1 and size 4.
        const Vec2 c = (a.min + a.max) * 0.5f;
        const Vec2 s = a.max - a.min;
        list.push_back({{"name", a.name}, {"center", {c.x, c.y}}, {"size", {s.x, s.y}}});
    }
    fields["areas"] = list;
}

}  // namespace engine
