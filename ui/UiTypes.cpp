#include "ui/UiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/window/WindowTypes.h"
#include "ui/windows/BattleWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/OfflineWindow.h"
#include "ui/windows/ShopWindow.h"

namespace catline {

void RegisterUiTypes() {
    RegisterWindowTypes();
    engine::ComponentRegistry::Register<LoadingWindow>();
    engine::ComponentRegistry::Register<BattleWindow>();
    engine::ComponentRegistry::Register<GameOverWindow>();
    engine::ComponentRegistry::Register<OfflineWindow>();
    engine::ComponentRegistry::Register<ShopWindow>();
}

}  // namespace catline
