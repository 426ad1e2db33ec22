/*
 * Passes text to the installed backend, or keeps it in the process when there is none.
 */
#include "engine/platform/Clipboard.h"

namespace engine {
namespace {

Clipboard::Backend& InstalledClipboard() {
    static Clipboard::Backend backend;
    return backend;
}

// Empty until the first SetText, so no text and an empty text stay distinct.
std::optional<std::string>& ClipboardLocalText() {
    static std::optional<std::string> text;
    return text;
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    const Backend& backend = InstalledClipboard();
    if (backend.set) return backend.set(std::string(text));
    ClipboardLocalText() = std::string(text);
    return true;
}

std::optional<std::string> Clipboard::GetText() {
    const Backend& backend = InstalledClipboard();
    if (backend.get) return backend.get();
    return ClipboardLocalText();
}

void Clipboard::Install(Backend backend) {
    // Half a backend counts as none; otherwise text could be written to one place and read from
    // another.
    InstalledClipboard() = backend.set && backend.get ? std::move(backend) : Backend{};
}

void Clipboard::Reset() {
    InstalledClipboard() = {};
    ClipboardLocalText().reset();
}

}  // namespace engine
