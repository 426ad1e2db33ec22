// GameOverWindow: the window of the GameOver state; its layout carries all it shows.
#pragma once

#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {
    ENGINE_COMPONENT(GameOverWindow)
};

}  // namespace catline
