// Records the messages of one bus identifier for tests.
#pragma once

#include <vector>

#include "framework/bus/Send.h"

namespace catline::testing {

// Registered while it lives; keeps a copy of each received argument array.
class MsgRecorder {
public:
    explicit MsgRecorder(SendType type) : type_(type) {
        Send::RegisterMsg(type_, BroadcastCallBack::Of<&MsgRecorder::On>(this));
    }
    ~MsgRecorder() { Send::UnregisterMsg(type_, BroadcastCallBack::Of<&MsgRecorder::On>(this)); }
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    size_t count() const { return calls.size(); }
    const std::vector<MsgValue>& last() const { return calls.back(); }

    std::vector<std::vector<MsgValue>> calls;

private:
    void On(MsgArgs args) {
        std::vector<MsgValue> copy;
        for (size_t i = 0; i < args.size(); ++i) copy.push_back(args[i]);
        calls.push_back(std::move(copy));
    }
    SendType type_;
};

}  // namespace catline::testing
