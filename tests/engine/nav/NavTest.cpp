#include <gtest/gtest.h>

#include <cmath>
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
        scene_.Clear();
        Nav::Reset();
        Scene::SetActive(nullptr);
    }

    NavAgent& Agent(const std::string& name, Vec3 localPos, Transform* parent = nullptr) {
        GameObject& o = scene_.CreateGameObject(name, parent ? parent : &ground_->transform());
        o.transform().localPosition = localPos;
        return o.AddComponent<NavAgent>();
    }

    // Steps at 60 fps until every agent has ended its walk; the frames it took.
    int RunUntilArrived(const std::vector<NavAgent*>& agents, int maxFrames) {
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
    surface_->AddArea("door", {-1.5f, 0}, {1.2f, 0.7f});
    surface_->AddArea("east", {3, 0}, {8, 8});
    std::vector<NavAgent*> agents;
    int arrivals = 0;
    for (int i = 0; i < 20; ++i) {
        const float x = -9.0f + static_cast<float>(i % 5) * 1.2f;
        const float z = -3.0f + static_cast<float>(i / 5) * 1.5f;
        NavAgent& a = Agent("cat" + std::to_string(i), {x, 0, z});
        a.speed = 3.0f;
        a.onArrived = [&arrivals] { ++arrivals; };
        agents.push_back(&a);
    }
    for (int i = 0; i < 20; ++i) {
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
    a.stoppingDistance = 0.0f;
    EXPECT_FALSE(a.IsOnSurface());
    int ends = 0;
    a.onArrived = [&] { ++ends; };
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
    ASSERT_TRUE(a.SetDestination(ground_->transform().TransformPoint({5, 0, 0})));
    for (int i = 0; i < 60; ++i) {
        ground_->transform().localPosition.z += 0.5f;  // the platform slides away meanwhile
        Nav::Step(1.0f / 60.0f);
    }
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
    EXPECT_GT(a.remainingDistance(), 10.5f);  // goes round
    float worstInside = 0.0f;
    for (int f = 0; f < 600 && !a.HasArrived(); ++f) {
        Nav::Step(1.0f / 60.0f);
        const Vec3 p = a.transform().localPosition;
        if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 2.0f) worstInside = 1.0f;
    }
    EXPECT_TRUE(a.HasArrived());
    EXPECT_EQ(worstInside, 0.0f);

    obstacle.SetEnabled(false);
    ASSERT_TRUE(a.SetDestination({-5, 0, 0}));
    EXPECT_NEAR(a.remainingDistance(), 10.0f, 0.1f);  // straight through
}

TEST_F(NavTest, StopResumeResetAndBadDestinationsAlwaysEndTheWalk) {
    surface_->AddArea("platform", {0, 0}, {10, 10});
    NavAgent& a = Agent("cat", {0, 0, 0});
    int ends = 0;
    a.onArrived = [&] { ++ends; };
    ASSERT_TRUE(a.SetDestination({4, 0, 0}));
    a.Stop();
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
        NavAgent& w = Agent("wall" + std::to_string(i), {0, 0, -0.6f + 0.6f * float(i)});
        w.priority = 0;
        w.radius = 0.4f;
        wall.push_back(&w);
    }
    walker.priority = 99;
    walker.stoppingDistance = 0.1f;
    ASSERT_TRUE(walker.SetDestination({4, 0, 0}));
    for (NavAgent* w : wall) {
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
    EXPECT_GT(frames, 60 * 3);
    EXPECT_LT(frames, 60 * 6);
    EXPECT_NEAR(walker.transform().localPosition.x, 4.0f, 1e-4f);
    bool warned = false;
    for (const auto& l : lines)
        warned |= l.text.find("walker: no progress for 3 s") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(NavTest, SurfaceAreasComeFromTemplateFieldsAndBadOnesAreSkipped) {
    NavSurface s;
    LogCapture capture;
    s.Read(nlohmann::json::parse(R"({"areas": [
        {"name": "platform", "center": [0, 0], "size": [10, 2]},
        {"name": "broken", "center": [0]},
        {"name": "aisle", "center": [0, 3], "size": [1, 4]}]})"));
    const auto& lines = capture.Lines();
    ASSERT_EQ(s.areas().size(), 2u);
    EXPECT_EQ(lines.size(), 1u);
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
