#pragma once

#include <string>

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/core/Singleton.h"
#include "framework/table/D2TableMgr.h"
#include "framework/table/RefTable.h"

namespace catline {

// Loads reference tables into their row dictionaries; `pendings` counts the tables of this
// manager class still loading.
template <class T>
class BaseRefDataMgr : public Singleton<T> {
public:
    static inline int pendings = 0;

    // Loads the table when started, then waits until no table of this manager is pending.
    template <class TKey, class TValue>
    static engine::Routine Co_LoadGeneric(RefTable<TKey, TValue>& table) {
        pendings += 1;
        if (LoadInto(table)) pendings -= 1;
        while (pendings > 0) co_await engine::NextFrame{};
    }

    template <class TKey, class TValue>
    static void LoadGeneric(RefTable<TKey, TValue>& table) {
        const std::string name = D2TableMgr::TableName(TValue::kClassName);
        engine::Log::Info("LoadTable:<" + name + "> start ...");
        pendings += 1;
        if (LoadInto(table)) pendings -= 1;
    }

private:
    template <class TKey, class TValue>
    static bool LoadInto(RefTable<TKey, TValue>& table) {
        const std::string name = D2TableMgr::TableName(TValue::kClassName);
        const std::optional<std::string> text = LocalAssetMgr::Instance().Load_RefData(name);
        return D2TableMgr::LoadByTable(table, D2TableMgr::LoadTable(name, text, 2, 3));
    }
};

}  // namespace catline
