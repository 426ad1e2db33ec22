#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Display.h"

namespace engine {
namespace {

// SDL counts y downwards from the top; the game counts it upwards from the bottom.
Vec2 ToScreen(float x, float y) { return {x, static_cast<float>(Display::height()) - y}; }

}  // namespace

SdlWindow::~SdlWindow() { Close(); }

std::string SdlWindow::InvisibleFallback() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver != "offscreen" && driver != "dummy") return {};
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && SDL_strcasecmp(asked, driver.c_str()) == 0) return {};
    return driver;
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
        Log::Error(std::string("Window: could not be opened: ") + SDL_GetError());
        return false;
    }
    if (Display::KeepAwake()) SDL_DisableScreenSaver();
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0) {
        Display::SetRefreshRate(mode.refresh_rate);
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Display::SetSize(w, h);
    windowedWidth_ = w;
    windowedHeight_ = h;
    return true;
}

bool SdlWindow::SetIcon(const std::string& pngPath) {
    if (!window_) return false;
    SDL_Surface* icon = IMG_Load(pngPath.c_str());
    if (!icon) {
        Log::Warning("Window: no icon from " + pngPath + ": " + IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

void SdlWindow::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: full screen could not be changed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void SdlWindow::Close() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

WindowEvents SdlWindow::Poll() {
    WindowEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!minimized_) out.minimized = true;
                        minimized_ = true;
                        if (focused_) out.focusLost = true;
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (focused_) out.focusLost = true;
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (minimized_) out.restored = true;
                        minimized_ = false;
                        if (!focused_) out.focusGained = true;
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (!focused_) out.focusGained = true;
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        Display::SetSize(e.window.data1, e.window.data2);
                        if (!fullscreen_) {
                            windowedWidth_ = e.window.data1;
                            windowedHeight_ = e.window.data2;
                        }
                        out.resized = true;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        out.quit = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse events; they are taken as fingers below.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                Input::Push(
                    {e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                     ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK))
                    break;
                Input::Push(
                    {PointerPhase::Move, 0,
                     ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_MOUSEWHEEL:
                Input::Wheel(static_cast<float>(e.wheel.y));
                break;
            case SDL_KEYDOWN:
                // Escape on a desktop is the phone's back button.
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    Input::PressBack();
                }
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!fullscreen_);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                const int id = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
                Input::Push({phase, id,
                             ToScreen(e.tfinger.x * static_cast<float>(Display::width()),
                                      e.tfinger.y * static_cast<float>(Display::height()))});
                break;
            }
            default:
                break;
        }
    }
    return out;
}

}  // namespace engine
