// FigurePulse: a short bounce on a figure that just changed (a cost, a level, an income), so
// the player sees what a purchase moved. Runs on unscaled time; a new pulse replaces a running
// one instead of stacking on its scale.
#pragma once

namespace engine {
class Transform;
}

namespace catline {

void PulseFigure(engine::Transform* figure);

}  // namespace catline
