// The window's own keys and states on SDL's dummy video driver: F11 and Alt+Enter toggle full
// screen and keep the windowed size, the game's own request is followed, Ctrl+Q quits, Escape
// is the back key, + and - zoom as the wheel does; minimising and restoring are reported once
// each (with the focus change).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {
namespace {

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window_.Open("Catline", 360, 640)); }
    void TearDown() override {
        window_.Close();
        Display::Reset();
        Input::Reset();
    }

    void Push(const SDL_Event& e) {
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
    }
    void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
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

TEST_F(SdlWindowTest, AltEnterAndTheGamesOwnRequestSwitchFullScreen) {
    PushKey(SDLK_RETURN, KMOD_LALT);
    window_.Poll();
    EXPECT_TRUE(window_.fullscreen());
    EXPECT_TRUE(Display::Fullscreen());
    PushKey(SDLK_RETURN);  // Enter alone is no switch
    window_.Poll();
    EXPECT_TRUE(window_.fullscreen());
    // The settings' switch asks through Display; the window follows on its next poll.
    Display::SetFullscreen(false);
    const WindowEvents back = window_.Poll();
    EXPECT_FALSE(window_.fullscreen());
    EXPECT_TRUE(back.exposed) << "the picture is drawn again at the new size";
}

TEST_F(SdlWindowTest, CtrlQQuitsEscapeIsTheBackKeyAndPlusMinusZoom) {
    PushKey(SDLK_q);
    EXPECT_FALSE(window_.Poll().quit) << "q alone types nothing";
    PushKey(SDLK_q, KMOD_LCTRL);
    const WindowEvents quit = window_.Poll();
    EXPECT_TRUE(quit.quit);
    EXPECT_TRUE(quit.input);

    PushKey(SDLK_ESCAPE);
    window_.Poll();
    EXPECT_TRUE(Input::BackPressed());
    Input::EndFrame();
    PushKey(SDLK_ESCAPE, KMOD_NONE, true);  // held down: once is enough
    window_.Poll();
    EXPECT_FALSE(Input::BackPressed());

    struct Case {
        SDL_Keycode key;
        bool repeat;
        float sign;
    } zooms[] = {{SDLK_PLUS, false, 1},
                 {SDLK_EQUALS, false, 1},
                 {SDLK_KP_PLUS, true, 1},
                 {SDLK_MINUS, false, -1},
                 {SDLK_KP_MINUS, true, -1}};
    for (const Case& c : zooms) {
        Input::EndFrame();
        PushKey(c.key, KMOD_NONE, c.repeat);
        window_.Poll();
        EXPECT_GT(Input::PinchDelta() * c.sign, 0.0f) << SDL_GetKeyName(c.key);
    }
}

TEST_F(SdlWindowTest, TheWindowKeepsItsMinimumSize) {
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window_.handle(), &w, &h);
    EXPECT_EQ(w, SdlWindow::kMinWidth);
    EXPECT_EQ(h, SdlWindow::kMinHeight);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
}

}  // namespace
}  // namespace engine
