// The window lifecycle: opening, closing, groups, masks, animations on unscaled time, the
// tap-outside area, arguments, and the failures of missing layouts and components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/window/BaseWindowWrapper.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "framework/window/WindowTypes.h"
#include "support/WindowTestBase.h"

namespace catline {
namespace {

// Shared by all recording windows, because the tests check the order of calls across windows,
// which counters kept in each window cannot show.
std::vector<std::string> g_events;

// A window that records its lifecycle calls: counters per instance say how often, and g_events
// says in which order.
class RecordingWindow : public BaseWindow {
public:
    // Needed because declaring the copy constructor below suppresses the implicit default one.
    RecordingWindow() = default;
    // Copies only the BaseWindow part. The counters take their initial values, so a copied window
    // starts at zero instead of inheriting counts.
    RecordingWindow(const RecordingWindow& other) : BaseWindow(other) {}
    int preOpen = 0, opened = 0, preClose = 0, closed = 0, initMsg = 0, clearMsg = 0, initCtrl = 0;
    std::string lastArg;

    // Keeps only a first argument that is text; an empty list or another kind leaves the earlier
    // value in place.
    void SetArgs(MsgArgs args) override {
        if (!args.empty() && args[0].kind() == MsgKind::Text) lastArg = args[0].AsText();
    }
    void InitCtrl() override { ++initCtrl; }
    void OnPreOpen() override { Note(++preOpen, ".PreOpen"); }
    void OnOpen() override { Note(++opened, ".Open"); }
    void OnPreClose() override { Note(++preClose, ".PreClose"); }
    // Notes the call first and then runs the base version, which this override would otherwise
    // replace.
    void OnClose() override {
        Note(++closed, ".Close");
        BaseWindow::OnClose();
    }
    void InitMsg() override { ++initMsg; }
    void ClearMsg() override { ++clearMsg; }

private:
    // The unnamed int exists only so that a caller can raise its counter and record the event in
    // one expression.
    void Note(int, const char* what) { g_events.push_back(WindowName() + what); }
};

// The manager looks windows up by type name, so each window under test needs a class of its own,
// even with an identical body.
#define TEST_WINDOW(Name)                 \
    class Name : public RecordingWindow { \
        ENGINE_COMPONENT(Name)            \
    };
// These classes have the same code, so the differences in group, mask and animation that the tests
// rely on do not come from here.
TEST_WINDOW(WinPlain)
TEST_WINDOW(WinPlainToo)
TEST_WINDOW(WinGroupA)
TEST_WINDOW(WinGroupB)
TEST_WINDOW(WinMaskedA)
TEST_WINDOW(WinMaskedB)
TEST_WINDOW(WinAnim)
TEST_WINDOW(WinSlide)
TEST_WINDOW(WinEmpty)
TEST_WINDOW(WinCustom)

class WinWrapped : public BaseWindowWrapper<WinWrapped> {
    // The class passes itself to the wrapper, which lets WinWrapped::Instance() return a
    // WinWrapped pointer without a cast.
    ENGINE_COMPONENT(WinWrapped)
};

class WindowMgrTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        // The list is global and outlives a test, so events of an earlier test would otherwise
        // show up in this one.
        g_events.clear();
        RegisterWindowTypes();
        using engine::ComponentRegistry;
        // All types are registered before a test body runs, ahead of any opening or lookup by
        // name.
        ComponentRegistry::Register<WinPlain>();
        ComponentRegistry::Register<WinPlainToo>();
        ComponentRegistry::Register<WinGroupA>();
        ComponentRegistry::Register<WinGroupB>();
        ComponentRegistry::Register<WinMaskedA>();
        ComponentRegistry::Register<WinMaskedB>();
        ComponentRegistry::Register<WinAnim>();
        ComponentRegistry::Register<WinSlide>();
        ComponentRegistry::Register<WinEmpty>();
        ComponentRegistry::Register<WinCustom>();
        ComponentRegistry::Register<WinWrapped>();
    }

