// WindowMgr: creates the game's windows from their layouts ("ui/Win_" + name) on first use,
// opens and closes them by class name, closes exclusivity groups, and hands out the dimming
// masks. Windows are never destroyed while the game runs; closing hides them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/MaskItemView.h"

namespace engine {
class Transform;
}

namespace catline {

class WindowMgr : public Singleton<WindowMgr> {
public:
    // Every window created so far; a failed creation is kept as an empty entry.
    std::map<std::string, engine::Weak<BaseWindow>, std::less<>> allList;
    // Open windows, oldest first.
    std::vector<std::string> openList;
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

    void Init() {}
    void Clear();

    // Opens the window of that class. `args` reach the window's SetArgs first (also when it is
    // open already, so a shown message tip takes the new text); an open window is not reopened.
    void OpenWindow(std::string_view name, MsgArgs args = {});
    template <class T>
    void OpenWindow() {
        OpenWindow(T::kTypeName);
    }
    void CloseWindow(std::string_view name);
    template <class T>
    void CloseWindow() {
        CloseWindow(T::kTypeName);
    }
    void CloseGroupWindow(int group);
    // The back key: closes the newest open window that lets the player close it (a window on
    // the modal layer, unless its layout says otherwise). Nothing while a window of the system
    // layer that the key does not close is open (an advert). False when none closed.
    bool CloseTopWindow();
    bool IsOpen(std::string_view name) const;
    // Names of the open windows, oldest first.
    std::vector<std::string> OpenWindowNames() const { return openList; }

    // The window, created hidden on first request; null when it cannot be created.
    BaseWindow* GetWindow(std::string_view name);
    // A free (or new) mask placed directly behind the window; null without the mask template.
    MaskItemView* GetMaskView(engine::Transform& winTR);

private:
    BaseWindow* InstantiateWin(std::string_view winName);
};

}  // namespace catline
