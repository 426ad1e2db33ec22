// The station's generated motion content works as the views use it: the controllers have the
// states, triggers and flags the views set, bind to the templates without a warning and move
// the right parts; cats can walk from every entrance to every door and place with the
// underpass obstacles on; doors feel a cat at the ticket check but not a seated one; presses
// pass through cats to what they stand in.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/time/Time.h"
#include "scene/SceneTypes.h"

namespace catline {
namespace {

using engine::Animator;
using engine::AnimController;
using engine::AnimParamType;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// Runs the generated controllers and templates in a live scene and reads back what they did. A
// test spawns a template through Spawn, picks out parts by path, then drives animators,
// navigation, physics or particles by hand in fixed steps of mostly 1/60 s, so results do not hang
// on real time. The tests share engine-wide state: the active scene, the template and controller
// caches, and the physics and navigation worlds. SetUp prepares that state before anything loads
// and TearDown takes it down again. The tests that walk through several lines also clear the scene
// between them.
class StationMotionContentTest : public ::testing::Test {
protected:
    // The asset root and the scene types must be in place before the first template loads.
    // Emptying both caches makes each test load its own content, so load warnings show up in the
    // test that asks for it.
    void SetUp() override {
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterSceneTypes();
        engine::TemplateLoader::ClearCache();
        AnimController::ClearCache();
        engine::Time::Reset();
        engine::Scene::SetActive(&scene_);
    }
    // The objects go while their scene is still the active one, and the caches are emptied last,
    // once nothing spawned from the templates is left.
    void TearDown() override {
        scene_.Clear();
        engine::Scene::SetActive(nullptr);
        engine::Physics::Reset();
        engine::Nav::Reset();
        engine::TemplateLoader::ClearCache();
        AnimController::ClearCache();
    }
    // A template brought into the scene; no warning while it loads and its animators bind.
    GameObject& Spawn(const std::string& path, Transform* parent = nullptr) {
        // The capture starts before Load, so the count below covers loading as well as
        // instantiating. The failure text quotes just the first captured line.
        engine::LogCapture log;
        const GameObject* t = engine::TemplateLoader::Load("templates/" + path);
        EXPECT_NE(t, nullptr) << path;
        GameObject& o = scene_.Instantiate(*t, parent);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0)
            << path << (log.Lines().empty() ? "" : ": " + log.Lines().front().text);
        return o;
    }
    // The animator at `path` (a spare one, so the test goes on, when it is missing).
    Animator& AnimatorAt(GameObject& root, const std::string& path) {
        // An empty path means the root's own animator, so Find is asked for real paths alone.
        Transform* t = path.empty() ? &root.transform() : root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        Animator* a = t ? t->gameObject().GetComponent<Animator>() : nullptr;
        // These are EXPECT checks because a fatal ASSERT cannot be used in a function that returns
        // a value. Each one guards against null, so a missing object is reported by path instead
        // of crashing here.
        EXPECT_NE(a, nullptr) << path;
        EXPECT_NE(a ? a->controller() : nullptr, nullptr) << path;
        return a ? *a : spare_;
    }
    // Steps an animator in frames of 1/60 s for `seconds`.
    static void Run(Animator& a, float seconds) {
        // The added 0.5 rounds to the nearest frame count, so a product just under a whole number
        // does not lose a frame. For 0.5 s this is 30 + 0.5, cut to 30 steps; for 0.6 s it is 36.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) a.Step(1.0f / 60.0f);
    }
    // Turns a world position into the surface's own flat coordinates: the height is dropped and
    // the local z becomes the second component. Points must go through here before Contains or
    // FindPath, which this fixture calls in surface space.
    static Vec2 Local(const engine::NavSurface& s, const Transform& t) {
        const Vec3 p = s.transform().InverseTransformPoint(t.position());
        return {p.x, p.z};
    }
    engine::Scene scene_;
    // Gives AnimatorAt something to return by reference when the wanted animator is missing.
    Animator spare_;
};

TEST_F(StationMotionContentTest, ControllersHaveTheStatesTriggersAndFlagsTheViewsSet) {
    // One row for each controller. An empty params or states list means that nothing of that sort
    // is checked for it, as with the states of "Door" and the params of "Carriage".
    struct Want {
        const char* controller;
        std::vector<std::pair<const char*, AnimParamType>> params;
        std::vector<const char*> states;
    };
    const std::vector<Want> table = {
        {"Door", {{"OpenDoor", AnimParamType::Bool}, {"isOpen", AnimParamType::Bool}}, {}},
        {"Turnstile",
         {{"IsOpen", AnimParamType::Trigger},
          {"IsClose", AnimParamType::Trigger},
          {"CanClose", AnimParamType::Bool}},
         {}},
        {"Carriage", {}, {"Room"}},
        {"PanelButton", {{"Scale", AnimParamType::Bool}}, {}},
        {"Cat",
         {{"Idle", AnimParamType::Trigger},
          {"Walk_1", AnimParamType::Trigger},
          {"Walk_2", AnimParamType::Trigger},
          {"Walk_3", AnimParamType::Trigger},
          {"Sleep", AnimParamType::Trigger},
          {"Book", AnimParamType::Trigger},
          {"Drink", AnimParamType::Trigger},
          {"Phone", AnimParamType::Trigger},
          {"Wash", AnimParamType::Trigger},
          {"MoveIndex", AnimParamType::Int}},
         {"Idle", "Walk_1", "Walk_2", "Walk_3", "Sleep", "Book", "Drink", "Phone", "Wash"}},
    };
    for (const Want& w : table) {
        SCOPED_TRACE(w.controller);
        // A fresh capture for each row ties a warning to the controller named in the trace.
        engine::LogCapture log;
        auto c = AnimController::Load(w.controller);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        for (const auto& [name, type] : w.params) {
            // FindParam gives an index, negative when the name is unknown, so the fatal check must
            // come before it is used as a subscript. The type is compared too, because a Bool
            // holds its value while a Trigger is used up.
            const int i = c->FindParam(name);
            ASSERT_GE(i, 0) << name;
            EXPECT_EQ(c->params[static_cast<size_t>(i)].type, type) << name;
        }
        for (const char* state : w.states) EXPECT_GE(c->FindState(state), 0) << state;
    }
    // A sleeping cat shows no emoji: the view asks for the clip by this name.
    auto cat = AnimController::Load("Cat");
    ASSERT_NE(cat, nullptr);
    // A state holds the index of its clip, so the clip's name is reached in two steps: state by
    // name, then clip by index.
    const auto& sleep = cat->states[static_cast<size_t>(cat->FindState("Sleep"))];
    EXPECT_EQ(cat->clips[static_cast<size_t>(sleep.clip)].name, "sleep");
    const auto& drink = cat->clips[static_cast<size_t>(
        cat->states[static_cast<size_t>(cat->FindState("Drink"))].clip)];
    // The count is fatal because the next two lines index both events. Their order matters:
    // "Drink" has to come before "DrinkOver".
    ASSERT_EQ(drink.events.size(), 2u);
    EXPECT_EQ(drink.events[0].name, "Drink");
    EXPECT_EQ(drink.events[1].name, "DrinkOver");
}

// Works through one line part by part: set a flag or trigger, run for a set time, then check both
// the state name and the transform the clip moves. Animators keep their state between blocks, so
// the steps within a block depend on their order.
TEST_F(StationMotionContentTest, DoorsTurnstilesCarriagesAndCatsMoveTheirParts) {
    GameObject& line = Spawn("Factory/Factory_1_1");
    Transform& car = *line.transform().Find("Room/Carriage_1");

    // The door opens on the train's word or a cat in the doorway, and shuts when both end.
    Animator& door = AnimatorAt(car.gameObject(), "Double door");
    Transform& leaf = *car.Find("Double door/Door_L");
    // The leaf's resting z is read before the first step and serves as the reference for both the
    // open and the shut check.
    const float shut = leaf.localPosition.z;
    EXPECT_EQ(door.CurrentStateName(), "Closed");
    door.SetBool("OpenDoor", true);
    Run(door, 0.5f);
    EXPECT_EQ(door.CurrentStateName(), "Open");
    EXPECT_LT(leaf.localPosition.z, shut - 0.5f);
    // The second flag goes up before the first comes down and no step runs in between, so the
    // controller does not see a frame with both off.
    door.SetBool("isOpen", true);
    door.SetBool("OpenDoor", false);
    Run(door, 0.5f);
    EXPECT_EQ(door.CurrentStateName(), "Open");  // a cat still stands in the doorway
    door.SetBool("isOpen", false);
    Run(door, 0.6f);
    EXPECT_EQ(door.CurrentStateName(), "Closed");
    EXPECT_NEAR(leaf.localPosition.z, shut, 1e-4f);

    // The turnstile closes by itself after opening while it may; otherwise it stays open.
    Transform& queue = *line.transform().Find("Station/EnterLineRoot/EnterLine_1");
    Animator& gate = AnimatorAt(queue.gameObject(), "Turnstile");
    Transform& arm = *queue.Find("Turnstile/Arm");
    // Closing is barred before the gate opens; otherwise it could shut by itself during the 3 s
    // run and the "Opened" check would fail.
    gate.SetBool("CanClose", false);
    gate.SetTrigger("IsOpen");
    Run(gate, 3.0f);
    EXPECT_EQ(gate.CurrentStateName(), "Opened");
    // Measures a point 1.2 along the arm against the arm's pivot. At unit scale a rise above 1.0
    // needs a tilt of more than about 56 degrees, since 1.0 / 1.2 is 0.83.
    EXPECT_GT(arm.TransformPoint({0, 0, 1.2f}).y - arm.position().y, 1.0f);  // raised
    gate.SetBool("CanClose", true);
    Run(gate, 1.0f);
    EXPECT_EQ(gate.CurrentStateName(), "Closed");
    gate.SetTrigger("IsOpen");
    // After 12 frames the gate is still in "Open", the state it passes through before resting in
    // "Opened". IsClose is therefore sent during the opening, and the gate must be "Closed" within
    // 36 more frames.
    Run(gate, 0.2f);
    EXPECT_EQ(gate.CurrentStateName(), "Open");
    gate.SetTrigger("IsClose");
    Run(gate, 0.6f);
    EXPECT_EQ(gate.CurrentStateName(), "Closed");
    gate.SetTrigger("IsClose");  // closed already: used up, nothing moves
    // These frames give the spare IsClose time to be used up. Without them it would still be
    // pending together with the IsOpen set next.
    Run(gate, 0.1f);
    gate.SetTrigger("IsOpen");
    Run(gate, 0.1f);
    EXPECT_EQ(gate.CurrentStateName(), "Open");

    // "Room" rises the carriage out of the floor and ends at its full size.
    Animator& room = AnimatorAt(car.gameObject(), "");
    // Play enters the state by name, with no trigger. The single step of 0.05 s then catches the
    // carriage near the start of its rise, where the height must still be below half.
    room.Play("Room");
    room.Step(0.05f);
    EXPECT_LT(car.Find("Models")->localScale.y, 0.5f);
    Run(room, 1.0f);
    EXPECT_EQ(room.CurrentStateName(), "Idle");
    EXPECT_NEAR(car.Find("Models")->localScale.y, 1.0f, 1e-4f);

    // The line panel's buttons pulse while "Scale" holds and rest at size 1 without it.
    Transform& button = *line.transform().Find("FactoryUI/Lock/btnUpgrade");
    Animator& pulse = AnimatorAt(button.gameObject(), "");
    pulse.SetBool("Scale", true);
    // The scale is sampled at one moment, 30 frames into the pulse, so a change to the pulse's
    // period or height can fail this check even though the button still pulses.
    Run(pulse, 0.5f);
    EXPECT_GT(button.localScale.x, 1.05f);
    pulse.SetBool("Scale", false);
    Run(pulse, 0.1f);
    EXPECT_FLOAT_EQ(button.localScale.x, 1.0f);
    // The result is not needed: the checks inside AnimatorAt confirm that this button has an
    // animator with a controller.
    AnimatorAt(line, "FactoryUI/TimeLock/BuildingPermit/btnUpgrade");

    // Every cat has its walk and drinks between the two events, each fired once a loop.
    for (int coat = 1; coat <= 8; ++coat) {
        GameObject& cat = Spawn("Cat/cat0" + std::to_string(coat));
        Animator& a = AnimatorAt(cat, "Root");
        // MoveIndex links a cat to its walk. A value of 2 must lead from the trigger "Walk_2" to
        // the clip "walk_2", and the fallback 0 lies outside the accepted range of 1 to 3.
        const int walk = a.GetInteger("MoveIndex", 0);
        EXPECT_GE(walk, 1);
        EXPECT_LE(walk, 3);
        a.SetTrigger("Walk_" + std::to_string(walk));
        a.Step(1.0f / 60.0f);
        EXPECT_EQ(a.CurrentClipName(), "walk_" + std::to_string(walk));
        std::map<std::string, int> events;
        // The counter is attached after the walk step, so the totals below belong to the drink
        // alone.
        a.onEvent = [&](const std::string& e) { events[e]++; };
        a.SetTrigger("Drink");
        Transform& cup = *cat.transform().Find("Root/coke");
        // The cup's rest height is read after the trigger is set but before a step applies it, so
        // it is still the height without the drink clip.
        const float rest = cup.localPosition.y;
        Run(a, 1.0f);
        EXPECT_GT(cup.localPosition.y, rest + 0.1f);
        // With the 1 s already run this makes 6 s, or 360 frames, since the trigger. That is why
        // each event must have been counted twice.
        Run(a, 5.0f);  // two loops of 3 s
        EXPECT_EQ(events["Drink"], 2);
        EXPECT_EQ(events["DrinkOver"], 2);
        a.SetTrigger("Idle");
        Run(a, 0.1f);
        EXPECT_NEAR(cup.localPosition.y, rest, 1e-4f);
    }
    // Every ticket inspector animates too.
    for (const Transform* q : line.transform().Find("Station/EnterLineRoot")->children()) {
        // The cast is there because the loop variable is const while AnimatorAt takes a mutable
        // object; the line itself was spawned as mutable.
        AnimatorAt(const_cast<Transform*>(q)->gameObject(), "ticketCat/Root");
    }
}

// Checks the paths on each of the five lines first, from entrance to door and from door to seat,
// without moving anything. Then it walks one cat through the first line with the real agent.
TEST_F(StationMotionContentTest, CatsReachEveryDoorAndPlaceFromTheEntrancesWithObstaclesOn) {
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "Factory_" + std::to_string(n) + "_1";
        SCOPED_TRACE(name);
        GameObject& line = Spawn("Factory/" + name);
        auto* surface = line.GetComponent<engine::NavSurface>();
        ASSERT_NE(surface, nullptr);
        // No navigation step runs in this loop, so the obstacles are gathered by hand before the
        // first path query.
        surface->RefreshBlockers();
        EXPECT_EQ(surface->blockers().size(), 5u);  // one per underpass entrance
        const Transform& t = line.transform();
        std::vector<Vec2> path;
        // Both ends are checked for lying on the surface before the path is asked for, so a
        // misplaced point can be told from a blocked way. The path buffer is reused and its
        // contents are not looked at.
        auto reach = [&](Vec2 from, Vec2 to, const std::string& what) {
            EXPECT_TRUE(surface->Contains(from)) << what;
            EXPECT_TRUE(surface->Contains(to)) << what;
            EXPECT_TRUE(surface->FindPath(from, to, path)) << what;
        };
        std::vector<Vec2> entrances;
        for (const Transform* e : t.Find("Station/UnderpassEntrance")->children()) {
            // Cats are taken to start at the second point of OutList, and to leave by the first
            // point of EnterList. The starting points are kept in the order of the entrances,
            // because the carriage loop picks from them by index.
            entrances.push_back(Local(*surface, *e->Find("OutList")->GetChild(1)));
            const Vec2 in = Local(*surface, *e->Find("EnterList")->GetChild(0));
            EXPECT_TRUE(surface->Contains(in)) << e->Path();
        }
        for (int slot = 0; slot < 10; ++slot) {
            const Transform& car = *t.Find("Room")->GetChild(slot);
            const Vec2 door = Local(*surface, *car.Find("DoorPos"));
            // Ten carriages share five entrances, two neighbours to each: slots 0 and 1 start from
            // entrance 0, slot 7 from entrance 3, slots 8 and 9 from entrance 4.
            reach(entrances[static_cast<size_t>(slot / 2)], door, car.Path() + " door");
            // IdleRoot and Room run in parallel, so the same slot number gives a carriage and its
            // waiting area. The waiting places are checked for lying on the surface, not for a
            // path.
            for (const Transform* pos : t.Find("Station/IdleRoot")->GetChild(slot)->children()) {
                EXPECT_TRUE(surface->Contains(Local(*surface, *pos))) << pos->Path();
            }
            for (const char* group : {"chairs", "Handwashing"}) {
                const Transform* g = car.Find(group);
                // A carriage without this group is skipped, which is no failure.
                if (!g) continue;
                for (const Transform* row : g->children()) {
                    for (const Transform* sit : row->children()) {
                        if (sit->gameObject().name() != "Sit") continue;
                        // Seats are reached from the door, not from the platform. Together with
                        // the entrance check above this covers the whole way in two legs.
                        reach(door, Local(*surface, *sit), sit->Path());
                        EXPECT_TRUE(surface->Contains(Local(*surface, *sit->Find("Down"))));
                    }
                }
            }
            reach(door, Local(*surface, *car.Find("getItemPos")), car.Path() + " item");
        }
        for (const Transform* q : t.Find("Station/EnterLineRoot")->children()) {
            for (const Transform* p : q->Find("LineRoot")->children()) {
                reach(entrances[0], Local(*surface, *p), p->Path());
            }
        }
        // Empties the scene before the next line spawns; the line, its surface and the transforms
        // used above must not be touched after this.
        scene_.Clear();
    }

