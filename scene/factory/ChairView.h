// ChairView: one seat row (or hand-washing spot) of a carriage with its places (SitView), the
// look per construction step and the puff it shows when bought.
#pragma once

#include <memory>
#include <vector>

#include "scene/station/SitProxy.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace catline {

class FloorView;

// One place a cat can take; reserved from the moment a cat is given it until it leaves it.
struct SitView {
    SitView(engine::Transform& t, FloorView& floor);
    void SetUse(bool use);
    bool IsToilet() const { return sitProxy && sitProxy->sitType == SitType::Toilet; }
    bool IsBed() const { return sitProxy && sitProxy->sitType == SitType::Bed; }
    void PlayWater(bool on);

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    FloorView* floorView = nullptr;
    bool InUse = false;
    SitProxy* sitProxy = nullptr;
    engine::Transform* downTrans = nullptr;
    engine::ParticleSystem* waterFx = nullptr;
};

class ChairView {
public:
    ChairView(engine::Transform& t, FloorView& floor, bool handwashing);

    // Usable and one of its places is free.
    bool HasSit() const;
    SitView* GetSitView() const;
    // Every place free.
    void ClearData();
    // Shows look `index` (of the construction steps) and hides the others.
    void ShowModel(int index);
    // Shows or hides the row; a row that appears plays its unlock.
    void SetCanUse(bool canUse, bool animate);

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    FloorView* floor = nullptr;
    engine::ParticleSystem* unlockFx = nullptr;
    bool CanUse = false;
    bool isHandwashing = false;
    std::vector<std::unique_ptr<SitView>> sitList;
    std::vector<engine::GameObject*> modelList;
};

}  // namespace catline
