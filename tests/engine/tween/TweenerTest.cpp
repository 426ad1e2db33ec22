/*
 * Steps a Tweener of its own frame by frame and checks values, callback order and the exact frame
 * on which tweens finish. The fixture's Frames begins a frame before each step, and FrameWhen
 * repeats that until a callback sets a flag. Many tests act on tweens from inside callbacks, where
 * the tweener is in the middle of a step and its list may change. Most callbacks capture locals by
 * reference, so those tweens must not be stepped after the locals are gone. Time and
 * Tweener::timeScale are global and are reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class TweenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Tweener::timeScale = 1.0f;
    }
    void TearDown() override {
        Time::Reset();
        Tweener::timeScale = 1.0f;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(Time::kFixedStep);
            tweener.Step();
        }
    }

    // Steps until `done` or `limit` frames; returns the frame count then (-1: not done).
    int64_t FrameWhen(const bool& done, int limit = 400) {
        // The flag is a reference, so the loop sees the change a callback makes during Frames. The
        // result is the frame number since the last reset, not the number of frames stepped here.
        for (int i = 0; i < limit && !done; ++i) Frames(1);
        return done ? Time::frameCount() : -1;
    }

    Tweener tweener;
    Journal journal;
};

TEST_F(TweenerTest, ValueTweenEndsWithTheEndValueThenCompletesOnce) {
    std::vector<float> values;
    TweenHandle t = tweener.To(2.0f, 12.0f, 0.5f, [&](float v) { values.push_back(v); })
                        .SetEase(Ease::Linear)
                        .OnUpdate([&] { journal.push_back("update"); })
                        .OnComplete([&] { journal.push_back("complete"); });
    EXPECT_EQ(tweener.ActiveCount(), 1u);
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    Frames(15);
    ASSERT_EQ(values.size(), 15u);
    // After 15 of 30 frames the value is halfway: 2 + 10 * 0.5 = 7.
    EXPECT_NEAR(values.back(), 7.0f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6f);
    Frames(14);
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    ASSERT_EQ(values.size(), 30u);
    // An exact comparison: the last call gets the end value itself.
    EXPECT_EQ(values.back(), 12.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweener.ActiveCount(), 0u);
    ASSERT_GE(journal.size(), 2u);
    // The last step reports its update first and then the completion.
    EXPECT_EQ(journal[journal.size() - 2], "update");
    EXPECT_EQ(journal.back(), "complete");
    Frames(5);
    EXPECT_EQ(values.size(), 30u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete"), 1);
}

TEST_F(TweenerTest, VectorTweenUsesTheEaseAndLandsExactly) {
    Vec3 last;
    tweener.To(Vec3{0, 10, -4}, Vec3{1, 20, 0.3f}, 1.0f, [&](const Vec3& v) { last = v; })
        .SetEase(Ease::OutQuad);
    Frames(30);
    // OutQuad gives 0.75 at half time, so y is 10 + 10 * 0.75 = 17.5.
    EXPECT_NEAR(last.x, 0.75f, 1e-4f);
    EXPECT_NEAR(last.y, 17.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(last, (Vec3{1, 20, 0.3f}));
}

TEST_F(TweenerTest, NewTweensUseTheDefaultEase) {
    float last = 0.0f;
    tweener.To(0.0f, 1.0f, 1.0f, [&](float v) { last = v; });
    Frames(30);
    EXPECT_NEAR(last, EaseValue(Tweener::defaultEase, 0.5f), 1e-4f);
}

// One delayed call and the frame it should fire on. Both scales multiply the speed, but gameScale
// does not count when unscaled is set.
struct DelayCase {
    float delay;
    float tweenScale;
    float gameScale;
    bool unscaled;
    int64_t frame;  // -1: never within 400 frames
};

TEST_F(TweenerTest, DelayedCallFiresOnTheRightFrame) {
    // In the fifth row the game scale is ignored and the tween scale halves 0.5 s to 0.25 s, which
    // is 15 frames. A zero delay still waits for the first step, and a game scale of 0 holds a
    // scaled call for good.
    const DelayCase cases[] = {
        {0.5f, 1.0f, 1.0f, false, 30},     {0.5f, 2.0f, 1.0f, false, 15},
        {0.5f, 1.0f, 0.5f, false, 60},     {0.5f, 1.0f, 0.5f, true, 30},
        {0.5f, 2.0f, 0.5f, true, 15},      {0.5f, 2.0f, 0.0f, false, -1},
        {0.5f, 1.0f, 0.0f, true, 30},      {0.0f, 1.0f, 1.0f, false, 1},
        {1.0f / 60, 1.0f, 1.0f, false, 1}, {0.1f, 1.0f, 1.0f, false, 6},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.delay << " s, tween x" << c.tweenScale << ", game x"
                                        << c.gameScale << (c.unscaled ? ", unscaled" : ""));
        Time::Reset();
        Time::SetTimeScale(c.gameScale);
        Tweener::timeScale = c.tweenScale;
        int calls = 0;
        bool fired = false;
        tweener.DelayedCall(c.delay, [&] { fired = ++calls > 0; }).SetUpdate(c.unscaled);
        EXPECT_EQ(FrameWhen(fired), c.frame);
        // Runs on after the call to show that it does not fire twice.
        Frames(100);
        EXPECT_EQ(calls, c.frame < 0 ? 0 : 1);
        // The frozen case is still alive and refers to this pass's locals, so it must be killed
        // before they go.
        tweener.KillAll();
    }
}

TEST_F(TweenerTest, DelayHoldsTheTweenBeforeItRuns) {
    int updates = 0;
    bool done = false;
    tweener.To(0.0f, 1.0f, 0.25f, [&](float) { ++updates; }).SetDelay(0.25f).OnComplete([&] {
        done = true;
    });
    Frames(14);
    EXPECT_EQ(updates, 0);
    // The delay takes 15 frames and the tween another 15.
    EXPECT_EQ(FrameWhen(done), 30);
}

TEST_F(TweenerTest, ZeroDurationCompletesAtTheNextStep) {
    float value = 0.0f;
    bool done = false;
    tweener.To(1.0f, 5.0f, 0.0f, [&](float v) { value = v; }).OnComplete([&] { done = true; });
    // Even with no duration nothing completes inside To; value and completion both come with the
    // next step.
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenerTest, RestartLoopsRunTheGivenNumberOfTimes) {
    std::vector<float> values;
    bool done = false;
    tweener.To(0.0f, 1.0f, 0.25f, [&](float v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnComplete([&] { done = true; });
    // Each loop takes 15 frames, so three take 45.
    EXPECT_EQ(FrameWhen(done), 45);
    ASSERT_EQ(values.size(), 45u);
    EXPECT_NEAR(values[13], 14.0f / 15, 1e-4f);
    EXPECT_NEAR(values[14], 0.0f, 1e-4f);  // the first loop ends on frame 15: the next begins
    EXPECT_NEAR(values[15], 1.0f / 15, 1e-4f);
    // Only the last loop ends on the end value; the earlier ones wrap round to the start.
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenerTest, YoyoRunsBackAlongTheSameCurve) {
    for (int loops : {2, 3}) {
        SCOPED_TRACE(loops);
        std::vector<float> values;
        bool done = false;
        tweener.To(10.0f, 20.0f, 0.5f, [&](float v) { values.push_back(v); })
            .SetEase(Ease::InQuad)
            .SetLoops(loops, LoopType::Yoyo)
            .OnComplete([&] { done = true; });
        EXPECT_EQ(FrameWhen(done), 30 * loops);
        ASSERT_EQ(values.size(), 30u * loops);
        // Sample k - 1 belongs to frame k and sample 59 - k to frame 60 - k, equally far from the
        // turn at frame 30. The way back therefore retraces the eased curve and does not ease
        // afresh.
        for (int k = 1; k < 30; ++k) EXPECT_NEAR(values[k - 1], values[59 - k], 1e-3f) << k;
        // An even number of loops finishes on a backward run, at the start value.
        EXPECT_EQ(values.back(), loops % 2 == 0 ? 10.0f : 20.0f);
        // FrameWhen returns the global frame number, so the next pass has to count from zero.
        Time::Reset();
    }
}

TEST_F(TweenerTest, EndlessLoopRunsUntilKilledAndCompletesAtItsLoopEnd) {
    float value = 0.0f;
    int completes = 0;
    TweenHandle t = tweener.To(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                        .SetLoops(-1, LoopType::Yoyo)
                        .OnComplete([&] { ++completes; });
    Frames(1000);  // 33 loops and a third: in a backward loop
    EXPECT_TRUE(t.IsActive());
    t.Complete();
    // An endless tween has no final loop, so completing it goes to the end of the current one; for
    // a backward loop that is the start value.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenerTest, KillWithAndWithoutComplete) {
    float a = 0.0f;
    float b = 0.0f;
    Journal events;
    TweenHandle ta = tweener.To(0.0f, 3.0f, 1.0f, [&](float v) { a = v; }).OnComplete([&] {
        events.push_back("a");
    });
    TweenHandle tb = tweener.To(0.0f, 4.0f, 1.0f, [&](float v) { b = v; })
                         .OnUpdate([&] { events.push_back("b-update"); })
                         .OnComplete([&] { events.push_back("b"); });
    Frames(10);
    const float aAtKill = a;
    // Drops the updates of the first 10 frames, so only what the kills cause is left.
    events.clear();
    ta.Kill();
    // Killing with completion jumps to the end value and runs the update and complete callbacks; a
    // plain kill leaves the value where it was and calls nothing.
    tb.Kill(true);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(events, (Journal{"b-update", "b"}));
    Frames(60);
    EXPECT_EQ(a, aAtKill);
    EXPECT_EQ(events.size(), 2u);
    // A dead handle does nothing.
    tb.Kill(true);
    ta.Complete();
    // The setters can still be chained on a dead handle and have no effect.
    ta.SetEase(Ease::InBack).SetLoops(3).Play();
    EXPECT_FALSE(ta.IsPlaying());
    EXPECT_EQ(ta.Elapsed(), 0.0f);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(tweener.ActiveCount(), 0u);
}

TEST_F(TweenerTest, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    TweenHandle old = tweener.DelayedCall(1.0f, [] {});
    old.Kill();
    Frames(1);
    int fired = 0;
    TweenHandle fresh = tweener.DelayedCall(0.1f, [&] { ++fired; });
    // The old handle must not match the new tween even if both use the same slot; otherwise this
    // would kill the wrong one.
    old.Kill();
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old == fresh);
    Frames(6);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenerTest, KillByIdAndTarget) {
    int owner = 0;
    int completes = 0;
    auto count = [&] { ++completes; };
    tweener.DelayedCall(1.0f, count).SetId(7);
    tweener.DelayedCall(1.0f, count).SetId(7).SetTarget(&owner);
    tweener.DelayedCall(1.0f, count).SetTarget(&owner);
    TweenHandle untagged = tweener.DelayedCall(1.0f, count);
    // Id 0 and a null target match nothing; otherwise these calls would take every tween without a
    // tag.
    EXPECT_EQ(tweener.Kill(0), 0);
    EXPECT_EQ(tweener.KillTarget(nullptr), 0);
    EXPECT_EQ(tweener.Kill(7), 2);
    // The tween that had both the id and the target is already gone, so one is left. It alone has
    // completed so far.
    EXPECT_EQ(tweener.KillTarget(&owner, true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweener.ActiveCount(), 1u);
    EXPECT_TRUE(untagged.IsActive());
    EXPECT_EQ(tweener.KillAll(true), 1);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenerTest, PausedTweenHoldsItsTime) {
    bool done = false;
    TweenHandle t = tweener.DelayedCall(0.5f, [&] { done = true; });
    Frames(10);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Frames(100);
    EXPECT_FALSE(done);
    EXPECT_NEAR(t.Elapsed(), 10.0f / 60, 1e-5f);
    t.Play();
    // The 10 frames before the pause count towards the 30 needed, so 20 remain after the 100
    // paused ones: 10 + 100 + 20 = 130.
    EXPECT_EQ(FrameWhen(done), 130);
}

TEST_F(TweenerTest, CallbacksMayKillOtherTweensAndThemselves) {
    int laterUpdates = 0;
    int selfUpdates = 0;
    int selfCompletes = 0;
    // Both handles are declared before the tweens because the callbacks capture them by reference
    // and read them once they are assigned.
    TweenHandle later;
    TweenHandle self;
    // Tweens take their turns in the order they were started, so this one can kill `later` before
    // it has moved. A delayed call reports updates while it waits.
    tweener.DelayedCall(1.0f, [] {}).OnUpdate([&] { later.Kill(); });
    self = tweener.To(0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&] {
        ++selfUpdates;
        self.Kill();
    });
    self.OnComplete([&] { ++selfCompletes; });
    later = tweener.To(0.0f, 1.0f, 1.0f, [&](float) { ++laterUpdates; });
    Frames(3);
    EXPECT_EQ(laterUpdates, 0);  // killed before its turn in the first step
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(selfCompletes, 0);
    EXPECT_EQ(tweener.ActiveCount(), 1u);
}

TEST_F(TweenerTest, CompletingItselfFromItsOwnUpdateCompletesOnce) {
    int completes = 0;
    TweenHandle t;
    // Completing runs callbacks too, so this calls back into the tween twice: from its update and
    // again from its completion. Neither may lead to a second completion.
    t = tweener.To(0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&] { t.Complete(); }).OnComplete([&] {
        ++completes;
        t.Complete();
    });
    Frames(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenerTest, TweensStartedInCallbacksFirstMoveAtTheNextStep) {
    std::vector<int64_t> chain;
    // The function captures itself by reference to start its successor, so it must outlive the
    // chain.
    std::function<void()> next = [&] {
        chain.push_back(Time::frameCount());
        if (chain.size() < 3) tweener.DelayedCall(0.0f, next);
    };
    tweener.DelayedCall(0.0f, next);
    Frames(5);
    // If a new tween took part in the step that started it, all three calls would fall on frame 1.
    EXPECT_EQ(chain, (std::vector<int64_t>{1, 2, 3}));

    // Killing everything from a callback spares what the callback starts afterwards.
    int calls = 0;
    tweener.DelayedCall(0.0f, [&] {
        // Completes the five-second call at once, which makes the first count, while this
        // callback's own tween is still running.
        tweener.KillAll(true);
        tweener.DelayedCall(0.0f, [&] { ++calls; });
    });
    tweener.DelayedCall(5.0f, [&] { ++calls; });
    Frames(1);
    // The call started after KillAll has not fired yet; it survived and makes the second count in
    // the next step.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweener.ActiveCount(), 1u);
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenerTest, CallbackMayReplaceItselfWhileRunning) {
    int first = 0;
    int second = 0;
    TweenHandle t;
    // The captured string shows whether the callable outlives its own replacement: it is read
    // after the new callback has been set.
    t = tweener.To(0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&, big = std::string(64, 'x')] {
        ++first;
        t.OnUpdate([&] { ++second; });
        EXPECT_EQ(big.size(), 64u);
    });
    Frames(3);
    EXPECT_EQ(first, 1);
    // The new callback first runs in the step after the replacement, so it gets the last two of
    // the three frames.
    EXPECT_EQ(second, 2);
}

TEST_F(TweenerTest, GlobalTimeScaleSpeedsUpScaledAndUnscaledTweens) {
    bool scaledDone = false;
    bool unscaledDone = false;
    Tweener::timeScale = 2.0f;
    Time::SetTimeScale(0.5f);
    tweener.To(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { scaledDone = true; });
    tweener.To(0.0f, 1.0f, 1.0f, [](float) {}).SetUpdate(true).OnComplete([&] {
        unscaledDone = true;
    });
    // The unscaled tween runs at double speed and needs 30 frames. For the other one the scales
    // cancel out, 2 * 0.5 = 1, so it needs the full 60.
    EXPECT_EQ(FrameWhen(unscaledDone), 30);
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(FrameWhen(scaledDone), 60);
}

TEST_F(TweenerTest, MainIsOneInstanceAndResetClearsIt) {
    Tweener& main = Tweener::Main();
    EXPECT_EQ(&main, &Tweener::Main());
    int fired = 0;
    TweenHandle t = main.DelayedCall(0.0f, [&] { ++fired; });
    Tweener::timeScale = 3.0f;
    Tweener::ResetMain();
    // The reference taken before the reset stays usable: the reset empties the same instance and
    // sets the global scale back to 1.
    EXPECT_EQ(main.ActiveCount(), 0u);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweener::timeScale, 1.0f);
    Time::BeginFrame(Time::kFixedStep);
    // A step after the reset must not fire the call that was waiting before it.
    main.Step();
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace engine
