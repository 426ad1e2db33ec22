// Text: a label drawn inside its RectTransform (size in canvas units, colour, alignment,
// wrapping). The renderer lays the glyphs out with its font fallback chain.
// Depends on ui/Graphic.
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

    void SetText(std::string value) { text = std::move(value); }

    void Emit(DrawList& list, const CanvasPixels& px) const override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

}  // namespace engine
