// CrashHandler: the platform's crash reporter stand-in. Once armed, a fatal signal or
// std::terminate runs the flush callbacks once before the process ends. Depends on log.
#pragma once

#include <functional>

namespace engine {

class CrashHandler {
public:
    // Arms the handler (idempotent) and calls `armed` when done.
    static void Init(std::function<void()> armed = {});
    // Called when a crash is being reported, before the process ends.
    static void SetOnCrash(std::function<void()> onCrash);
    static bool IsArmed();
    // Runs the crash callback as a real crash would (tests); false when none is set.
    static bool RaiseForTest();
};

}  // namespace engine
