#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A cat: idle loops, drink (a looping clip with two events), walk by trigger, a one-shot wash
// that returns to idle, and a door-like flag.
constexpr const char* kCat = R"({
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true,
     "curves": [{"path": "Body", "property": "position", "keys": [[0, 0, 0, 0], [0.5, 0, 0.2, 0], [1, 0, 0, 0]]}]},
    {"name": "drink", "length": 0.9, "loop": true,
     "events": [{"time": 0.0, "name": "Drink"}, {"time": 0.6, "name": "DrinkOver"}],
     "curves": [{"path": "Body/Cup", "property": "active", "keys": [[0, true], [0.6, false]]},
                {"path": "Body/Cup", "property": "rotation", "keys": [[0, 0, 0, 0], [0.9, 90, 0, 0]]}]},
    {"name": "walk", "length": 0.5, "loop": true,
     "curves": [{"path": "Body", "property": "scale", "keys": [[0, 1, 1, 1], [0.25, 1, 0.8, 1], [0.5, 1, 1, 1]]}]},
    {"name": "wash", "length": 0.4, "events": [{"time": 0.4, "name": "Washed"}]}
  ],
  "parameters": [{"name": "Idle", "type": "trigger"}, {"name": "Drink", "type": "trigger"},
                 {"name": "Walk_1", "type": "trigger"}, {"name": "Wash", "type": "trigger"},
                 {"name": "isOpen", "type": "bool"}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Drink", "clip": "drink"},
             {"name": "Walk", "clip": "walk"}, {"name": "Wash", "clip": "wash"},
             {"name": "Open", "clip": "idle", "speed": 2}],
  "default": "Idle",
  "transitions": [
    {"from": "*", "to": "Idle", "when": [{"trigger": "Idle"}]},
    {"from": "*", "to": "Drink", "when": [{"trigger": "Drink"}]},
    {"from": "*", "to": "Walk", "when": [{"trigger": "Walk_1"}]},
    {"from": "Idle", "to": "Wash", "when": [{"trigger": "Wash"}]},
    {"from": "Wash", "to": "Idle", "exitTime": true},
    {"from": "Idle", "to": "Open", "when": [{"bool": "isOpen", "value": true}]},
    {"from": "Open", "to": "Idle", "when": [{"bool": "isOpen", "value": false}]}
  ]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Scene::SetActive(&scene_);
        root_ = &scene_.CreateGameObject("Root");
        GameObject& body = root_->CreateChild("Body");
        cup_ = &body.CreateChild("Cup");
        animator_ = &root_->AddComponent<Animator>();
        animator_->onEvent = [this](const std::string& e) { events_[e]++; };
        animator_->SetController(AnimController::Parse(nlohmann::json::parse(kCat), "cat"));
    }
    void TearDown() override {
        scene_.Clear();
        Scene::SetActive(nullptr);
        AnimController::ClearCache();
    }

    Scene scene_;
    GameObject* root_ = nullptr;
    GameObject* cup_ = nullptr;
    Animator* animator_ = nullptr;
    std::map<std::string, int> events_;
};

