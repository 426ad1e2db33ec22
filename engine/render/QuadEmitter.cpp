#include "engine/render/QuadEmitter.h"

#include <algorithm>

namespace engine {
namespace {

// Leaving empties the emitter's slot and the list closes up when next asked for: a cat going
// back to the pool takes a dozen effects with it, and erasing each from a list of a few
// thousand cost more than the rest of its recycling.
struct Registry {
    std::vector<const QuadEmitter*> list;
    size_t holes = 0;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

QuadEmitter::~QuadEmitter() { UnregisterEmitter(); }

const std::vector<const QuadEmitter*>& QuadEmitter::All() {
    Registry& r = R();
    if (r.holes > 0) {
        r.list.erase(std::remove(r.list.begin(), r.list.end(), nullptr), r.list.end());
        for (size_t i = 0; i < r.list.size(); ++i) r.list[i]->index_ = i;
        r.holes = 0;
    }
    return r.list;
}

void QuadEmitter::RegisterEmitter() {
    if (registered_) return;
    registered_ = true;
    Registry& r = R();
    index_ = r.list.size();
    r.list.push_back(this);
}

void QuadEmitter::UnregisterEmitter() {
    if (!registered_) return;
    registered_ = false;
    Registry& r = R();
    r.list[index_] = nullptr;
    ++r.holes;
}

}  // namespace engine
