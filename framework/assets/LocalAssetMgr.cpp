#include "framework/assets/LocalAssetMgr.h"

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"

namespace catline {

std::optional<std::string> LocalAssetMgr::Load_RefData(const std::string& name) {
    const std::string path = "refdata/" + name;
    // Tables are stored as .txt files; the resource path itself has no extension.
    std::optional<std::string> text = engine::Assets::ReadText(path + ".txt");
    if (!text) engine::Log::Error("Failed Load_RefData from " + path);
    return text;
}

}  // namespace catline
