#include "engine/platform/CrashHandler.h"

#include <csignal>
#include <cstdlib>
#include <exception>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::function<void()>& OnCrash() {
    static std::function<void()> fn;
    return fn;
}
bool g_armed = false;
volatile std::sig_atomic_t g_inCrash = 0;

void RunOnce() {
    if (g_inCrash) return;
    g_inCrash = 1;
    if (OnCrash()) OnCrash()();
    Log::Flush();
}

void OnSignal(int sig) {
    // Best effort: the flush is not async-signal-safe, but the process is ending anyway.
    RunOnce();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void OnTerminate() {
    RunOnce();
    std::abort();
}

}  // namespace

void CrashHandler::Init(std::function<void()> armed) {
    if (!g_armed) {
        g_armed = true;
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, OnSignal);
        std::set_terminate(OnTerminate);
    }
    if (armed) armed();
}

void CrashHandler::SetOnCrash(std::function<void()> onCrash) { OnCrash() = std::move(onCrash); }
bool CrashHandler::IsArmed() { return g_armed; }

bool CrashHandler::RaiseForTest() {
    if (!OnCrash()) return false;
    OnCrash()();
    return true;
}

}  // namespace engine
