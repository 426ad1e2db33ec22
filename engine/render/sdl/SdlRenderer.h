// SdlRenderer: draws the frame's draw list into a window or into an offscreen surface with the
// software renderer (screenshots and reference images always come from the latter): the
// station with our rasterizer, the interface with SDL's renderer. Textures and text surfaces
// are cached per renderer. Depends on render/Renderer, render/Rasterizer and SDL2,
// SDL2_image, SDL2_ttf.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/RendererPath.h"

struct SDL_Window;

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // A renderer for the window along `path` (see RendererPath).
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync,
                                                  RendererPath path = RendererPath::Auto);
    // A software renderer drawing into its own RGBA surface of this size.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    const char* Name() const override;
    // What the rasterizer drew of the last frame's station.
    const RasterStats& sceneStats() const;
    // Whether the last frame showed the station's previous drawing again: under a window's
    // full-screen dimming mask the station is drawn at a third of the frame rate.
    bool sceneReused() const;
    // The last frame's pixels (read back from the output).
    bool ReadPixels(RgbaImage& image);
    // Drops cached text surfaces unused for this many frames.
    static constexpr int kTextCacheFrames = 120;

    struct Impl;

private:
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Draws one list offscreen with the software renderer and writes it as PNG.
bool RenderToPng(const DrawList& list, const std::string& path);

}  // namespace engine
