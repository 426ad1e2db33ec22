// The content passenger life relies on: every cat carries each face of the face table, the
// props of the sit actions hidden and the effects of the emoji lists; every pair of
// neighbouring carriages is joined by a gangway, so a rider changing carriage keeps inside.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateLoader.h"
#include "scene/SceneTypes.h"
#include "scene/passenger/Video_CatEmoji.h"
#include "support/BuildPaths.h"

namespace catline {
namespace {

// Gives each test its own scene, made the active one, into which templates are spawned the way the
// game's content is laid out. The scene, navigation and template cache are reached through static
// calls and so outlive a test, which is why both ends of the fixture put them back.
class CatLifeContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root and the scene types are set before anything is loaded, since SpawnLife
        // reads templates from disk by relative path.
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterSceneTypes();
        engine::TemplateLoader::ClearCache();
        engine::Scene::SetActive(&scene_);
    }
    void TearDown() override {
        scene_.Clear();
        // The active scene points at a member of this fixture, so it must be unset before the
        // fixture is destroyed or it would dangle into the next test.
        engine::Scene::SetActive(nullptr);
        engine::Nav::Reset();
        engine::TemplateLoader::ClearCache();
    }
    engine::GameObject& SpawnLife(const std::string& path) {
        const engine::GameObject* t = engine::TemplateLoader::Load("templates/" + path);
        EXPECT_NE(t, nullptr) << path;
        return scene_.Instantiate(*t, nullptr);
    }
    engine::Scene scene_;
};

TEST_F(CatLifeContentTest, EveryCatHasEachFaceHiddenPropsAndItsEmojiLists) {
    for (int coat = 1; coat <= 8; ++coat) {
        const std::string name = "cat0" + std::to_string(coat);
        SCOPED_TRACE(name);
        engine::GameObject& cat = SpawnLife("Cat/" + name);
        engine::Transform* face = cat.transform().Find("Root/Cat_Face");
        ASSERT_NE(face, nullptr);
        auto* display = face->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(display, nullptr);
        // Holds pointers into the carriers' meshes rather than copies, so the cat has to stay
        // spawned until the comparison below is done.
        std::vector<const std::vector<engine::Vec3>*> shapes;
        for (int i = 0; i < kCatEmojiCount; ++i) {
            const char* look = Video_CatEmoji::NameOf(static_cast<CatEmoji>(i));
            engine::Transform* carrier = face->Find(look);
            ASSERT_NE(carrier, nullptr) << look;
            // The carriers only store a mesh for the face to borrow; an active one would be drawn
            // on top of whatever look the face is showing.
            EXPECT_FALSE(carrier->gameObject().activeSelf()) << look;
            auto* mesh = carrier->gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(mesh, nullptr) << look;
            ASSERT_NE(mesh->mesh(), nullptr) << look;
            EXPECT_FALSE(mesh->mesh()->Empty()) << look;
            EXPECT_EQ(mesh->droppedTriangles(), 0) << look;
            shapes.push_back(&mesh->mesh()->vertices);
        }
        // Starting b at a + 1 compares each pair once and never a face with itself: four faces
        // would give 3 + 2 + 1 = 6 comparisons.
        for (size_t a = 0; a < shapes.size(); ++a) {
            for (size_t b = a + 1; b < shapes.size(); ++b) {
                // Equality is exact and in order, so this catches one mesh used for two looks; the
                // same shape with its vertices in another order counts as different.
                const auto same = [](const std::vector<engine::Vec3>& p,
                                     const std::vector<engine::Vec3>& q) {
                    if (p.size() != q.size()) return false;
                    for (size_t k = 0; k < p.size(); ++k) {
                        if (p[k].x != q[k].x || p[k].y != q[k].y || p[k].z != q[k].z) return false;
                    }
                    return true;
                };
                EXPECT_FALSE(same(*shapes[a], *shapes[b]))
                    << "faces " << a << " and " << b << " look alike";
            }
        }
        // Swapping faces draws the carrier's mesh on the face itself.
        auto* emoji = &face->gameObject().AddComponent<Video_CatEmoji>();
        emoji->SetEmoji(CatEmoji::XingXing);
        // Compares the meshes by identity, not by content: the face must show the carrier's own
        // mesh.
        EXPECT_EQ(display->mesh(), emoji->Carrier(CatEmoji::XingXing)->mesh());
        for (const char* prop : {"Root/coke", "Root/book", "Root/phone", "Root/switch"}) {
            engine::Transform* t = cat.transform().Find(prop);
            ASSERT_NE(t, nullptr) << prop;
            EXPECT_FALSE(t->gameObject().activeSelf()) << prop;
        }
        engine::Transform* sleep = cat.transform().Find("fx_sleep");
        ASSERT_NE(sleep, nullptr);
        EXPECT_NE(sleep->gameObject().GetComponent<engine::ParticleSystem>(), nullptr);
        for (const char* list : {"Emoji/Seat", "Emoji/bar", "Emoji/lavatory", "Emoji/Restaurant"}) {
            engine::Transform* t = cat.transform().Find(list);
            ASSERT_NE(t, nullptr) << list;
            // The count is exact, so adding or removing an effect in one of these lists means
            // changing this number too.
            EXPECT_EQ(t->childCount(), 3u) << list;
            for (engine::Transform* fx : t->children()) {
                const auto* ps = fx->gameObject().GetComponent<engine::ParticleSystem>();
                ASSERT_NE(ps, nullptr);
                // Each emoji is a picture, not a puff of coloured squares.
                EXPECT_NE(engine::LoadSpriteRef(ps->sprite), nullptr) << ps->sprite;
            }
        }
    }
}

