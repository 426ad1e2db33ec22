/*
 * Sends log lines to stderr, to a size-limited file and to the registered captures, all through
 * one Sink shared by the static Log calls. Write is the single way out. Repeating writes the first
 * occurrence of a text and only counts the later ones, and FlushRepeats, called once a frame,
 * writes those counts and also flushes a quiet file. OpenFile must succeed before lines reach a
 * file; until then they go only to the other outputs.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

// Steady time never runs backwards, so the intervals measured with it cannot turn negative.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A repeated line: when it was last written and how often it came since.
struct Repeat {
    LogLevel level;
    // Time of the last write by the sink's clock; the one-second window starts here.
    double since;
    // Excludes the occurrence already written, so 0 means nothing is owed.
    int count;
};

struct Sink {
    std::ofstream file;
    std::filesystem::path path;
    uintmax_t bytes = 0;  // in the open file
    uintmax_t limit = Log::kMaxFileBytes;
    double lastFlush = 0.0;
    // The transparent comparison lets find take a string_view without building a string for each
    // repeated line.
    std::map<std::string, Repeat, std::less<>> repeats;
    double (*clock)() = SteadySeconds;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
    std::vector<LogCapture*> captures;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

// Each prefix is four characters long; the byte count in Write relies on that.
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[I] ";
        case LogLevel::Warning:
            return "[W] ";
        case LogLevel::Error:
            return "[E] ";
    }
    return "[?] ";
}

std::filesystem::path Older(const std::filesystem::path& path, int n) {
    std::filesystem::path older = path;
    older += "." + std::to_string(n);
    return older;
}

// "<name>.1" becomes "<name>.2" (the oldest goes), the file "<name>.1", and a new one starts.
void Rotate(Sink& sink) {
    sink.file.close();
    std::error_code ec;
    std::filesystem::remove(Older(sink.path, Log::kOldFiles), ec);
    // Goes from the oldest down, so each name is free before the younger file moves into it.
    // Errors land in ec and are ignored, since some older files may not exist yet.
    for (int n = Log::kOldFiles - 1; n >= 1; --n) {
        std::filesystem::rename(Older(sink.path, n), Older(sink.path, n + 1), ec);
    }
    std::filesystem::rename(sink.path, Older(sink.path, 1), ec);
    sink.file.open(sink.path, std::ios::trunc);
    sink.bytes = 0;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    Sink& sink = TheSink();
    if (sink.stderrEnabled && level >= sink.stderrLevel) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (sink.file.is_open()) {
        // The check comes before the write, so a file may pass the limit by its last line.
        if (sink.bytes >= sink.limit) Rotate(sink);
        sink.file << Prefix(level) << text << '\n';
        // The 5 is the prefix plus the newline: "ready" adds 5 + 5 = 10 bytes.
        sink.bytes += text.size() + 5;
        // Warnings and errors reach the disk at once: they matter most after a crash.
        const double now = SteadySeconds();
        if (level != LogLevel::Info || now - sink.lastFlush >= kFlushSeconds) {
            sink.file.flush();
            sink.lastFlush = now;
        }
    }
    // Captures get lines of every level, without the prefix, whatever the stderr and file settings
    // are.
    for (LogCapture* capture : sink.captures) capture->lines_.push_back({level, std::string(text)});
}

void Log::Repeating(LogLevel level, std::string_view text) {
    Sink& sink = TheSink();
    // The text alone is the key, so a repeat with another level is counted under the level of the
    // first.
    const auto it = sink.repeats.find(text);
    if (it != sink.repeats.end()) {
        ++it->second.count;
        return;
    }
    sink.repeats.emplace(std::string(text), Repeat{level, sink.clock(), 0});
    Write(level, text);
}

// A line written at 0 s that comes 4 more times is summed up as "text (x4)" on the first call from
// 1 s on, and a new window starts. If that window passes without a repeat, the entry is erased,
// and the next occurrence is written at once. With `all`, windows are ignored and no entry is
// left.
void Log::FlushRepeats(bool all) {
    Sink& sink = TheSink();
    // Called once a frame: quiet lines still reach the disk within a few seconds.
    if (sink.file.is_open() && SteadySeconds() - sink.lastFlush >= kFlushSeconds) {
        sink.file.flush();
        sink.lastFlush = SteadySeconds();
    }
    if (sink.repeats.empty()) return;
    const double now = sink.clock();
    for (auto it = sink.repeats.begin(); it != sink.repeats.end();) {
        Repeat& r = it->second;
        if (!all && now - r.since < 1.0) {
            ++it;
            continue;
        }
        if (r.count == 0) {
            it = sink.repeats.erase(it);
            continue;
        }
        Write(r.level, it->first + " (x" + std::to_string(r.count) + ")");
        r.since = now;
        r.count = 0;
        if (all) {
            it = sink.repeats.erase(it);
        } else {
            ++it;
        }
    }
}

// Governs only the windows of repeated lines; flush timing stays on the steady clock.
void Log::SetClock(double (*clock)()) { TheSink().clock = clock ? clock : SteadySeconds; }

bool Log::OpenFile(const std::filesystem::path& path) {
    Sink& sink = TheSink();
    if (sink.file.is_open()) sink.file.close();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    sink.path = path;
    // A file that does not exist yet sets ec, and its size then counts as 0.
    const uintmax_t size = std::filesystem::file_size(path, ec);
    sink.bytes = ec ? 0 : size;
    // Rotate opens the fresh file itself, so only the other branch opens for appending.
    if (sink.bytes >= sink.limit) {
        Rotate(sink);
    } else {
        sink.file.open(path, std::ios::app);
    }
    sink.lastFlush = SteadySeconds();
    return sink.file.is_open();
}

void Log::SetFileLimit(uintmax_t bytes) { TheSink().limit = bytes ? bytes : kMaxFileBytes; }

void Log::CloseFile() {
    // Must come before the close, so that the outstanding counts still reach the file.
    FlushRepeats(true);
    Sink& sink = TheSink();
    if (sink.file.is_open()) sink.file.close();
}

void Log::Flush() {
    Sink& sink = TheSink();
    if (sink.file.is_open()) sink.file.flush();
    std::cerr.flush();
}

void Log::SetStderrLevel(LogLevel level) { TheSink().stderrLevel = level; }
void Log::SetStderrEnabled(bool enabled) { TheSink().stderrEnabled = enabled; }

// The sink holds this raw address until the destructor takes it out, so the capture must stay in
// place while it lives.
LogCapture::LogCapture() { TheSink().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = TheSink().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Has(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

// Matches the whole text, so a summary with its "(x4)" ending does not match the plain line,
// though Has would find it.
bool LogCapture::HasExact(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
