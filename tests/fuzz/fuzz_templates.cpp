// Feeds arbitrary JSON to the template and layout builder with the engine's interface components
// registered, as a window layout or a scene template would reach it.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/UiSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    static const bool registered = [] {
        engine::UiSystem::RegisterComponents();
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    std::unique_ptr<engine::GameObject> built = engine::TemplateLoader::Build(doc, "fuzz");
    return 0;
}
