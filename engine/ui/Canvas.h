// Canvas: the root of one layer of the interface. Its layout pass places every rectangle below
// it (running layout groups and size fitters), numbers the drawn graphics in draw order (their
// depth) and gathers them for drawing and hit tests. The pass runs only when something it reads
// changed: its part of the hierarchy (objects, active flags, components: its object's subtree
// stamp), a rectangle, a transform, an opacity group or the screen. Canvases draw in their
// sorting order, later ones over earlier ones. A canvas with a WorldCanvas beside it lays out
// in its own rectangle and is drawn where the camera sees its object (ui/WorldCanvas).
// Depends on core, ui/RectTransform, ui/Graphic, ui/LayoutGroup, platform.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class CanvasGroup;
class LayoutGroup;
class ContentSizeFitter;
class Text;

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    int sortingLayer = 0;

    Canvas() = default;
    Canvas(const Canvas& other)
        : Component(other), sortingOrder(other.sortingOrder), sortingLayer(other.sortingLayer) {}
    ~Canvas() override;

    void OnEnable() override;
    void OnDisable() override;

    // Lays out everything below for the current screen size, when anything changed since the
    // last pass; true when it laid out.
    bool Rebuild();
    // Forces the next Rebuild to lay out (after changing a layout group's settings).
    void SetLayoutDirty() { structureStamp_ = 0; }
    // Layout passes run so far (tests and benchmarks).
    long layoutCount() const { return layoutCount_; }
    // The drawn graphics of the last layout, in draw order (index == depth).
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    float scaleFactor() const { return scale_; }
    // Size in canvas units.
    Vec2 size() const { return size_; }
    // A screen point (pixels from the bottom left) in canvas units.
    Vec2 ScreenToCanvas(Vec2 screenPixels) const;
    CanvasPixels Pixels() const;
    // The top-most graphic that takes presses at a point in canvas units, or null.
    Graphic* GraphicAt(Vec2 canvasPoint) const;

    // World-space canvases: laid out in the root's own rectangle; WorldCanvas sets where the
    // camera sees them each frame (`visible` false: behind the camera, neither drawn nor hit).
    bool worldSpace() const { return worldSpace_; }
    void SetProjection(const CanvasPixels& px, float depth, bool visible);
    // Distance in front of the camera of the last projection.
    float depth() const { return depth_; }
    bool projectedVisible() const { return visible_; }
    // Appends the draw commands of the last layout.
    void Emit(DrawList& list) const;

    // Enabled canvases, bottom-most first (sorting order, then the order they were enabled).
    static std::vector<Canvas*> Sorted();

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    // What the layout pass reads of one object; a difference means lay out again.
    struct Inputs {
        Vec3 position, scale;
        Quat rotation;
        Vec2 anchorMin, anchorMax, pivot, anchored, size;
        float alpha = 1;
        bool blocks = true;
        bool operator==(const Inputs&) const = default;
    };
    // One active object below the canvas, in draw order (parents before children).
    struct Node {
        GameObject* object = nullptr;
        RectTransform* rt = nullptr;
        CanvasGroup* group = nullptr;
        LayoutGroup* layout = nullptr;
        ContentSizeFitter* fitter = nullptr;
        Text* text = nullptr;  // a label the fitter may measure
        bool masks = false;
        int parent = -1;
        int end = 0;  // one past the node's last descendant
        int graphicsBegin = 0, graphicsEnd = 0;
        RectTransform::Frame frame;
        UiRect rect;
        Inputs inputs;
    };
    void BuildNodes();
    void Collect(GameObject& object, int parent);
    void LayOut();
    bool InputsChanged() const;
    Inputs Read(const Node& node) const;
    Vec2 Preferred(int index, Vec2 available);
    void Unregister();

    std::vector<Node> nodes_;
    std::vector<Graphic*> nodeGraphics_;
    uint64_t structureStamp_ = 0;
    Vec2 laidOutScreen_{};
    long layoutCount_ = 0;
    std::vector<Graphic*> graphics_;
    float scale_ = 1.0f;
    Vec2 size_{};
    uint64_t enableSeq_ = 0;
    bool registered_ = false;
    bool worldSpace_ = false;
    bool visible_ = true;
    float depth_ = 0;
    CanvasPixels projection_;
};

}  // namespace engine
