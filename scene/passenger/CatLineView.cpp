/*
 * Keeps a queue of cats in front of a single check place. AddCat sends a cat straight to the check
 * when the place is free and boarding is open, and otherwise appends it to the line;
 * TryGoTicketCheck later moves the front cat up. ClearCurCat frees the check place but calls
 * nobody forward, so TryGoTicketCheck has to be called again for the next cat. The cats are plain
 * pointers that this class does not own, so Forget must drop a cat before it goes away.
 */
#include "scene/passenger/CatLineView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "framework/bus/Send.h"
#include "model/factory/FactoryMgr.h"
#include "scene/factory/FactoryView.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatLineClickProxy.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/TicketCatView.h"

namespace catline {

CatLineView::CatLineView(engine::GameObject& go, FactoryView& factory)
    : ItemGO(&go),
      Trans(&go.transform()),
      turnstile(go.transform().Find("Turnstile") ? &go.transform().Find("Turnstile")->gameObject()
                                                 : nullptr),
      factoryView_(&factory) {
    // The order of the children is the order of the queue: the first place is for the front cat,
    // and the number of places is the limit CanAddCat tests.
    if (engine::Transform* root = Trans->Find("LineRoot")) linePosList = root->children();
    if (linePosList.empty()) {
        engine::Log::Warning("CatLineView: " + Trans->Path() +
                             " has no queue places; its cats wait at their carriages");
    }
    if (engine::Transform* t = Trans->Find("ticketCat")) {
        ticketCat = &t->gameObject();
        ticketCatView = ticketCat->GetComponent<TicketCatView>();
        if (!ticketCatView) ticketCatView = &ticketCat->AddComponent<TicketCatView>();
    }
    // The queue takes taps on its own collider (one is added when the scene has none).
    if (!go.GetComponent<engine::BoxCollider>()) {
        auto& box = go.AddComponent<engine::BoxCollider>();
        // In local units the box spans x from 0 to 5, y from 0 to 2 and z from -1.5 to 1.5.
        box.center = {2.5f, 1.0f, 0.0f};
        box.size = {5.0f, 2.0f, 3.0f};
    }
    auto* click = go.GetComponent<CatLineClickProxy>();
    if (!click) click = &go.AddComponent<CatLineClickProxy>();
    click->onClick = [this] { OnClick(); };
    RefreshTicketCat();
    Send::RegisterMsg(SendType::FinishGuideLine, BroadcastCallBack::Of<&CatLineView::OnGuide>(this));
}

CatLineView::~CatLineView() {
    Send::UnregisterMsg(SendType::FinishGuideLine,
                        BroadcastCallBack::Of<&CatLineView::OnGuide>(this));
}

bool CatLineView::Holds(const CatView* cat) const {
    // Covers the check place as well as the line, which lets AddCat ignore a cat that is already
    // in either.
    return cat == curCat || std::find(catViews.begin(), catViews.end(), cat) != catViews.end();
}

void CatLineView::SendToCheck(CatView* cat) {
    // Set before the cat is told to go, so anything that call triggers already finds the check
    // place taken.
    curCat = cat;
    cat->GoTicketCheck();
}

void CatLineView::AddCat(CatView* cat) {
    if (!cat || Holds(cat)) return;
    // While the train moves, before the leavers are out, or while a check runs: wait in line.
    if (curCat || factoryView_->TrailDriveOn() || !factoryView_->BoardingOpen()) {
        catViews.push_back(cat);
        RefreshLinePos();
        return;
    }
    SendToCheck(cat);
}

void CatLineView::RefreshLinePos() {
    const bool moving = factoryView_->TrailDriveOn();
    // Stops at the shorter of the two lists: with 7 cats and 5 places, the last two stay in line
    // but are given no place.
    for (size_t i = 0; i < catViews.size() && i < linePosList.size(); ++i) {
        catViews[i]->StandAt(*linePosList[i], !moving);
    }
}

void CatLineView::RemoveCat(CatView* cat) {
    const auto it = std::find(catViews.begin(), catViews.end(), cat);
    if (it == catViews.end()) return;
    catViews.erase(it);
    // Sent after the erase, so a listener that asks CanAddCat already sees the freed place.
    Send::SendMsg(SendType::CatTryGoLine);
    RefreshLinePos();
}

void CatLineView::TryGoTicketCheck() {
    if (!factoryView_->BoardingOpen() || factoryView_->TrailDriveOn()) return;
    if (curCat) {
        // A cat that already holds the check place is told to go again, and nobody else is moved
        // up.
        curCat->GoTicketCheck();
        return;
    }
    if (!catViews.empty()) {
        CatView* front = catViews.front();
        // The check place is filled before the cat leaves the line. RemoveCat sends a message, and
        // a cat added in response then queues up instead of taking the check itself.
        SendToCheck(front);
        RemoveCat(front);
    }
    // An emptied queue may be what the train waits for.
    if (!HasCat()) factoryView_->CheckCarIsReady();
}

void CatLineView::ClearCurCat() {
    curCat = nullptr;
    turnstile.OpenDoor();
}

void CatLineView::RemoveFloorCat(FloorView* floorView) {
    // RemoveCat erases from catViews, which would invalidate a loop running over the list itself.
    const std::vector<CatView*> copy = catViews;
    for (CatView* cat : copy) {
        if (cat->floorView != floorView) continue;
        floorView->RemoveCat(cat);
        floorView->RemoveTrainCat(cat);
        RemoveCat(cat);
        cat->ClearData();
    }
    if (!HasCat()) factoryView_->CheckCarIsReady();
}

void CatLineView::ClearData() {
    catViews.clear();
    curCat = nullptr;
}

// Unlike RemoveCat, this sends no message and does not move the other cats up.
void CatLineView::Forget(CatView* cat) {
    if (curCat == cat) curCat = nullptr;
    std::erase(catViews, cat);
}

// A cat still on its way to the door starts its check when it gets there (the tutorial is
// done by then); starting its bar now would board it before it reached the door.
void CatLineView::FinishGuideLine() {
    if (curCat && curCat->AtCheck()) curCat->StartCheckBar(kGuideFinishCheckTime);
}

void CatLineView::OnClick() {
    if (curCat) curCat->TapCheck();
}

void CatLineView::RefreshTicketCat() {
    // Visibility follows the tutorial state, so it is set at construction and again when the
    // FinishGuideLine message arrives.
    if (ticketCat) ticketCat->SetActive(FactoryMgr::Instance().GuideLineClick());
}

void CatLineView::OnGuide(MsgArgs /*args*/) { RefreshTicketCat(); }

}  // namespace catline