    WindowMgr& mgr() { return WindowMgr::Instance(); }
    template <class T>
    T& Win() {
        // The manager returns the base type; the cast gives access to the counters and checks that
        // the name led to the right class.
        auto* w = dynamic_cast<T*>(mgr().GetWindow(T::kTypeName));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    using Names = std::vector<std::string>;
};

TEST_F(WindowMgrTest, OpeningRunsTheLifecycleOnceAndShowsTheWindowOnItsLayer) {
    mgr().OpenWindow<WinPlain>();
    WinPlain& w = Win<WinPlain>();
    EXPECT_EQ(w.gameObject().name(), "Win_WinPlain");
    EXPECT_EQ(w.initCtrl, 1);
    EXPECT_TRUE(w.hasOpen);
    EXPECT_TRUE(w.gameObject().activeSelf());
    EXPECT_EQ(w.transform().parent(), &UIRootTwoD::Instance().normalCanvas->transform());
    EXPECT_EQ(g_events, (Names{"WinPlain.PreOpen", "WinPlain.Open"}));
    EXPECT_EQ(w.initMsg, 1);

    // Closing hides the window but keeps the object, which is why w can still be read afterwards.
    mgr().CloseWindow<WinPlain>();
    EXPECT_FALSE(w.hasOpen);
    EXPECT_FALSE(w.gameObject().activeSelf());
    // ClearMsg on closing pairs with the InitMsg made on opening, one call each.
    EXPECT_EQ(w.clearMsg, 1);
    EXPECT_EQ(g_events,
              (Names{"WinPlain.PreOpen", "WinPlain.Open", "WinPlain.PreClose", "WinPlain.Close"}));
    EXPECT_TRUE(mgr().OpenWindowNames().empty());
}

// A second open neither repeats the callbacks nor raises the window: WinPlain stays below
// WinPlainToo, and the list keeps the order of opening.
TEST_F(WindowMgrTest, OpeningAnOpenWindowChangesNothing) {
    mgr().OpenWindow<WinPlain>();
    mgr().OpenWindow<WinPlainToo>();
    WinPlain& w = Win<WinPlain>();
    const int index = w.transform().GetSiblingIndex();
    mgr().OpenWindow<WinPlain>();
    EXPECT_EQ(w.preOpen, 1);
    EXPECT_EQ(w.transform().GetSiblingIndex(), index);
    EXPECT_LT(index, Win<WinPlainToo>().transform().GetSiblingIndex());
    EXPECT_EQ(mgr().OpenWindowNames(), (Names{"WinPlain", "WinPlainToo"}));
}

TEST_F(WindowMgrTest, AWindowOfAGroupClosesTheOpenOneOfThatGroupFirst) {
    mgr().OpenWindow<WinGroupA>();
    mgr().OpenWindow<WinPlain>();
    mgr().OpenWindow<WinPlainToo>();
    // Drops the events of the three openings, so the list below holds only what opening WinGroupB
    // caused.
    g_events.clear();
    mgr().OpenWindow<WinGroupB>();
    // The old window of the group finishes closing before the new one starts to open, so the two
    // are never open together.
    EXPECT_EQ(g_events, (Names{"WinGroupA.PreClose", "WinGroupA.Close", "WinGroupB.PreOpen",
                               "WinGroupB.Open"}));
    // Group 0 never closes anything.
    EXPECT_EQ(mgr().OpenWindowNames(), (Names{"WinPlain", "WinPlainToo", "WinGroupB"}));
    EXPECT_TRUE(Win<WinPlain>().hasOpen);

    // B closes with its fade: still shown until the animation has run.
    mgr().CloseGroupWindow(2);
    // The open flag falls at once, while the object stays active until the fade ends. Code that
    // asks whether a window is open must not go by activeSelf.
    EXPECT_FALSE(Win<WinGroupB>().hasOpen);
    EXPECT_TRUE(Win<WinGroupB>().gameObject().activeSelf());
    Run(0.35f);
    EXPECT_FALSE(Win<WinGroupB>().gameObject().activeSelf());
    EXPECT_EQ(Win<WinGroupB>().closed, 1);

    // Closing group 0 by hand does close its windows, though opening one of them leaves the others
    // alone.
    mgr().CloseGroupWindow(0);
    EXPECT_TRUE(mgr().OpenWindowNames().empty());
}

// Closing looks the window up, and the lookup creates what is missing. InitCtrl therefore runs,
// but none of the open or close callbacks do.
TEST_F(WindowMgrTest, ClosingAWindowThatWasNeverOpenedCreatesItHidden) {
    mgr().CloseWindow("WinPlain");
    ASSERT_EQ(mgr().allList.count("WinPlain"), 1u);
    WinPlain& w = Win<WinPlain>();
    EXPECT_FALSE(w.gameObject().activeSelf());
    EXPECT_EQ(w.initCtrl, 1);
    EXPECT_EQ(w.preOpen + w.preClose + w.closed, 0);
    // Typed access creates hidden too, and does not open.
    WinWrapped* wrapped = WinWrapped::Instance();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_FALSE(wrapped->hasOpen);
    // Repeated access returns the existing window instead of creating another.
    EXPECT_EQ(WinWrapped::Instance(), wrapped);
}

TEST_F(WindowMgrTest, MissingLayoutsAndComponentsAreLoggedAndRememberedAsMissing) {
    engine::LogCapture log;
    mgr().OpenWindow("WinNowhere");
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Failed UIPrb_Local from ui/Win_WinNowhere"));
    // The text says that the resource of window WinNowhere cannot be obtained. It follows the
    // failed load and precedes the line from the caller.
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "无法获得窗口WinNowhere资源！"));
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "open window fail window is null WinNowhere"));
    // After clearing, the close must log only the caller's line. The missing load line shows that
    // the failure is remembered and the layout is not loaded again.
    log.Clear();
    mgr().CloseWindow("WinNowhere");
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "Failed UIPrb_Local"));
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "open window fail window is null WinNowhere"));

    mgr().OpenWindow("WinNoScript");
    // The text says that the prefab has no matching script attached: the layout loads, but its
    // window component is absent. The created object must not stay behind in the scene.
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "预制上没有挂对应的脚本:WinNoScript"));
    EXPECT_EQ(scene_.FindByName("Win_WinNoScript"), nullptr);
    EXPECT_TRUE(mgr().OpenWindowNames().empty());
}