TEST_F(CatLifeContentTest, NeighbouringCarriagesAreJoinedByAGangwayInsideTheTrain) {
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "Factory_" + std::to_string(n) + "_1";
        SCOPED_TRACE(name);
        engine::GameObject& line = SpawnLife("Factory/" + name);
        auto* surface = line.GetComponent<engine::NavSurface>();
        ASSERT_NE(surface, nullptr);
        // Done before the first FindPath so that the paths are searched with the blockers of this
        // freshly spawned line.
        surface->RefreshBlockers();
        // Gives the middle of a named area's rectangle: min (0, 2) and max (4, 6) give (2, 4). A
        // missing area is reported with ADD_FAILURE because ASSERT macros cannot be used in a
        // lambda that returns a value.
        auto centre = [&](const std::string& area) {
            for (const engine::NavArea& a : surface->areas()) {
                if (a.name == area)
                    return engine::Vec2{(a.min.x + a.max.x) * 0.5f, (a.min.y + a.max.y) * 0.5f};
            }
            ADD_FAILURE() << "no area " << area;
            return engine::Vec2{};
        };
        const engine::Transform& room = *line.transform().Find("Room");
        // Ten carriages have nine joints, so slot stops at 9 and is paired with slot + 1. Slots
        // count from 1 but GetChild from 0, hence slot - 1 for the door.
        for (int slot = 1; slot < 10; ++slot) {
            // The wall on the platform side, in the surface's frame.
            const engine::Transform& door = *room.GetChild(slot - 1)->Find("Double door");
            // The door's position is in world space while path corners are in the surface's frame,
            // so it is converted before the two x values are compared.
            const float wall = surface->transform().InverseTransformPoint(door.position()).x;
            std::vector<engine::Vec2> path;
            const engine::Vec2 from = centre("Aisle_" + std::to_string(slot));
            // Has to be an ASSERT: with no path found, the loop over its corners could run zero
            // times and pass without checking anything.
            ASSERT_TRUE(surface->FindPath(from, centre("Aisle_" + std::to_string(slot + 1)), path))
                << slot;
            // Checking the corners is enough to cover the straight legs between them: if two
            // corners lie at x 0.5 and 0.9 with the wall at 1.2, no point between them can reach
            // 1.2.
            for (const engine::Vec2 corner : path) EXPECT_LT(corner.x, wall) << "carriage " << slot;
        }
    }
}

}  // namespace
}  // namespace catline
