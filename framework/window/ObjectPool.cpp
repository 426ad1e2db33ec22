/*
 * Hands out scene objects by template name and takes them back for reuse. Get tries the idle queue
 * of that name first and otherwise clones a template, which is loaded once and then kept in GODic.
 * Recycle hides the object and queues it under the name it carries, so an object must keep its
 * name between the two calls to be found again.
 */
#include "framework/window/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "framework/assets/LocalAssetMgr.h"

namespace catline {

void ObjectPool::Init() {
    if (engine::Scene* scene = engine::Scene::Active()) {
        poolTrans = &scene->CreateGameObject("Pool").transform();
    }
}

void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
}

engine::Transform* ObjectPool::GetTrans() {
    // Used before Init (tests, tools): make the parking object on demand.
    if (!poolTrans) Init();
    return poolTrans;
}

engine::GameObject* ObjectPool::Get(std::string_view path, std::string_view name,
                                    engine::Transform* parentTrans, bool isResetPos) {
    engine::Transform* parent = parentTrans ? parentTrans : GetTrans();
    // For a template "Cat" the key is "Cat(Clone)", the same text a new clone is named with below,
    // so Recycle files the clone where this lookup finds it.
    const std::string pooledName = std::string(name) + "(Clone)";
    engine::GameObject* object = nullptr;
    if (auto it = poolDic.find(pooledName); it != poolDic.end() && !it->second.empty()) {
        object = it->second.front();
        it->second.pop_front();
        object->transform().SetParent(parent, true);
    } else {
        const engine::GameObject* templ = nullptr;
        if (auto t = GODic.find(name); t != GODic.end()) {
            templ = t->second;
        } else {
            const std::string full =
                path.empty() ? std::string(name) : std::string(path) + "/" + std::string(name);
            templ = LocalAssetMgr::Instance().Load_Template(full);
            // Only a successful load is kept, so a template that failed is tried again on the next
            // call.
            if (templ) GODic.emplace(std::string(name), templ);
        }
        engine::Scene* scene = engine::Scene::Active();
        if (!templ || !scene) return nullptr;
        object = &scene->Instantiate(*templ, parent);
        object->SetName(pooledName);
        ++created;
    }
    if (isResetPos) {
        object->transform().localPosition = engine::Vec3::Zero();
        object->transform().localRotation = engine::Quat::Identity();
    }
    object->SetActive(true);
    return object;
}

engine::GameObject& ObjectPool::Recycle(engine::GameObject& o, bool isResetParent) {
    std::deque<engine::GameObject*>& idle = poolDic[o.name()];
    // Parking an idle object twice would hand it out twice.
    if (std::find(idle.begin(), idle.end(), &o) != idle.end()) {
        engine::Log::Warning("ObjectPool: " + o.name() + " is already recycled");
        return o;
    }
    idle.push_back(&o);
    // Without the reset the idle object stays under its present parent; Get moves it to the new
    // one on reuse anyway.
    if (isResetParent) o.transform().SetParent(GetTrans(), true);
    o.SetActive(false);
    return o;
}

}  // namespace catline
