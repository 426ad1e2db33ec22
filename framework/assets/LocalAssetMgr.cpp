/*
 * Builds resource paths from a prefix and a name, passes them to the engine's loaders and logs an
 * error when nothing comes back. Callers get an empty result on failure and must check for it.
 * Atlases are the one kind stored here, in atlasDic, until Clear empties it.
 */
#include "framework/assets/LocalAssetMgr.h"

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateLoader.h"

namespace catline {

std::optional<std::string> LocalAssetMgr::Load_RefData(const std::string& name) {
    const std::string path = "refdata/" + name;
    // Tables are stored as .txt files; the resource path itself has no extension.
    std::optional<std::string> text = engine::Assets::ReadText(path + ".txt");
    if (!text) engine::Log::Error("Failed Load_RefData from " + path);
    return text;
}

const engine::GameObject* LocalAssetMgr::Load_UI(const std::string& name) {
    // The name "Bag" becomes "ui/Win_Bag".
    const std::string path = std::string(basic_ui) + "Win_" + name;
    const engine::GameObject* layout = engine::TemplateLoader::Load(path);
    if (!layout) engine::Log::Error("Failed UIPrb_Local from " + path);
    return layout;
}

const engine::GameObject* LocalAssetMgr::Load_Template(const std::string& name) {
    const std::string path = std::string(basic_template) + name;
    const engine::GameObject* templ = engine::TemplateLoader::Load(path);
    if (!templ) engine::Log::Error("Failed Load_Template from " + path);
    return templ;
}

const engine::GameObject* LocalAssetMgr::Load_UITemplate(const std::string& name) {
    // The name "Item" becomes "templates/ui/Item"; a failure is logged by Load_Template with that
    // full path.
    return Load_Template("ui/" + name);
}

std::shared_ptr<const engine::Sprite> LocalAssetMgr::Load_UISprite(const std::string& pack,
                                                                   const std::string& name) {
    auto it = atlasDic.find(pack);
    if (it == atlasDic.end()) {
        // Atlases live in the lower-case folder "atlas/" of the assets.
        auto atlas = engine::SpriteAtlas::Load("atlas/" + pack);
        // Only a successful load is stored, so a missing atlas is tried again on the next request.
        // The iterator from emplace lets the lookup below treat new and stored atlases alike.
        if (atlas) it = atlasDic.emplace(pack, std::move(atlas)).first;
    }
    std::shared_ptr<const engine::Sprite> sprite =
        it == atlasDic.end() ? nullptr : it->second->GetSprite(name);
    if (!sprite) engine::Log::Error("Load_UISprite:spriteAtlas =" + pack + ",failed!");
    return sprite;
}

std::shared_ptr<const engine::AudioClip> LocalAssetMgr::Load_Music(const std::string& name) {
    // Used only in the error line; the load below builds its own path.
    const std::string path = std::string(basic_music) + name;
    // Clips live in the lower-case folder "sound/" of the assets.
    std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Load("sound/" + name);
    if (!clip) engine::Log::Error("Failed Load_Music from " + path);
    return clip;
}

}  // namespace catline
