/*
 * Tests walking on surfaces built from rectangular areas, from the path search up to agents that
 * move, avoid each other and report their arrival. The fixture makes a ground object with a
 * surface, and agents and obstacles are hung below it so that they belong to that surface. Time
 * passes only through explicit calls to Nav::Step, mostly at 60 steps a second, so frame counts
 * stand for seconds. A log capture shows whether a walk ended by walking or by the watchdog. The
 * path search is also compared with a plain exhaustive search over seeded layouts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Nav, Time and the active scene are static state, so each test sets them up anew and clears them
// afterwards. The ground and surface pointers are borrowed from the scene and dangle once it is
// cleared.
class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        Nav::Reset();
        Time::Reset();
        Scene::SetActive(&scene_);
        ground_ = &scene_.CreateGameObject("Ground");
        surface_ = &ground_->AddComponent<NavSurface>();
    }
    void TearDown() override {
        // The scene is cleared first, so its agents and surfaces are gone before Nav is reset, and
        // the active pointer is dropped before the scene itself is destroyed.
        scene_.Clear();
        Nav::Reset();
        Scene::SetActive(nullptr);
    }

    // Places an agent in the local coordinates of its parent, the ground unless another is given.
    // The scene owns the agent.
    NavAgent& Agent(const std::string& name, Vec3 localPos, Transform* parent = nullptr) {
        GameObject& o = scene_.CreateGameObject(name, parent ? parent : &ground_->transform());
        o.transform().localPosition = localPos;
        return o.AddComponent<NavAgent>();
    }

    // Steps at 60 fps until every agent has ended its walk; the frames it took.
    int RunUntilArrived(const std::vector<NavAgent*>& agents, int maxFrames) {
        // The check comes before the step, so 0 means that all had arrived already. An arrival on
        // the very last step is not seen and gives -1.
        for (int f = 0; f < maxFrames; ++f) {
            bool all = true;
            for (NavAgent* a : agents) all = all && a->HasArrived();
            if (all) return f;
            Nav::Step(1.0f / 60.0f);
        }
        return -1;
    }

    Scene scene_;
    GameObject* ground_ = nullptr;
    NavSurface* surface_ = nullptr;
};

TEST_F(NavTest, TwentyAgentsPassADoorwayOneAgentWideWithoutTheWatchdog) {
    // Two rooms joined by a doorway 0.7 wide (agents are 0.6 across).
    surface_->AddArea("west", {-6, 0}, {8, 8});
    // Spans x from -2.1 to -0.9 and so overlaps each room by 0.1, the rooms ending at -2 and
    // starting at -1. These overlaps are what joins the areas.
    surface_->AddArea("door", {-1.5f, 0}, {1.2f, 0.7f});
    surface_->AddArea("east", {3, 0}, {8, 8});
    std::vector<NavAgent*> agents;
    int arrivals = 0;
    for (int i = 0; i < 20; ++i) {
        // Five columns by four rows: agent 7 gets column 2 and row 1, so x = -6.6 and z = -1.5.
        const float x = -9.0f + static_cast<float>(i % 5) * 1.2f;
        const float z = -3.0f + static_cast<float>(i / 5) * 1.5f;
        NavAgent& a = Agent("cat" + std::to_string(i), {x, 0, z});
        a.speed = 3.0f;
        a.onArrived = [&arrivals] { ++arrivals; };
        agents.push_back(&a);
    }
    for (int i = 0; i < 20; ++i) {
        // The same grid moved 10 to the east, so each agent has to pass the door.
        const float x = 1.0f + static_cast<float>(i % 5) * 1.2f;
        const float z = -3.0f + static_cast<float>(i / 5) * 1.5f;
        ASSERT_TRUE(agents[static_cast<size_t>(i)]->SetDestination({x, 0, z}));
    }
    LogCapture capture;
    const int frames = RunUntilArrived(agents, 60 * 30);
    const auto& lines = capture.Lines();
    ASSERT_GE(frames, 0) << "not every agent arrived within 30 s";
    EXPECT_LT(frames, 60 * 20);
    EXPECT_EQ(arrivals, 20);
    // The watchdog would also bring a stuck agent to its goal, so arrival alone proves little.
    // Without its message, all of them got through by walking.
    for (const auto& line : lines) EXPECT_EQ(line.text.find("no progress"), std::string::npos);
    for (NavAgent* a : agents) {
        EXPECT_GT(a->transform().localPosition.x, 0.0f) << a->gameObject().name();
        EXPECT_TRUE(
            surface_->Contains({a->transform().localPosition.x, a->transform().localPosition.z}));
    }
}

TEST_F(NavTest, StartAndDestinationOffTheAreaSnapAndZeroStoppingDistanceArrives) {
    surface_->AddArea("platform", {0, 0}, {10, 2});
    NavAgent& a = Agent("cat", {-20, 1.5f, 9});  // far off, and at its own height
    // Steps of finite length seldom hit a point exactly, so with no stopping distance the arrival
    // rests on kArriveEpsilon.
    a.stoppingDistance = 0.0f;
    EXPECT_FALSE(a.IsOnSurface());
    int ends = 0;
    a.onArrived = [&] { ++ends; };
    // The area spans x from -5 to 5 and z from -1 to 1. The agent is therefore snapped from (-20,
    // 9) to (-5, 1) and the goal from (30, -7) to (5, -1), which leaves 10 by 2 to walk.
    ASSERT_TRUE(a.SetDestination({30, 0, -7}));
    EXPECT_TRUE(a.IsOnSurface());
    EXPECT_NEAR(a.transform().localPosition.x, -5.0f, 1e-4f);
    EXPECT_NEAR(a.transform().localPosition.z, 1.0f, 1e-4f);
    EXPECT_NEAR(a.remainingDistance(), std::sqrt(100.0f + 4.0f), 1e-3f);
    ASSERT_GE(RunUntilArrived({&a}, 600), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(a.transform().localPosition.x, 5.0f, NavAgent::kArriveEpsilon);
    EXPECT_NEAR(a.transform().localPosition.z, -1.0f, NavAgent::kArriveEpsilon);
    EXPECT_FLOAT_EQ(a.transform().localPosition.y, 1.5f);  // the walk keeps its height
    EXPECT_FALSE(a.hasPath());
    Nav::Step(0.1f);
    EXPECT_EQ(ends, 1);  // reported once
}

TEST_F(NavTest, AgentsWalkInTheirParentsFrameAndRideAlongWhenItMoves) {
    surface_->AddArea("platform", {0, 0}, {20, 4});
    ground_->transform().localPosition = {100, 0, 50};
    ground_->transform().localRotation = Quat::Euler(0, 90, 0);
    NavAgent& a = Agent("cat", {-5, 0, 0});
    a.speed = 2.0f;
    // The destination is given in world space, but the walk is held in the surface's frame. It
    // therefore stays valid while the ground slides 30 units in the loop below.
    ASSERT_TRUE(a.SetDestination(ground_->transform().TransformPoint({5, 0, 0})));
    for (int i = 0; i < 60; ++i) {
        ground_->transform().localPosition.z += 0.5f;  // the platform slides away meanwhile
        Nav::Step(1.0f / 60.0f);
    }
    // One second at speed 2 covers 2 of the 10 units, from -5 to -3, with 8 left. The platform's
    // own motion must not count.
    EXPECT_NEAR(a.transform().localPosition.x, -3.0f, 1e-3f);
    EXPECT_NEAR(a.transform().localPosition.z, 0.0f, 1e-3f);
    EXPECT_NEAR(a.remainingDistance(), 8.0f, 1e-3f);
    // It faces where it walks: local +x of a surface turned 90 degrees.
    const Vec3 fwd = a.transform().rotation().Rotate({0, 0, 1});
    const Vec3 walk = ground_->transform().rotation().Rotate({1, 0, 0});
    EXPECT_GT(Dot(fwd, walk), 0.99f);
}

TEST_F(NavTest, ObstaclesThatAreOnAreWalkedAroundAndOffAreWalkedThrough) {
    surface_->AddArea("hall", {0, 0}, {12, 6});
    GameObject& gate = scene_.CreateGameObject("Gate", &ground_->transform());
    auto& obstacle = gate.AddComponent<NavObstacle>();
    obstacle.size = {1, 1, 4};  // a wall across the middle with a gap at each side
    NavAgent& a = Agent("cat", {-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({5, 0, 0}));
    // The wall reaches z = 2 on either side. With a clearance of 0.35 the walk bends at (-0.85,
    // 2.35) and (0.85, 2.35), about 11.24 long against 10 straight.
    EXPECT_GT(a.remainingDistance(), 10.5f);  // goes round
    // Serves as a flag: it becomes 1 once the agent's centre has been inside the box, whose half
    // sizes are 0.5 and 2.
    float worstInside = 0.0f;
    for (int f = 0; f < 600 && !a.HasArrived(); ++f) {
        Nav::Step(1.0f / 60.0f);
        const Vec3 p = a.transform().localPosition;
        if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 2.0f) worstInside = 1.0f;
    }
    EXPECT_TRUE(a.HasArrived());
    EXPECT_EQ(worstInside, 0.0f);

    obstacle.SetEnabled(false);
    // No refresh is called for here; planning a new walk has to notice by itself that the obstacle
    // is off.
    ASSERT_TRUE(a.SetDestination({-5, 0, 0}));
    EXPECT_NEAR(a.remainingDistance(), 10.0f, 0.1f);  // straight through
}

// The shortest walk by brute force: every corner and portal joined to every other it sees.
float ShortestByBruteForce(const NavSurface& s, Vec2 from, Vec2 to) {
    // The start is node 0 and the goal node 1; the search below relies on these places.
    std::vector<Vec2> nodes{from, to};
    const auto& areas = s.areas();
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            // The overlap of two areas, with its middle as the portal. A platform edge at x = -2
            // and a door from -3.1 to -1.9 give a portal at x = -1.95. The small slack also admits
            // areas that merely touch.
            const Vec2 mn{std::max(areas[i].min.x, areas[j].min.x),
                          std::max(areas[i].min.y, areas[j].min.y)};
            const Vec2 mx{std::min(areas[i].max.x, areas[j].max.x),
                          std::min(areas[i].max.y, areas[j].max.y)};
            if (mn.x <= mx.x + 1e-4f && mn.y <= mx.y + 1e-4f) nodes.push_back((mn + mx) * 0.5f);
        }
    }
    for (const NavArea& o : s.blockers()) {
        // Corners are pushed out by this clearance in both axes. It has to match what the surface
        // keeps, or the two lengths compared later would differ.
        const float m = 0.35f;
        for (Vec2 c : {Vec2{o.min.x - m, o.min.y - m}, Vec2{o.max.x + m, o.min.y - m},
                       Vec2{o.min.x - m, o.max.y + m}, Vec2{o.max.x + m, o.max.y + m}}) {
            if (s.Contains(c)) nodes.push_back(c);
        }
    }
    const size_t n = nodes.size();
    std::vector<float> dist(n, std::numeric_limits<float>::infinity());
    std::vector<char> done(n, 0);
    dist[0] = 0.0f;
    for (size_t round = 0; round < n; ++round) {
        // The value n means that no node has been chosen yet.
        size_t u = n;
        for (size_t i = 0; i < n; ++i) {
            if (!done[i] && (u == n || dist[i] < dist[u])) u = i;
        }
        // If even the nearest open node is unreachable, so are all the rest.
        if (u == n || !std::isfinite(dist[u])) break;
        done[u] = 1;
        for (size_t v = 0; v < n; ++v) {
            // Walkability is asked of the surface itself, so this function checks the choice of
            // route and not the geometry test.
            if (done[v] || !s.SegmentWalkable(nodes[u], nodes[v])) continue;
            dist[v] = std::min(dist[v], dist[u] + (nodes[u] - nodes[v]).Length());
        }
    }
    // Stays infinite when the goal cannot be reached, which the caller tests with isfinite.
    return dist[1];
}

// Seeded layouts of corridors and rooms with walls switched on: the search that checks only
// the steps it takes finds walks exactly as short as the brute-force search, every step of
// them walkable, and says so when there is none.
TEST_F(NavTest, PathsAreTheShortestAroundTheObstaclesThatAreOn) {
    // The fixed seed repeats the same layouts on each run. Adding, removing or reordering a call
    // to next changes everything drawn after it, and with it the counts checked at the end.
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        // Drops the low 8 bits and scales the other 24, which a float holds exactly, to a fraction
        // from 0 up to but not including 1.
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    int found = 0, none = 0;
    for (int layout = 0; layout < 40; ++layout) {
        scene_.Clear();
        // Clearing the scene has destroyed the fixture's ground and surface, so both pointers must
        // be taken anew.
        ground_ = &scene_.CreateGameObject("Ground");
        surface_ = &ground_->AddComponent<NavSurface>();
        // A platform with carriages off one side, joined by doorways, like a station.
        surface_->AddArea("platform", {0, 0}, {4, 40});
        const int rooms = 3 + layout % 4;
        for (int r = 0; r < rooms; ++r) {
            // Three to six rooms, evenly spaced: three rooms stand at z = -15, -5 and 5.
            const float z = -15.0f + 30.0f * static_cast<float>(r) / static_cast<float>(rooms);
            surface_->AddArea("door", {-2.5f, z}, {1.2f, next(0.8f, 1.6f)});
            surface_->AddArea("room", {-5.0f, z}, {4.0f, next(3.0f, 6.0f)});
        }
        for (int w = 0; w < 1 + layout % 5; ++w) {
            GameObject& wall = scene_.CreateGameObject("Wall", &ground_->transform());
            // Values in braces are evaluated from left to right, so the random sequence does not
            // depend on the compiler.
            wall.transform().localPosition = {next(-1.5f, 1.5f), 0, next(-18.0f, 18.0f)};
            auto& o = wall.AddComponent<NavObstacle>();
            o.size = {next(0.5f, 4.5f), 1, next(0.5f, 3.0f)};
        }
        // No agent plans a walk here, so the walls are read in explicitly; the brute-force search
        // takes its corners from that list.
        surface_->RefreshBlockers();
        for (int q = 0; q < 12; ++q) {
            // A random point may fall between the rooms, so both ends are first moved to a place
            // the surface accepts.
            const Vec2 from = surface_->Snap({next(-7, 2), next(-20, 20)});
            const Vec2 to = surface_->Snap({next(-7, 2), next(-20, 20)});
            std::vector<Vec2> path;
            const bool ok = surface_->FindPath(from, to, path);
            const float best = ShortestByBruteForce(*surface_, from, to);
            ASSERT_EQ(ok, std::isfinite(best)) << "layout " << layout << " walk " << q;
            if (!ok) {
                ++none;
                continue;
            }
            ++found;
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.back().x, to.x);
            EXPECT_EQ(path.back().y, to.y);
            float length = 0.0f;
            // Starts at the beginning of the walk, so the leg to the first path point is checked
            // and measured too.
            Vec2 at = from;
            for (const Vec2& p : path) {
                EXPECT_TRUE(surface_->SegmentWalkable(at, p)) << "layout " << layout;
                length += (p - at).Length();
                at = p;
            }
            // The tolerance grows with the length, but is never below 0.001.
            EXPECT_NEAR(length, best, 1e-3f * std::max(1.0f, best)) << "layout " << layout;
        }
    }
    // Of the 480 walks, enough must succeed and at least one must fail, or one side of the
    // comparison would go untested.
    EXPECT_GT(found, 300);
    EXPECT_GT(none, 0);  // some walls close a doorway or the platform
}

// The obstacles are read again only when something about them changed; every kind of change
// is still seen: the obstacle or its parent moved, its box changed, it was switched off, it
// was moved under another surface.
TEST_F(NavTest, BlockersFollowEveryChangeOfTheirObstacles) {
    surface_->AddArea("hall", {0, 0}, {20, 20});
    GameObject& platform = scene_.CreateGameObject("Platform", &ground_->transform());
    GameObject& gate = scene_.CreateGameObject("Gate", &platform.transform());
    auto& obstacle = gate.AddComponent<NavObstacle>();
    obstacle.size = {2, 1, 2};
    auto centreX = [&] {
        // Refreshes before reading, as an agent is not there to do it. Unless there is exactly one
        // blocker the result is 1e9, which matches no expected value.
        surface_->RefreshBlockers();
        const auto& b = surface_->blockers();
        return b.size() == 1 ? (b[0].min.x + b[0].max.x) * 0.5f : 1e9f;
    };
    EXPECT_FLOAT_EQ(centreX(), 0.0f);
    EXPECT_FLOAT_EQ(centreX(), 0.0f);  // nothing moved
    platform.transform().localPosition.x = 3.0f;
    EXPECT_FLOAT_EQ(centreX(), 3.0f);
    // The moves add up: 3 from the platform and 1 from the gate make 4, and the box centre of -1
    // then brings it back to 3.
    gate.transform().localPosition.x = 1.0f;
    EXPECT_FLOAT_EQ(centreX(), 4.0f);
    obstacle.center = {-1, 0, 0};
    EXPECT_FLOAT_EQ(centreX(), 3.0f);
    // Blockers are kept in the surface's own frame, so moving the ground moves both together.
    ground_->transform().localPosition.x = 5.0f;  // the surface and all on it: no change
    EXPECT_FLOAT_EQ(centreX(), 3.0f);
    obstacle.size = {4, 1, 2};
    surface_->RefreshBlockers();
    ASSERT_EQ(surface_->blockers().size(), 1u);
    EXPECT_FLOAT_EQ(surface_->blockers()[0].max.x - surface_->blockers()[0].min.x, 4.0f);
    obstacle.SetEnabled(false);
    surface_->RefreshBlockers();
    EXPECT_TRUE(surface_->blockers().empty());
    obstacle.SetEnabled(true);
    EXPECT_FLOAT_EQ(centreX(), 3.0f);
    // Moved onto a surface of its own: no longer this one's.
    GameObject& other = scene_.CreateGameObject("Other");
    other.AddComponent<NavSurface>().AddArea("yard", {0, 0}, {4, 4});
    // An obstacle counts for the surface it hangs under, so this takes it off the first one and
    // the return below restores it.
    gate.transform().SetParent(&other.transform());
    surface_->RefreshBlockers();
    EXPECT_TRUE(surface_->blockers().empty());
    gate.transform().SetParent(&platform.transform());
    surface_->RefreshBlockers();
    EXPECT_EQ(surface_->blockers().size(), 1u);
}

TEST_F(NavTest, StopResumeResetAndBadDestinationsAlwaysEndTheWalk) {
    surface_->AddArea("platform", {0, 0}, {10, 10});
    NavAgent& a = Agent("cat", {0, 0, 0});
    int ends = 0;
    a.onArrived = [&] { ++ends; };
    ASSERT_TRUE(a.SetDestination({4, 0, 0}));
    a.Stop();
    // Ten seconds, well beyond the three after which the watchdog would end a walk.
    for (int i = 0; i < 600; ++i) Nav::Step(1.0f / 60.0f);  // held, and no watchdog while held
    EXPECT_EQ(a.transform().localPosition.x, 0.0f);
    EXPECT_EQ(ends, 0);
    a.Resume();
    RunUntilArrived({&a}, 600);
    EXPECT_EQ(ends, 1);

    ASSERT_TRUE(a.SetDestination({-4, 0, 0}));
    a.ResetPath();
    Nav::Step(0.1f);
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(ends, 1);  // a reset is no arrival

    LogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A refused destination still ends the walk and calls onArrived, raising the count from 1 to
    // 2, so whoever waits for the callback is not left waiting.
    EXPECT_FALSE(a.SetDestination({nan, 0, 1}));
    const auto& lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("cat: destination is not a number"), std::string::npos);
    Nav::Step(0.1f);
    EXPECT_EQ(ends, 2);  // ended at once, where it stood
}

TEST_F(NavTest, AnAgentThatMakesNoProgressIsPlacedAtItsDestinationAfterThreeSeconds) {
    surface_->AddArea("platform", {0, 0}, {10, 2});
    NavAgent& walker = Agent("walker", {-4, 0, 0});
    // A stubborn crowd that keeps its way stands in the corridor.
    std::vector<NavAgent*> wall;
    for (int i = 0; i < 3; ++i) {
        // Centres at z = -0.6, 0 and 0.6 with a radius of 0.4 reach from -1 to 1, the full width
        // of the platform, so there is no gap to slip through.
        NavAgent& w = Agent("wall" + std::to_string(i), {0, 0, -0.6f + 0.6f * float(i)});
        w.priority = 0;
        w.radius = 0.4f;
        wall.push_back(&w);
    }
    walker.priority = 99;
    walker.stoppingDistance = 0.1f;
    ASSERT_TRUE(walker.SetDestination({4, 0, 0}));
    for (NavAgent* w : wall) {
        // Each holder gets its own position as its goal and is then stopped, which leaves the walk
        // pending.
        ASSERT_TRUE(w->SetDestination(w->transform().position()));
        w->Stop();  // holding a walk, so it keeps its way
    }
    LogCapture capture;
    int frames = 0;
    while (!walker.HasArrived() && frames < 60 * 10) {
        // The holders re-plant themselves each frame, as a stuck queue would.
        for (int i = 0; i < 3; ++i)
            wall[size_t(i)]->transform().localPosition = {0, 0, -0.6f + 0.6f * float(i)};
        Nav::Step(1.0f / 60.0f);
        ++frames;
    }
    const auto& lines = capture.Lines();
    ASSERT_TRUE(walker.HasArrived());
    // More than 180 frames, since the three seconds count from the last progress and the walker
    // first has to reach the wall. The upper limit leaves room for that approach.
    EXPECT_GT(frames, 60 * 3);
    EXPECT_LT(frames, 60 * 6);
    // Walking may end up to 0.1 short because of the stopping distance; this tighter tolerance
    // shows that the agent was placed on the goal.
    EXPECT_NEAR(walker.transform().localPosition.x, 4.0f, 1e-4f);
    bool warned = false;
    for (const auto& l : lines)
        warned |= l.text.find("walker: no progress for 3 s") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(NavTest, SurfaceAreasComeFromTemplateFieldsAndBadOnesAreSkipped) {
    NavSurface s;
    LogCapture capture;
    // The second entry has a centre with one coordinate and no size. It is dropped with a single
    // log line, and the entry after it is still read.
    s.Read(nlohmann::json::parse(R"({"areas": [
        {"name": "platform", "center": [0, 0], "size": [10, 2]},
        {"name": "broken", "center": [0]},
        {"name": "aisle", "center": [0, 3], "size": [1, 4]}]})"));
    const auto& lines = capture.Lines();
    ASSERT_EQ(s.areas().size(), 2u);
    EXPECT_EQ(lines.size(), 1u);
    // The aisle spans z from 1 to 5 and x from -0.5 to 0.5, so it meets the platform only along
    // the edge z = 1. The first point lies inside it, the second beside it.
    EXPECT_TRUE(s.Contains({0, 4.9f}));
    EXPECT_FALSE(s.Contains({2, 4}));
    std::vector<Vec2> path;
    ASSERT_TRUE(s.FindPath({-4, 0}, {0, 4.5f}, path));
    EXPECT_GE(path.size(), 2u);  // via the opening of the aisle
    nlohmann::json out;
    s.Write(out);
    EXPECT_EQ(out["areas"].size(), 2u);
}

}  // namespace
}  // namespace engine
