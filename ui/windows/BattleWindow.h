// BattleWindow: the window of the Battle state; its layout carries all it shows.
#pragma once

#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class BattleWindow : public BaseWindowWrapper<BattleWindow> {
    ENGINE_COMPONENT(BattleWindow)
};

}  // namespace catline
