#include "framework/core/Singleton.h"

#include <vector>

namespace catline {
namespace {
std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void SingletonRegistry::Track(std::function<void()> destroy) {
    Destroyers().push_back(std::move(destroy));
}

void SingletonRegistry::DestroyAll() {
    // A destructor may touch another manager; such late instances are destroyed in turn.
    auto& list = Destroyers();
    while (!list.empty()) {
        auto destroy = std::move(list.back());
        list.pop_back();
        destroy();
    }
}

int SingletonRegistry::Count() { return static_cast<int>(Destroyers().size()); }

}  // namespace catline
