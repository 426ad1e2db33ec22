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
    engine::CrashHandler::SetOnCrash([] { FlushAndLog("【CrashCallBack :CarshCallBack"); });
    engine::CrashHandler::Init([this] { CarshInitCallBack(); });
}

void CrashCallBack::CarshInitCallBack() { engine::Log::Info("【CrashCallBack :InitCarshCallBack"); }

void CrashCallBack::CarshCallBack() { FlushAndLog("【CrashCallBack :CarshCallBack"); }

void CrashCallBack::CarshHandle() { FlushAndLog("【CrashCallBack :CarshHandle"); }

void CrashCallBack::FlushAndLog(const char* line) {
    // Progress first: the process may end at any moment after this.
    LocalSave::SaveAll();
    engine::Log::Info(line);
}

}  // namespace catline