    // A real walk: a cat comes up the first entrance, walks to the first door and its seat.
    GameObject& line = Spawn("Factory/Factory_1_1");
    GameObject& cat = Spawn("Cat/cat01", line.transform().Find("CatRoot"));
    auto* agent = cat.GetComponent<engine::NavAgent>();
    ASSERT_NE(agent, nullptr);
    // The template brings its agent switched off, so a cat does not navigate until someone enables
    // it, as the next line does.
    EXPECT_FALSE(agent->enabled());
    agent->SetEnabled(true);
    const Transform& t = line.transform();
    cat.transform().SetPosition(
        t.Find("Station/UnderpassEntrance/Underpass_1/OutList/Out_2")->position());
    const Transform& car = *t.Find("Room/Carriage_1");
    // The goals are walked in order without moving the cat back, so the second walk starts at the
    // door where the first one ended.
    for (const Transform* goal : {car.Find("DoorPos"), car.Find("chairs/Row_4")->GetChild(5)}) {
        engine::LogCapture log;
        bool arrived = false;
        agent->onArrived = [&] { arrived = true; };
        ASSERT_TRUE(agent->SetDestination(goal->position()));
        // Stops at arrival or after 600 steps, which is 10 s of simulated time, so a stuck cat
        // fails the check below instead of hanging the test.
        for (int i = 0; i < 600 && !arrived; ++i) engine::Nav::Step(1.0f / 60.0f);
        EXPECT_TRUE(arrived) << goal->Path();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << goal->Path();  // no watchdog
        const Vec3 d = cat.transform().position() - goal->position();
        // The distance is measured on the ground plane alone; a difference in height between the
        // cat and the goal does not count.
        EXPECT_LT((Vec2{d.x, d.z}).Length(), 0.15f) << goal->Path();
    }
}

