// Image: draws a sprite (whole, sliced by its borders, or filled by an amount) or, without a
// sprite, a plain colour rectangle. Depends on ui/Graphic and resources/Sprite.
#pragma once

#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite or colour rectangle filling its RectTransform.
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0: fill from the left (or bottom); 1: from the right (or top).
    int fillOrigin = 0;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Resizes the RectTransform to the sprite's own size.
    void SetNativeSize();

    void Emit(DrawList& list, const CanvasPixels& px) const override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    void EmitPiece(DrawList& list, const CanvasPixels& px, const UiRect& dst, PixelRect src,
                   const Color& c) const;

    std::shared_ptr<const Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
