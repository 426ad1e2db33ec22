// The pointer hit test: a press over overlapping controls reaches only the top-most one, across
// controls of one canvas and across the layer canvases; taps, drags and the pressed tint.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowTypes.h"
#include "support/WindowTestBase.h"

namespace catline {
namespace {

// The centre of a 540 x 960 screen, where every control of these tests sits.
constexpr engine::Vec2 kCentre{270, 480};

class HitTestTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        RegisterWindowTypes();
    }

    struct Control {
        engine::GameObject* object;
        engine::Button* button;
        engine::Image* image;
        int clicks = 0;
    };

    // A button of 200 x 100 canvas units at the centre of the layer's canvas.
    Control& Add(WindowType layer, const char* name, engine::Vec2 offset = {}) {
        engine::Canvas* canvas = UIRootTwoD::Instance().CanvasFor(layer);
        engine::GameObject& object = canvas->gameObject().CreateChild(name);
        auto& rt = object.AddComponent<engine::RectTransform>();
        rt.sizeDelta = {200, 100};
        rt.anchoredPosition = offset;
        Control& c = controls_.emplace_back();
        c.object = &object;
        c.image = &object.AddComponent<engine::Image>();
        c.button = &object.AddComponent<engine::Button>();
        Control* self = &c;
        c.button->AddListener([self] { ++self->clicks; });
        return c;
    }

    void Tap(engine::Vec2 at = kCentre) {
        engine::Input::Tap(at);
        UiFrame();
    }

    std::deque<Control> controls_;
};

TEST_F(HitTestTest, APressOverTwoOverlappingControlsReachesOnlyTheUpperOne) {
    Control& lower = Add(WindowType::Normal, "Lower");
    Control& upper = Add(WindowType::Normal, "Upper", {50, 20});  // drawn later: on top
    Tap();
    EXPECT_EQ(upper.clicks, 1);
    EXPECT_EQ(lower.clicks, 0);
    // Where only the lower one lies, the lower one gets it.
    Tap({kCentre.x - 60, kCentre.y});  // lower spans 72 px each side, upper starts 36 px left
    EXPECT_EQ(lower.clicks, 1);
    EXPECT_EQ(upper.clicks, 1);
    // Outside both: nobody.
    Tap({10, 10});
    EXPECT_EQ(lower.clicks + upper.clicks, 2);
}

TEST_F(HitTestTest, ALaterLayerCoversEarlierLayersWhateverTheOrderOfCreation) {
    Control& modal = Add(WindowType::Modal, "ModalButton");
    Control& normal = Add(WindowType::Normal, "NormalButton");
    Control& system = Add(WindowType::System, "SystemButton");
    Tap();
    EXPECT_EQ(system.clicks, 1);
    system.object->SetActive(false);
    Tap();
    EXPECT_EQ(modal.clicks, 1);
    EXPECT_EQ(normal.clicks, 0);
}

TEST_F(HitTestTest, ControlsThatTakeNoPressesLetThemThrough) {
    Control& lower = Add(WindowType::Normal, "Lower");
    Control& upper = Add(WindowType::Normal, "Upper");
    upper.image->raycastTarget = false;
    Tap();
    EXPECT_EQ(lower.clicks, 1);

    upper.image->raycastTarget = true;
    auto& group = upper.object->AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    Tap();
    EXPECT_EQ(lower.clicks, 2);

    // An interactable-off group still catches the press, and nothing runs.
    group.blocksRaycasts = true;
    group.interactable = false;
    Tap();
    EXPECT_EQ(lower.clicks, 2);
    EXPECT_EQ(upper.clicks, 0);
}

TEST_F(HitTestTest, AChildGraphicPassesThePressToItsButton) {
    Control& button = Add(WindowType::Normal, "Button");
    engine::GameObject& label = button.object->CreateChild("Icon");
    label.AddComponent<engine::RectTransform>().SetStretch();
    label.AddComponent<engine::Image>();
    Tap();
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(HitTestTest, APressTintsTheButtonAndADragIsNoTap) {
    Control& c = Add(WindowType::Normal, "Button");
    engine::Input::Push({engine::PointerPhase::Down, 0, kCentre});
    UiFrame();
    EXPECT_EQ(c.image->tint, c.button->pressedColor);
    engine::Input::Push({engine::PointerPhase::Move, 0, {kCentre.x + 30, kCentre.y}});
    engine::Input::Push({engine::PointerPhase::Up, 0, {kCentre.x + 30, kCentre.y}});
    UiFrame();
    EXPECT_EQ(c.image->tint, c.button->normalColor);
    // It moved past the drag threshold, but the button takes no drags: still a tap.
    EXPECT_EQ(c.clicks, 1);
    // Released elsewhere: no tap.
    engine::Input::Push({engine::PointerPhase::Down, 0, kCentre});
    engine::Input::Push({engine::PointerPhase::Up, 0, {10, 10}});
    UiFrame();
    EXPECT_EQ(c.clicks, 1);
}

TEST_F(HitTestTest, EventsOverTheInterfaceAreMarkedForTheScene) {
    Add(WindowType::Normal, "Button");
    engine::Input::Push({engine::PointerPhase::Down, 0, kCentre});
    engine::Input::Push({engine::PointerPhase::Down, 1, {10, 10}});
    engine::UiSystem::ProcessInput();
    ASSERT_EQ(engine::Input::Events().size(), 2u);
    EXPECT_TRUE(engine::Input::Events()[0].usedByUi);
    EXPECT_FALSE(engine::Input::Events()[1].usedByUi);
    engine::RaycastResult hit;
    EXPECT_TRUE(engine::EventSystem::RaycastAll(kCentre, hit));
    EXPECT_EQ(hit.graphic->gameObject().name(), "Button");
    EXPECT_FALSE(engine::EventSystem::RaycastAll({-5, 480}, hit));  // off the screen
}

}  // namespace
}  // namespace catline
