// The panels in the scene at the phone's size, as the player meets them carriage by carriage:
// the line panel offering the next carriage, each carriage's panel and its seat-row bubble
// stand inside the screen, clear of the fixed interface (currency bar, clock, side, collect
// and bottom buttons), of every carriage's marker and (the bubbles) of the bigger panels, with the
// train standing and travelling; a tap on a marker opens its carriage's panel.
#include <gtest/gtest.h>

#include <string>

#include "app/StationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/window/WindowMgr.h"
#include "scene/camera/CameraViewMgr.h"
#include "scene/factory/FloorView.h"
#include "scene/panel/StationPanels.h"
#include "ui/main/HudKeepOut.h"

namespace catline::test {
namespace {

class PanelPlacementTest : public StationFixture {
protected:
    void SetUp() override {
        engine::Display::Reset();
        BootStation(13);
        host->RunSeconds(1.0);
        CurrencyMgr::Instance().AddCoin(1e40);
    }
    void TearDown() override {
        StationFixture::TearDown();
        engine::Display::Reset();
    }
    FloorInfo& Floor(int slot) { return *Line().FloorDic()[static_cast<size_t>(slot - 1)]; }
    // The view over carriage `slot`, as a drag along the train puts it.
    void LookAt(int slot) {
        CameraViewMgr& camera = CameraViewMgr::Instance();
        camera.targetPos.z = std::max(
            camera.highest, camera.defaultPos.z + CameraViewMgr::perFloorHeight * (slot - 1));
        host->RunSeconds(0.3);
    }
    void OpenPanel(int slot) {
        engine::GameObject& car = *View().GetFloorViewWithID(slot)->ItemGO;
        if (StationPanels::Instance().OpenSlot() == slot) return;
        ASSERT_TRUE(
            engine::ColliderInput::PressAndRelease(*car.GetComponent<engine::BoxCollider>()));
        host->RunSeconds(0.1);
        ASSERT_EQ(StationPanels::Instance().OpenSlot(), slot);
    }
    static std::string Show(const engine::PixelRect& r) {
        return "[" + std::to_string(static_cast<int>(r.x)) + ", " +
               std::to_string(static_cast<int>(r.y)) + ", " +
               std::to_string(static_cast<int>(r.w)) + ", " +
               std::to_string(static_cast<int>(r.h)) + "]";
    }
    // Every line, carriage and seat-row panel, where it was drawn: inside the screen and off every
    // keep-out rectangle (one pixel allowed for the frame between them).
    int CheckPanels(const std::string& when) {
        const float w = static_cast<float>(engine::Display::width());
        const float h = static_cast<float>(engine::Display::height());
        EXPECT_GT(engine::WorldCanvas::KeepOut().size(), 8u) << "the fixed interface was published";
        int checked = 0;
        for (const engine::WorldCanvas* panel : engine::WorldCanvas::PanelsFarToNear()) {
            const std::string& id = panel->gameObject().name();
            if (id != "LockUi" && id != "productLineUI" && id != "FactoryUI") continue;
            ++checked;
            const engine::PixelRect r = panel->screenRect();
            // What it keeps off: the bubbles also the open carriage panel and the line panel.
            const std::vector<engine::PixelRect> keepOut =
                engine::WorldCanvas::KeepOut(panel->keepOutSource);
            const std::string name = panel->gameObject().transform().Path() + " " + Show(r);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h)
                << when << ": " << name << " leaves the screen";
            for (const engine::PixelRect& k : keepOut) {
                const bool overlap = r.x + 1 < k.x + k.w && k.x + 1 < r.x + r.w &&
                                     r.y + 1 < k.y + k.h && k.y + 1 < r.y + r.h;
                EXPECT_FALSE(overlap) << when << ": " << name << " covers " << Show(k);
            }
        }
        return checked;
    }
};

TEST_F(PanelPlacementTest, EachCarriagesPanelsStayClearOfTheInterfaceAndTheMarkers) {
    for (int slot = 1; slot <= 10; ++slot) {
        ASSERT_TRUE(Floor(slot).TryUnlock(true)) << slot;
        // The mission tip of an unlock counts as a window; with three the carriages take no taps.
        ASSERT_TRUE(host->UpdateUntil(
            600, [] { return WindowMgr::Instance().OpenWindowNames().size() <= 2; }));
        LookAt(slot);
        // A tap on the upgrade marker where it is drawn opens the panel; it buys no seat row.
        engine::Transform* tips = View().GetFloorViewWithID(slot)->Trans->Find("Tips");
        engine::Vec2 at;
        ASSERT_TRUE(engine::ColliderInput::ScreenPointOf(
            *tips->gameObject().GetComponent<engine::BoxCollider>(), at));
        const int rows = Floor(slot).SitCount();
        engine::Input::Tap(at);
        host->RunSeconds(0.1);
        EXPECT_EQ(StationPanels::Instance().OpenSlot(), slot) << "the marker of " << slot;
        EXPECT_EQ(Floor(slot).SitCount(), rows);
        OpenPanel(slot);
        host->RunSeconds(0.2);
        EXPECT_GE(CheckPanels("standing at carriage " + std::to_string(slot)), 2);
    }
    ASSERT_TRUE(host->UpdateUntil(60 * 300, [&] { return View().TrailDriveOn(); }));
    for (int slot = 10; slot >= 1; --slot) {
        LookAt(slot);
        OpenPanel(slot);
        host->RunSeconds(0.2);
        EXPECT_GE(CheckPanels("travelling at carriage " + std::to_string(slot)), 1);
    }
}

}  // namespace
}  // namespace catline::test
