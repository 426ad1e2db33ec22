// TextMetrics: how large a text comes out in pixels, laid out as the renderer lays it out. A
// backend with fonts installs the measure; without one nothing is measured (labels keep their
// size). Depends on core math.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

class TextMetrics {
public:
    // Width and height in pixels of `text` at `pixels` font size, wrapped to `boxWidth` when
    // `wrap` is set.
    using Measure = std::function<Vec2(std::string_view text, int pixels, bool bold, bool wrap,
                                       float boxWidth)>;
    static void Install(Measure measure) { Slot() = std::move(measure); }
    static bool Available() { return static_cast<bool>(Slot()); }
    static Vec2 Size(std::string_view text, int pixels, bool bold, bool wrap, float boxWidth) {
        return Slot() ? Slot()(text, pixels, bold, wrap, boxWidth) : Vec2{};
    }

private:
    static Measure& Slot() {
        static Measure measure;
        return measure;
    }
};

}  // namespace engine
