// MsgTipBase: the behaviour both message tip windows share: show one line, count 1.5 s,
// play the closing animation and close 0.5 s later; the close button starts that at once.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/RoutineHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/tools/Format.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/Util.h"
#include "framework/window/WindowMgr.h"

namespace catline {

class MsgTipBase : public BaseWindow {
public:
    static constexpr float kCloseAnimSeconds = 0.5f;

    MsgTipBase() = default;
    MsgTipBase(const MsgTipBase& other) : BaseWindow(other) {}

    engine::Weak<engine::Text> txtTitle;
    engine::Weak<engine::Button> btnClose;
    float curTime = 0.0f;
    float closeTime = 1.5f;
    engine::RoutineHandle coDelay;

    bool ClosePending() const { return coDelay.IsRunning(); }
    // First argument: the text or format; the rest: its arguments. Also cancels a close
    // already playing.
    void SetArgs(MsgArgs args) override;
    void InitCtrl() override;
    void OnPreOpen() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Sets the text of the tip window T and opens it.
    template <class T>
    static void Show(const std::string& titleStr, std::vector<FormatArg> objs) {
        auto* window = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(T::kTypeName));
        if (window) Util::SetText(window->txtTitle.get(), titleStr, std::move(objs));
        WindowMgr::Instance().OpenWindow(T::kTypeName);
    }

private:
    engine::Routine DelayClose();
    void OnCloseButton();
    // The "Close" trigger of the tip's animation: shrink and fade over the closing delay.
    void PlayCloseTrigger();
};

}  // namespace catline
