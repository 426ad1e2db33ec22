/*
 * Keeps one table from type name to factory, filled by Register and read by the other calls.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    // Built on first use, so it exists whenever Register runs; std::less<> lets find take a
    // string_view without building a string.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    // Registering a name again replaces its factory.
    Table()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto& table = Table();
    auto it = table.find(typeName);
    if (it == table.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Table().find(typeName) != Table().end();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The map's ordering returns the names sorted.
    for (const auto& [name, factory] : Table()) names.push_back(name);
    return names;
}

}  // namespace engine
