/*
 * Answers two bus messages by drawing pooled objects and placing them in the world: a text for
 * income, a particle effect for an event. Each handler checks its arguments and hands them to the
 * public method that does the work, so direct callers and messages share one path. A pooled object
 * may lack its helper component, which is then added before use. An empty pool yields null, and
 * callers must expect it.
 */
#include "scene/fx/FxMgr.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "model/boost/BoostMgr.h"
#include "scene/fx/FxEarnProxy.h"

namespace catline {
namespace {

// Indexed by the value of FxType, so the order here must follow the enum: Bomb is 6 and picks the
// seventh entry.
constexpr std::string_view kFxNames[] = {"FX_pumpkin", "FX_SmokeExplosion", "FX_SmokeExplosionAlt",
                                         "FX_New",     "FX_Income",         "Att Up",
                                         "FX_Bomb"};

// Reads a position argument, which may come as a 3-vector only.
bool ReadPosition(MsgArgs args, size_t index, engine::Vec3& out) {
    if (args.size() <= index || args[index].kind() != MsgKind::Vec3) return false;
    out = args[index].AsVec3();
    return true;
}

}  // namespace

void FxMgr::InitMsg() {
    Send::RegisterMsg(SendType::FlyText, BroadcastCallBack::Of<&FxMgr::OnFlyText>(this));
    Send::RegisterMsg(SendType::FxPlay, BroadcastCallBack::Of<&FxMgr::OnFxPlay>(this));
}

// Each callback is built from the same method and object as in InitMsg, so that the pair names the
// registration to remove.
void FxMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::FlyText, BroadcastCallBack::Of<&FxMgr::OnFlyText>(this));
    Send::UnregisterMsg(SendType::FxPlay, BroadcastCallBack::Of<&FxMgr::OnFxPlay>(this));
}

std::string_view FxMgr::FxName(int type) {
    if (type < 0 || type >= static_cast<int>(std::size(kFxNames))) return {};
    return kFxNames[type];
}

FxEarnProxy* FxMgr::TakeText() {
    engine::GameObject* go = ObjectPool::Instance().Get(kGroup, kEarnName, true);
    if (!go) return nullptr;
    FxEarnProxy* proxy = go->GetComponent<FxEarnProxy>();
    if (!proxy) proxy = &go->AddComponent<FxEarnProxy>();
    return proxy;
}

FxEarnProxy* FxMgr::FlyText(double amount, engine::Vec3 world) {
    FxEarnProxy* proxy = TakeText();
    if (!proxy) return nullptr;
    std::string text = "+" + ToolMgr::Instance().ACNum(amount, false, 3);
    // Only a multiplier of exactly 2 is marked; 1.5 or 4 leaves the text plain.
    if (BoostMgr::Instance().GetTotalMul() == 2.0f) text += " X2";
    proxy->Show(text, world);
    return proxy;
}

engine::GameObject* FxMgr::Play(int type, engine::Vec3 world) {
    const std::string_view name = FxName(type);
    // A type outside the table names no effect: the pool has nothing to give.
    engine::GameObject* go =
        name.empty() ? nullptr : ObjectPool::Instance().Get(kGroup, name, true);
    if (!go) return nullptr;
    go->transform().SetPosition(world);
    std::vector<engine::ParticleSystem*> systems;
    go->GetComponentsInChildren<engine::ParticleSystem>(systems);
    for (engine::ParticleSystem* ps : systems) ps->Play(false);
    FxLifeProxy* life = go->GetComponent<FxLifeProxy>();
    if (!life) life = &go->AddComponent<FxLifeProxy>();
    // Begin runs on every play, also when the component was left from an earlier use.
    life->Begin();
    return go;
}

FxEarnProxy* FxMgr::ShowEarn(double gain, engine::Transform& carriage) {
    FxEarnProxy* proxy = TakeText();
    if (!proxy) return nullptr;
    const float r = ToolMgr::GetRandomFloatInRange(-kEarnSpread, kEarnSpread);
    // The offset is in the carriage's frame and is turned into a world point: a draw of 0.2 gives
    // (0.2, 3.2, 0) before the transform.
    proxy->transform().SetPosition(carriage.TransformPoint({r, kEarnHeight, 0}));
    proxy->SetData(gain, &carriage.gameObject());
    return proxy;
}

void FxMgr::OnFlyText(MsgArgs args) {
    engine::Vec3 at;
    if (args.empty() || args[0].kind() != MsgKind::Double || !ReadPosition(args, 1, at)) return;
    FlyText(args[0].AsDouble(), at);
}

void FxMgr::OnFxPlay(MsgArgs args) {
    engine::Vec3 at;
    if (args.empty() || !ReadPosition(args, 1, at)) return;
    // An argument of another kind keeps -1, for which FxName gives an empty name and Play returns
    // null.
    int type = -1;
    if (args[0].kind() == MsgKind::Enum) type = static_cast<int>(args[0].AsEnum<FxType>());
    if (args[0].kind() == MsgKind::Int) type = args[0].AsInt();
    Play(type, at);
}

}  // namespace catline
