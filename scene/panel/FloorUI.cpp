/*
 * Shows one carriage's figures and turns taps on its two buttons into an upgrade or a rebuild
 * window. The constructor builds the layout and caches weak references to its parts; SetData then
 * binds a floor and fills the panel while leaving it hidden. Refresh redraws everything from the
 * bound FloorInfo, and a successful upgrade calls it directly. Show and CloseUI change visibility
 * alone, so the caller has to refresh when the figures may be out of date.
 */
#include "scene/panel/FloorUI.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/SoundNames.h"
#include "framework/window/Util.h"
#include "framework/window/WindowMgr.h"
#include "model/floor/FloorInfo.h"
#include "scene/panel/PanelLayout.h"

namespace catline {

FloorUI::FloorUI(engine::GameObject& itemGo) : ItemGO(&itemGo) {
    PanelLayout::Build(itemGo, "FloorUI");
    using P = PanelLayout;
    txtLevel = P::Get<engine::Text>(itemGo, "level");
    fillBG = P::Child(itemGo, "fillBg");
    imgFill = P::Get<engine::Image>(itemGo, "fillBg/fill");
    imgMedalGo = P::Child(itemGo, "level/IconMedal");
    if (engine::GameObject* medal = imgMedalGo.get())
        imgMedal = medal->GetComponent<engine::Image>();
    imgBtn = P::Get<engine::Image>(itemGo, "btnUpgrade");
    btnUpgrade = P::Get<engine::Button>(itemGo, "btnUpgrade");
    txtCost = P::Get<engine::Text>(itemGo, "btnUpgrade/Text");
    txtIncome = P::Get<engine::Text>(itemGo, "TextEfficiency");
    btnReset = P::Get<engine::Button>(itemGo, "btnReset");
    psCoin = P::Child(itemGo, "btnUpgrade/FX_getCoin2/getcash");
    unableGo = P::Child(itemGo, "unable");
    startsTR = P::Child(itemGo, "stars");
    if (engine::GameObject* stars = startsTR.get()) {
        for (engine::Transform* star : stars->transform().children()) {
            starList.emplace_back(&star->gameObject());
        }
    }
    if (engine::Button* b = btnUpgrade.get()) {
        // Measured while the button is at rest. OnUpgradeClick hands this value to Spring, since
        // the current scale may be that of a spring still running when taps come quickly.
        btnUpgradeScale = b->transform().localScale.x;
        b->AddListener([this] { OnUpgradeClick(); });
    }
    if (engine::Button* b = btnReset.get()) b->AddListener([this] { OnResetClick(); });
    CloseUI();
}

FloorUI::~FloorUI() {
    // The click lambdas capture `this`, so they must go before the panel does; the buttons belong
    // to the scene and may live longer.
    if (engine::Button* b = btnUpgrade.get()) b->RemoveAllListeners();
    if (engine::Button* b = btnReset.get()) b->RemoveAllListeners();
}

void FloorUI::SetData(FloorInfo* floorInfo, engine::GameObject* floorView) {
    FloorInfo_ = floorInfo;
    FloorView = floorView;
    if (FloorInfo_) {
        Refresh();
    } else {
        engine::Log::Error("FloorInfo is null!");
    }
    // Hidden in both cases: a new binding never leaves the panel open on another carriage.
    CloseUI();
}

void FloorUI::ClearData() {
    FloorInfo_ = nullptr;
    FloorView = nullptr;
    CloseUI();
}

void FloorUI::CloseUI() { PanelLayout::Show(ItemGO, false); }
void FloorUI::Show() { PanelLayout::Show(ItemGO, true); }

bool FloorUI::IsShown() const {
    const engine::GameObject* go = ItemGO.get();
    return go && go->activeSelf();
}

void FloorUI::RefreshIncome() {
    if (!FloorInfo_) return;
    Util::SetTextFormat(txtIncome.get(), "={0}", {ToolMgr::Instance().ACNum(FloorInfo_->gain())});
}

void FloorUI::Refresh() {
    FloorInfo* f = FloorInfo_;
    if (!f) return;
    RefreshIncome();
    Util::SetText(txtLevel.get(), "Lv{0}", std::vector<FormatArg>{f->Level()});
    if (f->IsMax()) {
        Util::SetText(txtCost.get(), "Max");
    } else {
        Util::SetTextFormat(txtCost.get(), "{0}", {ToolMgr::Instance().ACNum(f->GetUpgradeCost())});
    }
    const bool canUpgrade = f->CanUpgrade();
    if (engine::Image* img = imgBtn.get()) {
        img->color = ToolMgr::Instance().HexToColor(canUpgrade ? kCanUpgrade : kCannotUpgrade);
    }
    PanelLayout::Show(unableGo, !canUpgrade);
    const int step = f->GetShowStep();
    // Lights the stars from the left of the child order: with step 2 and five stars, indexes 0 and
    // 1 show and 2 to 4 are hidden.
    for (size_t i = 0; i < starList.size(); ++i) {
        PanelLayout::Show(starList[i], static_cast<int>(i) < step);
    }
    if (engine::Image* fill = imgFill.get()) fill->SetFillAmount(f->GetStepProgress());
    // At the top level with rebuilds left, the rebuild offer takes the place of the upgrade.
    const bool offerReset = f->IsMax() && !f->IsPrestigeMax();
    if (engine::Button* b = btnReset.get()) PanelLayout::Show(&b->gameObject(), offerReset);
    PanelLayout::Show(startsTR, !offerReset);
    PanelLayout::Show(fillBG, !offerReset);
    if (engine::Button* b = btnUpgrade.get()) PanelLayout::Show(&b->gameObject(), !offerReset);
    // Has to follow the line that shows this overlay whenever CanUpgrade is false; otherwise it
    // could lie over the rebuild offer.
    if (offerReset) PanelLayout::Show(unableGo, false);
    const int prestige = f->PrestigeLv();
    PanelLayout::Show(imgMedalGo, prestige > 0);
    // The level picks the sprite by name, so level 3 loads "ranking3". At 0 the medal is hidden
    // and its old sprite is left alone.
    if (prestige > 0) {
        const std::string medal = "ranking" + std::to_string(prestige);
        Util::SetSprite(imgMedal.get(), medal);
    }
}

void FloorUI::OnUpgradeClick() {
    FloorInfo* f = FloorInfo_;
    // Two separate refusals: when CanUpgrade is false the tap is ignored without a sound, while a
    // failed TryUpgrade plays the denied sound and shows the tip.
    if (!f || !f->CanUpgrade()) return;
    if (!f->TryUpgrade()) {
        SoundMgr::Instance().PlayDenied();
        MsgTipWindow::ShowTip("Not much cash");
        return;
    }
    SoundMgr::Instance().PlaySound(sounds::Upgrade);
    if (engine::GameObject* ps = psCoin.get()) {
        if (auto* system = ps->GetComponent<engine::ParticleSystem>()) system->Play();
    }
    if (engine::Button* b = btnUpgrade.get())
        ToolMgr::Instance().Spring(b->transform(), btnUpgradeScale);
    Refresh();
}

void FloorUI::OnResetClick() {
    if (!FloorInfo_) return;
    // Nothing is rebuilt here; the window receives the floor as its argument.
    WindowMgr::Instance().OpenWindow("ResetFloorWindow", {MsgValue(FloorInfo_)});
}

}  // namespace catline
