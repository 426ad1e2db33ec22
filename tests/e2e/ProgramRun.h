// ProgramRun: the built catline program run with exactly the arguments given (no script or
// folders added), in the foreground or in the background, with no display in its environment.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace catline::test {

struct ProgramResult {
    int exitCode = -1;  // 128 + the signal when one ended it
    std::string out;
    std::string err;
};

// The whole file as it is on disk ("" when it cannot be read).
std::string ReadFileText(const std::filesystem::path& file);

// Runs catline with `args` and waits for it.
ProgramResult RunProgram(const std::vector<std::string>& args);

// A catline started in the background; its output goes to files until Wait() reads them.
class BackgroundProgram {
public:
    explicit BackgroundProgram(const std::vector<std::string>& args);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    pid_t pid() const { return pid_; }
    void Signal(int signal) const;
    // Waits for the end (killing it after `seconds`) and collects its output.
    ProgramResult Wait(double seconds = 120.0);
    // What it has printed so far.
    std::string OutSoFar() const;

private:
    pid_t pid_ = -1;
    std::filesystem::path outFile_;
    std::filesystem::path errFile_;
};

}  // namespace catline::test
