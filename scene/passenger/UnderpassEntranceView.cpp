/*
 * Gathers the entrance's two walks, in the child order of "OutList" and "EnterList", and its
 * obstacle, once at construction; children added later are not picked up.
 */
#include "scene/passenger/UnderpassEntranceView.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavObstacle.h"

namespace catline {
namespace {

std::vector<engine::Transform*> EntrancePathOf(engine::Transform& root, const char* child) {
    std::vector<engine::Transform*> path;
    if (engine::Transform* list = root.Find(child)) {
        path = list->children();
    }
    // Only warns: a path of one point is still returned, so check HasOutPath or HasEnterPath
    // before walking it.
    if (path.size() < 2) {
        engine::Log::Warning("UnderpassEntrance: " + root.Path() + "/" + child +
                             " has fewer than two points; cats skip that walk");
    }
    return path;
}

}  // namespace

UnderpassEntranceView::UnderpassEntranceView(engine::GameObject& go)
    : ItemGO(&go), Trans(&go.transform()) {
    outPath = EntrancePathOf(*Trans, "OutList");
    enterPath = EntrancePathOf(*Trans, "EnterList");
    obstacle = go.GetComponentInChildren<engine::NavObstacle>(true);
}

}  // namespace catline
