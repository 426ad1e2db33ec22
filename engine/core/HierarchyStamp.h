// HierarchyStamp: a counter that moves whenever an object is added, removed, moved among its
// siblings or switched on or off, or a component is added, enabled or disabled. Caches built
// from the hierarchy compare it to know when to rebuild: the whole scene's (activeInHierarchy)
// this counter, one subtree's (a canvas's layout) GameObject::subtreeStamp. Depends on nothing.
#pragma once

#include <cstdint>

namespace engine {

class HierarchyStamp {
public:
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

}  // namespace engine
