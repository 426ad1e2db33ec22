// Graphic: the base of everything an interface canvas draws (images, texts); carries the
// colour, whether pointer presses may hit it, and what the canvas's layout pass found for it.
// Depends on core, render/DrawList and ui/UiRect.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class RectTransform;

// How canvas units become pixels for one canvas this frame.
// A screen canvas has its origin at the bottom left of the screen; a world-space canvas
// wherever the camera sees it.
struct CanvasPixels {
    float scale = 1.0f;  // pixels per canvas unit
    float originX = 0;   // pixel column of canvas x = 0
    float originY = 0;   // pixel row (from the top) of canvas y = 0
    float X(float canvasX) const { return originX + canvasX * scale; }
    float Y(float canvasY) const { return originY - canvasY * scale; }
    PixelRect ToPixels(const UiRect& r) const {
        return {X(r.xMin), Y(r.yMax), r.width() * scale, r.height() * scale};
    }
};

// A drawn element of a canvas.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // A press on it goes to an interactable control under it, when there is one (a control
    // that drifts over others, as the flying reward, gives way to them).
    bool yieldsToControls = false;
    // Multiplied into the colour while drawing (a button's pressed tint); not authored.
    Color tint = Color::White();

    Graphic() = default;
    // A copy belongs to no canvas until the next layout pass.
    Graphic(const Graphic& other)
        : Component(other),
          color(other.color),
          raycastTarget(other.raycastTarget),
          yieldsToControls(other.yieldsToControls) {}

    // Layout results: draw order in its canvas (-1 when not drawn this frame), rectangle in
    // canvas units, the clip of masks above it, the opacity of canvas groups above it.
    int depth() const { return depth_; }
    // The bounds in canvas units (of the turned box when the graphic is turned).
    const UiRect& worldRect() const { return world_; }
    // The box before its turn (same centre as the turned one) and the turn in degrees,
    // counter-clockwise; equal to worldRect and 0 for an upright graphic.
    const UiRect& drawRect() const { return draw_; }
    float angle() const { return angle_; }
    bool clipped() const { return clipped_; }
    const UiRect& clip() const { return clip_; }
    float inheritedAlpha() const { return alpha_; }
    bool blocksRaycasts() const { return blocks_; }
    Canvas* canvas() const { return canvas_; }
    // The graphic's own rectangle component, found by the last layout (null before it).
    RectTransform* rectTransform() const { return rect_; }

    // The point (canvas units) hits this graphic's own shape; by default inside any clip.
    virtual bool IsRaycastLocationValid(Vec2 canvasPoint) const;
    virtual void Emit(DrawList& list, const CanvasPixels& px) const = 0;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

protected:
    Color DrawColor() const;
    void SetClip(DrawCmd& cmd, const CanvasPixels& px) const;
    // Turns the command about the graphic's centre when the graphic is turned.
    void SetTurn(DrawCmd& cmd, const CanvasPixels& px) const;

private:
    friend class Canvas;
    int depth_ = -1;
    UiRect world_;
    UiRect draw_;
    float angle_ = 0;
    bool clipped_ = false;
    UiRect clip_;
    float alpha_ = 1.0f;
    bool blocks_ = true;
    Canvas* canvas_ = nullptr;
    RectTransform* rect_ = nullptr;
};

}  // namespace engine
