/*
 * Fills the component registry with the window framework's types and then the game's own interface
 * components. The work is one run of calls with no branches and no result. The list holds whole
 * windows as well as parts that sit inside them, such as AchievementView and WheelFace.
 */
#include "ui/UiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/window/WindowTypes.h"
#include "ui/common/DisabledFace.h"
#include "ui/achievement/AchievementView.h"
#include "ui/achievement/AchievementWindow.h"
#include "ui/ceo/CEOWindow.h"
#include "ui/ceo/CrewMemberWindow.h"
#include "ui/hud/FxCoinProxy.h"
#include "ui/main/FlyRewardWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/mission/MissionWindow.h"
#include "ui/proxy/TicketIconProxy.h"
#include "ui/rate/RateWindow.h"
#include "ui/reset/GameClearWindow.h"
#include "ui/reset/ResetFloorWindow.h"
#include "ui/upgrade/UpgradeView.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/windows/BattleWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/LanguageWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/OfflineWindow.h"
#include "ui/windows/SettingWindow.h"
#include "ui/windows/ShopWindow.h"
#include "ui/windows/TopDataWindow.h"
#include "ui/spin/SpinWindow.h"
#include "ui/spin/WheelFace.h"
#include "ui/tip/GoldItemWindow.h"
#include "ui/tip/TipGiftWindow.h"
#include "ui/tip/TipGuideWindow.h"

namespace catline {

// A new component that layouts should name needs its header included above and a line here, since
// the template is instantiated with the full class. Helpers that are built in code around an
// existing object, as CEOView is around its row, are not components and have no place in the list.
void RegisterUiTypes() {
    // The framework's own types are registered through this call, so they are not repeated below;
    // it runs before any of the game's types are added.
    RegisterWindowTypes();
    engine::ComponentRegistry::Register<LoadingWindow>();
    engine::ComponentRegistry::Register<BattleWindow>();
    engine::ComponentRegistry::Register<GameOverWindow>();
    engine::ComponentRegistry::Register<TopDataWindow>();
    engine::ComponentRegistry::Register<SettingWindow>();
    engine::ComponentRegistry::Register<LanguageWindow>();
    engine::ComponentRegistry::Register<TicketIconProxy>();
    engine::ComponentRegistry::Register<FxCoinProxy>();
    engine::ComponentRegistry::Register<DisabledFace>();
    engine::ComponentRegistry::Register<OfflineWindow>();
    engine::ComponentRegistry::Register<MainWindow>();
    engine::ComponentRegistry::Register<FlyRewardWindow>();
    engine::ComponentRegistry::Register<UpgradeWindow>();
    engine::ComponentRegistry::Register<UpgradeView>();
    engine::ComponentRegistry::Register<CEOWindow>();
    engine::ComponentRegistry::Register<CrewMemberWindow>();
    engine::ComponentRegistry::Register<ShopWindow>();
    engine::ComponentRegistry::Register<MissionWindow>();
    engine::ComponentRegistry::Register<AchievementWindow>();
    engine::ComponentRegistry::Register<AchievementView>();
    engine::ComponentRegistry::Register<ResetFloorWindow>();
    engine::ComponentRegistry::Register<GameClearWindow>();
    engine::ComponentRegistry::Register<RateWindow>();
    engine::ComponentRegistry::Register<SpinWindow>();
    engine::ComponentRegistry::Register<WheelFace>();
    engine::ComponentRegistry::Register<TipGiftWindow>();
    engine::ComponentRegistry::Register<TipGuideWindow>();
    engine::ComponentRegistry::Register<GoldItemWindow>();
}

}  // namespace catline
