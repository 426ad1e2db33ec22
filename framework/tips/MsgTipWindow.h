// MsgTipWindow: the self-closing message tip of the game ("Not much cash", ...).
#pragma once

#include "framework/tips/MsgTipBase.h"

namespace catline {

class MsgTipWindow : public MsgTipBase {
    ENGINE_COMPONENT(MsgTipWindow)
public:
    // Sets the (localised) text with its arguments and opens the tip.
    static void ShowTip(const std::string& titleStr, std::vector<FormatArg> objs = {}) {
        Show<MsgTipWindow>(titleStr, std::move(objs));
    }
};

}  // namespace catline