// Moves one cat by hand through all ten carriages of each line. One physics step after each move
// lets the door's trigger notice it, and a ray from above plays the part of a press.
TEST_F(StationMotionContentTest, DoorsFeelACatAtTheCheckNotASeatedOneAndPressesPassThroughCats) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        GameObject& line = Spawn("Factory/Factory_" + std::to_string(n) + "_1");
        GameObject& cat = Spawn("Cat/cat02", line.transform().Find("CatRoot"));
        for (int slot = 0; slot < 10; ++slot) {
            Transform& car = *line.transform().Find("Room")->GetChild(slot);
            auto* trigger =
                car.Find("Double door")->gameObject().GetComponent<engine::BoxCollider>();
            ASSERT_NE(trigger, nullptr);
            ASSERT_TRUE(trigger->isTrigger);
            // Counts entries minus exits for this door, so 1 means that the cat is inside and was
            // reported once.
            int inside = 0;
            trigger->onTriggerEnter = [&](engine::BoxCollider& other) {
                EXPECT_TRUE(other.CompareTag("Cat"));
                ++inside;
            };
            trigger->onTriggerExit = [&](engine::BoxCollider&) { --inside; };
            cat.transform().SetPosition(car.Find("DoorPos")->position());
            engine::Physics::Step();
            EXPECT_EQ(inside, 1) << car.Path() << " ticket check";
            std::vector<const Transform*> sits;
            for (const char* group : {"chairs", "Handwashing"}) {
                if (const Transform* g = car.Find(group)) {
                    for (const Transform* row : g->children()) {
                        for (const Transform* s : row->children()) {
                            if (s->gameObject().name() == "Sit") sits.push_back(s);
                        }
                    }
                }
            }
            for (const Transform* sit : sits) {
                cat.transform().SetPosition(sit->position());
                engine::Physics::Step();
                // Moving to the first seat must fire the exit that takes the count from 1 back to
                // 0. At later seats it must stay 0, so a seat reaching into the door's trigger box
                // shows up here.
                EXPECT_EQ(inside, 0) << sit->Path();
                // A press straight down on the seated cat reaches the carriage (its body or
                // the markers over it), never the cat.
                engine::RaycastHit hit;
                // The ray starts 30 above the seat and points straight down through the cat, so a
                // cat that caught presses would be a possible hit.
                const Vec3 above = sit->position() + Vec3{0, 30, 0};
                ASSERT_TRUE(engine::Physics::Raycast({above, {0, -1, 0}}, hit));
                const GameObject& got = hit.collider->gameObject();
                EXPECT_TRUE(&got == &car.gameObject() || &got == &car.Find("Tips")->gameObject())
                    << sit->Path() << " pressed " << got.transform().Path();
            }
            // The handlers refer to the local count, which ends with this pass, while the collider
            // stays in the scene for the steps of the next slots. They must be taken off here.
            trigger->onTriggerEnter = nullptr;
            trigger->onTriggerExit = nullptr;
        }
        // The tutorial's tap hint stands where a tap reaches the first queue.
        const Transform& t = line.transform();
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(
            {t.Find("guideClick")->position() + Vec3{0, 20, 0}, {0, -1, 0}}, hit));
        // The hit must be the queue's own object; a collider on one of its children would not
        // pass.
        EXPECT_EQ(&hit.collider->gameObject(),
                  &t.Find("Station/EnterLineRoot/EnterLine_1")->gameObject());
        scene_.Clear();
        // Physics is reset once the objects are gone, so the next line starts without anything
        // left from this one.
        engine::Physics::Reset();
    }
}

