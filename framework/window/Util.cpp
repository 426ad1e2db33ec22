/*
 * Window code changes labels, images and object visibility through these helpers, and parses
 * numbers with them. Localised text goes by way of a LangProxy on the label's own object, which
 * keeps the key and arguments, while SetTextFormat empties that proxy and writes the finished
 * string itself. Text arguments arriving from the bus are first turned into format arguments by
 * ToFormatArgs. The setters return quietly on a null target, so callers can pass on a failed child
 * lookup unchecked.
 */
#include "framework/window/Util.h"

#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/lang/LangProxy.h"

namespace catline {

void Util::SetText(engine::Text* text, const std::string& key, std::vector<FormatArg> args) {
    if (!text) return;
    LangProxy& proxy = AddMissingComponent<LangProxy>(text->gameObject());
    proxy.SetData(key, std::move(args));
}

void Util::SetText(engine::Text* text, const std::string& key, MsgArgs args) {
    SetText(text, key, ToFormatArgs(args));
}

void Util::SetTextFormat(engine::Text* text, std::string_view format,
                         const std::vector<FormatArg>& args) {
    if (!text) return;
    // A plain figure from now on: a language change must not bring back an earlier key.
    if (auto* proxy = text->gameObject().GetComponent<LangProxy>()) proxy->SetData("", {});
    text->SetText(FormatComposite(format, args));
}

void Util::SetSprite(engine::Image* image, std::string_view spriteName, std::string_view atlasName,
                     bool setNative) {
    if (!image) return;
    auto sprite =
        LocalAssetMgr::Instance().Load_UISprite(std::string(atlasName), std::string(spriteName));
    // A missing sprite is logged but doesn't end the call: the null still reaches SetSprite, so
    // the image doesn't keep showing its previous picture.
    if (!sprite) {
        engine::Log::Error("Sprite is null " + std::string(atlasName) + "/" +
                           std::string(spriteName));
    }
    image->SetSprite(sprite);
    if (setNative) image->SetNativeSize();
}

void Util::SetExpandActive(engine::GameObject* object, bool isActive) {
    // Compares with the object's own flag, so SetActive runs only on a real change and repeated
    // calls with the same value cost nothing.
    if (object && object->activeSelf() != isActive) object->SetActive(isActive);
}

bool Util::TryDoubleParse(std::string_view str, double& value) {
    // Plain decimal text with an optional exponent, white space around it allowed (no hex,
    // no "inf" or "nan" spellings of the C library).
    size_t first = str.find_first_not_of(" \t");
    size_t last = str.find_last_not_of(" \t");
    const std::string body = first == std::string_view::npos
                                 ? std::string()
                                 : std::string(str.substr(first, last - first + 1));
    // The character filter keeps out what strtod would accept beyond decimals, such as "0x10" or
    // "inf"; a blank string leaves body empty and fails here too.
    bool ok = !body.empty() && body.find_first_not_of("0123456789+-.eE") == std::string::npos &&
              body.find_first_of("0123456789") != std::string::npos;
    double parsed = 0;
    if (ok) {
        char* end = nullptr;
        parsed = std::strtod(body.c_str(), &end);
        // strtod must consume the whole body: "1-2" passes the filter, but parsing stops at the
        // "-", so it is refused, while " 2.5e1 " is trimmed and gives 25.
        ok = end && *end == '\0';
    }
    if (!ok) {
        value = 0;
        engine::Log::Error(std::string(str) + " Error:Input string was not in a correct format.");
        return false;
    }
    value = parsed;
    return true;
}

std::vector<FormatArg> Util::ToFormatArgs(MsgArgs args) {
    std::vector<FormatArg> out;
    out.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        const MsgValue& v = args[i];
        switch (v.kind()) {
            case MsgKind::Int:
                out.emplace_back(v.AsInt());
                break;
            case MsgKind::Long:
                out.emplace_back(v.AsLong());
                break;
            case MsgKind::Float:
                out.emplace_back(v.AsFloat());
                break;
            case MsgKind::Double:
                out.emplace_back(v.AsDouble());
                break;
            case MsgKind::Bool:
                out.emplace_back(v.AsBool());
                break;
            case MsgKind::Text:
                out.emplace_back(v.AsText());
                break;
            default:
                // Any other kind still adds an empty string, so later arguments keep their index
                // and {1} doesn't slide into {0}.
                out.emplace_back(std::string());
                break;
        }
    }
    return out;
}

}  // namespace catline
