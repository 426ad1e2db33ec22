/*
 * Runs small coroutines on a RoutineHost and compares what they wrote to a journal, the running
 * count and the state of their handles with the values expected after a known number of frames.
 * The coroutines at the top are shared by the tests; they write through raw pointers, so the
 * journal and flags must outlive them. A routine's first part runs inside Start, and its later
 * parts run when the fixture's Frames begins a frame and steps the host. Time is global state, so
 * the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/RoutineHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Takes the tag by value so the coroutine frame owns its copy across the waits. With 2 ticks and
// tag "a" it writes a0 inside Start, a1 in the first step and a-end in the second.
Routine Ticker(Journal* journal, std::string tag, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        journal->push_back(tag + std::to_string(i));
        co_await NextFrame{};
    }
    journal->push_back(tag + "-end");
}

Routine Instant(Journal* journal) {
    journal->push_back("instant");
    co_return;
}

// Records the frame number on resuming; a routine that is still waiting leaves the caller's -1 in
// place.
Routine MarkAfter(bool real, float seconds, int64_t* resumedAt) {
    if (real) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    *resumedAt = Time::frameCount();
}

// Holds `token` in its frame, so the test can see when the frame is destroyed.
Routine Holding(std::shared_ptr<int> token, bool* reachedEnd) {
    // Two waits leave the routine suspended after one step, so a test can stop it halfway.
    co_await NextFrame{};
    co_await NextFrame{};
    *reachedEnd = token != nullptr;
}

// Takes a pointer because the handle is assigned only after Start has returned. The wait in the
// first line puts off reading it until then.
Routine StopsSelf(const RoutineHandle* self, Journal* journal) {
    co_await NextFrame{};
    journal->push_back("before-stop");
    // The routine is running its own frame here, so the stop can take effect only at the next
    // co_await; the line after it still runs.
    self->Stop();
    journal->push_back("after-stop");
    co_await NextFrame{};
    journal->push_back("never");
}

// The victim is read through a pointer when the stop is made, so its handle may be filled in after
// this routine has started. With atOnce the stop happens inside Start.
Routine Stopper(RoutineHost* host, const RoutineHandle* victim, Journal* journal,
                bool atOnce = false) {
    if (!atOnce) co_await NextFrame{};
    journal->push_back(host->Stop(*victim) ? "stopped" : "missed");
}

Routine WaitFor(RoutineHandle other, Journal* journal) {
    co_await other;
    journal->push_back("waited@" + std::to_string(Time::frameCount()));
}

Routine Child(Journal* journal, int ticks) {
    journal->push_back("child-begin");
    for (int i = 0; i < ticks; ++i) co_await NextFrame{};
    journal->push_back("child-end");
}

// Awaiting a Routine starts it nested in this one, on the same host, where it counts as a running
// routine of its own.
Routine Parent(Journal* journal, int childTicks) {
    journal->push_back("parent-begin");
    co_await Child(journal, childTicks);
    journal->push_back("parent-end@" + std::to_string(Time::frameCount()));
}

Routine Throws(bool atOnce) {
    // The co_await makes this function a coroutine even when atOnce is true, so the exception goes
    // through the coroutine's promise and not straight to the caller of Throws.
    if (!atOnce) co_await NextFrame{};
    throw std::runtime_error("boom");
}

class RoutineHostTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // BeginFrame comes before Step, so routines resumed by the first step read frame number 1.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(Time::kFixedStep);
            host.Step();
        }
    }

    RoutineHost host;
    Journal journal;
};

TEST_F(RoutineHostTest, StartRunsToTheFirstWaitAndStepsResumeInStartOrder) {
    RoutineHandle a = host.Start(Ticker(&journal, "a", 2), "a");
    RoutineHandle b = host.Start(Ticker(&journal, "b", 1));
    EXPECT_EQ(journal, (Journal{"a0", "b0"}));
    EXPECT_EQ(host.RunningCount(), 2u);

    // Both resume in start order: "a" writes its second tick, while "b" had only one tick and
    // ends.
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a0", "b0", "a1", "b-end"}));
    EXPECT_TRUE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());

    Frames(1);
    EXPECT_EQ(journal.back(), "a-end");
    EXPECT_EQ(host.RunningCount(), 0u);
    // Handles of ended routines stay harmless.
    EXPECT_FALSE(a.Stop());
    EXPECT_FALSE(RoutineHandle{}.IsRunning());
}

TEST_F(RoutineHostTest, RoutineThatNeverWaitsEndsInsideStart) {
    RoutineHandle h = host.Start(Instant(&journal));
    EXPECT_EQ(journal, (Journal{"instant"}));
    EXPECT_TRUE(h.IsValid());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(host.RunningCount(), 0u);
    // A Routine with no coroutine in it gives an invalid handle, unlike one that has merely ended.
    EXPECT_FALSE(host.Start(Routine{}).IsValid());
}

// One wait and the frame that should end it. A game-time wait advances by the fixed step times
// timeScale; a real-time wait ignores timeScale.
struct TimeWaitCase {
    float timeScale;
    bool real;
    float seconds;
    int64_t frame;  // the frame whose step resumes the routine; -1: still waiting at 200
};

TEST_F(RoutineHostTest, TimeWaitsEndOnTheRightFrame) {
    // At scale 0.5 each frame adds 1/120 s of game time, so 0.5 s takes 60 frames, while the real
    // wait still takes 30. A wait of zero seconds costs one frame, and a wait of exactly one step
    // must not slip to frame 2.
    const TimeWaitCase cases[] = {
        {1.0f, false, 0.5f, 30}, {1.0f, true, 0.5f, 30},  {0.5f, false, 0.5f, 60},
        {0.5f, true, 0.5f, 30},  {2.0f, false, 0.5f, 15}, {0.0f, false, 0.5f, -1},
        {0.0f, true, 0.1f, 6},   {1.0f, false, 0.0f, 1},  {1.0f, false, 1.0f / 60, 1},
    };
    for (const TimeWaitCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.timeScale << (c.real ? " real " : " game ") << c.seconds);
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        int64_t resumedAt = -1;
        host.Start(MarkAfter(c.real, c.seconds, &resumedAt));
        for (int i = 0; i < 200 && resumedAt < 0; ++i) Frames(1);
        EXPECT_EQ(resumedAt, c.frame);
        // The case with scale 0 is still waiting here and holds a pointer to this pass's
        // resumedAt, so it has to go before that variable does.
        host.StopAll();
    }
}

TEST_F(RoutineHostTest, WaitUntilChecksAtOnceAndThenEveryStep) {
    bool open = false;
    // The flag and journal are parameters, not captures, because a coroutine copies its parameters
    // into its frame while a lambda's captures stay in the lambda object.
    auto gate = [](bool* flag, Journal* j) -> Routine {
        co_await WaitUntil{[flag] { return *flag; }};
        j->push_back("through@" + std::to_string(Time::frameCount()));
    };
    host.Start(gate(&open, &journal));
    Frames(3);
    EXPECT_TRUE(journal.empty());
    open = true;
    Frames(1);
    EXPECT_EQ(journal, (Journal{"through@4"}));

    host.Start(gate(&open, &journal));  // already open: no wait at all
    EXPECT_EQ(journal.back(), "through@4");
}

TEST_F(RoutineHostTest, StopDestroysTheFrameAndItNeverResumes) {
    auto token = std::make_shared<int>(0);
    bool reachedEnd = false;
    RoutineHandle h = host.Start(Holding(token, &reachedEnd));
    // One reference belongs to the test and one to the coroutine frame.
    EXPECT_EQ(token.use_count(), 2);
    Frames(1);
    EXPECT_TRUE(host.Stop(h));
    // Stopping a suspended routine destroys its frame at once, without waiting for another step.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(host.Stop(h));
    Frames(3);
    EXPECT_FALSE(reachedEnd);
}

TEST_F(RoutineHostTest, StopByNameStopsEveryRoutineOfThatName) {
    host.Start(Ticker(&journal, "x", 5), "fx");
    host.Start(Ticker(&journal, "y", 5), "fx");
    RoutineHandle other = host.Start(Ticker(&journal, "z", 5), "other");
    // The result is the number of routines stopped, so a second call with the same name finds
    // none.
    EXPECT_EQ(host.Stop("fx"), 2);
    EXPECT_EQ(host.Stop("fx"), 0);
    EXPECT_EQ(host.RunningCount(), 1u);
    EXPECT_TRUE(other.IsRunning());
    host.StopAll();
    EXPECT_EQ(host.RunningCount(), 0u);
}

TEST_F(RoutineHostTest, RoutineStoppingItselfRunsToItsNextWaitOnly) {
    RoutineHandle self;
    // The routine gets the address of the handle that this very statement assigns; it reads it one
    // frame later.
    self = host.Start(StopsSelf(&self, &journal));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"before-stop", "after-stop"}));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(host.RunningCount(), 0u);
}

TEST_F(RoutineHostTest, RoutineStopsOthersBeforeAndAfterItInTheSameStep) {
    RoutineHandle early = host.Start(Ticker(&journal, "early", 5));
    RoutineHandle late;
    host.Start(Stopper(&host, &early, &journal));
    // `late` is still empty here. This stopper reads it in the next step, after the line below has
    // filled it.
    host.Start(Stopper(&host, &late, &journal));
    late = host.Start(Ticker(&journal, "late", 5));
    // Drops "early0" and "late0", which were written inside Start.
    journal.clear();
    Frames(1);
    // "early" already ran this step; "late" is stopped before its turn.
    EXPECT_EQ(journal, (Journal{"early1", "stopped", "stopped"}));
    Frames(2);
    EXPECT_EQ(host.RunningCount(), 0u);
}

TEST_F(RoutineHostTest, StartedRoutineStoppingItsStarterWhileOnItsStack) {
    auto starter = [](RoutineHost* h, RoutineHandle* self, Journal* j) -> Routine {
        co_await NextFrame{};
        // The new routine runs inside this call and stops the starter, whose frame is still in use
        // on the call stack. The frame must therefore survive until the starter reaches its next
        // wait.
        h->Start(Stopper(h, self, j, true));
        j->push_back("starter-goes-on");
        co_await NextFrame{};
        j->push_back("never");
    };
    RoutineHandle self;
    self = host.Start(starter(&host, &self, &journal));
    Frames(1);  // the stopper's first part stops the starter while the starter is running
    // The handle reports the stop although the starter ran on to its next wait after it.
    EXPECT_FALSE(self.IsRunning());
    Frames(3);
    EXPECT_EQ(journal, (Journal{"stopped", "starter-goes-on"}));
    EXPECT_EQ(host.RunningCount(), 0u);
}

TEST_F(RoutineHostTest, WaitingForAnotherRoutineResumesWhenItEndsOrIsStopped) {
    RoutineHandle worker = host.Start(Ticker(&journal, "w", 3));
    host.Start(WaitFor(worker, &journal));
    Frames(3);  // the worker ends in step 3, before the waiter's turn
    EXPECT_EQ(journal.back(), "waited@3");

    RoutineHandle idle = host.Start(Ticker(&journal, "i", 100));
    host.Start(WaitFor(idle, &journal));
    Frames(2);
    // The stop does not resume the waiter itself; the waiter notices in the next step. The worker
    // part ended at frame 3, two more frames make 5, so it goes on at 6.
    host.Stop(idle);
    Frames(1);
    EXPECT_EQ(journal.back(), "waited@6");

    host.Start(WaitFor(idle, &journal));  // already over: continues inside Start
    EXPECT_EQ(journal.back(), "waited@6");
}

TEST_F(RoutineHostTest, AwaitedRoutineRunsNestedAndTheParentGoesOnAfterIt) {
    host.Start(Parent(&journal, 2));
    EXPECT_EQ(journal, (Journal{"parent-begin", "child-begin"}));
    EXPECT_EQ(host.RunningCount(), 2u);
    Frames(2);
    // The child ends in step 2, but the parent started earlier and has already had its turn, so it
    // goes on in step 3.
    EXPECT_EQ(journal, (Journal{"parent-begin", "child-begin", "child-end"}));
    Frames(1);
    EXPECT_EQ(journal.back(), "parent-end@3");

    journal.clear();
    host.Start(Parent(&journal, 0));  // a child that never waits does not hold the parent
    EXPECT_EQ(journal, (Journal{"parent-begin", "child-begin", "child-end", "parent-end@3"}));
}

TEST_F(RoutineHostTest, StoppingTheParentStopsItsNestedRoutine) {
    RoutineHandle parent = host.Start(Parent(&journal, 10), "window");
    EXPECT_EQ(host.RunningCount(), 2u);
    // Only the parent bears the name and only it is counted, yet its nested child stops too and
    // the running count falls to zero.
    EXPECT_EQ(host.Stop("window"), 1);
    EXPECT_EQ(host.RunningCount(), 0u);
    Frames(12);
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_EQ(journal, (Journal{"parent-begin", "child-begin"}));
}

TEST_F(RoutineHostTest, RoutineStartedDuringStepIsFirstCheckedAtTheNextStep) {
    auto spawner = [](RoutineHost* h, Journal* j) -> Routine {
        co_await NextFrame{};
        h->Start(Ticker(j, "spawned", 2));
    };
    host.Start(spawner(&host, &journal));
    Frames(1);
    // "spawned0" comes from the first part, run inside Start. The new routine gets no second turn
    // in the step that started it.
    EXPECT_EQ(journal, (Journal{"spawned0"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"spawned0", "spawned1"}));
}

TEST_F(RoutineHostTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture capture;
    // Keeps the expected errors out of the test output; the capture still receives them.
    Log::SetStderrEnabled(false);
    host.Start(Throws(true), "first");
    host.Start(Throws(false));
    bool open = false;
    auto picky = [](bool* flag) -> Routine {
        co_await WaitUntil{[flag]() -> bool {
            if (*flag) throw std::logic_error("bad condition");
            return false;
        }};
    };
    host.Start(picky(&open), "picky");
    RoutineHandle survivor = host.Start(Ticker(&journal, "s", 5));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "\"first\""));
    // The condition was false when checked inside Start, so it throws only when the next step
    // checks it again.
    open = true;
    Frames(1);
    Log::SetStderrEnabled(true);
    // One error comes from the throw inside Start, one from the throw after a wait and one from
    // the condition. The other routines keep running each time.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "boom"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "bad condition"));
    EXPECT_EQ(host.RunningCount(), 1u);
    EXPECT_TRUE(survivor.IsRunning());
}

TEST_F(RoutineHostTest, DestroyingTheHostDestroysEveryFrame) {
    auto token = std::make_shared<int>(0);
    bool reachedEnd = false;
    {
        RoutineHost local;
        local.Start(Holding(token, &reachedEnd));
        local.Start(Holding(token, &reachedEnd));
        // The test holds one reference and each of the two suspended frames holds another.
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(reachedEnd);
}

}  // namespace
}  // namespace engine
