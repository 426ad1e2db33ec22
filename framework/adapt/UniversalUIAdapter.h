// UniversalUIAdapter: applies the resolution and then the safe-area adapter of its object
// again when the application regains focus.
#pragma once

#include "engine/core/Behaviour.h"
#include "framework/adapt/SafeAreaAdapter.h"
#include "framework/adapt/UIResolutionAdapter.h"

namespace catline {

class UniversalUIAdapter : public engine::Behaviour {
    ENGINE_COMPONENT(UniversalUIAdapter)
public:
    engine::Weak<SafeAreaAdapter> safeAreaAdapter;
    engine::Weak<UIResolutionAdapter> resolutionAdapter;
    bool adaptOnAwake = true;
    bool adaptOnApplicationFocus = true;

    UniversalUIAdapter() = default;
    // The references are to the original's object; a clone fills its own.
    UniversalUIAdapter(const UniversalUIAdapter& o)
        : Behaviour(o),
          adaptOnAwake(o.adaptOnAwake),
          adaptOnApplicationFocus(o.adaptOnApplicationFocus) {}

    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void Read(const nlohmann::json& fields) override;
};

}  // namespace catline