TEST_F(AnimatorTest, EventsFireOncePerCrossingAtAnyTimeScaleAndFrameLength) {
    // 9 s of a 0.9 s loop: ten crossings of each event, whatever the frames look like.
    const std::vector<float> uneven = {0.016f, 0.05f, 0.0f, 0.3f, 0.61f, 0.001f, 0.9f, 0.033f};
    for (float scale : {1.0f, 2.0f, 4.0f}) {
        for (bool evenFrames : {true, false}) {
            animator_->speed = scale;
            animator_->Play("Drink");
            events_.clear();
            double played = 0.0;
            size_t i = 0;
            // Stop just short of the 11th crossing of "Drink" at 9.0 s of clip time.
            while (played * scale < 9.0 - 0.05) {
                float dt = evenFrames ? 1.0f / 60.0f : uneven[i++ % uneven.size()];
                if ((played + dt) * scale >= 9.0 - 0.05)
                    dt = static_cast<float>((8.95 / scale) - played);
                animator_->Step(dt);
                played += dt;
            }
            EXPECT_EQ(events_["Drink"], 10) << "scale " << scale << " even " << evenFrames;
            EXPECT_EQ(events_["DrinkOver"], 10) << "scale " << scale << " even " << evenFrames;
        }
    }
    // One frame spanning several loops fires each crossing.
    animator_->speed = 1.0f;
    animator_->Play("Drink");
    events_.clear();
    animator_->Step(2.0f);  // [0, 2): Drink at 0, 0.9, 1.8; DrinkOver at 0.6, 1.5
    EXPECT_EQ(events_["Drink"], 3);
    EXPECT_EQ(events_["DrinkOver"], 2);
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndFlagsHoldTheirState) {
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    EXPECT_EQ(animator_->CurrentClipName(), "idle");
    animator_->SetTrigger("Walk_1");
    animator_->Step(0.1f);
    EXPECT_EQ(animator_->CurrentClipName(), "walk");
    animator_->Step(0.1f);
    EXPECT_NEAR(animator_->StateTime(), 0.2f, 1e-5f);  // not restarted: the trigger was used up

    // A one-shot clip returns to idle at its end and fires its last-instant event once.
    animator_->SetTrigger("Idle");
    animator_->Step(0.0f);
    animator_->SetTrigger("Wash");
    for (int i = 0; i < 40; ++i) animator_->Step(1.0f / 60.0f);
    EXPECT_EQ(events_["Washed"], 1);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");

    animator_->SetBool("isOpen", true);
    animator_->Step(0.1f);
    EXPECT_EQ(animator_->CurrentStateName(), "Open");
    animator_->Step(0.1f);
    EXPECT_EQ(animator_->CurrentStateName(), "Open");         // a flag is not consumed
    EXPECT_NEAR(animator_->StateTime(), 0.2f * 2.0f, 1e-5f);  // state speed 2
    animator_->SetBool("isOpen", false);
    animator_->Step(0.1f);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator_->GetBool("isOpen"));
}

TEST_F(AnimatorTest, PlayRestartsAndClipsPoseTheChildrenByPath) {
    animator_->Play("Drink");
    EXPECT_TRUE(cup_->activeSelf());
    animator_->Step(0.45f);
    EXPECT_NEAR(cup_->transform().localRotation.ToEuler().x, 45.0f, 0.05f);
    animator_->Step(0.2f);  // 0.65: the cup is put away
    EXPECT_FALSE(cup_->activeSelf());
    animator_->Play("Drink");
    EXPECT_TRUE(cup_->activeSelf());
    EXPECT_FLOAT_EQ(animator_->StateTime(), 0.0f);
    animator_->Play("Idle");
    animator_->Step(0.25f);
    EXPECT_NEAR(root_->transform().Find("Body")->localPosition.y, 0.1f, 1e-5f);

    LogCapture capture;
    animator_->Play("Dance");
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Root: no state Dance"));
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, IntsCarryTheTemplatesDataAndChooseTransitions) {
    // A walker whose gait is data of its model: the template presets the int; a condition
    // on it picks the state.
    constexpr const char* kGait = R"({
      "clips": [{"name": "trot", "length": 0.5, "loop": true}, {"name": "hop", "length": 0.5, "loop": true}],
      "parameters": [{"name": "Walk", "type": "trigger"}, {"name": "Gait", "type": "int", "default": 1}],
      "states": [{"name": "Stand"}, {"name": "Trot", "clip": "trot"}, {"name": "Hop", "clip": "hop"}],
      "transitions": [
        {"from": "*", "to": "Trot", "when": [{"trigger": "Walk"}, {"int": "Gait", "equals": 1}]},
        {"from": "*", "to": "Hop", "when": [{"trigger": "Walk"}, {"int": "Gait", "equals": 2}]},
        {"from": "*", "to": "Stand", "when": [{"int": "Gait", "equals": "two"}]}]})";
    LogCapture capture;
    auto gait = AnimController::Parse(nlohmann::json::parse(kGait), "gait");
    ASSERT_NE(gait, nullptr);
    EXPECT_EQ(gait->transitions.size(), 2u);  // the condition on a text is malformed
    GameObject& hopper = scene_.CreateGameObject("Hopper");
    auto& a = hopper.AddComponent<Animator>();
    a.Read(nlohmann::json::parse(R"({"ints": {"Gait": 2, "Legs": 4, "Ears": "two"}})"));
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "int Ears is not a whole number"));
    a.SetController(gait);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Hopper: controller gait has no int Legs"));
    EXPECT_EQ(a.GetInteger("Gait"), 2);
    EXPECT_EQ(a.GetInteger("Legs", -1), -1);
    a.SetTrigger("Walk");
    a.Step(0.1f);
    EXPECT_EQ(a.CurrentClipName(), "hop");
    // A copy (a pooled clone) keeps the preset; without one the default holds.
    Animator copy(a);
    copy.SetController(gait);
    EXPECT_EQ(copy.GetInteger("Gait"), 2);
    animator_->SetController(gait);
    EXPECT_EQ(animator_->GetInteger("Gait"), 1);
    animator_->SetInteger("Gait", 2);
    animator_->SetTrigger("Walk");
    animator_->Step(0.1f);
    EXPECT_EQ(animator_->CurrentStateName(), "Hop");
    animator_->SetBool("Gait", true);  // the wrong kind of parameter changes nothing
    EXPECT_EQ(animator_->GetInteger("Gait"), 2);
}

