#include "framework/core/CrashCallBack.h"

#include "engine/log/Log.h"
#include "engine/platform/CrashHandler.h"
#include "framework/save/LocalSave.h"

namespace catline {

void CrashCallBack::Awake() {
    engine::Log::Info("【CrashCallBack :Try InitCarshCallBack");
    Init();
}

void CrashCallBack::Init() {
    // The platform reports through one callback; the handler's two report paths share it.
    engine::CrashHandler::SetOnCrash([] {
        LocalSave::SaveAll();
        engine::Log::Info("【CrashCallBack :CarshCallBack");
    });
    engine::CrashHandler::Init([this] { CarshInitCallBack(); });
}

void CrashCallBack::CarshInitCallBack() { engine::Log::Info("【CrashCallBack :InitCarshCallBack"); }

void CrashCallBack::CarshCallBack() {
    LocalSave::SaveAll();
    engine::Log::Info("【CrashCallBack :CarshCallBack");
}

void CrashCallBack::CarshHandle() {
    LocalSave::SaveAll();
    engine::Log::Info("【CrashCallBack :CarshHandle");
}

}  // namespace catline
