#include "engine/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A repeated line: when it was last written and how often it came since.
struct Repeat {
    LogLevel level;
    double since;
    int count;
};

struct Sink {
    std::ofstream file;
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

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[I] ";
        case LogLevel::Warning: return "[W] ";
        case LogLevel::Error: return "[E] ";
    }
    return "[?] ";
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
        sink.file << Prefix(level) << text << '\n';
        // Errors reach the disk at once: they matter most after a crash.
        if (level == LogLevel::Error) sink.file.flush();
    }
    for (LogCapture* capture : sink.captures) capture->lines_.push_back({level, std::string(text)});
}

void Log::Repeating(LogLevel level, std::string_view text) {
    Sink& sink = TheSink();
    const auto it = sink.repeats.find(text);
    if (it != sink.repeats.end()) {
        ++it->second.count;
        return;
    }
    sink.repeats.emplace(std::string(text), Repeat{level, sink.clock(), 0});
    Write(level, text);
}

void Log::FlushRepeats(bool all) {
    Sink& sink = TheSink();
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

void Log::SetClock(double (*clock)()) { TheSink().clock = clock ? clock : SteadySeconds; }

bool Log::OpenFile(const std::filesystem::path& path) {
    Sink& sink = TheSink();
    if (sink.file.is_open()) sink.file.close();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    sink.file.open(path, std::ios::app);
    return sink.file.is_open();
}

void Log::CloseFile() {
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

bool LogCapture::HasExact(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
