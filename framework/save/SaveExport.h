// Save export: every stored value as one versioned, checksummed JSON document, and the strict
// reader that checks such a document before anything is replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefValue.h"

namespace catline {

class SaveExport {
public:
    static constexpr std::string_view kFormat = "catline-save";
    static constexpr int kVersion = 1;

    // Why a document was refused.
    enum class Refusal { None, Damaged, Foreign, Newer, UnknownKey };

    struct Parsed {
        Refusal refusal = Refusal::None;
        std::string error;  // what is wrong, for the player
        engine::PrefMap values;
        int64_t exported = 0;
    };

    // The document for every value of the store; false (with the key in `error`) when a text
    // value is not UTF-8 and so cannot be written as JSON.
    static bool Write(const engine::PrefStore& store, int64_t unixTime, std::string& document,
                      std::string& error);
    // Checks format, version, checksum, and that every key is one of the game's with its type.
    static Parsed Read(std::string_view document);

    // Replaces every value of the store by `values` and saves them in one transaction. When the
    // save fails the store takes its old values back (as pending changes) and it returns false.
    static bool Replace(engine::PrefStore& store, const engine::PrefMap& values);
    // Writes the document beside the file, then moves it over, so a half-written export never
    // replaces a good one. Only a new path or a regular file is written (a link to one is written
    // through to its target); a device, folder or pipe is refused. False with the reason in
    // `error`.
    static bool WriteFile(const std::filesystem::path& file, const std::string& document,
                          std::string& error);
};

}  // namespace catline
