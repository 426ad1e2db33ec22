#include "engine/nav/NavSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <queue>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavObstacle.h"

namespace engine {
namespace {

constexpr float kEdge = 1e-4f;
// Corners around an obstacle keep this far from it, so a walk past it does not graze it.
constexpr float kCornerMargin = 0.35f;

float Dist(Vec2 a, Vec2 b) { return (a - b).Length(); }

// The part [t0, t1] of segment a-b inside the rectangle (grown by `grow`); false when none.
bool Clip(Vec2 a, Vec2 b, Vec2 mn, Vec2 mx, float grow, float& t0, float& t1) {
    t0 = 0.0f;
    t1 = 1.0f;
    const float p[4] = {-(b.x - a.x), b.x - a.x, -(b.y - a.y), b.y - a.y};
    const float q[4] = {a.x - (mn.x - grow), (mx.x + grow) - a.x, a.y - (mn.y - grow),
                        (mx.y + grow) - a.y};
    for (int i = 0; i < 4; ++i) {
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
    const Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    areas_.push_back({std::move(name), c - h, c + h});
    graphBuilt_ = false;
}

void NavSurface::ClearAreas() {
    areas_.clear();
    graphBuilt_ = false;
}

bool NavSurface::Contains(Vec2 p) const {
    for (const NavArea& a : areas_) {
        if (Inside(p, a, kEdge)) return true;
    }
    return false;
}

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

bool NavSurface::SegmentWalkable(Vec2 a, Vec2 b) const {
    // Covered by the areas: the inside intervals of the areas join up from 0 to 1.
    std::vector<std::pair<float, float>> intervals;
    intervals.reserve(8);
    for (const NavArea& area : areas_) {
        float t0, t1;
        if (Clip(a, b, area.min, area.max, kEdge, t0, t1)) intervals.emplace_back(t0, t1);
    }
    std::sort(intervals.begin(), intervals.end());
    float reach = 0.0f;
    constexpr float kSlack = 1e-4f;
    for (const auto& [t0, t1] : intervals) {
        if (t0 > reach + kSlack) break;
        reach = std::max(reach, t1);
    }
    if (reach < 1.0f - kSlack) return false;
    for (const NavArea& o : blockers_) {
        float t0, t1;
        if (Clip(a, b, o.min, o.max, -kEdge, t0, t1) && t1 - t0 > 1e-5f) return false;
    }
    return true;
}

Vec2 NavSurface::PushOutOfBlockers(Vec2 p, float margin) const {
    for (const NavArea& o : blockers_) {
        if (!Inside(p, o, margin * 0.999f)) continue;
        // Out through the nearest side that leads onto a walkable point.
        const Vec2 candidates[4] = {{o.min.x - margin, p.y},
                                    {o.max.x + margin, p.y},
                                    {p.x, o.min.y - margin},
                                    {p.x, o.max.y + margin}};
        float bestD = std::numeric_limits<float>::infinity();
        Vec2 best = p;
        for (const Vec2& c : candidates) {
            const Vec2 q = Snap(c);
            if (Inside(q, o, margin * 0.5f)) continue;
            const float d = Dist(p, q);
            if (d < bestD) {
                bestD = d;
                best = q;
            }
        }
        p = best;
    }
    return p;
}

void NavSurface::RefreshBlockers() {
    std::vector<NavArea> now;
    for (NavObstacle* o : Nav::Obstacles()) {
        if (o->Surface() != this || !o->isActiveAndEnabled()) continue;
        NavArea r;
        if (o->Footprint(*this, r.min, r.max)) now.push_back(r);
    }
    const bool same =
        now.size() == blockers_.size() && std::equal(now.begin(), now.end(), blockers_.begin(),
                                                     [](const NavArea& x, const NavArea& y) {
                                                         return Dist(x.min, y.min) < 1e-3f &&
                                                                Dist(x.max, y.max) < 1e-3f;
                                                     });
    if (same) return;
    blockers_ = std::move(now);
    graphBuilt_ = false;
}

void NavSurface::BuildGraph() const {
    nodes_.clear();
    edges_.clear();
    // Portals: the middle of where two areas meet.
    for (size_t i = 0; i < areas_.size(); ++i) {
        for (size_t j = i + 1; j < areas_.size(); ++j) {
            const NavArea& a = areas_[i];
            const NavArea& b = areas_[j];
            const Vec2 mn{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
            const Vec2 mx{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
            if (mn.x > mx.x + kEdge || mn.y > mx.y + kEdge) continue;
            nodes_.push_back((mn + mx) * 0.5f);
        }
    }
    // Corners around obstacles that are on.
    for (const NavArea& o : blockers_) {
        const float m = kCornerMargin;
        const Vec2 corners[4] = {{o.min.x - m, o.min.y - m},
                                 {o.max.x + m, o.min.y - m},
                                 {o.min.x - m, o.max.y + m},
                                 {o.max.x + m, o.max.y + m}};
        for (const Vec2& c : corners) {
            if (Contains(c)) nodes_.push_back(c);
        }
    }
    edges_.assign(nodes_.size(), {});
    for (size_t i = 0; i < nodes_.size(); ++i) {
        for (size_t j = i + 1; j < nodes_.size(); ++j) {
            if (!SegmentWalkable(nodes_[i], nodes_[j])) continue;
            const float d = Dist(nodes_[i], nodes_[j]);
            edges_[i].push_back({static_cast<int>(j), d});
            edges_[j].push_back({static_cast<int>(i), d});
        }
    }
    graphBuilt_ = true;
}

bool NavSurface::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& out) const {
    out.clear();
    if (SegmentWalkable(from, to)) {
        out.push_back(to);
        return true;
    }
    if (!graphBuilt_) BuildGraph();
    // Dijkstra over the graph with the two ends joined to every node they see.
    const int n = static_cast<int>(nodes_.size());
    const int start = n, goal = n + 1;
    std::vector<float> dist(static_cast<size_t>(n + 2), std::numeric_limits<float>::infinity());
    std::vector<int> prev(static_cast<size_t>(n + 2), -1);
    std::vector<char> seesGoal(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) seesGoal[static_cast<size_t>(i)] = SegmentWalkable(nodes_[i], to);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    dist[static_cast<size_t>(start)] = 0.0f;
    for (int i = 0; i < n; ++i) {
        if (!SegmentWalkable(from, nodes_[i])) continue;
        dist[static_cast<size_t>(i)] = Dist(from, nodes_[i]);
        prev[static_cast<size_t>(i)] = start;
        open.push({dist[static_cast<size_t>(i)], i});
    }
    while (!open.empty()) {
        auto [d, u] = open.top();
        open.pop();
        if (d > dist[static_cast<size_t>(u)]) continue;
        if (u == goal) break;
        if (seesGoal[static_cast<size_t>(u)]) {
            const float nd = d + Dist(nodes_[u], to);
            if (nd < dist[static_cast<size_t>(goal)]) {
                dist[static_cast<size_t>(goal)] = nd;
                prev[static_cast<size_t>(goal)] = u;
                open.push({nd, goal});
            }
        }
        for (const auto& [v, w] : edges_[static_cast<size_t>(u)]) {
            const float nd = d + w;
            if (nd < dist[static_cast<size_t>(v)]) {
                dist[static_cast<size_t>(v)] = nd;
                prev[static_cast<size_t>(v)] = u;
                open.push({nd, v});
            }
        }
    }
    if (prev[static_cast<size_t>(goal)] < 0) return false;
    for (int v = goal; v != start; v = prev[static_cast<size_t>(v)]) {
        out.push_back(v == goal ? to : nodes_[static_cast<size_t>(v)]);
    }
    std::reverse(out.begin(), out.end());
    return true;
}

void NavSurface::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    auto it = fields.find("areas");
    if (it == fields.end()) return;
    if (!it->is_array()) {
        Log::Warning("NavSurface: \"areas\" is not a list");
        return;
    }
    areas_.clear();
    for (const auto& a : *it) {
        const auto c = a.find("center");
        const auto s = a.find("size");
        if (!a.is_object() || c == a.end() || s == a.end() || !c->is_array() || !s->is_array() ||
            c->size() != 2 || s->size() != 2 || !(*c)[0].is_number() || !(*c)[1].is_number() ||
            !(*s)[0].is_number() || !(*s)[1].is_number()) {
            Log::Warning("NavSurface: an area without a centre and a size is skipped");
            continue;
        }
        AddArea(a.value("name", std::string{}), {(*c)[0].get<float>(), (*c)[1].get<float>()},
                {(*s)[0].get<float>(), (*s)[1].get<float>()});
    }
    graphBuilt_ = false;
}

void NavSurface::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    nlohmann::json list = nlohmann::json::array();
    for (const NavArea& a : areas_) {
        const Vec2 c = (a.min + a.max) * 0.5f;
        const Vec2 s = a.max - a.min;
        list.push_back({{"name", a.name}, {"center", {c.x, c.y}}, {"size", {s.x, s.y}}});
    }
    fields["areas"] = list;
}

}  // namespace engine
