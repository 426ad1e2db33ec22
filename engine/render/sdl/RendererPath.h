// RendererPath: which of SDL's renderers draws the window, chosen on purpose. Without a GPU the
// accelerated path runs OpenGL in software, which costs several times the memory and CPU of
// SDL's own software renderer. Depends on SDL2.
#pragma once

#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

enum class RendererPath { Auto, Accelerated, Software };

// "auto", "accelerated" or "software"; false for any other text.
bool ParseRendererPath(std::string_view text, RendererPath& out);
const char* RendererPathName(RendererPath path);

// Whether the machine shows a GPU device (a DRM render node or an NVIDIA device) and software
// OpenGL is not forced. Auto draws in software without one.
bool HasGpuDevice();

// Creates the window's renderer along `path`; Auto takes the accelerated path only with a GPU
// device and drops it again when OpenGL turns out to run in software. Null when none works.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync, RendererPath path);

}  // namespace engine
