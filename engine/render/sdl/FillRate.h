// FillRate: one whole-surface fill of SDL's own, the yardstick the render benchmarks divide
// their frame times by, so that their ratios hold on any machine. Depends on SDL2.
#pragma once

#include <cstdint>

struct SDL_Surface;

namespace engine {

// A surface of its own size, filled whole by SDL_FillRect on each call.
class FillRate {
public:
    FillRate(int width, int height);
    ~FillRate();
    FillRate(const FillRate&) = delete;
    FillRate& operator=(const FillRate&) = delete;

    // Fills the whole surface with the next colour; returns its pixels so the fill is kept.
    void* FillOnce();

private:
    SDL_Surface* surface_ = nullptr;
    uint32_t colour_ = 0;
};

}  // namespace engine
