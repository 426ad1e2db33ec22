/*
 * Turns the outcome of opening or writing the save into a short tip for the player and a longer
 * sentence for the log. Builders such as OpenNotice only fill in a SaveNotice; ShowSaveNotice is
 * the one place that logs and displays it. An empty tip means there is nothing to say, and callers
 * test for it before showing, as Launch does at start-up.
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

// Formats in UTC, so the text does not depend on the device's time zone: 0 gives "1970-01-01 00:00
// UTC".
std::string UtcText(int64_t unixTime) {
    const auto t = static_cast<std::time_t>(unixTime);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return text;
}

}  // namespace

// Each division drops the remainder: 3725 s is 62 whole minutes, so the text is "1 h 2 min", and
// 119 s gives "1 min".
std::string RoughSpan(int64_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    const int64_t minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

// The figures stay out of the key so that one table entry serves every loss of that unit. For 7500
// s the arguments are 7500 / 3600 = 2 and 125 % 60 = 5.
SaveNotice RestoredTip(int64_t seconds) {
    SaveNotice notice;
    if (seconds < 60) {
        notice.tip = "Restored backup: {0} s lost";
        notice.tipArgs = {seconds};
    } else if (seconds < 3600) {
        notice.tip = "Restored backup: {0} min lost";
        notice.tipArgs = {seconds / 60};
    } else {
        notice.tip = "Restored backup: {0} h {1} min lost";
        notice.tipArgs = {seconds / 3600, seconds / 60 % 60};
    }
    return notice;
}

SaveNotice OpenNotice(const engine::PrefOpenReport& report) {
    switch (report.state) {
        case State::Ok:
            return {};
        case State::Restored:
            if (report.lostSeconds < 0) {
                // The damaged file says nothing of its last save: no figure is better than a
                // wrong one.
                return {"Restored backup",
                        "Your save was damaged and has been restored from the backup of " +
                            UtcText(report.backupTime) + "; what was played after that is lost."};
            }
            {
                // The braces around this block end the notice's scope before the next case label;
                // C++ does not let a switch jump past its initialisation.
                SaveNotice notice = RestoredTip(report.lostSeconds);
                notice.detail = "Your save was damaged and has been restored from the backup of " +
                                UtcText(report.backupTime) + "; about " +
                                RoughSpan(report.lostSeconds) +
                                " of progress before the damage is lost.";
                return notice;
            }
        case State::StartedEmpty:
            return {"Save damaged: starting anew",
                    "Your save was damaged and no good backup was found: the game starts anew. "
                    "The damaged file is kept as " +
                        report.aside + "."};
        case State::NotWritable:
            // Launch treats both outcomes as saving not working and keeps its warning up until a
            // save succeeds.
            if (report.readOnly) {
                return {"Progress cannot be saved",
                        "Your save was read, but its folder cannot be written (" + report.reason +
                            "). You play on from it; progress cannot be saved."};
            }
            return {"Cannot save now: retrying", "The game cannot save right now (" +
                                                     report.reason +
                                                     "). It keeps trying; your progress is kept "
                                                     "meanwhile."};
        case State::NotReadable:
            return {"Save unreadable: not saving",
                    "Your save could not be read (" + report.reason +
                        "). It is left untouched, and this session cannot be saved."};
    }
    return {};
}

// Uses the same tip key as a failed open that is being retried, but has no reason to quote, since
// ReportSave passes on only success or failure.
SaveNotice SaveFailedNotice() {
    return {"Cannot save now: retrying",
            "The game cannot save right now (is the disk full or read-only?). It keeps trying."};
}

SaveNotice SavingWorksAgainNotice() {
    // The false clears the problem flag, so this is logged as information and not as an error.
    return {"Saving works again", "Saving works again: your progress is safe.", false};
}

void ShowSaveNotice(const SaveNotice& notice) {
    engine::Log::Write(notice.problem ? engine::LogLevel::Error : engine::LogLevel::Info,
                       "Save: " + notice.detail);
    MsgTipWindow::ShowTip(notice.tip, notice.tipArgs);
}

int64_t WallClockNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace catline