// Later siblings are drawn on top, so a mask one index below its window covers everything under
// that window but not the window itself.
TEST_F(WindowMgrTest, AMaskSitsDirectlyBehindItsWindowAndIsReused) {
    mgr().OpenWindow<WinMaskedA>();
    WinMaskedA& a = Win<WinMaskedA>();
    ASSERT_NE(a.mask, nullptr);
    // Kept apart from the window, since the window's mask pointer becomes null on closing while
    // the object lives on, hidden.
    engine::GameObject* maskObject = a.mask->ItemGO;
    EXPECT_EQ(maskObject->name(), "Mask");
    EXPECT_TRUE(maskObject->activeSelf());
    EXPECT_EQ(maskObject->transform().parent(), a.transform().parent());
    EXPECT_EQ(maskObject->transform().GetSiblingIndex() + 1, a.transform().GetSiblingIndex());

    mgr().CloseWindow<WinMaskedA>();
    EXPECT_EQ(a.mask, nullptr);
    EXPECT_FALSE(maskObject->activeSelf());

    mgr().OpenWindow<WinMaskedB>();
    WinMaskedB& b = Win<WinMaskedB>();
    ASSERT_NE(b.mask, nullptr);
    EXPECT_EQ(b.mask->ItemGO, maskObject);
    EXPECT_EQ(maskObject->transform().GetSiblingIndex() + 1, b.transform().GetSiblingIndex());
    // The list holds free masks as well as those in use. It stays at one here because the second
    // window took over the first one's mask.
    EXPECT_EQ(mgr().maskItemViewList.size(), 1u);

    // Two masked windows at once: one mask each, each behind its own window.
    mgr().OpenWindow<WinMaskedA>();
    // The only mask is in use by B, so a second one is created.
    EXPECT_EQ(mgr().maskItemViewList.size(), 2u);
    ASSERT_NE(a.mask, nullptr);
    EXPECT_NE(a.mask->ItemGO, maskObject);
    EXPECT_EQ(a.mask->ItemGO->transform().GetSiblingIndex() + 1, a.transform().GetSiblingIndex());
    // Opening A adds two siblings to the layer, which must not come between B and its mask.
    EXPECT_EQ(maskObject->transform().GetSiblingIndex() + 1, b.transform().GetSiblingIndex());
}

