// The station camera in a booted game: its limits along the train, the sideways slide, the
// closeness flag at the 17-unit mark, the pinch zoom with its damping and limits, and the
// states in which the player may not drag.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GameFixture.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "framework/window/WindowMgr.h"
#include "model/factory/FactoryInfo.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/camera/CameraViewMgr.h"
#include "support/MsgRecorder.h"

namespace catline::test {
namespace {

class CameraViewTest : public GameFixture {
protected:
    void SetUp() override {
        engine::Display::Reset();
        BootToMain();
        host->RunSeconds(1.0);  // the loading screen fades out and stops taking presses
        mgr = &CameraViewMgr::Instance();
        ASSERT_TRUE(mgr->m_camera);
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Display::Reset();
    }
    // Unlocks the first `n` carriages of the current line the way the model does.
    void Unlock(int n) {
        FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
        ASSERT_NE(line, nullptr);
        for (int i = 0; i < n; ++i) {
            FloorInfo* floor = line->FloorDic()[static_cast<size_t>(i)].get();
            floor->State = FloorState::Unlock;
            floor->SetLevel(std::max(1, floor->Level()));
        }
        Send::SendMsg(SendType::FloorUnlock);
    }
    // A one-finger drag by (dx, dy) pixels (y up), over a few frames.
    void Drag(float dx, float dy) {
        const engine::Vec2 start{270, 480};
        engine::Input::Push({engine::PointerPhase::Down, 0, start});
        host->Step();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::Push({engine::PointerPhase::Move, 0,
                                 start + engine::Vec2{dx * i / 5.0f, dy * i / 5.0f}});
            host->Step();
        }
        engine::Input::Push({engine::PointerPhase::Up, 0, start + engine::Vec2{dx, dy}});
        host->Step();
    }
    engine::Vec3 CameraPos() const { return mgr->m_camera->transform().position(); }

