/*
 * Turns the values of a preference store into a JSON document and back. Write gathers the values
 * into one object and stores a hash of its compact text beside it; Read checks from the outside
 * in, first the header, then the checksum, then each entry, and stops at the first failure.
 * Replace swaps a store's contents and puts the old ones back if saving fails. Read never touches
 * a store, so its caller has to look at the refusal before passing the values to Replace.
 */
#include "framework/save/SaveExport.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/hash/Sha256.h"
#include "framework/save/SaveKeys.h"

namespace catline {
namespace {

using Json = nlohmann::json;
using engine::PrefType;
using engine::PrefValue;

// Indexed by the numeric value of PrefType in both Write and Read, so the order here must follow
// that enum. The words are part of the document: changing one makes Read refuse exports written
// before.
constexpr const char* kTypeNames[] = {"int", "float", "text"};

// Floats that JSON has no number for travel as text.
Json FloatJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return value;
}

// The inverse of FloatJson. Any other text or JSON kind gives nothing, which Read turns into a
// refusal.
std::optional<float> FloatFrom(const Json& json) {
    if (json.is_number()) return json.get<float>();
    if (json == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (json == "inf") return std::numeric_limits<float>::infinity();
    if (json == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// An int of the JSON (signed or not) that is a 32-bit int.
bool IntFits(const Json& value) {
    // Unsigned values are tested before any signed conversion: 18446744073709551615 read as
    // int64_t would become -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
    }
    const int64_t held = value.get<int64_t>();
    return held >= std::numeric_limits<int32_t>::min() &&
           held <= std::numeric_limits<int32_t>::max();
}

// The checksum covers the values exactly as they are written (keys sorted, compact).
std::string Checksum(const Json& values) { return engine::Sha256::Of(values.dump()); }

SaveExport::Parsed Refuse(SaveExport::Refusal why, std::string error) {
    SaveExport::Parsed parsed;
    parsed.refusal = why;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

bool SaveExport::Write(const engine::PrefStore& store, int64_t unixTime, std::string& document,
                       std::string& error) {
    // A JSON object keeps its keys sorted, so the order in which the store yields its entries has
    // no effect on the checksum.
    Json values = Json::object();
    store.ForEach([&](std::string_view key, PrefType type, const PrefValue& value) {
        Json entry = {{"type", kTypeNames[static_cast<int>(type)]}};
        switch (type) {
            case PrefType::Int:
                entry["value"] = std::get<int32_t>(value);
                break;
            case PrefType::Float:
                entry["value"] = FloatJson(std::get<float>(value));
                break;
            case PrefType::Text:
                entry["value"] = std::get<std::string>(value);
                break;
        }
        values[std::string(key)] = std::move(entry);
    });
    try {
        // Both the checksum and the final dump throw on text that is not UTF-8, so both stay
        // inside the try. `document` is assigned last and keeps its old content on failure.
        const Json root = {{"format", kFormat},
                           {"version", kVersion},
                           {"exported", unixTime},
                           {"checksum", Checksum(values)},
                           {"values", values}};
        document = root.dump(1, '\t') + "\n";
    } catch (const Json::type_error& e) {
        error = std::string("a stored text is not UTF-8: ") + e.what();
        return false;
    }
    return true;
}

SaveExport::Parsed SaveExport::Read(std::string_view document) {
    // With exceptions switched off, bad syntax comes back as a discarded value, which the next
    // check catches.
    const Json root = Json::parse(document, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return Refuse(Refusal::Damaged, "the file is not a JSON document");
    }
    const auto format = root.find("format");
    if (format == root.end() || *format != kFormat) {
        return Refuse(Refusal::Foreign, "the file is not a Catline save export");
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) {
        return Refuse(Refusal::Damaged, "the export has no version");
    }
    // Compared as double because a narrowing read could wrap: 4294967297 cut to 32 bits is 1 and
    // would pass as the current version. Here it counts as newer, while 0 and negative versions
    // fall to the check below.
    if (version->get<double>() > kVersion) {
        return Refuse(Refusal::Newer, "the export comes from a newer version of the game (format " +
                                          version->dump() + ")");
    }
    if (version->get<double>() < 1) return Refuse(Refusal::Foreign, "unknown export version");
    const auto values = root.find("values");
    const auto checksum = root.find("checksum");
    if (values == root.end() || !values->is_object() || checksum == root.end() ||
        !checksum->is_string()) {
        return Refuse(Refusal::Damaged, "the export has no values or no checksum");
    }
    // The parsed values are dumped again in compact form before hashing, so the indentation that
    // Write adds, or a reformatted document, does not matter; a changed value does.
    if (Checksum(*values) != checksum->get<std::string>()) {
        return Refuse(Refusal::Damaged, "the export is damaged (its checksum does not match)");
    }

    Parsed parsed;
    if (const auto exported = root.find("exported");
        exported != root.end() && exported->is_number_integer()) {
        parsed.exported = exported->get<int64_t>();
    }
    for (const auto& [key, entry] : values->items()) {
        const std::optional<PrefType> known = KnownSaveKeyType(key);
        if (!known) return Refuse(Refusal::UnknownKey, "the export holds an unknown key: " + key);
        // An entry that is no object gets end() for both lookups, so the test below refuses it
        // before anything is dereferenced.
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        const auto value = entry.is_object() ? entry.find("value") : entry.end();
        const std::string typeName = kTypeNames[static_cast<int>(*known)];
        if (type == entry.end() || *type != typeName || value == entry.end()) {
            return Refuse(Refusal::UnknownKey,
                          "the export holds " + key + " as something else than " + typeName);
        }
        // Stays empty when the value does not suit the key's type, so the three cases share one
        // refusal below. For an int key, 2147483648 and 3.0 both end there: the first is out of
        // range, the second is not an integer.
        std::optional<PrefValue> held;
        switch (*known) {
            case PrefType::Int:
                if (value->is_number_integer() && IntFits(*value)) {
                    held = PrefValue(static_cast<int32_t>(value->get<int64_t>()));
                }
                break;
            case PrefType::Float:
                if (const auto f = FloatFrom(*value)) held = PrefValue(*f);
                break;
            case PrefType::Text:
                if (value->is_string()) held = PrefValue(value->get<std::string>());
                break;
        }
        if (!held) {
            return Refuse(Refusal::UnknownKey,
                          "the export holds a bad " + typeName + " under " + key);
        }
        parsed.values.emplace(key, std::move(*held));
    }
    return parsed;
}

namespace {

// Clears the store first, so a key missing from `values` is gone afterwards. It does not save;
// that is left to Replace.
void SetAllPrefs(engine::PrefStore& store, const engine::PrefMap& values) {
    store.DeleteAll();
    for (const auto& [key, value] : values) {
        switch (engine::TypeOfValue(value)) {
            case PrefType::Int:
                store.SetInt(key, std::get<int32_t>(value));
                break;
            case PrefType::Float:
                store.SetFloat(key, std::get<float>(value));
                break;
            case PrefType::Text:
                store.SetString(key, std::get<std::string>(value));
                break;
        }
    }
}

}  // namespace

bool SaveExport::Replace(engine::PrefStore& store, const engine::PrefMap& values) {
    // The copy has to be complete before SetAllPrefs empties the store, since it is the only
    // source for putting the old values back.
    engine::PrefMap old;
    store.ForEach([&old](std::string_view key, PrefType, const PrefValue& value) {
        old.emplace(std::string(key), value);
    });
    SetAllPrefs(store, values);
    if (store.Save()) return true;
    SetAllPrefs(store, old);
    return false;
}

bool SaveExport::WriteFile(const std::filesystem::path& file, const std::string& document,
                           std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // What the path finally names, through any links: only a new file or a regular one is
    // replaced, never a device, a folder or a pipe (/dev/stdout is a link to one of those).
    const fs::file_status status = fs::status(file, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        error = "cannot write " + file.string() + ": not a regular file";
        return false;
    }
    // A link is written through: its target is replaced, the link stays.
    fs::path target = file;
    // symlink_status looks at the link itself, where the status call above followed it. Without
    // resolving the link, the rename at the end would replace the link and leave its target as it
    // was.
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
        target = fs::weakly_canonical(file, ec);
        if (ec) {
            error = "cannot write " + file.string() + ": " + ec.message();
            return false;
        }
    }
    // Placed in the target's own folder because a rename cannot move a file across file systems.
    // The += adds to the name without a separator: "a.json" becomes "a.json.partial".
    fs::path partial = target;
    partial += ".partial";
    {
        // A failed open or write leaves the stream in a failed state, so the one test after flush
        // covers them all. The block closes the stream before the file is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << document;
        if (!out.flush()) {
            out.close();
            fs::remove(partial, ec);
            error = "cannot write " + file.string();
            return false;
        }
    }
    // The replaced file keeps who may read it.
    if (exists) fs::permissions(partial, status.permissions(), ec);
    fs::rename(partial, target, ec);
    if (ec) {
        // The message is built before the cleanup, because remove reuses `ec` and would overwrite
        // the reason.
        error = "cannot write " + file.string() + ": " + ec.message();
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace catline
