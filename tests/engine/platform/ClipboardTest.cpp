// The clipboard: text kept in the process without a window, and the system clipboard through
// SDL once the window's backend is installed (on SDL's dummy video driver).
#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/sdl/SdlClipboard.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {
namespace {

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { Clipboard::Reset(); }
    void TearDown() override { Clipboard::Reset(); }
};

TEST_F(ClipboardTest, WithoutAWindowTheTextStaysInTheProcess) {
    EXPECT_FALSE(Clipboard::GetText().has_value());
    EXPECT_TRUE(Clipboard::SetText("{\"format\":\"catline-save\"}"));
    EXPECT_EQ(Clipboard::GetText(), "{\"format\":\"catline-save\"}");
    // A backend takes over; an empty one gives the process text back.
    std::string placed;
    Clipboard::Install({[&placed](const std::string& t) {
                            placed = t;
                            return true;
                        },
                        [] { return std::optional<std::string>("from the system"); }});
    EXPECT_TRUE(Clipboard::SetText("new"));
    EXPECT_EQ(placed, "new");
    EXPECT_EQ(Clipboard::GetText(), "from the system");
    Clipboard::Install({});
    EXPECT_EQ(Clipboard::GetText(), "{\"format\":\"catline-save\"}");
}

TEST_F(ClipboardTest, TheWindowsClipboardTakesAndGivesBackUtf8Text) {
    SdlWindow window;
    ASSERT_TRUE(window.Open("Catline", 360, 640));
    InstallSdlClipboard();
    const std::string text = "セーブ \"catline-save\"\n\tlines";
    ASSERT_TRUE(Clipboard::SetText(text));
    EXPECT_EQ(Clipboard::GetText(), text);
    Clipboard::Install({});
}

}  // namespace
}  // namespace engine
