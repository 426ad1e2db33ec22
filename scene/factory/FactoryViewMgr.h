// FactoryViewMgr: owns the train views, one per line shown (kept, only hidden when left),
// builds the view of the model's current line, swaps views on line and world changes, relays
// the frame's steps to the view on screen and turns the model's messages into calls on it.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/bus/MsgValue.h"
#include "framework/bus/SendType.h"
#include "framework/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace catline {

class BroadcastCallBack;
class FactoryInfo;
class FactoryView;

class FactoryViewMgr : public Singleton<FactoryViewMgr> {
public:
    static constexpr const char* kBaseScene = "Scene/Station";
    static constexpr const char* kDefaultLine = "Factory_1_1";

    FactoryViewMgr();
    ~FactoryViewMgr() override;

    // Builds the base scene once, shows the current line, registers the handlers.
    void Init();
    void Clear();
    void InitMsg();
    void ClearMsg();
    void Update();
    void LateUpdate();

    FactoryView* GetFactoryView(int factoryID) const;
    FactoryView* CurrentView() const { return currentFactoryView; }
    engine::GameObject* world() const { return world_; }
    // How many line objects were taken from the pool (each line's once).
    int ViewsCreated() const { return static_cast<int>(factoryViewDic.size()); }

private:
    void InitFactory();
    FactoryView* CreateView(FactoryInfo* factoryInfo, int factoryID, bool isShowAnim = false,
                            bool isRight = false);
    void NextFactor(bool isNext = true);
    void OnWorldChange(MsgArgs args);
    // Forgets the view on screen, so the next request for any line is served.
    void ResetCurrent();
    std::vector<std::pair<SendType, BroadcastCallBack>> Handlers();

    void OnPreFactory(MsgArgs args);
    void OnRefreshUI(MsgArgs args);
    void OnNextFactory(MsgArgs args);
    void OnFloorUpgrade(MsgArgs args);
    void OnCloseFloorUI(MsgArgs args);
    void OnUnlockAllView(MsgArgs args);
    void OnFloorEarnCoin(MsgArgs args);
    void OnFactoryChange(MsgArgs args);
    void OnRefreshSpeed(MsgArgs args);
    void OnUnlockFloorSuccess(MsgArgs args);
    void OnFloorPrestigeUpgrade(MsgArgs args);
    void OnRefreshAllFloorGain(MsgArgs args);
    void OnCheckCarIsReady(MsgArgs args);
    void OnCheckCatIsLeave(MsgArgs args);
    void OnBuildFloor(MsgArgs args);
    void OnCatTryGoLine(MsgArgs args);
    void OnRefreshFloorSitView(MsgArgs args);
    void OnLineGuide(MsgArgs args);
    void OnFinishGuideLine(MsgArgs args);

    std::map<int, std::unique_ptr<FactoryView>> factoryViewDic;
    FactoryView* currentFactoryView = nullptr;
    const FactoryInfo* lastFactoryInfo = nullptr;
    engine::GameObject* world_ = nullptr;
    bool registered_ = false;
};

}  // namespace catline
