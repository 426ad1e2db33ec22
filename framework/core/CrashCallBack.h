// CrashCallBack: bridge to the platform crash handler; a crash flushes the stored preferences.
#pragma once

#include "engine/core/Behaviour.h"

namespace catline {

class CrashCallBack : public engine::Behaviour {
    ENGINE_COMPONENT(CrashCallBack)
public:
    void Awake() override;
    void Init();
    void CarshInitCallBack();
    void CarshCallBack();
    void CarshHandle();

private:
    static void FlushAndLog(const char* line);
};

}  // namespace catline
