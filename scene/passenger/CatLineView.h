// CatLineView: one station queue: its places, the cat at the ticket check, the cats waiting
// behind it, its turnstile and the taps that speed the check up. Boarding (sending cats to the
// check) only runs while the train view has it open.
#pragma once

#include <memory>
#include <vector>

#include "framework/bus/MsgValue.h"
#include "scene/passenger/TurnstileView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace catline {

class CatView;
class FactoryView;
class FloorView;
class TicketCatView;

class CatLineView {
public:
    // The check of the first queue's cat when the tutorial ends elsewhere.
    static constexpr float kGuideFinishCheckTime = 5.0f;

    CatLineView(engine::GameObject& go, FactoryView& factory);
    ~CatLineView();
    CatLineView(const CatLineView&) = delete;
    CatLineView& operator=(const CatLineView&) = delete;

    void AddCat(CatView* cat);
    void RemoveCat(CatView* cat);
    void TryGoTicketCheck();
    void ClearCurCat();
    void RefreshLinePos();
    void RemoveFloorCat(FloorView* floorView);
    // Forgets the waiting cats and the cat at the check (the cats are not touched).
    void ClearData();
    // Forgets one cat wherever it stands here (a cat being recycled).
    void Forget(CatView* cat);
    void FinishGuideLine();
    void OnClick();
    void RefreshTicketCat();

    bool CanAddCat() const { return catViews.size() < linePosList.size(); }
    bool HasCat() const { return curCat != nullptr || !catViews.empty(); }
    bool Holds(const CatView* cat) const;

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    std::vector<engine::Transform*> linePosList;
    std::vector<CatView*> catViews;
    CatView* curCat = nullptr;
    TurnstileView turnstile;
    engine::GameObject* ticketCat = nullptr;
    TicketCatView* ticketCatView = nullptr;

private:
    void OnGuide(MsgArgs args);
    void SendToCheck(CatView* cat);

    FactoryView* factoryView_;
};

}  // namespace catline
