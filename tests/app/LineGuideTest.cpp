// The tutorial at the first queue and the ticket inspectors, in a booted game: a fresh save's
// first cat waits at the door for five taps on its queue (taps while it still walks there do
// not count), the hint shows meanwhile and hides after, the inspectors appear and the whole
// state comes back after a restart; a tutorial finished elsewhere does not start the check of
// a cat still on its way; the inspector dozes by its gate until a crew member is hired, and a
// tap on it offers one; a crew member shortens the next check, not the one running.
#include <gtest/gtest.h>

#include <string>

#include "app/GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/platform/Display.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FactoryViewMgr.h"
#include "scene/panel/FactoryUI.h"
#include "scene/panel/StationPanels.h"
#include "scene/passenger/CatLineView.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/LineGuideProxy.h"
#include "scene/passenger/ProgressProxy.h"
#include "scene/passenger/TicketCatView.h"
#include "support/TempDir.h"

namespace catline::test {
namespace {

class LineGuideTest : public GameFixture {
protected:
    void Start(const std::string& saveDir = {}) {
        GameConfig config;
        config.seed = 11;
        config.saveDir = saveDir;
        BootToMain(config);
    }

    FactoryView& View() { return *FactoryViewMgr::Instance().CurrentView(); }
    CatLineView& Queue(size_t i) { return *View().CatLineViews()[i]; }

    // The free first carriage, bought as the line panel's button buys it.
    void UnlockFirst() {
        FloorInfo& first = *FactoryMgr::Instance().GetCurrentFactory()->FloorDic()[0];
        ASSERT_TRUE(first.TryUnlock(false, false));
    }

    // A tap released on the queue's collider, then one frame.
    void TapQueue(CatLineView& queue) {
        auto* box = queue.ItemGO->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(engine::ColliderInput::PressAndRelease(*box));
        host->Step();
    }

    bool RunUntil(double seconds, const std::function<bool()>& done) {
        return host->UpdateUntil(static_cast<int>(seconds * 60.0), done);
    }

    bool HintShown() { return View().lineGuideClick && View().lineGuideClick->activeInHierarchy(); }

    // How many queues show their inspector (of how many have one).
    int InspectorsShown(int* total = nullptr) {
        int shown = 0, all = 0;
        for (const auto& q : View().CatLineViews()) {
            if (!q->ticketCat) continue;
            ++all;
            shown += q->ticketCat->activeSelf() ? 1 : 0;
        }
        if (total) *total = all;
        return shown;
    }
};

TEST_F(LineGuideTest, AFreshSaveWaitsForFiveTapsAtTheDoorAndKeepsTheTutorialDoneAfterARestart) {
    TempDir dir;
    Start(dir.str());
    ASSERT_FALSE(FactoryMgr::Instance().GuideLineClick());
    int inspectors = 0;
    EXPECT_EQ(InspectorsShown(&inspectors), 0);
    ASSERT_GT(inspectors, 0);
    EXPECT_FALSE(HintShown());
    // The line panel's hand presses on the free first carriage's button until it is bought.
    engine::GameObject* pointer = StationPanels::Instance().factoryUI()->guideGo.get();
    ASSERT_NE(pointer, nullptr);
    auto* press = pointer->GetComponent<LineGuideProxy>();
    ASSERT_NE(press, nullptr);
    EXPECT_TRUE(pointer->activeInHierarchy());
    EXPECT_TRUE(press->Pressing());
    UnlockFirst();
    EXPECT_FALSE(pointer->activeInHierarchy());
    EXPECT_FALSE(press->Pressing());

    // The first passenger is sent to the check; taps on its way there count for nothing.
    CatLineView& queue = Queue(0);
    ASSERT_TRUE(RunUntil(10.0, [&] { return queue.curCat != nullptr; }));
    CatView* cat = queue.curCat;
    ASSERT_EQ(cat->state, CatState::TicketsChecked);
    for (int tap = 0; tap < 5; ++tap) {
        ASSERT_FALSE(cat->AtCheck()) << "the walk to the door ended after " << tap << " taps";
        TapQueue(queue);
    }
    EXPECT_FALSE(FactoryMgr::Instance().GuideLineClick());
    EXPECT_FLOAT_EQ(cat->progressProxy->fill(), 0.0f);

    // At the door it waits, however long, with the hint over its queue.
    ASSERT_TRUE(RunUntil(10.0, [&] { return cat->AtCheck(); }));
    host->RunSeconds(8.0);
    EXPECT_TRUE(cat->AtCheck());
    EXPECT_FALSE(cat->progressProxy->Running());
    ASSERT_TRUE(HintShown());
    // The hint is a hand pressing on the queue, from its layout.
    auto* hint = View().lineGuideClick->GetComponent<LineGuideProxy>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Pressing());
    EXPECT_NE(View().lineGuideClick->transform().Find("Hand"), nullptr);

