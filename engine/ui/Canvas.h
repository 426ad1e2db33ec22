// Canvas: the root of one layer of the interface. Its layout pass places every rectangle below
// it, numbers the drawn graphics in draw order (their depth) and gathers them for drawing and
// hit tests. Canvases draw in their sorting order, later ones over earlier ones.
// Depends on core, ui/RectTransform, ui/Graphic, platform/Display.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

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

    // Lays out everything below for the current screen size.
    void Rebuild();
    // The drawn graphics of the last layout, in draw order (index == depth).
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    float scaleFactor() const { return scale_; }
    // Size in canvas units.
    Vec2 size() const { return size_; }
    Vec2 ScreenToCanvas(Vec2 screenPixels) const { return screenPixels * (1.0f / scale_); }
    CanvasPixels Pixels() const;
    // Appends the draw commands of the last layout.
    void Emit(DrawList& list) const;

    // Enabled canvases, bottom-most first (sorting order, then the order they were enabled).
    static std::vector<Canvas*> Sorted();

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    struct Inherited {
        float alpha = 1.0f;
        bool blocks = true;
        bool clipped = false;
        UiRect clip;
    };
    void Visit(GameObject& object, const RectTransform::Frame& frame, const UiRect& rect,
               const Inherited& inherited);
    void Unregister();

    std::vector<Graphic*> graphics_;
    float scale_ = 1.0f;
    Vec2 size_{};
    uint64_t enableSeq_ = 0;
    bool registered_ = false;
};

}  // namespace engine
