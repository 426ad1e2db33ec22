/*
 * Looks up the prop and effect children of a cat model once, then switches them by the current
 * action. Init has to run before the other calls do anything visible, since they work on the
 * pointers and lists it fills. A child the model lacks stays a null pointer or an empty list, and
 * later calls skip it.
 */
#include "scene/passenger/CatSitActionProxy.h"

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "framework/tools/ToolMgr.h"
#include "scene/factory/FloorView.h"
#include "scene/passenger/CatView.h"

namespace catline {
namespace {

engine::GameObject* SitPropOf(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Accepts a null prop, and leaves a prop that is already in the wanted state untouched.
void ShowSitProp(engine::GameObject* prop, bool on) {
    if (prop && prop->activeSelf() != on) prop->SetActive(on);
}

}  // namespace

void CatSitActionProxy::Init() {
    // A pooled model can keep this component between cats, and each new cat calls Init again. A
    // second pass would append the same effects to the emoji lists.
    if (looked_) return;
    looked_ = true;
    engine::Transform& self = transform();
    coke = SitPropOf(self, "Root/coke");
    book = SitPropOf(self, "Root/book");
    phone = SitPropOf(self, "Root/phone");
    switchGo = SitPropOf(self, "Root/switch");
    if (engine::GameObject* fx = SitPropOf(self, "fx_sleep")) {
        sleepFx = fx->GetComponent<engine::ParticleSystem>();
    }
    // A sleeper carriage has no list: its guests show no emoji.
    const std::pair<const char*, CarriageType> lists[] = {
        {"Emoji/Seat", CarriageType::Seat},
        {"Emoji/bar", CarriageType::Bar},
        {"Emoji/lavatory", CarriageType::Lavatory},
        {"Emoji/Restaurant", CarriageType::Restaurant}};
    for (const auto& [path, type] : lists) {
        engine::Transform* list = self.Find(path);
        if (!list) continue;
        for (engine::Transform* child : list->children()) {
            // Children without a particle system are passed over, so every stored pointer can be
            // played.
            if (auto* fx = child->gameObject().GetComponent<engine::ParticleSystem>()) {
                catEmojiDic[static_cast<size_t>(type)].push_back(fx);
            }
        }
    }
}

void CatSitActionProxy::SetCatSitAction(CatSitActionType action) {
    ShowSitProp(coke, action == CatSitActionType::Drink);
    ShowSitProp(book, action == CatSitActionType::Read);
    ShowSitProp(phone, action == CatSitActionType::Phone);
    ShowSitProp(switchGo, action == CatSitActionType::Switch);
    if (!sleepFx) return;
    if (action == CatSitActionType::Sleep) {
        // Repeating Sleep does not restart an effect that is already playing.
        if (!sleepFx->IsPlaying()) sleepFx->Play();
    } else if (sleepFx->IsPlaying()) {
        sleepFx->Stop(true, true);
    }
}

void CatSitActionProxy::ClearAction() { SetCatSitAction(CatSitActionType::Sit); }

void CatSitActionProxy::ShowCoke(bool on) { ShowSitProp(coke, on); }

bool CatSitActionProxy::HasEmoji(CarriageType type) const {
    const auto index = static_cast<size_t>(type);
    // The lists have indexes 0 to 4, so 5 gives false. A negative value turns into a huge index
    // and also fails.
    return index < catEmojiDic.size() && !catEmojiDic[index].empty();
}

bool CatSitActionProxy::ShowEmoji(CarriageType type) {
    if (!HasEmoji(type)) return false;
    const auto& list = catEmojiDic[static_cast<size_t>(type)];
    // HasEmoji has ruled out an empty list, so there is something to pick.
    const int pick = ToolMgr::Instance().Range(0, static_cast<int>(list.size()));
    list[static_cast<size_t>(pick)]->Play();
    return true;
}

void CatSitActionProxy::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    auto shown = [](const engine::GameObject* prop) { return prop && prop->activeSelf(); };
    fields["coke"] = shown(coke);
    fields["book"] = shown(book);
    fields["phone"] = shown(phone);
    fields["switch"] = shown(switchGo);
    fields["sleepFx"] = sleepFx && sleepFx->IsPlaying();
}

}  // namespace catline
