// GameClearWindow: every line of the world is finished; its one button starts the new cycle on
// the first line (the world reset has already run when it opens).
#pragma once

#include "engine/ui/Button.h"
#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class GameClearWindow : public BaseWindowWrapper<GameClearWindow> {
    ENGINE_COMPONENT(GameClearWindow)
public:
    GameClearWindow() = default;
    GameClearWindow(const GameClearWindow& other) : BaseWindowWrapper(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    // The back key does not skip it: the new cycle starts only from its button.
    bool CanBackClose() override { return false; }
    void OnGoClick();

    engine::Button* btnGO = nullptr;

private:
    bool entered_ = false;
};

}  // namespace catline
