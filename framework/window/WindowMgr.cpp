/*
 * Windows are built from their layouts on first request, cached by name in allList and reused from
 * then on. Opening hands over the arguments, closes the window's group, appends the name to
 * openList and starts DoOpen; closing removes the name and starts DoClose. The order of openList
 * is what the back key follows, newest first. Masks are pooled separately and reused once their
 * state is None.
 */
#include "framework/window/WindowMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/window/UIRootTwoD.h"

namespace catline {

void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    maskItemViewList.clear();
}

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
    // A hit is returned even when its entry is empty, so a layout that failed once isn't loaded or
    // logged by InstantiateWin again until Clear.
    if (auto it = allList.find(name); it != allList.end()) return it->second.get();
    BaseWindow* window = InstantiateWin(name);
    allList.emplace(std::string(name), window);
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(std::string_view winName) {
    const std::string name(winName);
    const engine::GameObject* layout = LocalAssetMgr::Instance().Load_UI(name);
    if (!layout) {
        engine::Log::Error("无法获得窗口" + name + "资源！");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return nullptr;
    std::unique_ptr<engine::GameObject> clone = layout->CloneDetached();
    clone->SetName("Win_" + name);
    clone->SetActive(false);
    // Checked while the clone is still detached: returning here destroys it with its unique_ptr,
    // and nothing enters the scene.
    if (!clone->GetComponent<BaseWindow>()) {
        engine::Log::Error("预制上没有挂对应的脚本:" + name);
        return nullptr;
    }
    // Adopting wakes the window: its creation hook runs now, while it is still hidden.
    engine::GameObject& object = scene->Adopt(std::move(clone));
    auto* window = object.GetComponent<BaseWindow>();
    UIRootTwoD::Instance().SortWindow(object.transform(), window->windowInfo().windowType);
    return window;
}

void WindowMgr::OpenWindow(std::string_view name, MsgArgs args) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::Log::Error("open window fail window is null " + std::string(name));
        return;
    }
    window->SetArgs(args);
    if (window->hasOpen) return;
    const int group = window->windowInfo().group;
    // Group 0 means no group. This runs before the name joins openList, otherwise the window would
    // find itself in its own group and be closed.
    if (group != 0) CloseGroupWindow(group);
    openList.emplace_back(name);
    window->transform().SetAsLastSibling();
    window->DoOpen();
}

void WindowMgr::CloseWindow(std::string_view name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::Log::Error("open window fail window is null " + std::string(name));
        return;
    }
    if (!window->hasOpen) return;
    // The name goes before DoClose runs, so IsOpen already answers false during the closing.
    if (auto it = std::find(openList.begin(), openList.end(), name); it != openList.end()) {
        openList.erase(it);
    }
    window->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Loops over a copy because closing a window can erase its name from openList, which would
    // invalidate the iterators of a loop over the list itself.
    const std::vector<std::string> open = openList;
    for (const std::string& name : open) {
        auto it = allList.find(name);
        BaseWindow* window = it == allList.end() ? nullptr : it->second.get();
        if (window && window->windowInfo().group == group) window->CloseWindow();
    }
}

bool WindowMgr::CloseTopWindow() {
    for (auto it = openList.rbegin(); it != openList.rend(); ++it) {
        auto found = allList.find(*it);
        BaseWindow* window = found == allList.end() ? nullptr : found->second.get();
        if (!window || !window->hasOpen) continue;
        if (!window->CanBackClose()) {
            // A full-screen window of the system layer (an advert, the loading screen) keeps
            // the key from the windows under it: what it covers is not the player's to close.
            if (window->windowInfo().windowType == WindowType::System) return false;
            continue;
        }
        // The loop ends right after this call, as the handler may change openList under the
        // iterator. With Main, Shop and Tip open in that order and Tip not closable by the key,
        // Tip is passed over and Shop gets it.
        window->OnBackKey();
        return true;
    }
    return false;
}

bool WindowMgr::IsOpen(std::string_view name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

MaskItemView* WindowMgr::GetMaskView(engine::Transform& winTR) {
    MaskItemView* view = nullptr;
    for (const auto& m : maskItemViewList) {
        if (m->State == UIMaskState::None) {
            view = m.get();
            break;
        }
    }
    if (!view) {
        const engine::GameObject* templ = LocalAssetMgr::Instance().Load_UITemplate("WindowMask");
        engine::Scene* scene = winTR.gameObject().scene();
        if (!templ || !scene) return nullptr;
        // Created under the window's own parent, so that mask and window are siblings on one
        // canvas and can be ordered against each other.
        engine::GameObject& object = scene->Instantiate(*templ, winTR.parent());
        // Held by unique_ptr so that the pointers handed out stay valid when the vector grows.
        maskItemViewList.push_back(std::make_unique<MaskItemView>(object));
        view = maskItemViewList.back().get();
    }
    view->SetData(winTR);
    return view;
}

}  // namespace catline