    CameraViewMgr* mgr = nullptr;
};

TEST_F(CameraViewTest, EachUnlockedCarriageExtendsTheFarLimitByEightAndAHalf) {
    Unlock(1);
    EXPECT_FLOAT_EQ(mgr->highest, mgr->defaultPos.z - 8.5f);
    Unlock(4);
    EXPECT_FLOAT_EQ(mgr->highest, mgr->defaultPos.z - 4 * 8.5f);
}

TEST_F(CameraViewTest, DragStopsAtTheFirstCarriageAndAtTheLastUnlockedOne) {
    Unlock(5);
    Drag(0, -4000);  // finger down the screen: toward the far carriages
    EXPECT_FLOAT_EQ(CameraPos().z, mgr->highest);
    Drag(0, 4000);
    EXPECT_FLOAT_EQ(CameraPos().z, mgr->defaultPos.z);
    // A small drag moves the scene with the finger: about the ground distance per pixel.
    Drag(0, -100);
    EXPECT_LT(CameraPos().z, mgr->defaultPos.z - 2.0f);
    EXPECT_GT(CameraPos().z, mgr->defaultPos.z - 8.0f);
}

TEST_F(CameraViewTest, SidewaysOnlyWhileTheTrainStandsAndOnlyUpToTen) {
    Unlock(3);
    Drag(-3000, 0);
    EXPECT_FLOAT_EQ(CameraPos().x, mgr->defaultPos.x);
    Send::SendMsg(SendType::CameraOffestMove, {MsgValue(true)});
    EXPECT_FALSE(mgr->CanCtrl());  // the slide runs
    for (int i = 0; i < 70; ++i) host->Step();
    EXPECT_NEAR(CameraPos().x, CameraViewMgr::kOffsetX, 1e-4f);
    EXPECT_TRUE(mgr->CanCtrl());
    for (float dx : {-3000.0f, 3000.0f}) {
        Drag(dx, 0);
        EXPECT_GE(CameraPos().x, mgr->defaultPos.x - 1e-4f);
        EXPECT_LE(CameraPos().x, CameraViewMgr::kOffsetX + 1e-4f);
    }
    // Closing slides back to the rest position the drag clamps to: no jump afterwards.
    Send::SendMsg(SendType::CameraOffestMove, {MsgValue(false)});
    for (int i = 0; i < 40; ++i) host->Step();
    EXPECT_NEAR(CameraPos().x, mgr->defaultPos.x, 1e-4f);
    Drag(0, -10);
    EXPECT_NEAR(CameraPos().x, mgr->defaultPos.x, 1e-4f);
    // A message without its argument is refused, not read as false.
    Send::SendMsg(SendType::CameraOffestMove);
    EXPECT_FALSE(mgr->isMove);
}

TEST_F(CameraViewTest, ClosenessFlipsAtSeventeenUnitsFromTheFarLimit) {
    Unlock(6);
    testing::MsgRecorder changes(SendType::CameraClosetChange);
    host->Step();
    EXPECT_FALSE(mgr->IsClosest());
    struct Step {
        float fromFar;
        bool closest;
    } steps[] = {{17.5f, false}, {16.5f, true}, {10.0f, true}, {30.0f, false}, {0.0f, true}};
    size_t sends = changes.count();
    bool last = mgr->IsClosest();
    for (const Step& s : steps) {
        mgr->targetPos.z = mgr->highest + s.fromFar;
        host->Step();
        EXPECT_EQ(mgr->IsClosest(), s.closest) << s.fromFar;
        if (s.closest != last) ++sends;
        last = s.closest;
        EXPECT_EQ(changes.count(), sends) << s.fromFar;
    }
    // The far-end jump puts the camera there on the next controllable frame.
    mgr->targetPos.z = mgr->defaultPos.z;
    Send::SendMsg(SendType::CameraToLastLockFloor);
    host->Step();
    EXPECT_FLOAT_EQ(CameraPos().z, mgr->highest);
}

TEST_F(CameraViewTest, PinchZoomsWithinTwentyToTwentyFiveAndDamps) {
    engine::Camera& cam = *mgr->m_camera.get();
    engine::Input::Pinch(30.0f);  // fingers spread 30 px: zoom in
    host->Step();
    EXPECT_NEAR(mgr->OrSize, 25.0f - 30.0f * 2 * 30 / 540.0f, 1e-3f);
    // Damped: the first frame moves only part of the way, 0.2 s later most of it.
    const float after1 = cam.fieldOfView();
    EXPECT_EQ(after1, 25.0f) << mgr->OrSize;  // this frame damped before it read the pinch
    host->Step();
    EXPECT_LT(cam.fieldOfView(), 25.0f);
    EXPECT_GT(cam.fieldOfView(), mgr->OrSize);
    for (int i = 0; i < 60; ++i) host->Step();
    EXPECT_NEAR(cam.fieldOfView(), mgr->OrSize, 0.05f);
    engine::Camera* ui = mgr->uiCamera.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->fieldOfView(), cam.fieldOfView());
    for (float pinch : {5000.0f, -5000.0f}) {
        engine::Input::Pinch(pinch);
        for (int i = 0; i < 90; ++i) host->Step();
        EXPECT_GE(cam.fieldOfView(), CameraViewMgr::minFieldView - 1e-3f);
        EXPECT_LE(cam.fieldOfView(), CameraViewMgr::maxFieldView + 1e-3f);
    }
    EXPECT_NEAR(cam.fieldOfView(), 25.0f, 0.05f);
}

TEST_F(CameraViewTest, TwoFingersPinchAndCancelTheDrag) {
    Unlock(5);
    engine::Input::Push({engine::PointerPhase::Down, 1, {270, 480}});
    host->Step();
    engine::Input::Push({engine::PointerPhase::Move, 1, {270, 440}});
    host->Step();
    EXPECT_TRUE(mgr->inDrag);
    engine::Input::Push({engine::PointerPhase::Down, 2, {270, 600}});
    host->Step();
    EXPECT_FALSE(mgr->inDrag);
    const float z = CameraPos().z;
    engine::Input::Push({engine::PointerPhase::Move, 2, {270, 700}});  // 100 px apart more
    host->Step();
    EXPECT_LT(mgr->OrSize, 25.0f);
    // Lifting the second finger does not resume the drag until a new press.
    engine::Input::Push({engine::PointerPhase::Up, 2, {270, 700}});
    host->Step();
    engine::Input::Push({engine::PointerPhase::Move, 1, {270, 100}});
    host->Step();
    EXPECT_FLOAT_EQ(CameraPos().z, z);
    engine::Input::Push({engine::PointerPhase::Up, 1, {270, 100}});
    host->Step();
}

