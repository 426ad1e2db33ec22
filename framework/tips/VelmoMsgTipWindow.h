// VelmoMsgTipWindow: the message tip in the publisher's style, used by the advert glue.
#pragma once

#include "framework/tips/MsgTipBase.h"

namespace catline {

class VelmoMsgTipWindow : public MsgTipBase {
    ENGINE_COMPONENT(VelmoMsgTipWindow)
public:
    static void ShowTip(const std::string& titleStr, std::vector<FormatArg> objs = {}) {
        Show<VelmoMsgTipWindow>(titleStr, std::move(objs));
    }
};

}  // namespace catline
