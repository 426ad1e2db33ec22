// CatSitActionProxy: on each cat model: the props of the seated actions (cup, book, phone,
// game console), the sleep effect and the emoji effects of each carriage type.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace catline {

enum class CarriageType;
enum class CatSitActionType;

class CatSitActionProxy final : public engine::Component {
    ENGINE_COMPONENT(CatSitActionProxy)
public:
    static constexpr int kCarriageTypes = 5;

    CatSitActionProxy() = default;
    // A copy looks up its own model's children.
    CatSitActionProxy(const CatSitActionProxy& other) : Component(other) {}

    // Finds the props and effects under the model; once.
    void Init();
    // Shows exactly the prop of the action; the sleep effect plays only for Sleep.
    void SetCatSitAction(CatSitActionType action);
    // Every prop hidden, the sleep effect stopped.
    void ClearAction();
    // The drink clip's events raise and put away the cup.
    void ShowCoke(bool on);
    // Plays one of the carriage type's emoji effects, chosen at random; false without a list.
    bool ShowEmoji(CarriageType type);
    bool HasEmoji(CarriageType type) const;

    void Write(nlohmann::json& fields) const override;

    engine::GameObject* coke = nullptr;
    engine::GameObject* book = nullptr;
    engine::GameObject* phone = nullptr;
    engine::GameObject* switchGo = nullptr;
    engine::ParticleSystem* sleepFx = nullptr;
    std::array<std::vector<engine::ParticleSystem*>, kCarriageTypes> catEmojiDic;

private:
    bool looked_ = false;
};

}  // namespace catline
