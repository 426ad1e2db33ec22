// HudPanel: what every plain panel object of the interface shares: its root object and
// transform (ItemGO, Trans), child lookup by path under the root, and showing or hiding
// objects only when their state differs from what is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/lang/LangProxy.h"
#include "framework/window/Util.h"

namespace catline {

class HudPanel {
public:
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;

    // Binds the panel to its root; a null root leaves every lookup empty.
    void BindRoot(engine::GameObject* root) {
        ItemGO = root;
        Trans = root ? &root->transform() : nullptr;
    }
    bool IsShown() const { return ItemGO && ItemGO->activeSelf(); }

    template <class T>
    T* Get(std::string_view path) const {
        return Util::GetChildControl<T>(ItemGO, path);
    }
    engine::GameObject* GetObject(std::string_view path) const {
        if (!ItemGO) return nullptr;
        engine::Transform* t = ItemGO->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
};

// Sets the active flag only when it differs (nothing for a null object).
inline void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

// Shows a text that is not a language key (a number) on a label that may also show keys: its
// language proxy stops rewriting it on the next language change.
inline void SetPlainText(engine::Text* text, std::string value) {
    if (!text) return;
    if (auto* proxy = text->gameObject().GetComponent<LangProxy>()) proxy->SetData("");
    if (text->text != value) text->SetText(std::move(value));
}

}  // namespace catline
