#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/Singleton.h"

namespace engine {
class AudioClip;
class GameObject;
class SpriteAtlas;
struct Sprite;
}  // namespace engine

namespace catline {

// Loads the game's resources by path from the assets folder.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    // The text of "refdata/" + name; nothing (and "Failed Load_RefData from " + path) when
    // it is missing.
    std::optional<std::string> Load_RefData(const std::string& name);

    // Resource path prefixes as the game names them.
    static constexpr const char* basic_ui = "ui/";
    static constexpr const char* basic_refdata = "refdata/";
    static constexpr const char* basic_music = "Sound/";
    static constexpr const char* basic_atlas = "Atlas/";
    static constexpr const char* basic_template = "templates/";

    // Loaded atlases by pack name; each is loaded once.
    std::map<std::string, std::shared_ptr<const engine::SpriteAtlas>, std::less<>> atlasDic;

    // The layout "ui/Win_" + name; null (and "Failed UIPrb_Local from " + path) when missing.
    const engine::GameObject* Load_UI(const std::string& name);
    // The template folder + name; null (and a line naming the path) when missing.
    const engine::GameObject* Load_Template(const std::string& name);
    // The template folder + "ui/" + name.
    const engine::GameObject* Load_UITemplate(const std::string& name);
    // The sprite `name` of the atlas "Atlas/" + pack; null (and "Load_UISprite:spriteAtlas =" +
    // pack + ",failed!") when the atlas or the sprite is missing.
    std::shared_ptr<const engine::Sprite> Load_UISprite(const std::string& pack,
                                                        const std::string& name);
    // The clip "Sound/" + name; null (and "Failed Load_Music from " + path) when missing.
    std::shared_ptr<const engine::AudioClip> Load_Music(const std::string& name);
    void Clear() { atlasDic.clear(); }
};

}  // namespace catline
