/*
 * Handles two ways for the process to die. On std::terminate normal code still runs: the callback,
 * a log flush, then the marker and an abort. A fatal signal gets the marker alone and is raised
 * again with its default action. Whichever comes first sets g_inCrash, so the abort that ends a
 * terminate leaves no second marker. The next run collects the file with TakeMarker.
 */
#include "engine/platform/CrashHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::function<void()>& OnCrash() {
    static std::function<void()> fn;
    return fn;
}
bool g_armed = false;
volatile std::sig_atomic_t g_inCrash = 0;
// Filled before any signal can arrive; the handler only reads it.
char g_markerPath[4096] = {};

void RunOnce() {
    if (g_inCrash) return;
    // Set before the callback, so a terminate inside it does not run it again.
    g_inCrash = 1;
    if (OnCrash()) OnCrash()();
    Log::Flush();
}

// Writes "catline crashed with signal N\n" to fd with write(2) only.
void WriteMarker(int fd, int sig) {
    char line[64] = "catline crashed with signal ";
    size_t size = std::strlen(line);
    char digits[12];
    size_t count = 0;
    // Digits come out lowest first and are reversed below: 15 is stored as 5, 1. Testing count
    // makes 0 print one digit.
    for (unsigned value = static_cast<unsigned>(sig); count == 0 || value != 0; value /= 10) {
        digits[count++] = static_cast<char>('0' + value % 10);
    }
    while (count > 0) line[size++] = digits[--count];
    line[size++] = '\n';
    // A write may accept only part of the line, so the rest is sent again; an error gives up
    // quietly.
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, line + done, size - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void LeaveMarker(int sig) {
    WriteMarker(STDERR_FILENO, sig);
    if (g_markerPath[0] == '\0') return;
    const int fd = open(g_markerPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteMarker(fd, sig);
    close(fd);
}

void OnSignal(int sig) {
    // Only async-signal-safe calls here: SQLite, the log and the allocator may hold locks the
    // crashed code left taken. The save is as fresh as the last autosave.
    if (!g_inCrash) {
        g_inCrash = 1;
        LeaveMarker(sig);
    }
    // Returning with the handler still in place could run the faulting instruction again without
    // end.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void OnTerminate() {
    RunOnce();
    LeaveMarker(SIGABRT);
    std::abort();
}

}  // namespace

void CrashHandler::Init(std::function<void()> armed) {
    // A second call installs nothing but still runs `armed`.
    if (!g_armed) {
        g_armed = true;
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, OnSignal);
        std::set_terminate(OnTerminate);
    }
    if (armed) armed();
}

void CrashHandler::SetOnCrash(std::function<void()> onCrash) { OnCrash() = std::move(onCrash); }

void CrashHandler::SetMarkerPath(const std::filesystem::path& path) {
    const std::string text = path.string();
    // The closing zero needs a byte, so 4095 characters fit. A longer path means no marker file,
    // since a cut one would name another file.
    if (text.size() >= sizeof g_markerPath) {
        g_markerPath[0] = '\0';
        return;
    }
    std::memcpy(g_markerPath, text.c_str(), text.size() + 1);
}

std::optional<std::string> CrashHandler::TakeMarker(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    // With an error code the removal does not throw, and the text is returned even if the file
    // stays.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

bool CrashHandler::IsArmed() { return g_armed; }

// Leaves g_inCrash alone, so it can be repeated and a later real crash is still handled.
bool CrashHandler::RaiseForTest() {
    if (!OnCrash()) return false;
    OnCrash()();
    return true;
}

}  // namespace engine
