// BroadcastCallBack: a bus handler bound to one method of one receiver (or a free function).
// Two handlers bound to the same method of the same receiver are equal.
#pragma once

#include "framework/bus/MsgValue.h"

namespace catline {

class BroadcastCallBack {
public:
    using FreeFn = void (*)(MsgArgs);

    BroadcastCallBack() = default;
    // Binds `Method` of `receiver`: BroadcastCallBack::Of<&MainWindow::OnGoldChange>(this).
    template <auto Method, class C>
    static BroadcastCallBack Of(C* receiver) {
        BroadcastCallBack cb;
        cb.receiver_ = receiver;
        cb.thunk_ = &InvokeMember<Method, C>;
        return cb;
    }
    static BroadcastCallBack Free(FreeFn fn) {
        BroadcastCallBack cb;
        cb.free_ = fn;
        cb.thunk_ = &InvokeFree;
        return cb;
    }

    void operator()(MsgArgs args) const { thunk_(*this, args); }
    explicit operator bool() const { return thunk_ != nullptr; }
    bool operator==(const BroadcastCallBack& o) const {
        return receiver_ == o.receiver_ && thunk_ == o.thunk_ && free_ == o.free_;
    }

private:
    using Thunk = void (*)(const BroadcastCallBack&, MsgArgs);
    template <auto Method, class C>
    static void InvokeMember(const BroadcastCallBack& self, MsgArgs args) {
        (static_cast<C*>(self.receiver_)->*Method)(args);
    }
    static void InvokeFree(const BroadcastCallBack& self, MsgArgs args) { self.free_(args); }

    void* receiver_ = nullptr;
    Thunk thunk_ = nullptr;
    FreeFn free_ = nullptr;
};

}  // namespace catline
