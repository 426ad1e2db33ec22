/*
 * Turns what happened to the save into sentences for the player, and delivers them. The text
 * builders are plain functions without shared state: a PrefOpenReport goes into OpenNotice, which
 * formats its times through UtcText and RoughSpan and gives back a string. ShowSaveNotice then
 * sends a finished text to both the log and the tip window.
 */
#include "app/SaveNotice.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/log/Log.h"
#include "framework/tips/MsgTipWindow.h"

namespace catline {
namespace {

using State = engine::PrefOpenReport::State;

// gmtime_r fills the caller's own struct, so no static buffer is shared between callers. The
// result is 20 characters for a four-digit year, well within the 40.
std::string UtcText(int64_t unixTime) {
    const auto t = static_cast<std::time_t>(unixTime);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return text;
}

}  // namespace

// Integer division drops what is left over and never rounds up: 59 gives "59 s", 119 gives "1
// min", and 7500 gives 125 minutes, hence "2 h 5 min".
std::string RoughSpan(int64_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    const int64_t minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

std::string OpenNotice(const engine::PrefOpenReport& report) {
    switch (report.state) {
        case State::Ok:
            return {};
        case State::Restored:
            return "Your save was damaged and has been restored from the backup of " +
                   UtcText(report.backupTime) + "; about " + RoughSpan(report.lostSeconds) +
                   " of progress before the damage is lost.";
        case State::StartedEmpty:
            return "Your save was damaged and no good backup was found: the game starts anew. "
                   "The damaged file is kept as " +
                   report.aside + ".";
        case State::NotWritable:
            return "The game cannot save right now (" + report.reason +
                   "). It keeps trying; your progress is kept meanwhile.";
        case State::NotReadable:
            return "Your save could not be read (" + report.reason +
                   "). It is left untouched, and this session cannot be saved.";
    }
    // Reached only by a state value that has no case above; it counts as nothing to say.
    return {};
}

std::string SaveFailedNotice() {
    return "The game cannot save right now (is the disk full or read-only?). It keeps trying.";
}

std::string SavingWorksAgainNotice() { return "Saving works again: your progress is safe."; }

void ShowSaveNotice(const std::string& text, bool problem) {
    engine::Log::Write(problem ? engine::LogLevel::Error : engine::LogLevel::Info, "Save: " + text);
    MsgTipWindow::ShowTip(text);
}

int64_t WallClockNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace catline
