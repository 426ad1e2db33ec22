/*
 * Picks the SDL renderer for a window, steering the automatic choice away from OpenGL that runs on
 * the CPU. That choice is tested twice: before creation by looking for device files, and
 * afterwards by asking the live OpenGL context for its renderer name. A failed test, or a failed
 * accelerated creation, leads to SDL's software renderer.
 */
#include "engine/render/sdl/RendererPath.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The renderer string of the current OpenGL context, or "" when it cannot be read.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    const unsigned char* text = getString(0x1F01);  // GL_RENDERER
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Matches by substring because drivers put details around these names. An empty name matches
// nothing, so an unreadable renderer string keeps the accelerated renderer.
bool IsSoftwareGl(const std::string& name) {
    for (const char* known : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (name.find(known) != std::string::npos) return true;
    }
    return false;
}

SDL_Renderer* CreateSoftware(SDL_Window* window) {
    // Otherwise SDL presents the software frame through an OpenGL texture on X11, which brings
    // the software OpenGL driver back in.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL reads the hint while it sets up the window's framebuffer, so the hint has to be in place
    // before this call.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Matching is exact and case-sensitive; on false `out` keeps its value.
bool ParseRendererPath(std::string_view text, RendererPath& out) {
    if (text == "auto") {
        out = RendererPath::Auto;
    } else if (text == "accelerated") {
        out = RendererPath::Accelerated;
    } else if (text == "software") {
        out = RendererPath::Software;
    } else {
        return false;
    }
    return true;
}

const char* RendererPathName(RendererPath path) {
    switch (path) {
        case RendererPath::Accelerated:
            return "accelerated";
        case RendererPath::Software:
            return "software";
        case RendererPath::Auto:
            break;
    }
    return "auto";
}

bool HasGpuDevice() {
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced == '1') {
        return false;
    }
    std::error_code ec;
    // With the error code, a missing /dev/dri gives an empty range instead of an exception. An
    // entry named renderD128 counts as a GPU, card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync, RendererPath path) {
    if (!window) return nullptr;
    if (path == RendererPath::Auto && !HasGpuDevice()) {
        Log::Info("Render: no GPU device found, drawing with the software renderer");
        path = RendererPath::Software;
    }
    if (path == RendererPath::Software) return CreateSoftware(window);

    // An explicit Accelerated arrives here without the device check and also skips the OpenGL
    // check below, yet still falls back to software when creation fails.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) {
        Log::Info(std::string("Render: no accelerated renderer (") + SDL_GetError() +
                  "), drawing with the software renderer");
        return CreateSoftware(window);
    }
    SDL_RendererInfo info;
    if (path == RendererPath::Auto && SDL_GetRendererInfo(renderer, &info) == 0 &&
        std::string_view(info.name).rfind("opengl", 0) == 0) {
        const std::string gl = GlRendererName();
        if (IsSoftwareGl(gl)) {
            Log::Info("Render: OpenGL runs in software (" + gl +
                      "), drawing with the software renderer");
            // A window holds one renderer at a time, so this one must go before the software one
            // is created.
            SDL_DestroyRenderer(renderer);
            return CreateSoftware(window);
        }
    }
    return renderer;
}

}  // namespace engine