TEST_F(StationMotionContentTest, EveryNamedEffectPlaysWhenToldAndOneShotsEndBeforeTheirPoolTime) {
    // A fixed seed gives the same random numbers on each run, so the particle counts below do not
    // vary.
    std::mt19937_64 seeded(5);
    engine::RandomSource::Install(&seeded);
    GameObject& line = Spawn("Factory/Factory_1_1");
    GameObject& cat = Spawn("Cat/cat01");
    // The path is relative to the root, and an empty one means the root itself. The loops flag
    // chooses which timing the effect is held to.
    struct Effect {
        GameObject* root;
        std::string path;
        bool loops;
    };
    std::vector<Effect> effects;
    const Transform& t = line.transform();
    for (const Transform* car : t.Find("Room")->children()) {
        for (const char* fx :
             {"Loot_pick_up", "HealOnce02", "productLineUI/btnUpgrade/FX_getCoin2/getcash"}) {
            // Cuts the line's own path and the slash after it from the carriage's full path,
            // because Find needs a path relative to the line. With a line path of 11 characters
            // the cut is at 12.
            effects.push_back({&line, car->Path().substr(t.Path().size() + 1) + "/" + fx, false});
        }
        for (const Transform* row : car->Find("chairs")->children()) {
            effects.push_back(
                {&line, row->Path().substr(t.Path().size() + 1) + "/Loot_pick_up_2", false});
        }
        if (const Transform* wash = car->Find("Handwashing")) {
            for (const Transform* spot : wash->children()) {
                effects.push_back(
                    {&line, spot->Path().substr(t.Path().size() + 1) + "/WaterGeysir", true});
            }
        }
    }
    for (const char* fx : {"ticketCat/fx_sleep", "ticketCat/Aura_acceleration"}) {
        effects.push_back({&line, std::string("Station/EnterLineRoot/EnterLine_1/") + fx, true});
    }
    effects.push_back({&cat, "fx_sleep", true});
    for (const char* kind : {"Seat", "bar", "lavatory", "Restaurant"}) {
        for (int i = 1; i <= 3; ++i) {
            effects.push_back(
                {&cat, std::string("Emoji/") + kind + "/Emoji_" + std::to_string(i), false});
        }
    }
    for (const char* fx : {"FX_pumpkin", "FX_SmokeExplosion", "FX_SmokeExplosionAlt", "FX_New",
                           "FX_Income", "Att Up", "FX_Bomb"}) {
        // These effects are templates of their own, so each is spawned as a root. The scene keeps
        // it until TearDown, which lets the list hold its address.
        effects.push_back({&Spawn(std::string("Particle/") + fx), "", false});
    }
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.path.empty() ? e.root->name() : e.path);
        Transform* at = e.path.empty() ? &e.root->transform() : e.root->transform().Find(e.path);
        ASSERT_NE(at, nullptr);
        GameObject& o = at->gameObject();
        EXPECT_TRUE(o.activeInHierarchy());
        auto* ps = o.GetComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        std::vector<engine::ParticleSystem*> all;
        o.GetComponentsInChildren<engine::ParticleSystem>(all, true);
        // None of the systems may start by itself, since the effect has to wait until it is told
        // to play.
        for (auto* p : all) EXPECT_FALSE(p->playOnAwake);
        ps->Play();
        size_t alive = 0;
        // 18 frames are 0.3 s. Play was called on the top system alone, while the particles are
        // counted over all the systems collected, so an effect may show through its children.
        for (int i = 0; i < 18; ++i) {
            for (auto* p : all) p->Simulate(1.0f / 60.0f);
        }
        for (auto* p : all) alive += p->AliveCount();
        EXPECT_GT(alive, 0u);
        if (e.loops) {
            // Together with the first 18 frames this makes 2.3 s, after which a looping effect
            // must still be playing. It is then stopped by hand, as it would not end otherwise.
            for (int i = 0; i < 120; ++i) ps->Simulate(1.0f / 60.0f);
            EXPECT_TRUE(ps->IsPlaying());
            ps->Stop();
        }
        // Pooled effects go back 2 s after they appear: by then nothing of them is left.
        for (int i = 0; i < (e.loops ? 150 : 102); ++i) {
            for (auto* p : all) p->Simulate(1.0f / 60.0f);
        }
        for (auto* p : all) {
            // Both checks are needed: a system can be playing with no particle alive at the
            // moment, or be finished while old particles remain.
            EXPECT_FALSE(p->IsPlaying()) << p->gameObject().name();
            EXPECT_EQ(p->AliveCount(), 0u) << p->gameObject().name();
        }
    }
    // The cat's ribbon waits hidden until a fast walk shows it.
    const Transform* trail = cat.transform().Find("Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->gameObject().activeSelf());
    EXPECT_NE(trail->gameObject().GetComponent<engine::TrailRenderer>(), nullptr);
    engine::RandomSource::Install(nullptr);
}

}  // namespace
}  // namespace catline
