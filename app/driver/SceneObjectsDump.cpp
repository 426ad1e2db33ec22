/*
 * Walks the scene's object tree depth first from each root and collects the animated objects and
 * playing effects in one flat JSON object keyed by path. Walk adds an entry for the current object
 * before it decides whether to go down to the children. That order is what lets a hidden object
 * appear while its subtree stays out.
 */
#include "app/driver/SceneObjectsDump.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace catline::driver {
namespace {

void Walk(const engine::GameObject& object, Json& out) {
    if (object.destroyed()) return;
    const auto* animator = object.GetComponent<engine::Animator>();
    const auto* effect = object.GetComponent<engine::ParticleSystem>();
    const bool playing = effect && effect->IsPlaying();
    // A stopped effect without an animator gives no entry. An object with both an animator and a
    // playing effect gets one entry with all the fields.
    if (animator || playing) {
        const engine::Vec3 p = object.transform().position();
        Json entry = {{"active", object.activeInHierarchy()}, {"position", {p.x, p.y, p.z}}};
        if (animator) {
            entry["state"] = animator->CurrentStateName();
            entry["clip"] = animator->CurrentClipName();
        }
        if (playing) {
            entry["playing"] = true;
            entry["particles"] = effect->AliveCount();
        }
        // The path is the key, so if two objects have equal paths, the one walked later replaces
        // the earlier entry.
        out[object.transform().Path()] = std::move(entry);
    }
    if (!object.activeSelf()) return;
    for (const auto& child : object.ownedChildren()) Walk(*child, out);
}

}  // namespace

Json DumpSceneObjects(const engine::Scene& scene) {
    Json out = Json::object();
    for (const auto& root : scene.roots()) Walk(*root, out);
    return out;
}

}  // namespace catline::driver