    // The line shown afresh (as after a visit to another line): no hint until a cat waits again.
    FactoryInfo* line = View().factoryInfo;
    View().ClearData();
    View().SetData(line);
    EXPECT_FALSE(HintShown());
    ASSERT_TRUE(RunUntil(20.0, [&] { return queue.curCat && queue.curCat->AtCheck(); }));
    cat = queue.curCat;
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(hint->Pressing());

    for (int tap = 1; tap <= 4; ++tap) TapQueue(queue);
    EXPECT_NEAR(cat->progressProxy->fill(), 0.8f, 1e-4f);
    EXPECT_FALSE(FactoryMgr::Instance().GuideLineClick());
    EXPECT_TRUE(cat->progressProxy->gameObject().activeSelf());  // the bar shows the taps
    TapQueue(queue);
    EXPECT_TRUE(FactoryMgr::Instance().GuideLineClick());
    EXPECT_TRUE(LocalSave::GetBool(FactoryMgr::GUIDE_LINE_CLICK, false));
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(hint->Pressing());
    EXPECT_EQ(InspectorsShown(), inspectors);
    EXPECT_NE(cat->state, CatState::TicketsChecked);  // on its way to its seat
    EXPECT_NE(queue.curCat, cat);
    EXPECT_FALSE(cat->progressProxy->gameObject().activeSelf());

