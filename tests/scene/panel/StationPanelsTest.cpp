// The panels over the shipped line: the line panel follows the next locked slot and unlocks
// it, a carriage's panel opens on a press (one at a time) and upgrades it, the seat-row bubble
// stands over row SitCount and buys it; panels that lack their children only log.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderInput.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/bus/Send.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/WindowTypes.h"
#include "model/factory/FactoryInfo.h"
#include "model/floor/FloorInfo.h"
#include "scene/SceneTypes.h"
#include "scene/fx/FxMgr.h"
#include "scene/panel/CarriagePanels.h"
#include "scene/panel/FactoryUI.h"
#include "scene/panel/FloorLockUIView.h"
#include "scene/panel/FloorUI.h"
#include "scene/panel/StationPanels.h"
#include "support/BuildPaths.h"
#include "support/ModelBoot.h"
#include "support/WindowTestBase.h"

namespace catline {
namespace {

using engine::GameObject;
using engine::Transform;

class StationPanelsTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        engine::Assets::SetRoot(CATLINE_ASSETS);
        engine::UiSystem::RegisterComponents();
        RegisterWindowTypes();
        RegisterSceneTypes();
        engine::Physics::Reset();
        LoadModelTables();
        BootModelManagers();
        ObjectPool::Instance().Init();
        FxMgr::Instance().Init();
        info = FactoryMgr::Instance().GetCurrentFactory();
        ASSERT_NE(info, nullptr);
        line = ObjectPool::Instance().Get("Factory", "Factory_1_1", true);
        ASSERT_NE(line, nullptr);
        ShowCarriages();
        // The shipped layouts hold every child the panels look up.
        engine::LogCapture log;
        StationPanels::Instance().Attach(line, info);
        for (const engine::LogLine& l : log.Lines()) {
            EXPECT_EQ(l.text.rfind("Panel ", 0), std::string::npos) << l.text;
        }
    }
    void TearDown() override {
        engine::Physics::Reset();
        WindowTestBase::TearDown();
    }
    // As the station shows them: a carriage in service is shown, a locked one hidden.
    void ShowCarriages() {
        for (const auto& f : info->FloorDic()) {
            if (Transform* c = Carriage(f->GetFloorID())) c->gameObject().SetActive(f->IsUnlock());
        }
    }
    Transform* Carriage(int slot) const {
        return line->transform().Find("Room/Carriage_" + std::to_string(slot));
    }
    FloorInfo& Floor(int slot) const { return *info->FloorDic()[static_cast<size_t>(slot - 1)]; }
    static bool Press(GameObject& root, const std::string& path) {
        Transform* t = root.transform().Find(path);
        engine::Button* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
        return b && t->gameObject().activeInHierarchy() && b->Press();
    }
    bool PressCarriage(int slot) {
        Transform* c = Carriage(slot);
        auto* box = c ? c->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
        return box && engine::ColliderInput::PressAndRelease(*box);
    }
    void Unlock(int slot) {
        CurrencyMgr::Instance().SetGold(CurrencyMgr::Instance().Gold() +
                                        Floor(slot).GetUnlockCost());
        ASSERT_TRUE(Floor(slot).TryUnlock(true));
        ShowCarriages();
    }
    // Sets the cash; the panels follow it at the end of the frame.
    static void Cash(double amount) {
        CurrencyMgr::Instance().SetGold(amount);
        StationPanels::Instance().LateUpdate();
    }

    FactoryInfo* info = nullptr;
    GameObject* line = nullptr;
};

TEST_F(StationPanelsTest, LinePanelStandsOverTheNextLockedSlotAndUnlocksIt) {
    FactoryUI* ui = StationPanels::Instance().factoryUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->IsShown());
    EXPECT_STREQ(ui->Mode(), "Lock");
    EXPECT_EQ(ui->floorInfo(), &Floor(1));
    EXPECT_EQ(ui->txtCost->text, "Free");
    EXPECT_TRUE(ui->guideGo->activeSelf());  // the tutorial pointer on the very first carriage
    GameObject& panel = *ui->ItemGO.get();
    EXPECT_NE(panel.GetComponent<engine::Canvas>(), nullptr);
    // The player's press on the free unlock button.
    ASSERT_TRUE(Press(panel, "Lock/btnUpgrade"));
    EXPECT_TRUE(Floor(1).IsUnlock());
    ShowCarriages();
    StationPanels::Instance().Refresh();
    EXPECT_EQ(ui->floorInfo(), &Floor(2));
    EXPECT_FALSE(ui->guideGo->activeSelf());
    EXPECT_NEAR(panel.transform().position().z, Carriage(2)->position().z, 1e-4f);
    EXPECT_NEAR(panel.transform().position().x, Carriage(2)->position().x, 1e-4f);
    // Unaffordable: a grey button, and a press changes nothing.
    Cash(0);
    EXPECT_FLOAT_EQ(ui->imgUnlock->color.r, 0xA8 / 255.0f);
    ASSERT_TRUE(Press(panel, "Lock/btnUpgrade"));
    EXPECT_FALSE(Floor(2).IsUnlock());
    Cash(Floor(2).GetUnlockCost());
    EXPECT_FLOAT_EQ(ui->imgUnlock->color.r, 1.0f);  // "#FF9600" once the cash is there
    ASSERT_TRUE(Press(panel, "Lock/btnUpgrade"));
    EXPECT_TRUE(Floor(2).IsUnlock());
}

