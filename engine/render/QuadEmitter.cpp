#include "engine/render/QuadEmitter.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<const QuadEmitter*>& List() {
    static std::vector<const QuadEmitter*> list;
    return list;
}

}  // namespace

QuadEmitter::~QuadEmitter() { UnregisterEmitter(); }

const std::vector<const QuadEmitter*>& QuadEmitter::All() { return List(); }

void QuadEmitter::RegisterEmitter() {
    if (registered_) return;
    registered_ = true;
    List().push_back(this);
}

void QuadEmitter::UnregisterEmitter() {
    if (!registered_) return;
    registered_ = false;
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
