// ScriptSession: the state of one scripted run: the game host, the frames stepped, the device
// clock that moves with them, and the last dump of each kind for `expect`.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameHost.h"

namespace catline::driver {

using Json = nlohmann::ordered_json;

class ScriptSession {
public:
    // The device clock reads `clockStart` before the first frame and moves 1/60 s per frame.
    ScriptSession(GameHost& host, double clockStart);

    GameHost& host() { return host_; }
    int64_t frames() const { return frames_; }
    double clock() const;
    bool hasQuit() const { return host_.HasQuit(); }

    // Steps `count` frames of the fixed step; the device clock follows.
    void StepFrames(int64_t count);
    // Moves the device clock without stepping a frame.
    void MoveClock(double seconds);

    // The run ends after this command as if the process were killed: nothing more is saved.
    void Kill() { killed_ = true; }
    bool killed() const { return killed_; }

    // A stop request (SIGTERM, SIGINT): frames stop, and the run quits and saves as the real-time
    // loop does. Null: nothing stops the run.
    void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }
    bool stopped() const { return stop_ && *stop_; }

    // The last dump of a kind ("model", "windows", "prefs"); null before the first.
    const Json* LastDump(const std::string& kind) const;
    void KeepDump(const std::string& kind, Json dump);

private:
    void ApplyClock() const;

    GameHost& host_;
    double clockStart_ = 0.0;
    double clockMoved_ = 0.0;
    int64_t frames_ = 0;
    bool killed_ = false;
    const std::atomic<bool>* stop_ = nullptr;
    std::map<std::string, Json> dumps_;
};

}  // namespace catline::driver
