// Util: the small interface helpers every window uses: the localising text setter, the sprite
// setter, show/hide, child lookup, add-if-missing and number parsing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/bus/MsgValue.h"
#include "framework/tools/Format.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace catline {

class Util {
public:
    // Shows `key` through the label's LangProxy (added when missing), now and after every
    // language change. Nothing without a label.
    static void SetText(engine::Text* text, const std::string& key,
                        std::vector<FormatArg> args = {});
    static void SetText(engine::Text* text, const std::string& key, MsgArgs args);
    // The format with the arguments inserted, not localised. Nothing without a label.
    static void SetTextFormat(engine::Text* text, std::string_view format,
                              const std::vector<FormatArg>& args = {});
    // The sprite from the atlas (a missing one clears the image, with "Sprite is null ...");
    // `setNative` resizes the image to the sprite.
    static void SetSprite(engine::Image* image, std::string_view spriteName,
                          std::string_view atlasName = "SampleUI", bool setNative = false);
    static void SetExpandActive(engine::GameObject* object, bool isActive);
    template <class T>
    static T* GetChildControl(const engine::GameObject* object, std::string_view path) {
        if (!object) return nullptr;
        engine::Transform* t = object->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    template <class T>
    static T& AddMissingComponent(engine::GameObject& object) {
        if (T* c = object.GetComponent<T>()) return *c;
        return object.AddComponent<T>();
    }
    // The same on the object of a component; null for a missing component.
    template <class T>
    static T* AddMissingComponent(engine::Component* component) {
        return component ? &AddMissingComponent<T>(component->gameObject()) : nullptr;
    }
    // Parses a double in the fixed en-US culture; on failure stores 0, logs
    // str + " Error:" + the reason and returns false.
    static bool TryDoubleParse(std::string_view str, double& value);
    // The bus arguments as text arguments of a format.
    static std::vector<FormatArg> ToFormatArgs(MsgArgs args);
};

}  // namespace catline
