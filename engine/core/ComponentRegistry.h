// ComponentRegistry: builds components by their type name, for templates loaded from data.
// Depends on core.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Type name to factory. Registration is explicit (no static initialisers in libraries).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string typeName, Factory factory);
    template <class T>
    static void Register() {
        Register(std::string(T::kTypeName), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();
};

}  // namespace engine
