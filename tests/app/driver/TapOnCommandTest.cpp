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
        driver::ScriptRunner runner;
        std::ostringstream out;
        EXPECT_TRUE(runner.Load(script + "\nkill\n", out)) << out.str();
        exitCode = runner.Run(*host, driver::ScriptRunner::kDefaultClock, 1, out);
        std::istringstream in(out.str());
        std::vector<driver::Json> lines;
        for (std::string text; std::getline(in, text);) lines.push_back(driver::Json::parse(text));
        return lines.size() > 1 ? lines[1] : driver::Json();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* okObject = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(TapOnCommand, TapsTheButtonWhereItIsDrawn) {
    int exit = -1;
    const driver::Json line = Run("tap-on TapCanvas/Ok", exit);
    EXPECT_EQ(exit, 0) << line.dump();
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
        if (auto* group = okObject->GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
        okObject->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 0};
        button->interactable = true;
        if (engine::Transform* cover = canvas->transform().Find("Cover")) {
            cover->gameObject().SetActive(false);
        }
    }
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
    EXPECT_EQ(line.value("ok", true), false);
    EXPECT_EQ(line.value("reason", ""), "not interactable");
    EXPECT_EQ(clicks, 0);
}

TEST_F(TapOnCommand, AnObjectWithoutAButtonIsAnError) {
    int exit = -1;
    EXPECT_EQ(Run("tap-on TapCanvas", exit).value("error", ""), "TapCanvas is not a button");
    EXPECT_EQ(Run("tap-on TapCanvas/Nowhere", exit).value("error", ""),
              "no object TapCanvas/Nowhere");
}

}  // namespace
}  // namespace catline::test
