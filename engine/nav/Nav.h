// Nav: the navigation step: moves every walking agent along its path, keeps agents of the same
// surface apart, keeps them on the areas and out of the obstacles, and reports ended walks.
// Depends on core, time, log and nav.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class NavAgent;
class NavObstacle;

class Nav {
public:
    // One step of `dt` seconds (the frame time when not given).
    static void Step(float dt);
    static void Step();
    // Registers NavSurface, NavAgent and NavObstacle with the component registry.
    static void RegisterComponents();
    static size_t AgentCount();
    // Walks ended by the watchdog (no progress for a while) since the last Reset.
    static int64_t WatchdogPlacements();
    // Forgets every agent and obstacle (tests, a fresh game).
    static void Reset();

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;
    static void Add(NavAgent& agent);
    static void Remove(NavAgent& agent);
    static void Add(NavObstacle& obstacle);
    static void Remove(NavObstacle& obstacle);
    static const std::vector<NavObstacle*>& Obstacles();
    // Moves whenever an obstacle joins or leaves the list above.
    static uint64_t ObstaclesVersion();
};

}  // namespace engine
