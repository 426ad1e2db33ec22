/*
 * Announces a tip by pointer, so receivers share the group's own object.
 */
#include "model/tip/TipGroup.h"

#include "framework/bus/Send.h"

namespace catline {

void TipGroup::ShowTip(TipInfo& tip) { Send::SendMsg(SendType::ShowTip, {MsgValue(&tip)}); }

}  // namespace catline