    host->Quit();
    host.reset();
    Start(dir.str());
    EXPECT_TRUE(FactoryMgr::Instance().GuideLineClick());
    EXPECT_EQ(InspectorsShown(), inspectors);
    EXPECT_FALSE(HintShown());
    // Checks now run by themselves: passengers come up the stairs and take their seats.
    EXPECT_TRUE(RunUntil(40.0, [&] {
        for (const auto& c : View().Cats()) {
            if (!c->IsRecycled() && c->state == CatState::Sitting) return true;
        }
        return false;
    }));
    EXPECT_FALSE(HintShown());
}

TEST_F(LineGuideTest, TapsOnTheHandOrItsGlowWhereTheyAreDrawnCountAsTapsOnTheQueue) {
    engine::Display::Reset();  // the phone's 540 x 960
    Start();
    host->RunSeconds(1.0);  // the loading screen stops taking presses
    UnlockFirst();
    CatLineView& queue = Queue(0);
    ASSERT_TRUE(RunUntil(20.0, [&] { return queue.curCat && queue.curCat->AtCheck(); }));
    host->RunSeconds(0.5);
    ASSERT_TRUE(HintShown());
    auto* hint = View().lineGuideClick->GetComponent<LineGuideProxy>();
    float x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(hint->ScreenRect(x, y, w, h));
    // Well above the queue's own collider: the hand floats over it.
    const float screenH = static_cast<float>(engine::Display::height());
    const engine::Vec2 hand{x + w * 0.5f, screenH - (y + h * 0.3f)};
    auto* queueBox = queue.ItemGO->GetComponent<engine::BoxCollider>();
    EXPECT_NE(engine::ColliderInput::ColliderAt(hand), queueBox);
    for (int tap = 0; tap < 8 && !FactoryMgr::Instance().GuideLineClick(); ++tap) {
        engine::Input::Tap(hand);
        host->Step();
        host->RunSeconds(0.2);
    }
    EXPECT_TRUE(FactoryMgr::Instance().GuideLineClick()) << "the taps on the hand did the check";
    EXPECT_FALSE(HintShown());
}

TEST_F(LineGuideTest, ATutorialFinishedElsewhereStartsNoCheckBeforeTheCatReachesTheDoor) {
    Start();
    UnlockFirst();
    CatLineView& queue = Queue(0);
    ASSERT_TRUE(RunUntil(10.0, [&] { return queue.curCat != nullptr; }));
    CatView* cat = queue.curCat;
    ASSERT_FALSE(cat->AtCheck());
    // As five taps on another queue's cat would.
    FactoryMgr::Instance().SetGuideLineClick(true);
    EXPECT_FALSE(cat->progressProxy->Running());
    EXPECT_EQ(cat->state, CatState::TicketsChecked);
    // It walks on to the door, and only there shows its ticket.
    bool boardedEarly = false;
    ASSERT_TRUE(RunUntil(10.0, [&] {
        boardedEarly = boardedEarly || (cat->state != CatState::TicketsChecked && !cat->AtCheck());
        return cat->AtCheck();
    }));
    EXPECT_FALSE(boardedEarly);
    host->Step();
    EXPECT_TRUE(cat->progressProxy->Running());
    EXPECT_TRUE(RunUntil(3.0, [&] { return cat->state != CatState::TicketsChecked; }));
}

TEST_F(LineGuideTest, TheInspectorDozesByItsGateUntilACrewMemberIsHiredAndATapOffersOne) {
    Start();
    FactoryMgr::Instance().SetGuideLineClick(true);
    UnlockFirst();  // its queue opens with it
    CatLineView& queue = Queue(0);
    ASSERT_TRUE(queue.ItemGO->activeInHierarchy());
    ASSERT_NE(queue.ticketCatView, nullptr);
    TicketCatView& inspector = *queue.ticketCatView;
    ASSERT_NE(inspector.idlePos, nullptr);
    ASSERT_NE(inspector.workPos, nullptr);
    ASSERT_NE(inspector.sleepFx, nullptr);
    ASSERT_NE(inspector.workFx, nullptr);
    const engine::Transform& self = inspector.transform();
    auto at = [&](const engine::Transform* spot, float yaw) {
        const engine::Vec3 d = self.localPosition - spot->localPosition;
        const float turn = std::fmod(self.localEulerAngles().y - yaw + 720.0f, 360.0f);
        return d.x * d.x + d.z * d.z < 1e-4f && (turn < 0.5f || turn > 359.5f);
    };
    host->RunSeconds(1.2);
    EXPECT_TRUE(at(inspector.idlePos, 90.0f));
    EXPECT_TRUE(inspector.sleepFx->IsPlaying());
    EXPECT_TRUE(inspector.workFx->IsPlaying());
    EXPECT_FALSE(inspector.Working());

    auto* box = inspector.gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    auto tap = [&] {
        ASSERT_TRUE(engine::ColliderInput::PressAndRelease(*box));
        host->Step();
    };
    auto crewWindowOpen = [] {
        for (const std::string& name : WindowMgr::Instance().OpenWindowNames()) {
            if (name == TicketCatView::kWindow) return true;
        }
        return false;
    };
    // A message tip (a mission done) counts as a window while it shows.
    ASSERT_TRUE(
        host->UpdateUntil(600, [] { return WindowMgr::Instance().OpenWindowNames().size() <= 2; }));
    const size_t hud = WindowMgr::Instance().OpenWindowNames().size();
    ASSERT_LE(hud, 2u);
    tap();
    EXPECT_TRUE(crewWindowOpen());
    WindowMgr::Instance().CloseWindow(TicketCatView::kWindow);
    host->RunSeconds(0.5);
    ASSERT_FALSE(crewWindowOpen());
    // With three windows open the inspector offers nothing.
    WindowMgr::Instance().OpenWindow("SettingWindow");
    host->RunSeconds(0.5);
    ASSERT_EQ(WindowMgr::Instance().OpenWindowNames().size(), hud + 1);
    if (hud + 1 >= 3) {
        tap();
        EXPECT_FALSE(crewWindowOpen());
    }
    WindowMgr::Instance().CloseWindow("SettingWindow");
    host->RunSeconds(0.5);

    // Hired: awake at the check, its effects off, and no more offers.
    FactoryMgr::Instance().StartCrewMember();
    host->RunSeconds(1.2);
    EXPECT_TRUE(inspector.Working());
    EXPECT_TRUE(at(inspector.workPos, 0.0f));
    EXPECT_FALSE(inspector.sleepFx->IsPlaying());
    EXPECT_FALSE(inspector.workFx->IsPlaying());
    tap();
    EXPECT_FALSE(crewWindowOpen());
    // Every queue's inspector follows the crew member.
    for (const auto& q : View().CatLineViews()) {
        if (q->ticketCatView && q->ticketCatView->isActiveAndEnabled()) {
            EXPECT_TRUE(q->ticketCatView->Working());
        }
    }

    // The crew member's time runs out: back to its gate.
    FactoryMgr::Instance().crewMemberTime = FactoryMgr::MAX_CREW_MEMBER_TIME - 0.1f;
    host->RunSeconds(1.5);
    EXPECT_FALSE(FactoryMgr::Instance().IsCrewMember);
    EXPECT_FALSE(inspector.Working());
    EXPECT_TRUE(at(inspector.idlePos, 90.0f));
    EXPECT_TRUE(inspector.sleepFx->IsPlaying());
}

TEST_F(LineGuideTest, ACrewMemberShortensTheNextCheckNotTheOneRunning) {
    Start();
    FactoryMgr::Instance().SetGuideLineClick(true);
    UnlockFirst();
    CatLineView& queue = Queue(0);
    auto checking = [&] {
        return queue.curCat && queue.curCat->AtCheck() && queue.curCat->progressProxy->Running();
    };
    ASSERT_TRUE(RunUntil(20.0, checking));
    CatView* first = queue.curCat;
    EXPECT_FLOAT_EQ(first->progressProxy->tween.Duration(), 2.0f);
    FactoryMgr::Instance().StartCrewMember();
    EXPECT_FLOAT_EQ(first->progressProxy->tween.Duration(), 2.0f);
    ASSERT_TRUE(RunUntil(20.0, [&] { return checking() && queue.curCat != first; }));
    EXPECT_FLOAT_EQ(queue.curCat->progressProxy->tween.Duration(), 0.5f);
}

}  // namespace
}  // namespace catline::test