TEST_F(WindowMgrTest, AnimationsRunOnUnscaledTime) {
    engine::Time::SetTimeScale(0.0f);  // a paused game still animates its windows
    mgr().OpenWindow<WinAnim>();
    WinAnim& w = Win<WinAnim>();
    // Opening puts the window in its start state at once, so it never shows at full size before
    // the first animated frame.
    EXPECT_FLOAT_EQ(w.transform().localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(w.Alpha(), 0.0f);
    EXPECT_EQ(w.opened, 0);
    // Partway through, the scale lies between its ends and OnOpen is still pending, because it
    // runs only when the animation has finished.
    Run(0.15f);
    EXPECT_GT(w.transform().localScale.x, 0.1f);
    EXPECT_LT(w.transform().localScale.x, 1.0f);
    EXPECT_EQ(w.opened, 0);
    Run(0.2f);
    EXPECT_EQ(w.opened, 1);
    EXPECT_FLOAT_EQ(w.transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(w.Alpha(), 1.0f);

    // Closing plays the scale back to zero, and only then come OnClose and the hiding.
    mgr().CloseWindow<WinAnim>();
    Run(0.35f);
    EXPECT_EQ(w.closed, 1);
    EXPECT_FLOAT_EQ(w.transform().localScale.x, 0.0f);
    EXPECT_FALSE(w.gameObject().activeSelf());
}

TEST_F(WindowMgrTest, ClosingWhileOpeningNeverCallsOnOpenAndReopeningWhileClosingNeverCloses) {
    mgr().OpenWindow<WinAnim>();
    WinAnim& w = Win<WinAnim>();
    Run(0.1f);
    mgr().CloseWindow<WinAnim>();
    // Runs far past the end of both animations, so a completion left over from the interrupted
    // opening would show up as a call to OnOpen.
    Run(1.0f);
    EXPECT_EQ(w.opened, 0);
    EXPECT_EQ(w.closed, 1);

    mgr().OpenWindow<WinAnim>();
    Run(0.5f);
    ASSERT_EQ(w.opened, 1);
    mgr().CloseWindow<WinAnim>();
    Run(0.1f);
    mgr().OpenWindow<WinAnim>();  // starts again from the reset state
    EXPECT_FLOAT_EQ(w.transform().localScale.x, 0.0f);
    Run(1.0f);
    // Still one close: reopening dropped the completion of the interrupted closing, which would
    // otherwise have hidden the open window.
    EXPECT_EQ(w.closed, 1);
    EXPECT_EQ(w.opened, 2);
    EXPECT_TRUE(w.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(w.transform().localScale.x, 1.0f);
    EXPECT_EQ(mgr().OpenWindowNames(), (Names{"WinAnim"}));
}

// Opening moves y from -1334 to 10, and closing runs the same way back. Each run of 0.6 s covers
// the whole slide.
TEST_F(WindowMgrTest, PositionAnimationSlidesBetweenItsTwoPlaces) {
    mgr().OpenWindow<WinSlide>();
    WinSlide& w = Win<WinSlide>();
    EXPECT_FLOAT_EQ(w.transform().localPosition.y, -1334.0f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(w.transform().localPosition.y, 10.0f);
    mgr().CloseWindow<WinSlide>();
    Run(0.6f);
    EXPECT_FLOAT_EQ(w.transform().localPosition.y, -1334.0f);
    EXPECT_EQ(w.closed, 1);
}

// No time passes between the calls and the checks, so OnOpen and OnClose must run within them.
// Each call logs one error, whose text means "not implemented".
TEST_F(WindowMgrTest, CustomAnimationIsNotImplementedAndActsAtOnce) {
    engine::LogCapture log;
    mgr().OpenWindow<WinCustom>();
    EXPECT_EQ(Win<WinCustom>().opened, 1);
    mgr().CloseWindow<WinCustom>();
    EXPECT_EQ(Win<WinCustom>().closed, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "未实现"));
}

TEST_F(WindowMgrTest, TheTapOutsideAreaIsTheFirstChildAndClosesTheWindow) {
    mgr().OpenWindow<WinEmpty>();
    WinEmpty& w = Win<WinEmpty>();
    ASSERT_NE(w.emptyClose, nullptr);
    EXPECT_EQ(w.emptyClose->name(), "EmptyClose");
    // As the first child it lies behind the window's other controls, so a press on one of those
    // does not reach it.
    EXPECT_EQ(w.transform().GetChild(0), &w.emptyClose->transform());
    // Pressing goes through the button itself, which checks that the closing action is attached to
    // it.
    ASSERT_TRUE(w.emptyClose->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(w.hasOpen);
    EXPECT_TRUE(mgr().OpenWindowNames().empty());
}

TEST_F(WindowMgrTest, ArgumentsReachTheWindowBeforeItOpens) {
    mgr().OpenWindow("WinPlain", {MsgValue("first")});
    EXPECT_EQ(Win<WinPlain>().lastArg, "first");
    mgr().OpenWindow("WinPlain", {MsgValue("second")});
    // A second open of an open window still delivers the new arguments, while preOpen stays at one
    // because the lifecycle does not run again.
    EXPECT_EQ(Win<WinPlain>().lastArg, "second");
    EXPECT_EQ(Win<WinPlain>().preOpen, 1);
}

}  // namespace
}  // namespace catline
