#include "framework/window/WindowMgr.h"

#include <algorithm>

namespace catline {

void WindowMgr::OpenWindow(std::string_view name, MsgArgs /*args*/) {
    if (IsOpen(name)) return;
    open_.push_back({std::string(name), 0});
}

void WindowMgr::CloseWindow(std::string_view name) {
    open_.erase(std::remove_if(open_.begin(), open_.end(),
                               [&](const Entry& e) { return e.name == name; }),
                open_.end());
}

void WindowMgr::CloseGroupWindow(int group) {
    open_.erase(std::remove_if(open_.begin(), open_.end(),
                               [&](const Entry& e) { return e.group == group; }),
                open_.end());
}

bool WindowMgr::IsOpen(std::string_view name) const {
    return std::any_of(open_.begin(), open_.end(), [&](const Entry& e) { return e.name == name; });
}

std::vector<std::string> WindowMgr::OpenWindowNames() const {
    std::vector<std::string> names;
    for (const Entry& e : open_) names.push_back(e.name);
    return names;
}

}  // namespace catline
