// CrashHandler: the platform's crash reporter stand-in. Once armed, std::terminate runs the
// flush callback once before the process ends; a fatal signal writes only a crash marker (with
// write(2), which is safe there) and relies on the last autosave. Depends on log.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class CrashHandler {
public:
    // Arms the handler (idempotent) and calls `armed` when done.
    static void Init(std::function<void()> armed = {});
    // Called when a crash is being reported from a normal path (std::terminate), before the
    // process ends. Never from a signal handler.
    static void SetOnCrash(std::function<void()> onCrash);
    // Where a fatal signal leaves its marker ("catline crashed with signal N"); empty: nowhere.
    static void SetMarkerPath(const std::filesystem::path& path);
    // The marker a crashed earlier run left at `path`, removed once read.
    static std::optional<std::string> TakeMarker(const std::filesystem::path& path);
    static bool IsArmed();
    // Runs the crash callback as a real crash would (tests); false when none is set.
    static bool RaiseForTest();
};

}  // namespace engine
