#include "app/BackKey.h"

#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"
#include "scene/panel/StationPanels.h"

namespace catline {
namespace {

// A window over the HUD is open (one that Escape may not close still asks for its answer).
bool WindowOverHud() {
    WindowMgr& windows = WindowMgr::Instance();
    for (const std::string& name : windows.openList) {
        const auto found = windows.allList.find(name);
        BaseWindow* window = found == windows.allList.end() ? nullptr : found->second.get();
        if (!window) continue;
        const WindowType type = window->windowInfo().windowType;
        if (type == WindowType::Modal || type == WindowType::System) return true;
    }
    return false;
}

}  // namespace

void PressBackKey() {
    WindowMgr& windows = WindowMgr::Instance();
    if (windows.CloseTopWindow() || WindowOverHud()) return;
    if (StationPanels::Instance().OpenSlot() > 0) {
        Send::SendMsg(SendType::CloseFloorUI);
        return;
    }
    if (GameStateMgr::Instance().curState == GameState::Main) windows.OpenWindow("SettingWindow");
}

}  // namespace catline
