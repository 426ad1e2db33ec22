// WorldCanvas: makes the canvas on its object a panel in the scene. Each frame its object's
// position is projected through the main camera; the panel faces the camera, is scaled by
// its depth and the field of view, and is laid out in 2D like any canvas. World-space canvases
// draw after the scene and before the screen canvases, far ones first; presses reach them
// after the screen canvases, near ones first. Depends on core, camera, ui/Canvas.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Camera;
struct ScreenProjection;
class Canvas;

class WorldCanvas final : public BaseRaycaster {
    ENGINE_COMPONENT(WorldCanvas)
public:
    // World units per canvas unit at the object's scale 1.
    float unitScale = 0.01f;
    // Slid sideways, when its object stands near an edge, so the whole panel stays on screen
    // with this many pixels to spare (negative: it may leave the screen).
    float screenMargin = -1.0f;
    // Moved the shortest way off the keep-out rectangles (and inside the screen by
    // screenMargin, at least 0) when it would cover one.
    bool avoidKeepOut = false;
    // The keep-out source this panel's own rectangle is published in, or -1. Sources are
    // layered: a panel keeps off the sources numbered below its own (all of them without).
    int keepOutSource = -1;

    WorldCanvas() = default;
    WorldCanvas(const WorldCanvas& other)
        : BaseRaycaster(other),
          unitScale(other.unitScale),
          screenMargin(other.screenMargin),
          avoidKeepOut(other.avoidKeepOut),
          keepOutSource(other.keepOutSource) {}
    ~WorldCanvas() override;

    void OnEnable() override;
    void OnDisable() override;

    // Projects this canvas through the camera (none: not shown); false when it is not shown.
    bool Project(const Camera* camera);
    // The same through a projection taken once for many canvases.
    bool Project(const Camera* camera, const ScreenProjection& projection);
    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;
    Canvas* canvas() const;

    // Projects every enabled world-space canvas through the scene's main camera and orders
    // them far to near (laid out first: the canvases must have run their layout pass).
    static void ProjectAll();
    // The shown world-space canvases of the last ProjectAll, far to near (and their
    // WorldCanvas components, in the same order).
    static const std::vector<Canvas*>& FarToNear();
    static const std::vector<WorldCanvas*>& PanelsFarToNear();

    // Where the panel stands on screen after its last projection (pixels from the top left),
    // and how far the keep-out moved it.
    PixelRect screenRect() const { return screenRect_; }
    Vec2 keepOutShift() const { return shift_; }

    // Screen rectangles panels keep off (pixels from the top left), one list per source (the
    // fixed interface, markers in the scene); a source's new list replaces its old one.
    static void SetKeepOut(int source, std::vector<PixelRect> rects);
    // The rectangles of the sources numbered below `below` (of every source for -1).
    static std::vector<PixelRect> KeepOut(int below = -1);
    // The shortest move (x right, y down, pixels) that puts `rect` inside the screen (by
    // `margin`) and off every rectangle of `keepOut`; the least covering one when none is clear.
    static Vec2 ClearShift(const PixelRect& rect, const std::vector<PixelRect>& keepOut,
                           float screenW, float screenH, float margin);

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    void Unregister();
    bool registered_ = false;
    mutable Weak<Canvas> canvas_;
    PixelRect screenRect_{};
    Vec2 shift_{};
    // The last keep-out search and what it was asked: a panel that stands still over
    // rectangles that stand still gets the same answer without searching again.
    struct ShiftMemo {
        bool valid = false;
        PixelRect rect{};
        float screenW = 0, screenH = 0, margin = 0;
        std::vector<PixelRect> keepOut;
        Vec2 shift{};
    } memo_;
};

}  // namespace engine