TEST_F(AnimatorTest, BadControllersAreLoggedAndTheirBrokenPartsSkipped) {
    LogCapture capture;
    // A clip that names a missing child, a state with a missing clip, a transition to a
    // missing state, a malformed curve.
    auto c = AnimController::Parse(nlohmann::json::parse(R"({
      "clips": [{"name": "open", "length": 0.5,
                 "curves": [{"path": "Leaf", "property": "position", "keys": [[0, 0, 0, 0], [0.5, 1, 0, 0]]},
                            {"path": "Body", "property": "position", "keys": [[0, "x"]]},
                            {"path": "Body", "property": "colour", "keys": []}]}],
      "parameters": [{"name": "isOpen", "type": "bool"}, {"name": "odd", "type": "float"}],
      "states": [{"name": "Closed"}, {"name": "Open", "clip": "open"}, {"name": "Ghost", "clip": "nothing"}],
      "transitions": [{"from": "Closed", "to": "Open", "when": [{"bool": "isOpen"}]},
                      {"from": "Closed", "to": "Ghost", "when": [{"bool": "isOpen"}]},
                      {"from": "Open", "to": "Closed", "when": [{"trigger": "odd"}]}]})"),
                                   "door");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->states.size(), 2u);
    EXPECT_EQ(c->transitions.size(), 1u);
    EXPECT_EQ(c->clips[0].curves.size(), 1u);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "state Ghost names a missing clip nothing"));
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "transition Closed -> Ghost"));
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "unknown property \"colour\""));

    animator_->SetController(c);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "clip open names a missing child Leaf"));
    animator_->SetBool("isOpen", true);
    animator_->Step(1.0f);  // plays on without the missing child
    EXPECT_EQ(animator_->CurrentStateName(), "Open");

    // Files: missing, not JSON, no states; each gives no controller and an error line.
    EXPECT_EQ(AnimController::Load("NoSuchController"), nullptr);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "anim/NoSuchController.json"));
    EXPECT_EQ(AnimController::Parse(nlohmann::json::parse("[1, 2]"), "list"), nullptr);
    EXPECT_EQ(AnimController::Parse(nlohmann::json::parse(R"({"states": []})"), "empty"), nullptr);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Animation controller empty has no usable state"));
    Animator lone;
    lone.SetTrigger("Idle");  // without a controller: nothing happens
    lone.Step(1.0f);
    EXPECT_EQ(lone.CurrentClipName(), "");
}

}  // namespace
}  // namespace engine
