// TextMetrics: how large a text comes out in pixels, laid out as the renderer lays it out. A
// backend with fonts installs the measure; without one nothing is measured (labels keep their
// size). Depends on core math.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

// A text laid out for a box: its size in pixels, how many lines it took, and whether a word
// had to be cut between its letters because it was wider than the box on its own.
struct TextBox {
    TextBox() = default;
    TextBox(Vec2 s) : size(s), lines(s.y > 0 ? 1 : 0) {}  // NOLINT: a plain size converts
    TextBox(Vec2 s, int n, bool cut) : size(s), lines(n), cutWord(cut) {}
    Vec2 size;
    int lines = 0;
    bool cutWord = false;
};

class TextMetrics {
public:
    // The layout of `text` at `pixels` font size, wrapped to `boxWidth` when `wrap` is set.
    using Measure = std::function<TextBox(std::string_view text, int pixels, bool bold, bool wrap,
                                          float boxWidth)>;
    static void Install(Measure measure) { Slot() = std::move(measure); }
    static bool Available() { return static_cast<bool>(Slot()); }
    static TextBox Layout(std::string_view text, int pixels, bool bold, bool wrap, float boxWidth) {
        return Slot() ? Slot()(text, pixels, bold, wrap, boxWidth) : TextBox{};
    }
    // Width and height in pixels of the layout.
    static Vec2 Size(std::string_view text, int pixels, bool bold, bool wrap, float boxWidth) {
        return Layout(text, pixels, bold, wrap, boxWidth).size;
    }

private:
    static Measure& Slot() {
        static Measure measure;
        return measure;
    }
};

}  // namespace engine