TEST_F(CameraViewTest, ThreeOpenWindowsBlockTheDragButNotTheZoom) {
    Unlock(5);
    std::vector<std::string>& open = WindowMgr::Instance().openList;
    while (open.size() < 3) open.push_back("Stand-in window");
    EXPECT_FALSE(mgr->CanCtrl());
    const float z = CameraPos().z;
    Drag(0, -300);
    EXPECT_FLOAT_EQ(CameraPos().z, z);
    engine::Input::Pinch(200.0f);
    host->Step();
    EXPECT_LT(mgr->OrSize, 25.0f);
    open.resize(2);
    EXPECT_TRUE(mgr->CanCtrl());
}

TEST_F(CameraViewTest, ScreenShapeDecidesTheStartingFieldOfView) {
    struct Case {
        int w, h;
        bool keepsOwn;
    } cases[] = {{540, 960, true}, {460, 1000, false}, {750, 1000, false}, {600, 1000, true}};
    for (const Case& c : cases) {
        engine::Display::SetSize(c.w, c.h);
        mgr->ClearMsg();
        mgr->m_camera->SetFieldOfView(22.0f);
        mgr->Init();
        EXPECT_FLOAT_EQ(mgr->fieldView, 22.0f);
        EXPECT_FLOAT_EQ(mgr->ViewFov(), c.keepsOwn ? 22.0f : 25.0f) << c.w;
        host->Step();
        EXPECT_GE(mgr->OrSize, 20.0f);
        EXPECT_LE(mgr->OrSize, 25.0f);
    }
}

TEST_F(CameraViewTest, ADragHeldThroughTheTrainsSideSlideCarriesOnFromWhereTheSlideLeftIt) {
    Unlock(5);
    const engine::Vec2 start{270, 480};
    engine::Input::Push({engine::PointerPhase::Down, 0, start});
    host->Step();
    engine::Input::Push({engine::PointerPhase::Move, 0, start + engine::Vec2{0, -60}});
    host->Step();
    const float draggedZ = CameraPos().z;
    ASSERT_LT(draggedZ, mgr->defaultPos.z);
    // The train arrives with the finger still down: the view slides out to the side.
    Send::SendMsg(SendType::CameraOffestMove, {MsgValue(true)});
    host->RunSeconds(CameraViewMgr::kOpenSeconds + 0.2);
    ASSERT_FALSE(mgr->isMove);
    ASSERT_FLOAT_EQ(CameraPos().x, CameraViewMgr::kOffsetX);
    // Control is back; the finger has not moved: the view stays put.
    engine::Input::Push({engine::PointerPhase::Move, 0, start + engine::Vec2{0, -60}});
    host->Step();
    host->Step();
    EXPECT_FLOAT_EQ(CameraPos().x, CameraViewMgr::kOffsetX);
    EXPECT_FLOAT_EQ(CameraPos().z, draggedZ);
    // Moving on drags from there.
    engine::Input::Push({engine::PointerPhase::Move, 0, start + engine::Vec2{0, -120}});
    host->Step();
    EXPECT_LT(CameraPos().z, draggedZ);
    EXPECT_NEAR(CameraPos().x, CameraViewMgr::kOffsetX, 0.5f);  // the view's slight turn
    engine::Input::Push({engine::PointerPhase::Up, 0, start + engine::Vec2{0, -120}});
    host->Step();
}

TEST_F(CameraViewTest, ANarrowScreenSeesTheStationsWidthAndAWideOneMore) {
    // What the camera sees across the screen at the train's distance, in units per unit of
    // depth: 2 tan(vertical fov / 2) x aspect.
    const auto across = [&](int w, int h) {
        engine::Display::SetSize(w, h);
        mgr->ClearMsg();
        mgr->m_camera->SetFieldOfView(25.0f);
        mgr->Init();
        host->Step();
        const float fov = mgr->m_camera->fieldOfView();
        EXPECT_FLOAT_EQ(mgr->uiCamera ? mgr->uiCamera->fieldOfView() : fov, fov);
        return 2.0f * std::tan(fov * engine::kDeg2Rad * 0.5f) * static_cast<float>(w) /
               static_cast<float>(h);
    };
    const float portrait = across(540, 960);
    EXPECT_NEAR(across(400, 980), portrait, 0.001f) << "no side of the train cut off";
    EXPECT_NEAR(mgr->ViewFov(), 25.0f, 0.01f) << "the zoom itself is unchanged";
    EXPECT_GT(across(1280, 720), 2.5f * portrait) << "landscape sees far more to the sides";
    EXPECT_NEAR(mgr->m_camera->fieldOfView(), 25.0f, 0.01f) << "and the same height";
}

}  // namespace
}  // namespace catline::test
