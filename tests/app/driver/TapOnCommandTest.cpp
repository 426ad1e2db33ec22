/*
 * Boots the game, lays a test canvas with one button over it, and checks the driver's tap-on
 * command through scripts, as a caller of the driver would. Each test changes the scene in code,
 * runs one command and compares three things: the exit code, the JSON line printed for the
 * command, and what the button or slider heard. The fixture's scene lives for the whole test, so a
 * change made for one command is still there for the next unless the test undoes it. A target that
 * cannot be reached gives an error, while a greyed-out one takes the tap and reports ok as false.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "app/driver/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/window/VelmoGraphicRaycaster.h"

namespace catline::test {
namespace {

class TapOnCommand : public GameFixture {
protected:
    void SetUp() override {
        BootToMain();
        host->RunSeconds(1.0);  // the loading window fades out
        // A canvas over everything with one button in its middle, the object of each case.
        engine::GameObject& canvasObject = host->scene().CreateGameObject("TapCanvas");
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>().sortingOrder = 1000;
        canvasObject.AddComponent<VelmoGraphicRaycaster>();
        engine::GameObject& buttonObject = canvasObject.CreateChild("Ok");
        auto& rt = buttonObject.AddComponent<engine::RectTransform>();
        rt.sizeDelta = {120, 60};
        buttonObject.AddComponent<engine::Image>();
        button = &buttonObject.AddComponent<engine::Button>();
        button->AddListener([this] { ++clicks; });
        canvas = &canvasObject;
        okObject = &buttonObject;
    }

    // Runs a script on the booted game; the output of its first line, and the exit code.
    driver::Json Run(const std::string& script, int& exitCode) {
        // The runner is new on each call but the host is the fixture's own, so scene changes,
        // slider values and the click count carry over between calls in one test.
        driver::ScriptRunner runner;
        std::ostringstream out;
        EXPECT_TRUE(runner.Load(script + "\nkill\n", out)) << out.str();
        exitCode = runner.Run(*host, driver::ScriptRunner::kDefaultClock, 1, out);
        std::istringstream in(out.str());
        std::vector<driver::Json> lines;
        for (std::string text; std::getline(in, text);) lines.push_back(driver::Json::parse(text));
        // Index 0 holds output that comes before the command's own, so the command's result is at
        // index 1. With fewer than two lines the caller gets a default-built Json.
        return lines.size() > 1 ? lines[1] : driver::Json();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* okObject = nullptr;
    engine::Button* button = nullptr;
    // GoogleTest builds a new fixture for each test, so the count starts at zero every time, but
    // within a test it adds up over all calls to Run.
    int clicks = 0;
};

TEST_F(TapOnCommand, TapsTheButtonWhereItIsDrawn) {
    int exit = -1;
    const driver::Json line = Run("tap-on TapCanvas/Ok", exit);
    EXPECT_EQ(exit, 0) << line.dump();
    // The fallback is the opposite of the expected value, so a missing key fails the check instead
    // of passing it.
    EXPECT_EQ(line.value("ok", false), true);
    EXPECT_EQ(clicks, 1);
    // The middle of the 540 x 960 screen, counted from the top.
    EXPECT_NEAR(line.value("x", 0.0), 270.0, 1.0) << line.dump();
    EXPECT_NEAR(line.value("y", 0.0), 480.0, 1.0) << line.dump();
}

TEST_F(TapOnCommand, RefusesWithTheReasonAPlayerCouldNotTapIt) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string reason;
    };
    // The lambdas only run inside the loop, one per turn, so a single obstacle is in place at each
    // tap.
    const std::vector<Case> cases = {
        {"hidden", [&] { okObject->SetActive(false); }, "not drawn: inactive"},
        {"scaled to nothing",
         [&] {
             canvas->transform().localScale = {0, 0, 1};
         },
         "not drawn: scale 0"},
        {"faded out", [&] { okObject->AddComponent<engine::CanvasGroup>().alpha = 0.0f; },
         "not drawn: alpha 0"},
        {"moved off the screen",
         [&] {
             // The button rests 480 pixels below the top edge, so moving it up by 900 puts its
             // centre 420 pixels above the screen.
             okObject->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 900};
         },
         "not drawn: centre off the screen"},
        {"under a panel",
         [&] {
             engine::GameObject& cover = canvas->CreateChild("Cover");
             cover.AddComponent<engine::RectTransform>().SetStretch();
             cover.AddComponent<engine::Image>();
         },
         "covered by TapCanvas/Cover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        int exit = -1;
        const driver::Json line = Run("tap-on TapCanvas/Ok", exit);
        EXPECT_EQ(exit, driver::ScriptRunner::kFailed);
        EXPECT_EQ(line.value("error", ""), c.reason) << line.dump();
        EXPECT_EQ(clicks, 0);
        // Back to the plain button for the next case.
        okObject->SetActive(true);
        canvas->transform().localScale = {1, 1, 1};
        // The group exists only once the faded-out case has added it, and it then stays on the
        // button, so its alpha has to go back to 1.
        if (auto* group = okObject->GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
        okObject->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 0};
        button->interactable = true;
        // Found only after the last case has created it. It is switched off, not destroyed, which
        // is enough for the final tap to get through.
        if (engine::Transform* cover = canvas->transform().Find("Cover")) {
            cover->gameObject().SetActive(false);
        }
    }
    // With everything put back the same button takes the tap, which shows that the refusals came
    // from the arranged obstacles.
    int exit = -1;
    Run("tap-on TapCanvas/Ok", exit);
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TapOnCommand, AGreyedOutButtonTakesTheTapAndDoesNothing) {
    button->interactable = false;
    int exit = -1;
    const driver::Json line = Run("tap-on TapCanvas/Ok", exit);
    EXPECT_EQ(exit, 0) << line.dump();
    // A tap that lands on a disabled button is no script failure: the exit code stays 0 and only
    // ok and reason tell the difference.
    EXPECT_EQ(line.value("ok", true), false);
    EXPECT_EQ(line.value("reason", ""), "not interactable");
    EXPECT_EQ(clicks, 0);
}

// A slider 200 pixels wide below the button, at a quarter, its handle 20 pixels square.
TEST_F(TapOnCommand, ASliderIsTappedOnItsHandleOrAtAFractionOfItsTrack) {
    engine::GameObject& track = canvas->CreateChild("Volume");
    auto& rt = track.AddComponent<engine::RectTransform>();
    rt.sizeDelta = {200, 20};
    rt.anchoredPosition = {0, -200};
    track.AddComponent<engine::Image>();
    engine::GameObject& handle = track.CreateChild("Handle");
    handle.AddComponent<engine::RectTransform>().sizeDelta = {20, 20};
    handle.AddComponent<engine::Image>();
    auto& slider = track.AddComponent<engine::Slider>();
    // Set before the listener is added, so heard records nothing but changes caused by the taps.
    slider.SetValue(0.25f);
    std::vector<float> heard;
    slider.AddListener([&](float value) { heard.push_back(value); });

    int exit = -1;
    driver::Json line = Run("tap-on TapCanvas/Volume", exit);
    EXPECT_EQ(exit, 0) << line.dump();
    EXPECT_EQ(line.value("ok", false), true);
    // The handle's middle: a quarter along the track, 200 pixels below the screen's middle.
    EXPECT_NEAR(line.value("x", 0.0), 220.0, 1.0) << line.dump();
    EXPECT_NEAR(line.value("y", 0.0), 680.0, 1.0) << line.dump();
    EXPECT_EQ(line.value("value", -1.0), 0.25);
    EXPECT_TRUE(heard.empty()) << "the handle stays where it is";

    line = Run("tap-on TapCanvas/Volume 0.75", exit);
    EXPECT_EQ(exit, 0) << line.dump();
    // The track runs from 170 to 370, as it is 200 wide around 270, and 170 + 0.75 * 200 = 320.
    EXPECT_NEAR(line.value("x", 0.0), 320.0, 1.0) << line.dump();
    EXPECT_EQ(line.value("value", -1.0), 0.75);
    EXPECT_EQ(heard, std::vector<float>{0.75f});

    // Greyed out: the tap lands and moves nothing.
    slider.interactable = false;
    // Fraction 0 differs from the current 0.75, so an unchanged value proves that the tap was
    // ignored.
    line = Run("tap-on TapCanvas/Volume 0", exit);
    EXPECT_EQ(exit, 0) << line.dump();
    EXPECT_EQ(line.value("ok", true), false);
    EXPECT_EQ(line.value("reason", ""), "not interactable");
    EXPECT_EQ(line.value("value", -1.0), 0.75);
    slider.interactable = true;

    // Covered, as a button is.
    engine::GameObject& cover = canvas->CreateChild("Cover");
    cover.AddComponent<engine::RectTransform>().SetStretch();
    cover.AddComponent<engine::Image>();
    EXPECT_EQ(Run("tap-on TapCanvas/Volume 0.5", exit).value("error", ""),
              "covered by TapCanvas/Cover");
    EXPECT_EQ(heard.size(), 1u);
    // The cover lies over this button too, yet the error is about the fraction, so that check has
    // to win over the one for covering.
    EXPECT_EQ(Run("tap-on TapCanvas/Ok 0.5", exit).value("error", ""),
              "TapCanvas/Ok is a button: FRACTION is for a slider");
}

TEST_F(TapOnCommand, AnObjectWithoutAButtonIsAnError) {
    int exit = -1;
    // The canvas has a button among its children but none on itself, and the command does not go
    // looking for one below the named object.
    EXPECT_EQ(Run("tap-on TapCanvas", exit).value("error", ""),
              "TapCanvas is not a button or a slider");
    EXPECT_EQ(Run("tap-on TapCanvas/Nowhere", exit).value("error", ""),
              "no object TapCanvas/Nowhere");
}

}  // namespace
}  // namespace catline::test
