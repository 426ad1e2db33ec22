/*
 * Checks how Send delivers messages to handlers kept in one list per SendType, and how MsgValue
 * carries their arguments. Handlers are callbacks bound to a receiver and one of its methods; most
 * of them append to a shared call log, so a test compares both who was called and in what order.
 * Send is a singleton that outlives a test body, so each test that registers handlers ends by
 * destroying the registry. The last test compares heap allocation counts around a run of sends.
 */
#include <gtest/gtest.h>


#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"

namespace catline {
namespace {

// Shared by all handlers and emptied in SetUp. Tests that send twice also clear it in between, so
// that each expectation covers a single send.
std::vector<std::string> g_calls;

// Two methods on one receiver let the tests tell handlers apart by method as well as by object.
struct Listener {
    std::string name;
    void OnMsg(MsgArgs) { g_calls.push_back(name); }
    void OnOther(MsgArgs) { g_calls.push_back(name + "-other"); }
};

class SendTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // The callbacks point at listeners that are locals of the test body. Destroying Send drops
    // them, so no later test can dispatch to a dead object or inherit its handlers.
    void TearDown() override { SingletonRegistry::DestroyAll(); }
};

TEST_F(SendTest, RegisteringTwiceKeepsOneEntryAndOneUnregisterRemovesIt) {
    Listener a{"a"};
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Listener::OnMsg>(&a));
    // This callback is built afresh, so the duplicate is recognised by receiver and method, not by
    // being the same callback object.
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Listener::OnMsg>(&a));
    EXPECT_EQ(Send::Instance().HandlerCount(SendType::GoldChange), 1u);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));

    // Another method of the same receiver is a different handler.
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Listener::OnOther>(&a));
    EXPECT_EQ(Send::Instance().HandlerCount(SendType::GoldChange), 2u);

    // One call is enough although the handler was registered twice, because the second
    // registration added no entry.
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Listener::OnMsg>(&a));
    g_calls.clear();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a-other"}));
}

TEST_F(SendTest, UnregisteringUnknownHandlersCreatesNoListAndSendingToNoneIsSilent) {
    Listener a{"a"};
    Send::UnregisterMsg(SendType::ShowTip, BroadcastCallBack::Of<&Listener::OnMsg>(&a));
    EXPECT_FALSE(Send::Instance().HasList(SendType::ShowTip));
    // Capturing starts before the first send, so both silent cases are covered: a type with no
    // list yet, and a type whose list has become empty.
    engine::LogCapture log;
    Send::SendMsg(SendType::ShowTip);
    Send::RegisterMsg(SendType::ShowTip, BroadcastCallBack::Of<&Listener::OnMsg>(&a));
    Send::UnregisterMsg(SendType::ShowTip, BroadcastCallBack::Of<&Listener::OnMsg>(&a));
    EXPECT_TRUE(Send::Instance().HasList(SendType::ShowTip));  // lists are never removed
    Send::SendMsg(SendType::ShowTip);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Changes the table while a dispatch walks its snapshot.
struct Mutator {
    // A null pointer means there is nothing to remove or add.
    Listener* toRemove = nullptr;
    Listener* toAdd = nullptr;
    void OnMsg(MsgArgs) {
        g_calls.push_back("m");
        if (toRemove) {
            Send::UnregisterMsg(SendType::FloorUpgrade,
                                BroadcastCallBack::Of<&Listener::OnMsg>(toRemove));
        }
        if (toAdd) {
            Send::RegisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&Listener::OnMsg>(toAdd));
        }
        // Clearing both makes the change happen once, so the second send runs with a settled
        // table.
        toRemove = toAdd = nullptr;
    }
};

TEST_F(SendTest, ChangesDuringADispatchApplyFromTheNextSend) {
    Mutator m;
    Listener b{"b"}, c{"c"}, d{"d"};
    m.toRemove = &c;
    m.toAdd = &d;
    Send::RegisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&Mutator::OnMsg>(&m));
    Send::RegisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&Listener::OnMsg>(&b));
    Send::RegisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&Listener::OnMsg>(&c));

    // The first send walks the snapshot m, b, c: c is still called after its removal and d is not
    // called yet. The table then holds m, b, d, which the second send delivers.
    Send::SendMsg(SendType::FloorUpgrade);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"m", "b", "c"}));
    g_calls.clear();
    Send::SendMsg(SendType::FloorUpgrade);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"m", "b", "d"}));
}

struct Nester {
    void OnOuter(MsgArgs) {
        g_calls.push_back("outer1");
        // The nested send returns only after its handlers have run, so the temporary arguments
        // live long enough and outer2 has to wait.
        Send::SendMsg(SendType::FlyText, {MsgValue(2.5), MsgValue(engine::Vec3{1, 2, 3})});
    }
    void OnOuter2(MsgArgs) { g_calls.push_back("outer2"); }
    void OnInner(MsgArgs args) {
        // std::to_string(2.5) gives "2.500000", so the first three characters are "2.5"; z is 3
        // and prints as "3".
        g_calls.push_back("inner:" + std::to_string(args[0].AsDouble()).substr(0, 3) + ":" +
                          std::to_string(static_cast<int>(args[1].AsVec3().z)));
    }
};

