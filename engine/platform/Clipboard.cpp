#include "engine/platform/Clipboard.h"

namespace engine {
namespace {

Clipboard::Backend& Installed() {
    static Clipboard::Backend backend;
    return backend;
}

std::optional<std::string>& LocalText() {
    static std::optional<std::string> text;
    return text;
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    const Backend& backend = Installed();
    if (backend.set) return backend.set(std::string(text));
    LocalText() = std::string(text);
    return true;
}

std::optional<std::string> Clipboard::GetText() {
    const Backend& backend = Installed();
    if (backend.get) return backend.get();
    return LocalText();
}

void Clipboard::Install(Backend backend) {
    Installed() = backend.set && backend.get ? std::move(backend) : Backend{};
}

void Clipboard::Reset() {
    Installed() = {};
    LocalText().reset();
}

}  // namespace engine
