// Log: plain text lines at information, warning and error level, to stderr and a log file;
// LogCapture lets tests assert on the lines written while it lives. Depends on nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Process-wide sink. Writes "[I] text", "[W] text", "[E] text".
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
    // For a line that may come per cat or per frame: written at once, then at most once a
    // second while it keeps coming, as "text (xN)" with the times it came since.
    static void Repeating(LogLevel level, std::string_view text);
    // Writes the counts of repeated lines whose second is up (once a frame), or all of them.
    static void FlushRepeats(bool all = false);
    // The seconds clock the repeats are timed by (default: a steady wall clock).
    static void SetClock(double (*clock)());

    // A log file is kept under this size: then it becomes "<name>.1" (the one before that
    // "<name>.2", and the oldest goes) and a new file starts.
    static constexpr uintmax_t kMaxFileBytes = 1024 * 1024;
    static constexpr int kOldFiles = 2;
    // Warnings and errors reach the file at once, other lines at least this often.
    static constexpr double kFlushSeconds = 2.0;

    // Appends to the given file from now on (creates folders), rotating it first when it is
    // full. False when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& path);
    // The size at which the file rotates (tests use a small one); 0: kMaxFileBytes.
    static void SetFileLimit(uintmax_t bytes);
    static void CloseFile();
    static void Flush();
    // Lines below this level are not echoed to stderr (they still reach the file and captures).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);
};

// Records every line written while it is alive (nested captures each see all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Whether a line of this level contains the fragment.
    bool Has(LogLevel level, std::string_view fragment) const;
    // Whether a line of this level equals the text exactly.
    bool HasExact(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
