/*
 * Drives the booted game through driver scripts and checks the JSON answers of the commands that
 * press colliders, play effects, move walkers and set animators. Both tests go through one helper
 * that runs a script and leaves the game standing, so objects made in C++ or by an earlier script
 * are still there for the next one. The first test sets up its own door, camera mapping and
 * covering panel, then takes away one condition for a press at a time. The second works on objects
 * the game builds and reads them back from scene dumps. A command refused by circumstances answers
 * ok false and the script still exits 0, whereas a name that does not fit ends it with the failure
 * code.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/window/VelmoGraphicRaycaster.h"

namespace catline::test {
namespace {

// Counts the clicks its collider receives.
class ClickCounter : public engine::Component, public engine::ColliderPointerHandler {
    ENGINE_COMPONENT(ClickCounter)
public:
    // Counted apart, so that a press that began without becoming a click would show as more downs
    // than clicks.
    int downs = 0, clicks = 0;
    void OnColliderDown(const engine::ColliderPointerEvent&) override { ++downs; }
    void OnColliderClick(const engine::ColliderPointerEvent&) override { ++clicks; }
};

class ColliderCommands : public GameFixture {
protected:
    // Runs a script on the booted game; the output lines as JSON.
    std::vector<driver::Json> Run(const std::string& script, int expectedExit = 0) {
        // The runner is new for each script while the host is the fixture's, so only the game's
        // own state carries over between calls.
        driver::ScriptRunner runner;
        std::ostringstream out;
        // Ended by kill, the game stays up for the next script.
        EXPECT_TRUE(runner.Load(script + "kill\n", out)) << out.str();
        EXPECT_EQ(runner.Run(*host, driver::ScriptRunner::kDefaultClock, 1, out), expectedExit)
            << out.str();
        // One line is printed ahead of the first command's answer, so in these scripts lines[n]
        // answers script line n.
        std::vector<driver::Json> lines;
        std::istringstream in(out.str());
        // A line that is not JSON makes parse throw, which fails the test.
        for (std::string text; std::getline(in, text);) lines.push_back(driver::Json::parse(text));
        return lines;
    }
};

TEST_F(ColliderCommands, PressSceneClicksAColliderAndTapReachesItWhenNoControlIsHit) {
    BootToMain();
    host->RunSeconds(1.0);  // the loading window fades out
    engine::Scene& scene = host->scene();
    engine::GameObject& door = scene.CreateGameObject("Door");
    auto& collider = door.AddComponent<engine::BoxCollider>();
    auto& counter = door.AddComponent<ClickCounter>();
    // A camera looking down -z over the screen's pixels, a hundredth of a unit each.
    engine::ColliderInput::SetScreenRay([](engine::Vec2 s, engine::Ray& ray) {
        ray.origin = {s.x / 100.0f, s.y / 100.0f, 50.0f};
        ray.direction = {0, 0, -1};
        return true;
    });
    engine::ColliderInput::SetWorldToScreen([](engine::Vec3 w, engine::Vec2& s) {
        s = {w.x * 100.0f, w.y * 100.0f};
        return true;
    });
    // A point of the main screen that no control covers.
    const float h = static_cast<float>(engine::Display::height());
    // The search below asks what lies under a point, so the interface is rebuilt first.
    engine::UiSystem::RebuildAll();
    // A negative x means nothing found yet; it keeps the outer loop going and is what the
    // assertion after the search tests.
    engine::Vec2 open{-1, -1};
    {
        engine::RaycastResult hit;
        // Samples the half of the screen from h / 2 up, every 10 pixels, and stops at the first
        // point where the raycast hits nothing.
        for (float y = h / 2; y < h && open.x < 0; y += 10) {
            for (float x = 5; x < static_cast<float>(engine::Display::width()); x += 10) {
                if (!engine::EventSystem::RaycastAll({x, y}, hit)) {
                    open = {x, y};
                    break;
                }
            }
        }
    }
    ASSERT_GE(open.x, 0.0f) << "the main screen leaves no point to the scene";
    // At this position the mapping above puts the door exactly on the open point, and a size of
    // 0.1 units spans 10 pixels there.
    door.transform().localPosition = {open.x / 100.0f, open.y / 100.0f, 0};
    collider.size = {0.1f, 0.1f, 0.1f};

    // Scene y grows upward but tap counts from the top, hence h - open.y: with a height of 960, an
    // open y of 600 is tapped at 360. Two presses by name and one tap make the three clicks
    // expected below.
    auto lines = Run("press-scene Door\ntap " + std::to_string(static_cast<int>(open.x)) + " " +
                     std::to_string(static_cast<int>(h - open.y)) + "\npress-scene Door\n");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1].value("ok", false), true) << lines[1].dump();
    EXPECT_EQ(counter.clicks, 3) << lines[2].dump();

    collider.SetEnabled(false);
    lines = Run("press-scene Door\n");
    // The fallback given to value is the opposite of what is expected, so an answer without the
    // member fails as well.
    EXPECT_EQ(lines[1].value("ok", true), false);
    EXPECT_EQ(lines[1].value("reason", ""), "collider off");
    EXPECT_EQ(counter.clicks, 3);

    collider.SetEnabled(true);
    // x = -5 maps to pixel -500, left of the screen.
    door.transform().localPosition = {-5, 0, 0};
    lines = Run("press-scene Door\n");
    EXPECT_EQ(lines[1].value("reason", ""), "off screen");

    // Behind a control of the interface: it would take the press.
    engine::GameObject& canvasObject = scene.CreateGameObject("TestCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<VelmoGraphicRaycaster>();
    engine::GameObject& panel = canvasObject.CreateChild("Panel");
    // Stretched over the whole canvas, the panel covers the open point too.
    panel.AddComponent<engine::RectTransform>().SetStretch();
    panel.AddComponent<engine::Image>();
    // Back on the screen, so that the panel is the one thing in the way.
    door.transform().localPosition = {open.x / 100.0f, open.y / 100.0f, 0};
    lines = Run("press-scene Door\n");
    EXPECT_EQ(lines[1].value("reason", ""), "interface") << lines[1].dump();
    // Still three downs: the refused presses did not even begin one on the collider.
    EXPECT_EQ(counter.downs, 3);
    canvasObject.SetActive(false);

    // An unknown object is an error of the script, unlike the refusals above, so the run must end
    // with kFailed.
    lines = Run("press-scene Nowhere\n", driver::ScriptRunner::kFailed);
    EXPECT_EQ(lines[1].value("error", ""), "no object Nowhere");
    // The mappings were set through static calls and do not belong to this test's scene, so they
    // are reset separately.
    engine::ColliderInput::Reset(false);
}

// The station's effects play, cats walk and the scene dump shows both, with the animators'
// states of the doors and turnstiles.
TEST_F(ColliderCommands, PlayEffectWalkAndTheSceneObjectsOfTheDump) {
    BootToMain();
    const std::string line = "World/Factory_1_1(Clone)";
    const std::string car = line + "/Room/Carriage_1";
    const std::string cat = line + "/CatRoot/cat01(Clone)";
    auto lines = Run("grant cash 100000\nunlock 1\nadvance 1s\nplay-effect \"" + car +
                     "/HealOnce02\"\nwalk \"" + cat + "\" \"" + car + "/DoorPos\"\nadvance 0.3s\n" +
                     "dump scene\nadvance 3s\ndump scene\n");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[4].value("ok", false), true) << lines[4].dump();
    EXPECT_EQ(lines[5].value("ok", false), true) << lines[5].dump();
    // The cat must not be at its goal already, or its arrival would prove nothing.
    EXPECT_GT(lines[5].value("remaining", 0.0), 1.0);
    const driver::Json& objects = lines[7]["scene"]["objects"];
    // Looking up a missing key with operator[] on a const JSON object is not allowed, so the key
    // is checked first.
    ASSERT_TRUE(objects.contains(car + "/HealOnce02")) << objects.dump();
    EXPECT_GT(objects[car + "/HealOnce02"].value("particles", 0), 0);
    // The train stands with boarding open: its first carriage's doors are open.
    EXPECT_EQ(objects[car + "/Double door"].value("state", ""), "Open");
    EXPECT_EQ(objects[line + "/Station/EnterLineRoot/EnterLine_1/Turnstile"].value("clip", ""),
              "turnstile_closed");
    EXPECT_TRUE(objects[car].value("active", false));
    // An inactive carriage is still listed, with active false. The same carriage serves below for
    // the effect that is refused as hidden.
    EXPECT_FALSE(objects[line + "/Room/Carriage_10"].value("active", true));
    // The walker left its queue and reached the door; the effect has ended.
    const driver::Json& later = lines[9]["scene"]["objects"];
    EXPECT_FALSE(later.contains(car + "/HealOnce02"));
    const driver::Json& at = later[cat + "/Root"]["position"];
    // The walk aimed at DoorPos, but the cat is compared with the door itself, on z alone and
    // within 0.2. The door's place comes from the earlier dump.
    const driver::Json& door = lines[7]["scene"]["objects"][car + "/Double door"]["position"];
    ASSERT_TRUE(at.is_array() && door.is_array());
    EXPECT_NEAR(at[2].get<double>(), door[2].get<double>(), 0.2);

    // A door opens on its flag; a carriage plays "Room"; bad names fail.
    const std::string doorPath = car + "/Double door";
    lines = Run("animate \"" + doorPath + "\" OpenDoor true\nadvance 0.5s\ndump scene\nanimate \"" +
                doorPath + "\" OpenDoor false\nadvance 0.5s\nanimate \"" + car + "\" Room\n");
    EXPECT_EQ(lines[1].value("state", ""), "Open") << lines[1].dump();
    EXPECT_EQ(lines[3]["scene"]["objects"][doorPath].value("clip", ""), "door_open");
    // Whether it shuts now depends on the cat that walked into its doorway above.
    EXPECT_FALSE(lines[4].value("state", "").empty());
    EXPECT_EQ(lines[6].value("state", ""), "Room");
    lines = Run("animate \"" + doorPath + "\" Ajar\n", driver::ScriptRunner::kFailed);
    EXPECT_NE(lines[1].value("error", "").find("no state or trigger Ajar"), std::string::npos);
    // The effect exists but its carriage is inactive, so this is a refusal with exit 0. The two
    // scripts after it name objects lacking the needed component, and those fail.
    lines = Run("play-effect \"" + line + "/Room/Carriage_10/Loot_pick_up\"\n");
    EXPECT_EQ(lines[1].value("ok", true), false);
    EXPECT_EQ(lines[1].value("reason", ""), "hidden");
    lines = Run("play-effect \"" + car + "/DoorPos\"\n", driver::ScriptRunner::kFailed);
    EXPECT_NE(lines[1].value("error", "").find("no particle system"), std::string::npos);
    lines = Run("walk \"" + car + "\" \"" + car + "/DoorPos\"\n", driver::ScriptRunner::kFailed);
    EXPECT_NE(lines[1].value("error", "").find("no navigation agent"), std::string::npos);
}

}  // namespace
}  // namespace catline::test
