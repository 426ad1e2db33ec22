// RoutineHost: runs resumable routines and resumes each one once its wait is over, once per frame.
// Depends on engine/routine/Routine.h, engine/time and engine/log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Owns started routines; stopping or ending one destroys its frame once nothing runs on it.
class RoutineHost {
public:
    RoutineHost() = default;
    ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    // Runs the routine at once up to its first wait; one that never waits ends inside Start.
    RoutineHandle Start(Routine routine, std::string name = {});
    // Resumes every routine that was running when the step began and whose wait is over.
    void Step();

    bool Stop(RoutineHandle handle);
    // Stops every running routine of that name; returns how many.
    int Stop(std::string_view name);
    void StopAll();

    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return running_.size(); }

private:
    friend struct Routine::promise_type;
    using Frame = Routine::Frame;

    RoutineHandle Launch(Routine routine, std::string name);
    bool WaitIsOver(Routine::promise_type& p);
    void Resume(Frame frame);
    void End(Routine::promise_type& p);
    void EndWithError(Routine::promise_type& p, std::exception_ptr error);
    // Destroys the frames of ended routines once no routine body is on the stack.
    void Reap();

    std::vector<Frame> frames_;                    // in start order, ended ones until reaped
    std::unordered_map<uint64_t, Frame> running_;  // by id
    uint64_t nextId_ = 1;
    int depth_ = 0;  // > 0 while a routine body, a wait check or a reap is on the stack
    bool reapPending_ = false;
    bool closing_ = false;
};

}  // namespace engine
