/*
 * Checks that the rating window is asked for when carriage 1 reaches level 15, and that either
 * answer, once given, ends the asking for good. The store call is replaced by a counter.
 */
#include <gtest/gtest.h>

#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "model/MetaFixture.h"

namespace catline {
namespace {

class RateMgrTest : public testing::MetaFixture {
protected:
    static bool Asked() { return WindowMgr::Instance().allList.count("RateWindow") != 0; }
    static void ShowRate(int floor, int level) {
        Send::SendMsg(SendType::ShowRate, {MsgValue(floor), MsgValue(level)});
    }
};

TEST_F(RateMgrTest, OnlyTheFirstCarriageAtLevel15AsksAndAnAnswerIsFinal) {
    Boot();
    int storeCalls = 0;
    RateMgr::SetStoreRating([&] { ++storeCalls; });
    EXPECT_FALSE(RateMgr::Instance().TryShow(1, 14));
    EXPECT_FALSE(RateMgr::Instance().TryShow(2, 15));
    // Goes through the message instead of calling TryShow, which shows that the handler is
    // registered after Boot.
    ShowRate(1, 15);
    EXPECT_TRUE(Asked());
    RateMgr::Instance().Answer(true);
    EXPECT_EQ(storeCalls, 1);
    EXPECT_TRUE(LocalSave::GetBool("RateAnswered"));
    EXPECT_FALSE(RateMgr::Instance().TryShow(1, 15));
    // Not after a restart either (a world reset reaches level 15 again).
    Restart();
    EXPECT_FALSE(RateMgr::Instance().TryShow(1, 15));
    // The callback is static and refers to the local storeCalls, so it must be removed before the
    // test returns.
    RateMgr::SetStoreRating({});
}

TEST_F(RateMgrTest, NoIsAnAnswerToo) {
    Boot();
    int storeCalls = 0;
    RateMgr::SetStoreRating([&] { ++storeCalls; });
    ASSERT_TRUE(RateMgr::Instance().TryShow(1, 15));
    RateMgr::Instance().Answer(false);
    // No leaves the store alone but still uses up the question.
    EXPECT_EQ(storeCalls, 0);
    EXPECT_FALSE(RateMgr::Instance().TryShow(1, 15));
    RateMgr::SetStoreRating({});
}

}  // namespace
}  // namespace catline