TEST_F(SendTest, NestedSendsAreDeliveredDepthFirst) {
    Nester n;
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Of<&Nester::OnOuter>(&n));
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Of<&Nester::OnOuter2>(&n));
    Send::RegisterMsg(SendType::FlyText, BroadcastCallBack::Of<&Nester::OnInner>(&n));
    Send::SendMsg(SendType::SaveGame);
    // A queued delivery would put the inner entry last, after outer2.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"outer1", "inner:2.5:3", "outer2"}));
}

TEST_F(SendTest, HandlersReRegisteringMoveToTheEnd) {
    Listener a{"a"}, b{"b"};
    auto ha = BroadcastCallBack::Of<&Listener::OnMsg>(&a);
    Send::RegisterMsg(SendType::FocusOn, ha);
    Send::RegisterMsg(SendType::FocusOn, BroadcastCallBack::Of<&Listener::OnMsg>(&b));
    Send::UnregisterMsg(SendType::FocusOn, ha);
    // The entry is appended, not put back in its old place, so a now follows b.
    Send::RegisterMsg(SendType::FocusOn, ha);
    Send::SendMsg(SendType::FocusOn);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "a"}));
}

enum class Colour { Red = 3, Blue = 4 };
struct Payload {
    int id = 7;
};

TEST(MsgValue, CarriesEveryKindAndRejectsAWrongRead) {
    Payload payload;
    // 1 << 40 does not fit in 32 bits, so that value shows that AsLong keeps the full width.
    std::vector<MsgValue> values{MsgValue(int32_t{5}), MsgValue(int64_t{1} << 40), MsgValue(1.5f),
                                 MsgValue(2.25), MsgValue(true), MsgValue(Colour::Blue),
                                 MsgValue("text"), MsgValue(&payload)};
    MsgArgs args(values.data(), values.size());
    EXPECT_EQ(args[0].AsInt(), 5);
    EXPECT_EQ(args[1].AsLong(), int64_t{1} << 40);
    EXPECT_FLOAT_EQ(args[2].AsFloat(), 1.5f);
    EXPECT_DOUBLE_EQ(args[3].AsDouble(), 2.25);
    EXPECT_TRUE(args[4].AsBool());
    EXPECT_EQ(args[5].AsEnum<Colour>(), Colour::Blue);
    EXPECT_EQ(args[6].AsText(), "text");
    EXPECT_EQ(args[7].AsRef<Payload>()->id, 7);
#ifdef NDEBUG
    // With NDEBUG a bad read logs an error and yields a neutral value. The three errors are a
    // wrong kind, a wrong pointee type and index 9 in a list of eight. Without NDEBUG a wrong read
    // ends the process, so only a death test can observe it.
    engine::LogCapture log;
    EXPECT_EQ(args[0].AsDouble(), 0.0);
    EXPECT_EQ(args[7].AsRef<Colour>(), nullptr);
    EXPECT_EQ(args[9].kind(), MsgKind::None);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
#else
    EXPECT_DEATH(args[0].AsDouble(), "");
#endif
}

// These values are pinned at points across the enum, so an enumerator inserted or removed before
// one of them, shifting its number, fails here.
TEST(SendTypeCatalogue, NumbersAreFixed) {
    EXPECT_EQ(static_cast<int>(SendType::TimeUpdate), 1);
    EXPECT_EQ(static_cast<int>(SendType::GoldChange), 6);
    EXPECT_EQ(static_cast<int>(SendType::SaveGame), 44);
    EXPECT_EQ(static_cast<int>(SendType::ShowNextWorld), 73);
    EXPECT_EQ(static_cast<int>(SendType::FocusOn), 79);
    EXPECT_EQ(static_cast<int>(SendType::RewadPlusCountChange), 84);
    EXPECT_EQ(static_cast<int>(SendType::FixedTime), 98);
    EXPECT_EQ(static_cast<int>(SendType::CameraOffestMove), 105);
    EXPECT_STREQ(SendTypeName(SendType::NotAdsTicketChange), "NotAdsTicketChange");
    EXPECT_STREQ(SendTypeName(static_cast<SendType>(74)), "");
}

}  // namespace
}  // namespace catline

// Heap allocations so far (AllocationCounter.cpp replaces the global operator new).
size_t AllocationCount();

namespace catline {
namespace {

struct Summer {
    double sum = 0;
    // Reads two doubles, so each GoldChange send must carry two arguments; here they add 3 per
    // send.
    void OnGold(MsgArgs args) { sum += args[0].AsDouble() + args[1].AsDouble(); }
};

TEST(SendAllocation, ASendToAShortHandlerListAllocatesNothing) {
    Summer summers[5];
    for (auto& s : summers) {
        Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Summer::OnGold>(&s));
    }
    // Taken after the registrations, since growing the handler list may allocate and only the
    // sends are measured.
    const size_t before = AllocationCount();
    for (int i = 0; i < 100; ++i) {
        Send::SendMsg(SendType::GoldChange, {MsgValue(1.0), MsgValue(2.0)});
        // Nothing is registered for this type here, so the path without handlers is measured too.
        Send::SendMsg(SendType::SaveGame);
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_DOUBLE_EQ(summers[4].sum, 300.0);
    // This test has no fixture, so it must itself drop the callbacks that point into the local
    // array.
    SingletonRegistry::DestroyAll();
}

}  // namespace
}  // namespace catline
