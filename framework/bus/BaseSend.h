// BaseSend: the synchronous message bus keyed by an enumeration, with snapshot dispatch.
#pragma once

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <cstddef>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"

namespace catline {

// Handlers per identifier in registration order. A list, once created, is never removed.
template <class T, class K>
class BaseSend : public Singleton<K> {
public:
    void BaseRegisterMsg(T type, BroadcastCallBack callback) {
        std::vector<BroadcastCallBack>& list = ListFor(type);
        if (std::find(list.begin(), list.end(), callback) != list.end()) return;
        list.push_back(callback);
    }

    void BaseUnregisterMsg(T type, BroadcastCallBack callback) {
        std::vector<BroadcastCallBack>* list = Find(type);
        if (!list) return;
        auto it = std::find(list->begin(), list->end(), callback);
        if (it != list->end()) list->erase(it);
    }

    void BaseSendMsg(T type, MsgArgs args) {
        std::vector<BroadcastCallBack>* list = Find(type);
        if (!list || list->empty()) return;
        // Walk a snapshot: changes made by handlers apply from the next send on. Short lists
        // are copied to the stack so that a send allocates nothing.
        const size_t n = list->size();
        if (n <= kInline) {
            // Only the n live entries are copied; the rest of the buffer stays untouched.
            static_assert(std::is_trivially_copyable_v<BroadcastCallBack>);
            alignas(BroadcastCallBack) unsigned char buffer[kInline * sizeof(BroadcastCallBack)];
            std::memcpy(buffer, list->data(), n * sizeof(BroadcastCallBack));
            const auto* snapshot = reinterpret_cast<const BroadcastCallBack*>(buffer);
            for (size_t i = 0; i < n; ++i) snapshot[i](args);
        } else {
            std::vector<BroadcastCallBack> snapshot(*list);
            for (const BroadcastCallBack& cb : snapshot) cb(args);
        }
    }

    bool HasList(T type) const { return const_cast<BaseSend*>(this)->Find(type) != nullptr; }
    size_t HandlerCount(T type) const {
        auto* list = const_cast<BaseSend*>(this)->Find(type);
        return list ? list->size() : 0;
    }

private:
    static constexpr size_t kInline = 16;

    struct Slot {
        bool exists = false;
        std::vector<BroadcastCallBack> handlers;
    };

    std::vector<BroadcastCallBack>* Find(T type) {
        auto index = static_cast<size_t>(type);
        if (index >= broadcastTable.size() || !broadcastTable[index].exists) return nullptr;
        return &broadcastTable[index].handlers;
    }

    std::vector<BroadcastCallBack>& ListFor(T type) {
        auto index = static_cast<size_t>(type);
        if (index >= broadcastTable.size()) broadcastTable.resize(index + 1);
        broadcastTable[index].exists = true;
        return broadcastTable[index].handlers;
    }

    // Indexed by the identifier's number.
    std::vector<Slot> broadcastTable;
};

}  // namespace catline