TEST_F(StationPanelsTest, ABuildPermitShowsItsPartsInTurnAndAFullLineHidesThePanel) {
    int slot = 0;
    for (const auto& f : info->FloorDic()) {
        if (f->TotalUnlockTime > 0) {
            slot = f->GetFloorID();
            break;
        }
    }
    ASSERT_GT(slot, 1) << "the shipped line has a carriage with a building permit";
    for (int s = 1; s < slot; ++s) Unlock(s);
    StationPanels::Instance().Refresh();
    FactoryUI* ui = StationPanels::Instance().factoryUI();
    EXPECT_EQ(ui->floorInfo(), &Floor(slot));
    EXPECT_STREQ(ui->Mode(), "BuildingPermit");
    EXPECT_FALSE(ui->Lock->activeSelf());
    Cash(Floor(slot).GetUnlockCost());
    ASSERT_TRUE(Press(*ui->ItemGO.get(), "TimeLock/BuildingPermit/btnUpgrade"));
    EXPECT_EQ(Floor(slot).State, FloorState::WaitCutDown);
    StationPanels::Instance().Refresh();
    EXPECT_STREQ(ui->Mode(), "BuildingPermitPending");
    EXPECT_NE(ui->txtTime->text.find(':'), std::string::npos);
    EXPECT_FALSE(ui->txtSkipCost->text.empty());
    // No diamonds: a tip and nothing else.
    ASSERT_TRUE(Press(*ui->ItemGO.get(), "TimeLock/BuildingPermitPending/btnDiamond"));
    EXPECT_EQ(Floor(slot).State, FloorState::WaitCutDown);
    // The advert button, paid with an ad-skip ticket: the countdown is over.
    CurrencyMgr::Instance().SetNotAdsTicket(1);
    ASSERT_TRUE(Press(*ui->ItemGO.get(), "TimeLock/BuildingPermitPending/btnSkip"));
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), 0);
    EXPECT_NE(Floor(slot).State, FloorState::WaitCutDown);
    for (int s = slot; s <= static_cast<int>(info->FloorDic().size()); ++s) {
        if (!Floor(s).IsUnlock()) Unlock(s);
    }
    StationPanels::Instance().Refresh();
    EXPECT_FALSE(ui->IsShown());
    EXPECT_STREQ(ui->Mode(), "");
}

TEST_F(StationPanelsTest, CarriagePanelOpensOnAPressOneAtATimeAndUpgrades) {
    Unlock(1);
    Unlock(2);
    StationPanels& panels = StationPanels::Instance();
    EXPECT_EQ(panels.OpenSlot(), 0);
    ASSERT_TRUE(PressCarriage(1));
    EXPECT_EQ(panels.OpenSlot(), 1);
    ASSERT_TRUE(PressCarriage(2));  // the other one closes
    EXPECT_EQ(panels.OpenSlot(), 2);
    EXPECT_FALSE(panels.Carriage(1)->floorUI()->IsShown());
    ASSERT_TRUE(PressCarriage(2));  // its own carriage again: closed
    EXPECT_EQ(panels.OpenSlot(), 0);
    ASSERT_TRUE(PressCarriage(1));
    Send::SendMsg(SendType::CloseFloorUI);  // a press on the ground
    EXPECT_EQ(panels.OpenSlot(), 0);

    ASSERT_TRUE(PressCarriage(1));
    FloorUI& ui = *panels.Carriage(1)->floorUI();
    EXPECT_EQ(ui.txtLevel->text, "Lv1");
    const double cost = Floor(1).GetUpgradeCost();
    Cash(cost);
    ui.Refresh();
    EXPECT_FALSE(ui.unableGo->activeSelf());
    ASSERT_TRUE(Press(*ui.itemGo(), "btnUpgrade"));
    EXPECT_EQ(Floor(1).Level(), 2);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    EXPECT_EQ(ui.txtLevel->text, "Lv2");
    EXPECT_TRUE(ui.unableGo->activeSelf());  // nothing left to pay the next one
    ASSERT_TRUE(Press(*ui.itemGo(), "btnUpgrade"));
    EXPECT_EQ(Floor(1).Level(), 2);
    // At the top level with rebuilds left, the rebuild button stands in the upgrade's place.
    Floor(1).SetLevel(FloorInfo::MAX_LEVEL);
    ui.Refresh();
    EXPECT_TRUE(ui.btnReset->gameObject().activeSelf());
    EXPECT_FALSE(ui.btnUpgrade->gameObject().activeSelf());
    EXPECT_FALSE(ui.startsTR->activeSelf());
    EXPECT_FALSE(ui.fillBG->activeSelf());
    EXPECT_EQ(ui.txtCost->text, "Max");
    // Taps are ignored while the carriage is rebuilt.
    ui.CloseUI();
    Floor(1).SetBuilding(true);
    ASSERT_TRUE(PressCarriage(1));
    EXPECT_EQ(panels.OpenSlot(), 0);
}

