/*
 * Binds a seat row's child objects by name and keeps track of which places are taken. The
 * ChairView constructor builds a SitView for each child named "Sit" and collects the looks;
 * GetSitView then offers the first free place without reserving it, which takes a separate
 * SetUse(true).
 */
#include "scene/factory/ChairView.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTween.h"

namespace catline {

SitView::SitView(engine::Transform& t, FloorView& floor)
    : ItemGO(&t.gameObject()), Trans(&t), floorView(&floor) {
    sitProxy = ItemGO->GetComponent<SitProxy>();
    // Added when the template has none, so the proxy is there for the next line.
    if (!sitProxy) sitProxy = &ItemGO->AddComponent<SitProxy>();
    downTrans = sitProxy->downTrans();
    if (engine::Transform* parent = t.parent()) {
        // The effect hangs beside the place, not under it, so places with the same parent share
        // it.
        if (engine::Transform* fx = parent->Find("WaterGeysir")) {
            waterFx = fx->gameObject().GetComponent<engine::ParticleSystem>();
        }
    }
}

void SitView::SetUse(bool use) {
    InUse = use;
    if (sitProxy) sitProxy->IsUse = use;
    if (!use) PlayWater(false);
}

void SitView::PlayWater(bool on) {
    if (!waterFx) return;
    if (on) {
        waterFx->Play();
    } else {
        waterFx->Stop();
    }
}

ChairView::ChairView(engine::Transform& t, FloorView& floor_, bool handwashing)
    : ItemGO(&t.gameObject()), Trans(&t), floor(&floor_), isHandwashing(handwashing) {
    for (engine::Transform* child : t.children()) {
        const std::string& name = child->gameObject().name();
        if (name == "Sit") {
            sitList.push_back(std::make_unique<SitView>(*child, floor_));
        } else if (name.find("level") != std::string::npos) {
            // Child order decides the index that ShowModel uses.
            modelList.push_back(&child->gameObject());
        }
    }
    if (engine::Transform* fx = t.Find("Loot_pick_up_2")) {
        unlockFx = fx->gameObject().GetComponent<engine::ParticleSystem>();
    }
    CanUse = ItemGO->activeSelf();
}

bool ChairView::HasSit() const { return CanUse && GetSitView() != nullptr; }

SitView* ChairView::GetSitView() const {
    for (const auto& sit : sitList) {
        if (!sit->InUse) return sit.get();
    }
    return nullptr;
}

void ChairView::ClearData() {
    for (const auto& sit : sitList) sit->SetUse(false);
}

void ChairView::ShowModel(int index) {
    // An index outside the list, such as -1, hides them all.
    for (int i = 0; i < static_cast<int>(modelList.size()); ++i) modelList[i]->SetActive(i == index);
}

void ChairView::SetCanUse(bool canUse, bool animate) {
    // Read before SetActive below overwrites the old state, so a row already shown does not replay
    // its unlock.
    const bool appears = canUse && !ItemGO->activeSelf();
    CanUse = canUse;
    ItemGO->SetActive(canUse);
    if (!appears || !animate) return;
    if (unlockFx) unlockFx->Play();
    // Starts flat, then springs up to full height.
    Trans->localScale = {1.0f, 0.0f, 1.0f};
    engine::DoScale(*Trans, 1.0f, 1.0f).SetEase(engine::Ease::OutElastic);
}

}  // namespace catline
