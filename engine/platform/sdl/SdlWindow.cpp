/*
 * Runs one SDL window and turns SDL's event queue into engine input, Display state and a summary
 * for the caller. Open starts video, creates the window and publishes its real size to Display,
 * which the pointer conversion needs before Poll handles clicks or touches. Full screen is a
 * request held in Display: keys and settings change it there, and the end of Poll applies it. The
 * last plain window's size and place are tracked along the way, so leaving full screen can bring
 * them back. Close undoes the window first and video second.
 */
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

// Starts video just long enough to ask SDL which driver it picked. SDL counts starts of a
// subsystem, so the quit here gives back only this call's own start and leaves one made by
// StartVideo running. The name is copied before that quit because the pointer belongs to the
// driver. The comparison with SDL_VIDEODRIVER ignores case: "Dummy" counts as asking for "dummy".
// Also empty when video cannot start at all.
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

// The flag keeps repeated calls down to one SDL start, matching the single quit in Close.
bool SdlWindow::StartVideo() {
    if (videoStarted_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    return true;
}

// A screen whose usable bounds cannot be read falls back to its full bounds, and one with neither,
// or with an empty area, is left out. Positions in the result can therefore differ from SDL's
// display indexes. A negative count, SDL's error result, runs the loop zero times.
std::vector<WindowRect> SdlWindow::UsableAreas() const {
    std::vector<WindowRect> areas;
    if (!videoStarted_) return areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        if (r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

// When the window cannot be created, video stays started until Close, so another attempt does not
// start it twice.
bool SdlWindow::Open(const std::string& title, int width, int height,
                     std::optional<WindowRect> position, bool maximized) {
    if (!StartVideo()) return false;
    const int x = position ? position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = position ? position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (maximized) flags |= SDL_WINDOW_MAXIMIZED;
    window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!window_) {
        Log::Error(std::string("Window: could not be opened: ") + SDL_GetError());
        return false;
    }
    // SDL enlarges a window that is below the minimum, which is one reason the size is read back
    // further down instead of trusting the arguments.
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    // The title bar stays on the screen: a window whose frame would start above the usable
    // area comes down by the difference.
    int top = 0;
    if (!maximized && SDL_GetWindowBordersSize(window_, &top, nullptr, nullptr, nullptr) == 0) {
        SDL_Rect usable;
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(window_, &wx, &wy);
        // With a 25 pixel panel on top, a 30 pixel title bar and the inner area at y 40, the frame
        // would start at 10, above 25, so the inner area moves to 25 + 30 = 55.
        if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0 &&
            wy - top < usable.y) {
            SDL_SetWindowPosition(window_, wx, usable.y + top);
        }
    }
    if (Display::KeepAwake()) SDL_DisableScreenSaver();
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when the display does not state one; it is passed on as it is.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0) {
        Display::SetRefreshRate(mode.refresh_rate);
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Display::SetSize(w, h);
    // The requested size is the starting value for a window opened maximised, since TrackPlacement
    // leaves it alone then. For a plain window TrackPlacement replaces it at once with the real
    // size.
    windowedWidth_ = width;
    windowedHeight_ = height;
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    maximized_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    TrackPlacement();
    return true;
}

// Asks the window itself rather than relying on event data, so a late event cannot store an old
// size. The maximised state is updated before the early return and so stays current in every
// state.
void SdlWindow::TrackPlacement() {
    if (!window_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    maximized_ = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    // Both sources are checked because SDL's flag can change before fullscreen_ does:
    // SetFullscreen sets the member only after SDL's call succeeds.
    const bool full = fullscreen_ || (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Only a plain window's size and place are worth coming back to.
    if (maximized_ || full || (flags & SDL_WINDOW_MINIMIZED) != 0) return;
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
}

bool SdlWindow::SetIcon(const std::string& pngPath) {
    if (!window_) return false;
    SDL_Surface* icon = IMG_Load(pngPath.c_str());
    if (!icon) {
        Log::Warning("Window: no icon from " + pngPath + ": " + IMG_GetError());
        return false;
    }
    // SDL keeps its own copy of the pixels, so the surface can be freed straight away.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

// Calls that change nothing return early. Display is kept equal to fullscreen_ on both outcomes,
// because Poll compares the two and acts on any difference.
void SdlWindow::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: full screen could not be changed: ") + SDL_GetError());
        // Takes the request back; otherwise every later Poll would see the difference and try
        // again.
        Display::SetFullscreen(fullscreen_);
        return;
    }
    fullscreen_ = on;
    Display::SetFullscreen(on);
    // Back in a window: at the size and place it had, whatever the window manager (or none)
    // would make of it; the size events of the full screen still queued change nothing then.
    if (!on) {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
}

void SdlWindow::HandleKey(const SDL_KeyboardEvent& key, WindowEvents& out) {
    const SDL_Keycode sym = key.keysym.sym;
    const Uint16 mod = key.keysym.mod;
    const bool ctrl = (mod & KMOD_CTRL) != 0, alt = (mod & KMOD_ALT) != 0;
    // Zoom keys repeat while held, as a wheel turned on; the others act once per press.
    if (sym == SDLK_PLUS || sym == SDLK_EQUALS || sym == SDLK_KP_PLUS) {
        Input::Wheel(1.0f);
        return;
    }
    if (sym == SDLK_MINUS || sym == SDLK_KP_MINUS) {
        Input::Wheel(-1.0f);
        return;
    }
    if (key.repeat) return;
    if (sym == SDLK_q && ctrl) {
        out.quit = true;  // as the close button: the game saves on its way out
    } else if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && alt)) {
        // Only records the wish; the end of the Poll that delivered this key does the switch.
        Display::SetFullscreen(!fullscreen_);
    } else if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
        // Escape on a desktop is the phone's back button.
        Input::PressBack();
    }
}

