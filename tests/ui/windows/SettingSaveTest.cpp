// The settings window's save buttons: export to the clipboard, import from it only after the
// player's yes, and a clear message when the clipboard holds no save.
#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/lang/LanguageMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/save/SaveTransferMgr.h"
#include "framework/tools/ToolMgr.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/settings/SettingsMgr.h"
#include "support/BuildPaths.h"
#include "support/WindowTestBase.h"
#include "ui/UiTypes.h"
#include "ui/windows/SettingWindow.h"

namespace catline {
namespace {

// Each test starts with an empty clipboard, 1500 gold in the store and the settings window open.
// Importing would restart the game, so the fixture counts the restart calls instead.
class SettingSaveTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        engine::Assets::SetRoot(CATLINE_ASSETS);
        RegisterUiTypes();
        ObjectPool::Instance().Init();
        SettingsMgr::Instance().Init();
        engine::Clipboard::Reset();
        // The callback holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture goes away.
        SaveTransferMgr::SetHost({}, [this](const engine::PrefMap&) { ++restarts; });
        // The value goes straight into the store, which is where the tests read it back after an
        // import.
        LocalSave::SetString("Gold", "1500");
        WindowMgr::Instance().OpenWindow("SettingWindow");
        window = SettingWindow::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window without checking it.
        ASSERT_NE(window, nullptr);
        // The window needs time to finish opening before taps can land where its buttons are
        // drawn.
        Run(0.4f);
    }
    void TearDown() override {
        SaveTransferMgr::SetHost({}, {});
        engine::Clipboard::Reset();
        WindowTestBase::TearDown();
    }
    bool Press(const char* path) {
        engine::Transform* t = window->transform().Find(path);
        auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
        EXPECT_NE(b, nullptr) << path;
        return b && b->gameObject().activeInHierarchy() && b->Press();
    }
    // A player's tap where the button is drawn.
    bool Tap(const char* path) {
        engine::Transform* t = window->transform().Find(path);
        auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
        EXPECT_NE(b, nullptr) << path;
        return b && TapOn(b->gameObject());
    }
    bool ConfirmShown() const {
        return window->transform().Find("Root/Confirm")->gameObject().activeSelf();
    }
    static std::string Tip() {
        BaseWindow* tip = WindowMgr::Instance().GetWindow("MsgTipWindow");
        engine::Transform* t = tip ? tip->transform().Find("Root/imgBG/txtTitle") : nullptr;
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        // The text counts only while the tip window is open. Otherwise a message left over from an
        // earlier step could satisfy a check.
        return text && WindowMgr::Instance().IsOpen("MsgTipWindow") ? text->text : "";
    }

    SettingWindow* window = nullptr;
    // A new fixture object is made for each test, so the count starts from zero every time.
    int restarts = 0;
};

TEST_F(SettingSaveTest, ImportAsksFirstAndOnlyYesReplacesTheSave) {
    // Nothing on the clipboard: a message, no question.
    ASSERT_TRUE(Tap("Root/BG/Layout/Save/btnImport"));
    EXPECT_FALSE(ConfirmShown());
    EXPECT_EQ(Tip(), "The clipboard holds no Catline save");

    // The exported save holds 1500 gold. The store is then changed to 20, so the two values tell a
    // refused import from one that went through.
    ASSERT_TRUE(Tap("Root/BG/Layout/Save/btnExport"));
    EXPECT_EQ(Tip(), "Save copied to the clipboard");
    ASSERT_TRUE(engine::Clipboard::GetText().has_value());
    LocalSave::SetString("Gold", "20");

    ASSERT_TRUE(Tap("Root/BG/Layout/Save/btnImport"));
    EXPECT_TRUE(ConfirmShown());
    // The question says when the save was taken (the fixture's clock: 2024-03-10 12:00 UTC).
    EXPECT_EQ(window->transform()
                  .Find("Root/Confirm/BG/txtDate")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->text,
              "Exported 2024-03-10 12:00 UTC");
    // And what it replaces: the imported cash and line beside the current ones.
    EXPECT_EQ(window->transform()
                  .Find("Root/Confirm/BG/txtReplace")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->text,
              "Cash " + ToolMgr::Instance().ACNum(1500, false, 3) + ", line 1 replace cash " +
                  ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Gold(), false, 3) + ", line " +
                  std::to_string(FactoryMgr::Instance().CurFactoryID()));
    ASSERT_TRUE(Tap("Root/Confirm/BG/btnNo"));
    EXPECT_FALSE(ConfirmShown());
    // After No the store still holds the 20 written since the export, and no restart was asked
    // for.
    EXPECT_EQ(LocalSave::GetString("Gold"), "20");
    EXPECT_EQ(restarts, 0);

    // No dropped the question, so the import has to be started again before Yes can be tapped.
    ASSERT_TRUE(Tap("Root/BG/Layout/Save/btnImport"));
    ASSERT_TRUE(Tap("Root/Confirm/BG/btnYes"));
    // The 20 has given way to the exported 1500, and the restart callback ran exactly once.
    EXPECT_EQ(LocalSave::GetString("Gold"), "1500");
    EXPECT_EQ(restarts, 1);
    // The window gets time to close before it is checked.
    Run(0.4f);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow"));
    // Reopened, the question is gone with its document.
    WindowMgr::Instance().OpenWindow("SettingWindow");
    Run(0.4f);
    EXPECT_FALSE(ConfirmShown());
}

TEST_F(SettingSaveTest, APasteOfSomethingElseIsRefusedWithItsMessage) {
    engine::Clipboard::SetText("my shopping list");
    ASSERT_TRUE(Tap("Root/BG/Layout/Save/btnImport"));
    EXPECT_FALSE(ConfirmShown());
    EXPECT_EQ(Tip(), "The clipboard holds no Catline save");
    // Refused text must leave the store as SetUp wrote it and must not restart the game.
    EXPECT_EQ(LocalSave::GetString("Gold"), "1500");
    EXPECT_EQ(restarts, 0);
}

}  // namespace
}  // namespace catline
