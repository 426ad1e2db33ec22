/*
 * Keeps the CEO rows and the hire button in step with CEOMgr. InitCtrl finds the controls and
 * hides the row template, OnPreOpen fills the list and sends SetTimeGo false, and OnClose sends it
 * true. The messages registered in InitMsg all end in RefreshList, which redraws the whole window
 * from the model. Rows are made on demand and kept in viewList for reuse.
 */
#include "ui/ceo/CEOWindow.h"

#include "engine/core/Scene.h"
#include "framework/bus/Send.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundMgr.h"
#include "model/ceo/CEOMgr.h"

namespace catline {

// Reads only the model, so it can be asked without a window. A CEO at level 0 does not count as an
// upgrade step.
bool CEOWindow::HasAffordableStep() {
    const CEOMgr& ceos = CEOMgr::Instance();
    if (ceos.HasCEOLock() && ceos.CanHire()) return true;
    for (const CEOInfo& ceo : ceos.infoList) {
        if (ceo.Lv() > 0 && !ceo.IsMax() && ceo.CanUpgrade()) return true;
    }
    return false;
}

void CEOWindow::InitCtrl() {
    btnClose = Child<engine::Button>("Root/BG/btnClose");
    if (engine::Transform* t = transform().Find("Root/BG/hire")) hire = &t->gameObject();
    btnHire = Child<engine::Button>("Root/BG/hire/btnHire");
    txtHireCost = Child<engine::Text>("Root/BG/hire/btnHire/txtCount");
    if (engine::Transform* t = transform().Find("Root/BG/hire/btnHire/unactive")) {
        hireGrayGo = &t->gameObject();
    }
    if (engine::Transform* t = transform().Find("Root/BG/CEOBG/CEOS/CEO")) {
        rowTemplate = &t->gameObject();
        rowTemplate->SetActive(false);
    }
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); });
    if (btnHire) btnHire->AddListener([this] { OnHireClick(); });
}

void CEOWindow::OnPreOpen() {
    RefreshList();
    Send::SendMsg(SendType::SetTimeGo, {false});
}

void CEOWindow::OnClose() {
    Send::SendMsg(SendType::SetTimeGo, {true});
    BaseWindowWrapper::OnClose();
}

void CEOWindow::InitMsg() {
    Send::RegisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&CEOWindow::OnRefresh>(this));
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&CEOWindow::OnRefresh>(this));
    Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&CEOWindow::OnRefresh>(this));
}

void CEOWindow::ClearMsg() {
    // Must name the same message types and method as InitMsg, so a type added there needs its line
    // here too.
    Send::UnregisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&CEOWindow::OnRefresh>(this));
    Send::UnregisterMsg(SendType::DiamondChange,
                        BroadcastCallBack::Of<&CEOWindow::OnRefresh>(this));
    Send::UnregisterMsg(SendType::LangChange, BroadcastCallBack::Of<&CEOWindow::OnRefresh>(this));
}

void CEOWindow::RefreshList() {
    CEOMgr& ceos = CEOMgr::Instance();
    engine::Scene* scene = gameObject().scene();
    engine::Transform* parent = rowTemplate ? rowTemplate->transform().parent() : nullptr;
    const size_t count = ceos.infoList.size();
    for (size_t i = 0; i < count; ++i) {
        // Rows are only ever added: with 3 views and 5 CEOs, the passes for i = 3 and 4 clone the
        // template as CEO_4 and CEO_5, while the first three views just get new data.
        if (i >= viewList.size()) {
            if (!rowTemplate || !scene || !parent) break;
            engine::GameObject& row = scene->Instantiate(*rowTemplate, parent);
            row.SetName("CEO_" + std::to_string(i + 1));
            viewList.push_back(std::make_unique<CEOView>(&row));
        }
        viewList[i]->SetData(&ceos.infoList[i]);
    }
    // The list's column stacks the rows on show and sizes itself to them.
    for (size_t i = count; i < viewList.size(); ++i) viewList[i]->Clear();

    SetShown(hire, ceos.HasCEOLock());
    const double cost = ceos.GetHireCost();
    if (cost > 0.0) {
        SetPlainText(txtHireCost, ToolMgr::Instance().ACNum(cost));
    } else {
        Util::SetText(txtHireCost, "Free");
    }
    // The grey face does not block the click; OnHireClick still runs and answers with a sound and
    // a tip.
    SetShown(hireGrayGo, !ceos.CanHire());
}

void CEOWindow::OnHireClick() {
    CEOMgr& ceos = CEOMgr::Instance();
    if (!ceos.HasCEOLock()) return;
    if (!ceos.CanHire()) {
        SoundMgr::Instance().PlayDenied();
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    ceos.RandomHire();
}

}  // namespace catline