// Can be called repeatedly, as the destructor may do after an explicit call. The windowed size and
// place are kept, so the caller can still read them for storing after the window is gone.
void SdlWindow::Close() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fullscreen_ = false;
    videoStarted_ = false;
}

// Flags add up over the whole queue, so one result can hold both focusLost and focusGained,
// without telling which came first. The focus and minimised members make sure a change is reported
// once even when SDL announces it through several events.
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
                        // Minimising counts as losing focus; a separate focus event arriving
                        // afterwards finds focused_ already false and reports nothing.
                        if (focused_) out.focusLost = true;
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (focused_) out.focusLost = true;
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        if (!minimized_) out.minimized = true;
                        minimized_ = true;
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        if (minimized_) out.restored = true;
                        minimized_ = false;
                        out.exposed = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        out.exposed = true;
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        TrackPlacement();
                        break;
                    // Also sent when a maximised window returns to plain size, hence the check of
                    // minimized_ before reporting a restore.
                    case SDL_WINDOWEVENT_RESTORED:
                        TrackPlacement();
                        out.exposed = true;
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
                        // Set before later events in the queue are read, since ToScreen flips y
                        // with the current height.
                        Display::SetSize(e.window.data1, e.window.data2);
                        TrackPlacement();
                        out.resized = true;
                        out.exposed = true;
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
                out.input = true;
                // Other buttons still count as player input, but only the left one becomes a
                // pointer, with id 0.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                Input::Push(
                    {e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                     ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                out.input = true;
                // Movement without the left button held is no drag and is not pushed.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK))
                    break;
                Input::Push(
                    {PointerPhase::Move, 0,
                     ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_MOUSEWHEEL: {
                out.input = true;
                // Over a scroll list the wheel scrolls it; anywhere else it zooms.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                Input::Wheel(static_cast<float>(e.wheel.y),
                             ToScreen(static_cast<float>(mx), static_cast<float>(my)));
                break;
            }
            case SDL_KEYDOWN:
                out.input = true;
                HandleKey(e.key, out);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                out.input = true;
                const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                // Finger ids start at 1 to stay apart from the mouse's 0: finger number 2005
                // becomes 1 + 5 = 6.
                const int id = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
                // SDL gives finger positions as fractions of the window. In a 360 x 640 window,
                // (0.5, 0.25) is 180 across and 160 down, which ToScreen turns into 480 up.
                Input::Push({phase, id,
                             ToScreen(e.tfinger.x * static_cast<float>(Display::width()),
                                      e.tfinger.y * static_cast<float>(Display::height()))});
                break;
            }
            default:
                break;
        }
    }
    // The game may have asked for full screen (the settings' switch) since the last poll.
    if (Display::Fullscreen() != fullscreen_) {
        // Runs after the queue is empty, so it also serves F11 and Alt+Enter from this same poll.
        SetFullscreen(Display::Fullscreen());
        out.exposed = true;
    }
    return out;
}

}  // namespace engine
