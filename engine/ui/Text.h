// Text: a label drawn inside its RectTransform (size in canvas units, colour, alignment,
// wrapping, shrinking to fit its box). The renderer lays the glyphs out with its font fallback
// chain. Depends on ui/Graphic and render/TextMetrics.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label. Labels catch no pointer presses unless the layout asks (raycastTarget).
class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Shrinks the font (down to minFontSize) until the text fits its box without cutting a
    // word between lines; long translations stay inside their buttons. Needs a text measure
    // (TextMetrics); without one it keeps fontSize.
    bool bestFit = false;
    // How much taller than its box a single line may be before best fit shrinks it.
    static constexpr float kSingleLineLeeway = 1.4f;
    int minFontSize = 14;
    // A drop shadow drawn with the label in one piece (none while its alpha is 0); the offset
    // in the label's own units, y up.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{2, -2};
    // A ring around the glyphs, in the label's own units (none while its alpha is 0): a pale
    // figure stays readable on any ground.
    Color outlineColor = Color::Clear();
    float outlineWidth = 2;

    void SetText(std::string value) { text = std::move(value); }
    // The pixel size the label is drawn at for a box of `boxPixels` when it would be drawn at
    // `pixels`: `pixels`, or with bestFit the largest size from the minimum up that fits.
    int FitPixels(int pixels, int minPixels, Vec2 boxPixels) const;

    void Emit(DrawList& list, const CanvasPixels& px) const override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    // The last fit, reused while the text and the box stay the same.
    struct Fit {
        std::string text;
        int pixels = -1, minPixels = 0, w = 0, h = 0, result = 0;
        bool bold = false, wrap = false;
    };
    mutable Fit fit_;
};

}  // namespace engine
