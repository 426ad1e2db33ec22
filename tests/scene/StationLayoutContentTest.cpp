// The station layouts the income is worked out from are the ones the shipped line templates
// show: each carriage's kind, its rows of places and the places in each row.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TemplateLoader.h"
#include "model/economy/StationTiming.h"
#include "scene/SceneTypes.h"
#include "support/BuildPaths.h"

namespace catline {
namespace {

// Gives the tag a template carriage must carry for a kind. A value outside the enum falls through
// the switch to "?", which equals none of the five tags.
const char* TagOf(station::CarriageKind kind) {
    switch (kind) {
        case station::CarriageKind::Seat:
            return "Seat";
        case station::CarriageKind::Restaurant:
            return "Restaurant";
        case station::CarriageKind::Lavatory:
            return "Lavatory";
        case station::CarriageKind::Bar:
            return "Bar";
        case station::CarriageKind::Sleeper:
            return "Sleeper";
    }
    return "?";
}

// Walks each template from line to room, carriage, row and place, and compares every level with
// the plan that StationTiming gives for the same layout and slot. Changing a template or the plan
// alone makes this fail.
TEST(StationLayoutContentTest, EveryLineTemplateHasTheCarriagesTheIncomeCountsWith) {
    engine::Assets::SetRoot(CATLINE_ASSETS);
    RegisterSceneTypes();
    // Starts with an empty cache so that templates loaded earlier in the process are not reused.
    engine::TemplateLoader::ClearCache();
    engine::Scene scene;
    engine::Scene::SetActive(&scene);
    for (int layout = 1; layout <= 5; ++layout) {
        const std::string name = "Factory_" + std::to_string(layout) + "_1";
        const engine::GameObject* t = engine::TemplateLoader::Load("templates/Factory/" + name);
        ASSERT_NE(t, nullptr) << name;
        engine::GameObject& line = scene.Instantiate(*t, nullptr);
        const engine::Transform* room = line.transform().Find("Room");
        ASSERT_NE(room, nullptr) << name;
        // Ends the test on a wrong count, because the loop below indexes ten children.
        ASSERT_EQ(room->children().size(), 10u) << name;
        for (int slot = 1; slot <= 10; ++slot) {
            // Slots count from 1 and children from 0, so slot 1 is child 0 and slot 10 is child 9.
            const engine::Transform& car = *room->GetChild(slot - 1);
            const station::CarriageKind kind = station::KindOf(layout, slot);
            const station::CarriageLayout plan = station::LayoutOf(kind);
            EXPECT_EQ(car.gameObject().tag(), TagOf(kind)) << car.Path();
            const engine::Transform* chairs = car.Find("chairs");
            ASSERT_NE(chairs, nullptr) << car.Path();
            // The number of direct children of "chairs" is the number of rows, so anything else
            // placed there would count as a row.
            ASSERT_EQ(static_cast<int>(chairs->children().size()), plan.rows) << car.Path();
            for (const engine::Transform* row : chairs->children()) {
                int places = 0;
                for (const engine::Transform* part : row->children()) {
                    // Only parts named exactly "Sit" are places; a row with two of them and one
                    // other part counts 2.
                    places += part->gameObject().name() == "Sit" ? 1 : 0;
                }
                EXPECT_EQ(places, plan.placesPerRow) << row->Path();
            }
        }
    }
    scene.Clear();
    // The scene is a local of this test, so the active pointer is dropped before it goes out of
    // scope.
    engine::Scene::SetActive(nullptr);
    engine::TemplateLoader::ClearCache();
}

}  // namespace
}  // namespace catline
