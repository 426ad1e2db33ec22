#include "framework/window/MaskItemView.h"

#include "engine/core/GameObject.h"

namespace catline {

void MaskItemView::SetData(engine::Transform& winTR) {
    engine::GameObject& go = *ItemGO;
    go.layer = winTR.gameObject().layer;
    go.SetName("Mask");
    go.transform().SetParent(winTR.parent(), false);
    // Last first, so that the window's index does not shift when the mask moves in front.
    go.transform().SetAsLastSibling();
    go.transform().SetSiblingIndex(winTR.GetSiblingIndex());
    State = UIMaskState::Use;
    go.SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    ItemGO->SetActive(false);
}

}  // namespace catline
