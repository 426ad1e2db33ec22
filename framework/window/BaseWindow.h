// BaseWindow: the base of every window: its lifecycle (created hidden, opening, open,
// closing, closed), open and close animations on unscaled time, the dimming mask and the
// tap-outside area.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "framework/bus/MsgValue.h"
#include "framework/window/WindowInfo.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace catline {

class MaskItemView;

class BaseWindow : public engine::Behaviour {
public:
    BaseWindow() = default;
    // A clone of a layout starts closed, without mask, tap-outside area or animation.
    BaseWindow(const BaseWindow& other) : Behaviour(other) {}
    ~BaseWindow() override;

    engine::GameObject* emptyClose = nullptr;
    MaskItemView* mask = nullptr;
    bool hasOpen = false;
    engine::TweenHandle tweener;
    engine::CanvasGroup* canvasGroup = nullptr;

    // The window's settings (from the same object; defaults when the layout has none).
    WindowInfo& windowInfo();
    // The window's class name, which is also its name in the window manager.
    std::string WindowName() const { return std::string(TypeName()); }

    // Arguments of WindowMgr.OpenWindow(name, args), before the window opens. Copy what you
    // keep: the array does not outlive the call.
    virtual void SetArgs(MsgArgs) {}
    virtual void InitCtrl() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    // Base: frees the mask and hides the window. Overrides call it.
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    // Closes this window through the window manager.
    virtual void CloseWindow();
    // Whether the back key closes it: the layout's "backCloses", by default the modal layer's.
    virtual bool CanBackClose() { return windowInfo().BackCloses(); }
    // The back key on this window (when CanBackClose): closes it, unless the window's own way
    // out does more (pays what closing always pays).
    virtual void OnBackKey() { CloseWindow(); }

    // Called by the window manager only.
    void DoOpen();
    void DoClose(bool needPlay = true);

    // The creation hook: the tap-outside area, InitCtrl, the opacity group.
    void Awake() override;
    void OnDestroy() override;

    // The window's opacity (its opacity group).
    float Alpha() const;
    void SetAlpha(float alpha);

protected:
    // The descendant at `path` ("Root/BG/btnClose") with its component T, or null.
    template <class T>
    T* Child(std::string_view path) const;

private:
    void PlayOpenAnim();
    void PlayCloseAnim();
    void StopAnim();
    void OpenAnimDone();
    void CloseAnimDone();

    WindowInfo* info_ = nullptr;
    WindowInfo fallbackInfo_;
};

template <class T>
T* BaseWindow::Child(std::string_view path) const {
    engine::Transform* t = transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace catline
