// WindowMgr: opens and closes the game's windows by class name, in groups.
// (First cut: keeps the list of open windows; the window framework builds them from layouts.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"

namespace catline {

class WindowMgr : public Singleton<WindowMgr> {
public:
    // Opens the window of that class (group 0 unless its layout says otherwise); `args` reach
    // the window before it opens.
    void OpenWindow(std::string_view name, MsgArgs args = {});
    void CloseWindow(std::string_view name);
    void CloseGroupWindow(int group);
    bool IsOpen(std::string_view name) const;
    // Names of the open windows, oldest first.
    std::vector<std::string> OpenWindowNames() const;

private:
    struct Entry {
        std::string name;
        int group = 0;
    };
    std::vector<Entry> open_;
};

}  // namespace catline
