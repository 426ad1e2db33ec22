// CatView's seated acting: the sit actions with their props, the face, the emoji and the
// drink clip's events.
#include <string>

#include "engine/anim/Animator.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/SoundNames.h"
#include "scene/camera/StationSound.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatSitActionProxy.h"
#include "scene/passenger/CatView.h"
#include "scene/passenger/Video_CatEmoji.h"

namespace catline {
namespace {

// Chances in ten that a seated cat shows an emoji when its emoji timer comes round.
constexpr int kCatEmojiChance = 4;

}  // namespace

void CatView::SitAction() {
    CatSitActionType next = CatSitActionType::Sit;
    if (curActionType == CatSitActionType::Sit) {
        if (ToolMgr::Instance().Range(0, 10) < 2) return;
        next = static_cast<CatSitActionType>(ToolMgr::Instance().Range(1, 6));
    }
    curActionType = next;
    ActionOrder(next);
}

void CatView::ActionOrder(CatSitActionType action) {
    catSitAction->SetCatSitAction(action);
    switch (action) {
        case CatSitActionType::Sit: Trigger("Idle"); break;
        case CatSitActionType::Read: Trigger("Book"); break;
        case CatSitActionType::Drink: Trigger("Drink"); break;
        case CatSitActionType::Sleep: Trigger("Sleep"); break;
        case CatSitActionType::Phone: Trigger("Phone"); break;
        case CatSitActionType::Switch: Trigger("Book"); break;
    }
}

void CatView::ClearProps() {
    curActionType = CatSitActionType::Sit;
    catSitAction->ClearAction();
}

void CatView::SetFace(bool happy) {
    if (catEmoji) catEmoji->SetEmojiState(happy ? CatEmojiState::Happy : CatEmojiState::Bad);
}

void CatView::ShowEmoji() {
    if (!floorView || !catSitAction->HasEmoji(floorView->CarriageType)) return;
    // A sleeping cat keeps its dreams to itself.
    if (animator && animator->CurrentClipName() == "sleep") return;
    if (ToolMgr::Instance().Range(0, 10) >= kCatEmojiChance) return;
    catSitAction->ShowEmoji(floorView->CarriageType);
    StationSound::Play(sounds::Meow, Trans->position());
}

void CatView::DrinkAction() {
    if (!isRecycle && curActionType == CatSitActionType::Drink) catSitAction->ShowCoke(true);
}

void CatView::DrinkOverAction() {
    if (!isRecycle && curActionType == CatSitActionType::Drink) catSitAction->ShowCoke(false);
}

}  // namespace catline
