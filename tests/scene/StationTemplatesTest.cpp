// The generated station templates hold every child and count the station code looks up, so a
// short template fails here rather than in the game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Light.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TemplateLoader.h"
#include "scene/SceneTypes.h"
#include "scene/camera/GroundProxy.h"
#include "scene/station/SitProxy.h"
#include "support/BuildPaths.h"

namespace catline {
namespace {

using engine::GameObject;
using engine::Transform;

// Reads the loaded templates in place, without a scene or a single step, and checks names, counts,
// tags and components. Load brings in a template and fails on a warning, Need looks up a child by
// path, and Places counts the seats of a carriage. Missing children are mostly reported one by one
// so that a run lists several at once, while pointers and counts that later lines rely on stop the
// test. The template cache is shared by the whole program, so it is emptied before and after each
// test.
class StationTemplatesTest : public ::testing::Test {
protected:
    // Types are registered before a template is loaded, because Load treats a warning about an
    // unknown component as a failure.
    void SetUp() override {
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterSceneTypes();
        engine::TemplateLoader::ClearCache();
    }
    void TearDown() override { engine::TemplateLoader::ClearCache(); }

    // Loads a template and fails on any warning while loading (an unknown component, say).
    const GameObject* Load(const std::string& path) {
        engine::LogCapture log;
        const GameObject* t = engine::TemplateLoader::Load("templates/" + path);
        EXPECT_NE(t, nullptr) << path;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << path;
        return t;
    }
    // Reports a missing child but returns null and lets the test go on. A call that ignores the
    // result is a plain existence check; a caller that wants to use the child has to assert on it
    // first.
    static const Transform* Need(const Transform& root, const std::string& path) {
        const Transform* t = root.Find(path);
        EXPECT_NE(t, nullptr) << root.gameObject().name() << " lacks " << path;
        return t;
    }
    // Counts the children named "Sit" one level below each row of both groups, so wash spots count
    // as places next to chairs. A missing group adds nothing. On the way it also checks that each
    // place carries its SitProxy.
    static int Places(const Transform& carriage) {
        int n = 0;
        for (const char* group : {"chairs", "Handwashing"}) {
            const Transform* g = carriage.Find(group);
            if (!g) continue;
            for (const Transform* row : g->children()) {
                for (const Transform* sit : row->children()) {
                    if (sit->gameObject().name() == "Sit") {
                        ++n;
                        EXPECT_NE(sit->gameObject().GetComponent<SitProxy>(), nullptr);
                    }
                }
            }
        }
        return n;
    }
};

TEST_F(StationTemplatesTest, BaseSceneHasTheCamerasTheLightAndTheGround) {
    const GameObject* world = Load("Scene/Station");
    ASSERT_NE(world, nullptr);
    const Transform* cam = Need(world->transform(), "Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject().tag(), engine::Camera::kMainTag);
    ASSERT_NE(cam->gameObject().GetComponent<engine::Camera>(), nullptr);
    // The close slide returns to the rest x; both are the same number.
    EXPECT_NEAR(cam->localPosition.x, 6.43f, 1e-4f);
    // Looked up below the main camera and not below the world, so the UI camera has to be its
    // child and moves along with it.
    const Transform* ui = Need(*cam, "uiCamera");
    ASSERT_NE(ui, nullptr);
    const auto* uiCam = ui->gameObject().GetComponent<engine::Camera>();
    ASSERT_NE(uiCam, nullptr);
    EXPECT_FALSE(uiCam->drawsScene);
    EXPECT_NE(world->GetComponentInChildren<engine::Light>(true), nullptr);
    const Transform* ground = Need(world->transform(), "Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground->gameObject().GetComponent<GroundProxy>(), nullptr);
    EXPECT_NEAR(ground->localPosition.y, -40.0f, 1e-4f);
}

// Goes through the five lines from the root down: fixed children first, then the ten carriages
// with their waiting areas, the four queues and the five entrances.
TEST_F(StationTemplatesTest, EveryLineHasItsTrainPlatformQueuesAndEntrances) {
    for (int line = 1; line <= 5; ++line) {
        const std::string name = "Factory_" + std::to_string(line) + "_1";
        const GameObject* root = Load("Factory/" + name);
        ASSERT_NE(root, nullptr);
        const Transform& t = root->transform();
        SCOPED_TRACE(name);
        for (const char* path :
             {"CatRoot", "HeadStock", "guideClick", "Station", "FactoryUI",
              "FactoryUI/Lock/btnUpgrade/Text", "FactoryUI/Lock/btnUpgrade/Guide",
              "FactoryUI/TimeLock/BuildingPermit/btnUpgrade/Text",
              "FactoryUI/TimeLock/BuildingPermitPending/TextTime",
              "FactoryUI/TimeLock/BuildingPermitPending/btnDiamond/Text",
              "FactoryUI/TimeLock/BuildingPermitPending/btnSkip"}) {
            Need(t, path);
        }
        // The platform rests at the line's origin: the train view puts it back there.
        const Transform* station = Need(t, "Station");
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->localPosition, engine::Vec3{});

        const Transform* room = Need(t, "Room");
        const Transform* idle = Need(t, "Station/IdleRoot");
        ASSERT_TRUE(room && idle);
        // Both counts are fatal because the loop below uses one slot number to index the carriages
        // and the waiting areas alike.
        ASSERT_EQ(room->childCount(), 10);
        ASSERT_EQ(idle->childCount(), 10);
        // Gathers the carriage tags over the ten slots. Repeats fold together, so the comparison
        // after the loop asks which kinds occur, not how often.
        std::set<std::string> kinds;
        for (int slot = 0; slot < 10; ++slot) {
            const Transform& car = *room->GetChild(slot);
            SCOPED_TRACE(car.gameObject().name());
            kinds.insert(car.gameObject().tag());
            for (const char* path :
                 {"DoorPos", "getItemPos", "Double door", "Tips/Square", "Tips/Square (1)",
                  "Tips/Square (2)", "Loot_pick_up", "HealOnce02", "productLineUI/level",
                  "productLineUI/level/IconMedal", "productLineUI/fillBg/fill",
                  "productLineUI/btnUpgrade/Text", "productLineUI/btnUpgrade/FX_getCoin2/getcash",
                  "productLineUI/TextEfficiency", "productLineUI/btnReset", "productLineUI/unable",
                  "productLineUI/stars", "LockUi/Image/txtPrice", "LockUi/Image/btn/not"}) {
                Need(car, path);
            }
            const Transform* models = Need(car, "Models");
            const Transform* chairs = Need(car, "chairs");
            ASSERT_TRUE(models && chairs);
            // The number of models matches the five looks that each row of chairs must have below.
            EXPECT_EQ(models->childCount(), 5);
            ASSERT_GT(chairs->childCount(), 0);
            for (const Transform* row : chairs->children()) {
                int looks = 0;
                for (const Transform* c : row->children()) {
                    // The comparison adds 1 for a child with "level" in its name and 0 for others,
                    // so the seats and effects in the same row do not upset the count.
                    looks += c->gameObject().name().find("level") != std::string::npos;
                }
                EXPECT_EQ(looks, 5);
                Need(*row, "Loot_pick_up_2");
            }
            // The tag decides here: a carriage tagged "Lavatory" must have wash spots, while for
            // other kinds their absence is accepted.
            if (car.gameObject().tag() == "Lavatory") {
                const Transform* wash = Need(car, "Handwashing");
                ASSERT_NE(wash, nullptr);
                ASSERT_GT(wash->childCount(), 0);
                for (const Transform* spot : wash->children()) {
                    Need(*spot, "Sit");
                    Need(*spot, "WaterGeysir");
                }
            }
            // Each waiting area holds at least as many places as its carriage has seats.
            EXPECT_GE(idle->GetChild(slot)->childCount(), Places(car));
        }
        // The sets must be equal, so the check fails for a kind that is absent from the line and
        // also for a tag outside these five.
        EXPECT_EQ(kinds,
                  (std::set<std::string>{"Seat", "Restaurant", "Lavatory", "Bar", "Sleeper"}));
        const Transform* queues = Need(t, "Station/EnterLineRoot");
        ASSERT_NE(queues, nullptr);
        ASSERT_EQ(queues->childCount(), 4);
        for (const Transform* q : queues->children()) {
            const Transform* places = Need(*q, "LineRoot");
            ASSERT_NE(places, nullptr);
            // The number of places in a queue is left open; it just must not be empty.
            EXPECT_GT(places->childCount(), 0);
            for (const char* path : {"Turnstile", "ticketCat", "ticketCat/fx_sleep",
                                     "ticketCat/Aura_acceleration", "idlePos", "WorkPos"}) {
                Need(*q, path);
            }
        }
        const Transform* entrances = Need(t, "Station/UnderpassEntrance");
        ASSERT_NE(entrances, nullptr);
        ASSERT_EQ(entrances->childCount(), 5);
        for (const Transform* e : entrances->children()) {
            const Transform* out = Need(*e, "OutList");
            const Transform* in = Need(*e, "EnterList");
            ASSERT_TRUE(out && in);
            // Two is the least that works for OutList: the motion tests start their cats from its
            // second child, index 1. From EnterList they take the first.
            EXPECT_GE(out->childCount(), 2);
            EXPECT_GE(in->childCount(), 2);
        }
    }
}

// Covers the smaller templates. Some are checked for children or a mesh, while for others a load
// without warnings is the whole test.
TEST_F(StationTemplatesTest, RailsCatsPropsAndEffectsAreThere) {
    for (int n = 1; n <= 3; ++n) {
        const GameObject* rail = Load("Factory/Rail_" + std::to_string(n));
        ASSERT_NE(rail, nullptr);
        // The mesh may sit on the rail or on an object below it, so the template's inner layout
        // can change freely.
        EXPECT_NE(rail->GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
    }
    for (int coat = 1; coat <= 8; ++coat) {
        const GameObject* cat = Load("Cat/cat0" + std::to_string(coat));
        ASSERT_NE(cat, nullptr);
        for (const char* path : {"Root", "Root/Cat_Face", "Progress bar", "Progress bar/fillbg",
                                 "Progress bar/fillbg/fill", "shadow", "Trail", "Emoji/Seat",
                                 "Emoji/bar", "Emoji/lavatory", "Emoji/Restaurant"}) {
            Need(cat->transform(), path);
        }
        const auto* mesh =
            cat->transform().Find("Root")->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        // An existing renderer is not enough: its mesh must hold geometry, and no triangle may
        // have been dropped from it.
        EXPECT_FALSE(mesh->mesh()->Empty());
        EXPECT_EQ(mesh->droppedTriangles(), 0);
    }
    // The results are not used, as the checks inside Load are all that these two props need.
    Load("Other/Pancakes");
    Load("Other/goblet");
    const GameObject* coin = Load("Particle/coinCount");
    ASSERT_NE(coin, nullptr);
    Need(coin->transform(), "Text");
    // The same seven effects are played in the motion tests; here they just have to load without a
    // warning.
    for (const char* fx : {"FX_pumpkin", "FX_SmokeExplosion", "FX_SmokeExplosionAlt", "FX_New",
                           "FX_Income", "Att Up", "FX_Bomb"}) {
        Load(std::string("Particle/") + fx);
    }
}

}  // namespace
}  // namespace catline
