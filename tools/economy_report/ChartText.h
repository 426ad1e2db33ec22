// ChartText: the chart's labels drawn with the game's own font chain (SDL2_ttf through the
// engine's fonts), handed back as alpha masks that the chart tints with its ink.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace catline::report {

// Coverage 0..255 per pixel, rows top to bottom.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

// `text` at `pixels` pixels high; empty when there is nothing to draw or no font opened.
TextMask RenderText(std::string_view text, int pixels, bool bold = false);

}  // namespace catline::report
