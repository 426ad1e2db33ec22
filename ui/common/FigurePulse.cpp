#include "ui/common/FigurePulse.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace catline {

void PulseFigure(engine::Transform* figure) {
    if (!figure) return;
    engine::Tweener& tweener = engine::Tweener::Main();
    tweener.KillTarget(figure);
    figure->localScale = engine::Vec3::One();
    // Up in 0.1 s and back in 0.15 s: long enough to catch the eye, short enough for many taps.
    tweener
        .To(0.0f, 1.0f, 0.25f,
            [figure](float t) {
                const float up = t < 0.4f ? t / 0.4f : (1.0f - t) / 0.6f;
                const float s = 1.0f + 0.22f * up;
                figure->localScale = {s, s, 1.0f};
            })
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(figure);
}

}  // namespace catline