TEST_F(StationPanelsTest, SeatRowBubbleStandsOverRowSitCountAndBuysIt) {
    Unlock(1);
    StationPanels::Instance().Refresh();
    CarriagePanels& c = *StationPanels::Instance().Carriage(1);
    FloorLockUIView& bubble = *c.floorLockUI();
    const Transform* chairs = Carriage(1)->Find("chairs");
    ASSERT_NE(chairs, nullptr);
    const int rows = chairs->childCount();
    ASSERT_GT(rows, 2);
    Cash(0);
    c.RefreshUI();
    EXPECT_FALSE(bubble.IsShown());  // shown only while it can be paid
    for (int bought = 1; bought < rows; ++bought) {
        ASSERT_EQ(Floor(1).SitCount(), bought);
        const Transform* row = chairs->GetChild(bought);
        const engine::Vec3 at = bubble.go->transform().position();
        EXPECT_NEAR(at.z, row->position().z, 1e-3f) << bought;
        EXPECT_NEAR(at.x, row->position().x, 1e-3f) << bought;
        const double price = Floor(1).GetUnlockSitPrice();
        EXPECT_DOUBLE_EQ(bubble.price, price);
        Cash(price + 5);
        ASSERT_TRUE(bubble.IsShown());
        ASSERT_TRUE(Press(*bubble.go.get(), "Image/btn"));
        EXPECT_EQ(Floor(1).SitCount(), bought + 1);
        EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 5.0);
    }
    EXPECT_FALSE(bubble.go->activeSelf());  // every row bought (a seat carriage has no basins)
    // The driver's purchase is the bubble's.
    EXPECT_FALSE(FloorLockUIView::TryBuySitRow(Floor(2)));  // locked carriage
}

TEST_F(StationPanelsTest, PanelsWithoutTheirChildrenOrDataOnlyLog) {
    GameObject& bare = scene_.CreateGameObject("productLineUI");
    bare.AddComponent<engine::RectTransform>();
    bare.AddComponent<engine::Canvas>();  // counts as built: its children are what it has
    engine::LogCapture log;
    FloorUI ui(bare);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Panel productLineUI: no child btnUpgrade"));
    ui.SetData(&Floor(1), nullptr);
    ui.Refresh();
    ui.OnUpgradeClick();
    ui.Show();
    EXPECT_TRUE(ui.IsShown());
    ui.SetData(nullptr, nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "FloorInfo is null!"));
    GameObject& lineUi = scene_.CreateGameObject("FactoryUI");
    FactoryUI factory(lineUi);
    factory.SetData(nullptr, nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "FactoryInfo is null!"));
    EXPECT_FALSE(factory.IsShown());
    factory.OnUnlockClick();
    factory.OnSkipClick();
    factory.OnADClick();
}

TEST_F(StationPanelsTest, PanelLabelsStayLegibleAtTheStationsFieldOfView) {
    // The station's camera, as the base scene places it; the labels of the first carriage's
    // panel and of the line panel may not come out under 18 pixels at 540 x 960.
    engine::Display::SetSize(540, 960);
    GameObject& cam = scene_.CreateGameObject("Main Camera");
    cam.SetTag(engine::Camera::kMainTag);
    cam.transform().localPosition = {6.43f, 7.0f, 27.5f};
    cam.transform().SetLocalEulerAngles({57.0f, 184.0f, 0.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    Unlock(1);
    StationPanels::Instance().Refresh();
    StationPanels::Instance().Carriage(1)->OnPointDown();
    for (float fov : {25.0f, 20.0f}) {
        camera.SetFieldOfView(fov);
        engine::DrawList list;
        engine::UiSystem::BuildDrawList(list);
        int labels = 0;
        for (const engine::DrawCmd& c : list.cmds) {
            if (c.kind != engine::DrawKind::Text || c.text.empty()) continue;
            ++labels;
            EXPECT_GE(c.fontPixels, 18.0f) << std::string(c.text) << " at " << fov;
        }
        EXPECT_GE(labels, 5) << fov;  // the panel's four labels and the line panel's
        EXPECT_GE(engine::WorldCanvas::FarToNear().size(), 3u);
    }
}

}  // namespace
}  // namespace catline
