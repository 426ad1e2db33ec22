// The window's own keys and states on SDL's dummy video driver: F11 toggles full screen and keeps
// the windowed size, minimising and restoring are reported once each (with the focus change).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlWindow.h"

namespace engine {
namespace {

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window_.Open("Catline", 360, 640)); }

    void Push(const SDL_Event& e) {
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
    }
    void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.windowID = SDL_GetWindowID(window_.handle());
        Push(e);
    }
    void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        e.window.windowID = SDL_GetWindowID(window_.handle());
        Push(e);
    }

    SdlWindow window_;
};

TEST_F(SdlWindowTest, F11TogglesFullScreenAndTheWindowedSizeStays) {
    EXPECT_EQ(SDL_GetWindowTitle(window_.handle()), std::string("Catline"));
    EXPECT_FALSE(window_.fullscreen());
    PushKey(SDLK_F11);
    window_.Poll();
    EXPECT_TRUE(window_.fullscreen());
    EXPECT_NE(SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_EQ(window_.windowedWidth(), 360);
    EXPECT_EQ(window_.windowedHeight(), 640);
    PushKey(SDLK_a);
    window_.Poll();
    EXPECT_TRUE(window_.fullscreen());
    PushKey(SDLK_F11);
    window_.Poll();
    EXPECT_FALSE(window_.fullscreen());
    EXPECT_EQ(window_.windowedWidth(), 360);
}

TEST_F(SdlWindowTest, MinimisingAndRestoringAreReportedOnce) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvents down = window_.Poll();
    EXPECT_TRUE(down.minimized);
    EXPECT_TRUE(down.focusLost);
    EXPECT_FALSE(down.restored);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(window_.Poll().minimized);

    PushWindow(SDL_WINDOWEVENT_RESTORED);
    WindowEvents up = window_.Poll();
    EXPECT_TRUE(up.restored);
    EXPECT_TRUE(up.focusGained);
    // Focus coming and going without a minimise does not touch the sound.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvents blur = window_.Poll();
    EXPECT_TRUE(blur.focusLost);
    EXPECT_FALSE(blur.minimized);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(window_.Poll().restored);
}

}  // namespace
}  // namespace engine
