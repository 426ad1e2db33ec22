/*
 * Checks the object tree and the component lifecycle by driving a scene by hand through Update,
 * LateUpdate and EndFrame. Small behaviours defined here record what the scene calls on them: one
 * writes to a journal that the test owns, others count their updates or routine steps. The tests
 * then compare the journal or counter with the expected order. Destruction takes two stages, a
 * mark made at once and the removal in EndFrame, so where EndFrame is called decides which
 * references may still be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Records its lifecycle calls into a shared journal.
class Probe : public Behaviour {
    ENGINE_COMPONENT(Probe)
public:
    // Borrowed from the test, and null until the test sets it. Awake runs inside AddComponent,
    // before a test can set this, so it is recorded only for clones, which receive the pointer
    // from their template.
    std::vector<std::string>* journal = nullptr;
    std::string label = "probe";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

// B at (1, 1, 0) is doubled by A's scale to (2, 2, 0) and shifted by Root to (12, 2, 0). With A
// turned 90 degrees about z, (2, 2, 0) becomes (-2, 2, 0), which gives (8, 2, 0).
TEST(Transform, FindsDescendantsByPathAndComposesWorldMatrix) {
    Scene scene;
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& a = scene.CreateGameObject("A", &root.transform());
    GameObject& b = scene.CreateGameObject("B", &a.transform());
    root.transform().localPosition = {10, 0, 0};
    a.transform().localScale = {2, 2, 2};
    b.transform().localPosition = {1, 1, 0};

    // A transform's Find starts below itself and leaves out its own name, while the scene's Find
    // starts with the name of a root.
    EXPECT_EQ(root.transform().Find("A/B"), &b.transform());
    EXPECT_EQ(root.transform().Find("A/Missing"), nullptr);
    EXPECT_EQ(scene.Find("Root/A/B"), &b);
    EXPECT_EQ(b.transform().Path(), "Root/A/B");
    Vec3 world = b.transform().position();
    EXPECT_FLOAT_EQ(world.x, 12.0f);
    EXPECT_FLOAT_EQ(world.y, 2.0f);

    a.transform().localRotation = Quat::Euler(0, 0, 90);
    world = b.transform().position();
    EXPECT_NEAR(world.x, 8.0f, 1e-5);
    EXPECT_NEAR(world.y, 2.0f, 1e-5);
    Vec3 back = b.transform().parent()->InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1.0f, 1e-5);
    EXPECT_NEAR(back.y, 1.0f, 1e-5);
}

TEST(Transform, ReparentingKeepsWorldPositionWhenAskedAndRefusesCycles) {
    Scene scene;
    GameObject& p1 = scene.CreateGameObject("P1");
    GameObject& p2 = scene.CreateGameObject("P2");
    GameObject& child = scene.CreateGameObject("C", &p1.transform());
    p1.transform().localPosition = {5, 0, 0};
    p2.transform().localPosition = {0, 3, 0};
    child.transform().localPosition = {1, 0, 0};

    // C stands at x = 5 + 1 = 6 in the world. Under P2, which is at y = 3, keeping that place
    // needs the local position (6, -3, 0).
    ASSERT_TRUE(child.transform().SetParent(&p2.transform(), true));
    EXPECT_NEAR(child.transform().position().x, 6.0f, 1e-5);
    EXPECT_NEAR(child.transform().localPosition.y, -3.0f, 1e-5);
    EXPECT_EQ(p1.transform().childCount(), 0);
    EXPECT_EQ(p2.transform().GetChild(0), &child.transform());

    // P2 is already C's parent, so this would close a loop; the call returns false and changes
    // nothing that the next steps rely on.
    EXPECT_FALSE(p2.transform().SetParent(&child.transform()));
    ASSERT_TRUE(child.transform().SetParent(nullptr));
    EXPECT_EQ(scene.roots().size(), 3u);
}

TEST(Transform, SiblingOrderCanBeChanged) {
    Scene scene;
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& a = scene.CreateGameObject("A", &root.transform());
    GameObject& b = scene.CreateGameObject("B", &root.transform());
    GameObject& c = scene.CreateGameObject("C", &root.transform());
    // The order goes from A, B, C to C, A, B, and then to C, B, A once A is moved last. The owning
    // list has to follow the same order.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(c.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    a.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(1), &b.transform());
    EXPECT_EQ(root.ownedChildren()[2].get(), &a);
}

TEST(Scene, LifecycleRunsInOrderAndDestroyWaitsForTheEndOfTheFrame) {
    // Declared before the scene so that it is destroyed after it; the probe keeps a bare pointer
    // to it.
    std::vector<std::string> journal;
    Scene scene;
    GameObject& go = scene.CreateGameObject("Go");
    Probe& probe = go.AddComponent<Probe>();
    probe.journal = &journal;  // set after Awake: record from OnEnable on
    journal.clear();

    // Start waits for the first Update and runs just ahead of it in the same pass. It does not run
    // again when the object is switched off and on below.
    scene.Update();
    scene.LateUpdate();
    scene.EndFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:Start", "probe:Update", "probe:LateUpdate"}));

    journal.clear();
    go.SetActive(false);
    // Runs while the object is inactive and must add nothing to the journal.
    scene.Update();
    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:OnDisable", "probe:OnEnable"}));

    journal.clear();
    Weak<Probe> weak(&probe);
    // From here the object is hidden from Find and gets no updates, but its memory stays until
    // EndFrame. After that only the weak pointer may be asked, since go and probe are dangling.
    scene.Destroy(go);
    EXPECT_TRUE(go.destroyed());
    EXPECT_EQ(scene.Find("Go"), nullptr);
    ASSERT_TRUE(weak);  // still alive until the frame ends
    scene.Update();     // destroyed objects no longer update
    scene.EndFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:OnDisable", "probe:OnDestroy"}));
    EXPECT_FALSE(weak);
    EXPECT_TRUE(scene.roots().empty());
}

// Destroys its own object from Update and creates a new object at the same time.
class SelfDestroyer : public Behaviour {
    ENGINE_COMPONENT(SelfDestroyer)
public:
    int updates = 0;
    void Update() override {
        ++updates;
        // The new object carries the same behaviour, so each update replaces one object by
        // another. Destroy only marks the object, which is why its own Update can return normally.
        gameObject().scene()->CreateGameObject("Spawned").AddComponent<SelfDestroyer>();
        gameObject().scene()->Destroy(gameObject());
    }
};

TEST(Scene, ObjectsCreatedDuringAFrameFirstUpdateOnTheNext) {
    Scene scene;
    scene.CreateGameObject("First").AddComponent<SelfDestroyer>();
    scene.Update();
    scene.EndFrame();
    ASSERT_EQ(scene.roots().size(), 1u);
    auto* spawned = scene.roots()[0]->GetComponent<SelfDestroyer>();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0);
    // This update marks the spawned object for destruction too. Its counter can still be read
    // below because no EndFrame follows.
    scene.Update();
    EXPECT_EQ(spawned->updates, 1);
}

TEST(Scene, DestroyingAParentAndItsChildInOneFrameIsSafe) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.transform());
    child.AddComponent<Probe>().journal = &journal;
    // The child is doomed twice, by itself and through its parent, yet its OnDestroy must run
    // exactly once.
    scene.Destroy(child);
    scene.Destroy(parent);
    scene.EndFrame();
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "probe:OnDestroy"), 1);
}

TEST(Scene, InstantiateClonesATemplateWithComponentsAndChildren) {
    ComponentRegistry::Register<Probe>();
    // A detached object belongs to no scene and is owned by this pointer, so its components stay
    // dormant.
    auto templ = GameObject::CreateDetached("Cat");
    templ->SetTag("Passenger");
    Probe* source = &templ->AddComponent<Probe>();
    source->label = "cat";
    templ->CreateChild("Tail").AddComponent<Probe>().label = "tail";
    templ->transform().localPosition = {1, 2, 3};

    std::vector<std::string> journal;
    source->journal = &journal;
    EXPECT_TRUE(journal.empty());  // templates get no lifecycle calls

    Scene scene;
    // The fields are copied before the clone wakes: its Awake already writes under the label "cat"
    // into the copied journal pointer. The tail's probe has no journal, so it leaves no entries.
    GameObject& live = scene.Instantiate(*templ);
    EXPECT_EQ(live.tag(), "Passenger");
    EXPECT_EQ(live.transform().localPosition, (Vec3{1, 2, 3}));
    ASSERT_NE(live.transform().Find("Tail"), nullptr);
    Probe* copy = live.GetComponent<Probe>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->label, "cat");
    EXPECT_EQ(journal, (std::vector<std::string>{"cat:Awake", "cat:OnEnable"}));
    EXPECT_EQ(live.transform().Find("Tail")->gameObject().GetComponent<Probe>()->label, "tail");

    auto made = ComponentRegistry::Create("Probe");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TypeName(), "Probe");
    EXPECT_EQ(ComponentRegistry::Create("NoSuchComponent"), nullptr);
}

TEST(Scene, FindsComponentsByTypeAndHonoursInactiveObjects) {
    Scene scene;
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("B", &a.transform());
    Probe& p = b.AddComponent<Probe>();
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), &p);
    // Only A is switched off; B becomes inactive through its parent. The search by type then skips
    // B's probe unless inactive objects are asked for.
    a.SetActive(false);
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(true), &p);
    // The search upwards begins at the object itself, and finds the probe although the object is
    // inactive.
    EXPECT_EQ(b.GetComponentInParent<Probe>(), &p);
}

class Counter : public Behaviour {
    ENGINE_COMPONENT(Counter)
public:
    int steps = 0;
    // Never ends by itself. Each resumption adds one step and then waits for the next frame, so
    // steps tells how often the routine has run.
    Routine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

TEST(Scene, RoutinesOfABehaviourStopWhenItsObjectIsDeactivated) {
    Scene scene;
    GameObject& go = scene.CreateGameObject("Go");
    Counter& c = go.AddComponent<Counter>();
    // The routine runs at once up to its first wait, so the count is 1 before any Update.
    c.StartRoutine(c.Count(), "count");
    EXPECT_EQ(c.steps, 1);
    scene.Update();
    EXPECT_EQ(c.steps, 2);
    // Switching off drops the routine for good; switching on again does not restart it, so the
    // count stays at 2.
    go.SetActive(false);
    go.SetActive(true);
    scene.Update();
    EXPECT_EQ(c.steps, 2);
    EXPECT_FALSE(c.HasRoutines());
}

}  // namespace
}  // namespace engine
