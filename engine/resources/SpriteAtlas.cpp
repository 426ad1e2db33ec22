/*
 * Turns a JSON description into a texture record and a map of named sprites that all share that
 * record. Load goes through a process-wide cache and passes file text to Parse, which caches
 * nothing itself. Faults in the description as a whole make Parse return null, whereas a bad
 * sprite is dropped or loses its borders and the rest still load. LoadSpriteRef joins both steps,
 * loading the atlas and then looking up the sprite. No pixels are read here, only the texture's
 * path and size.
 */
#include "engine/resources/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>>& AtlasCache() {
    static std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> cache;
    return cache;
}

// May have filled part of `out` when it returns false: [4, 4, "x", 4] leaves two values written.
// Callers must not use the output after a failure.
bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    auto& cache = AtlasCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<std::string> text = Assets::ReadText(std::string(path) + ".json");
    if (!text) return nullptr;
    std::shared_ptr<const SpriteAtlas> atlas = Parse(path, *text);
    // Only a good atlas is kept; a missing or malformed one is read again on the next call.
    if (atlas) cache.emplace(std::string(path), atlas);
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(std::string_view path,
                                                      std::string_view json) {
    const std::string where(path);
    // With exceptions off, broken JSON yields a discarded value, which the is_object test below
    // turns away.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string() ||
        !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Warning("Atlas " + where + " is not an atlas description");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path_ = where;
    auto texture = std::make_shared<Texture>();
    const size_t slash = where.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : where.substr(0, slash + 1);
    // The texture name is relative to the description's folder: "atlas/Hud" with "Hud.png" gives
    // "atlas/Hud.png".
    texture->path = folder + doc["texture"].get<std::string>();
    float size[2] = {0, 0};
    // A texture side fits an int with room to spare; a larger one is a broken file.
    constexpr float kMaxSide = 65536.0f;
    // An absent size reads as null, which ReadFloats refuses. The upper limit also keeps the casts
    // to int below in range.
    if (!ReadFloats(doc.value("size", nlohmann::json()), size, 2) || !(size[0] > 0) ||
        !(size[1] > 0) || size[0] > kMaxSide || size[1] > kMaxSide) {
        Log::Warning("Atlas " + where + " has no texture size");
        return nullptr;
    }
    texture->width = static_cast<int>(size[0]);
    texture->height = static_cast<int>(size[1]);
    atlas->texture_ = texture;
    for (const auto& [name, entry] : doc["sprites"].items()) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        float r[4];
        // The rectangle may touch the texture's far edges but not cross them: in a 64 pixel wide
        // texture x 48 with width 16 passes, with width 17 it does not.
        if (!entry.is_object() || !ReadFloats(entry.value("rect", nlohmann::json()), r, 4) ||
            r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > size[0] ||
            r[1] + r[3] > size[1]) {
            Log::Warning("Atlas " + where + ": sprite " + name + " has a bad rectangle");
            continue;
        }
        sprite->rect = {r[0], r[1], r[2], r[3]};
        if (entry.contains("border") && !ReadFloats(entry["border"], sprite->border, 4)) {
            Log::Warning("Atlas " + where + ": sprite " + name + " has a bad border");
            // Clears what ReadFloats may have written before it met the bad value.
            for (float& b : sprite->border) b = 0;
        }
        atlas->sprites_.emplace(name, std::move(sprite));
    }
    return atlas;
}

// Drops only the cache's own references; atlases and sprites held elsewhere stay valid, and a
// later Load builds separate new ones.
void SpriteAtlas::ClearCache() { AtlasCache().clear(); }

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<const Sprite> LoadSpriteRef(std::string_view packAndName) {
    // Split at the last slash, so the pack may have folders: "Hud/icons/ok" is sprite "ok" of
    // "atlas/Hud/icons". A sprite whose name holds a slash cannot be reached this way.
    const size_t slash = packAndName.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    auto atlas = SpriteAtlas::Load("atlas/" + std::string(packAndName.substr(0, slash)));
    return atlas ? atlas->GetSprite(packAndName.substr(slash + 1)) : nullptr;
}

}  // namespace engine
