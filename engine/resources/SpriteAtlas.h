// SpriteAtlas: a texture and the named sprites cut from it, loaded from "<path>.json" in the
// assets folder and cached per path. Depends on resources/Assets, resources/Sprite, log.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"

namespace engine {

// A loaded atlas. The description names the texture file (next to it) and each sprite's
// rectangle and optional borders.
class SpriteAtlas {
public:
    // The atlas at `path` (without ".json"); null when it is missing or not an atlas.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view path);
    // Reads an atlas description; null (and a warning naming `path`) when it is malformed.
    static std::shared_ptr<const SpriteAtlas> Parse(std::string_view path, std::string_view json);
    static void ClearCache();

    const std::string& path() const { return path_; }
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    size_t spriteCount() const { return sprites_.size(); }

private:
    std::string path_;
    std::shared_ptr<const Texture> texture_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

// "Pack/sprite" resolved against "atlas/Pack"; null when either is missing.
std::shared_ptr<const Sprite> LoadSpriteRef(std::string_view packAndName);

}  // namespace engine
