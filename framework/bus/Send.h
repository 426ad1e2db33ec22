// Send: the game's message bus. Register a handler, unregister it, send a message to all.
#pragma once

#include "framework/bus/BaseSend.h"
#include "framework/bus/SendType.h"

namespace catline {

class Send : public BaseSend<SendType, Send> {
public:
    static void RegisterMsg(SendType type, BroadcastCallBack callback) {
        Instance().BaseRegisterMsg(type, callback);
    }
    static void UnregisterMsg(SendType type, BroadcastCallBack callback) {
        Instance().BaseUnregisterMsg(type, callback);
    }
    // Messages without arguments pass the shared empty array.
    static void SendMsg(SendType type, MsgArgs args = {}) { Instance().BaseSendMsg(type, args); }
};

}  // namespace catline
