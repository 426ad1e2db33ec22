/*
 * Keeps a label showing the text of a key in the current language. Awake or the first SetData
 * initialises the proxy, which finds the label, renders it and registers for LangChange; each
 * later message renders it again. Destruction takes the registration back, since the bus holds a
 * raw pointer to this object.
 */
#include "framework/lang/LangProxy.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/table/RefLanguage.h"

namespace catline {

// txt, hasInit and registered are left at their defaults, so the copy does not believe it holds
// the original's registration.
LangProxy::LangProxy(const LangProxy& other)
    : engine::Component(other), baseKey(other.baseKey), objs(other.objs) {}

LangProxy::~LangProxy() { Unregister(); }

void LangProxy::Initialise() {
    if (hasInit || !HasOwner()) return;
    txt = gameObject().GetComponent<engine::Text>();
    // The key must be taken before SetText replaces the label's text with the translation.
    if (baseKey.empty()) {
        if (engine::Text* label = txt.get()) baseKey = label->text;
    }
    SetText();
    Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&LangProxy::OnLangChange>(this));
    registered = true;
    hasInit = true;
}

void LangProxy::SetData(const std::string& key, std::vector<FormatArg> args) {
    // Runs first so that an empty baseKey picked up from the label cannot override the key given
    // here.
    Initialise();
    baseKey = key;
    objs = std::move(args);
    SetText();
}

void LangProxy::SetText() {
    if (baseKey.empty()) return;
    // The label may have been added after the proxy.
    if (!txt && HasOwner()) txt = gameObject().GetComponent<engine::Text>();
    if (engine::Text* label = txt.get()) label->SetText(RefLanguage::GetValueParam(baseKey, objs));
}

void LangProxy::OnDestroy() { Unregister(); }

void LangProxy::Unregister() {
    if (!registered) return;
    // Cleared at once, so the destructor's call after OnDestroy does nothing.
    registered = false;
    // The bus may already be gone when the game is torn down.
    if (Send::HasInstance()) {
        Send::UnregisterMsg(SendType::LangChange,
                            BroadcastCallBack::Of<&LangProxy::OnLangChange>(this));
    }
}

void LangProxy::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    if (auto it = fields.find("baseKey"); it != fields.end() && it->is_string()) {
        baseKey = it->get<std::string>();
    }
}

void LangProxy::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["baseKey"] = baseKey;
}

}  // namespace catline
