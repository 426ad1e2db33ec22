/*
 * Runs the catline binary as a child process with no display and gathers its exit code, output and
 * error text. Both streams go to temporary files rather than pipes, so a child that prints a lot
 * cannot block while the parent merely polls for its end. Wait reaps the child and clears the pid,
 * after which signals and further waits do nothing.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/BuildPaths.h"

extern char** environ;

namespace catline::test {
namespace {

// The pid keeps test processes running side by side apart, the counter the files within one
// process.
std::filesystem::path OutputFile(const char* kind) {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("catline-run-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + kind);
}

// Starts catline with its standard output and error in these files, and no display.
pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& out,
            const std::filesystem::path& err) {
    std::vector<std::string> argv{CATLINE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0) continue;
        env.push_back(entry);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit skips the exit handlers and stdio buffers the child copied from the test process.
        if (in < 0 || o < 0 || e < 0) _exit(126);
        dup2(in, STDIN_FILENO);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        std::vector<char*> cargv;
        for (std::string& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        std::vector<char*> cenv;
        for (std::string& a : env) cenv.push_back(a.data());
        cenv.push_back(nullptr);
        execve(cargv[0], cargv.data(), cenv.data());
        _exit(127);
    }
    return pid;
}

// A death by signal maps as in a shell: SIGKILL, 9, gives 137.
int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::string ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ProgramResult RunProgram(const std::vector<std::string>& args) {
    BackgroundProgram program(args);
    return program.Wait();
}

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& args)
    : outFile_(OutputFile(".out")), errFile_(OutputFile(".err")) {
    pid_ = Start(args, outFile_, errFile_);
}

BackgroundProgram::~BackgroundProgram() {
    // With no time allowed, a finished child is just reaped and a running one is killed, so
    // neither outlives the object.
    if (pid_ > 0) Wait(0.0);
    std::error_code ec;
    std::filesystem::remove(outFile_, ec);
    std::filesystem::remove(errFile_, ec);
}

void BackgroundProgram::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

ProgramResult BackgroundProgram::Wait(double seconds) {
    ProgramResult result;
    if (pid_ <= 0) return result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    for (;;) {
        // Polling comes before the deadline check, so even a wait of 0 seconds sees a child that
        // has already ended.
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (done < 0) {
            status = -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The system may reuse a reaped pid; clearing it keeps Signal and the destructor off a
    // stranger's process.
    pid_ = -1;
    result.exitCode = status < 0 ? -1 : ExitCode(status);
    result.out = ReadFileText(outFile_);
    result.err = ReadFileText(errFile_);
    return result;
}

// Shows only what the child has flushed by now, so the last line may be incomplete.
std::string BackgroundProgram::OutSoFar() const { return ReadFileText(outFile_); }

}  // namespace catline::test
