// UiSystem: the interface's steps in a frame: lay out every canvas (and project the
// world-space ones) and hand it the pointer events (before the scene's update), and build the
// frame's draw list (after it). Depends on ui/Canvas, ui/WorldCanvas, ui/EventSystem,
// render/DrawList.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class UiSystem {
public:
    // Lays out every enabled canvas for the current screen size and projects the world-space
    // ones through the main camera.
    static void RebuildAll();
    // Lays out, then dispatches the frame's pointer events.
    static void ProcessInput();
    // Lays out, then fills `list` with every canvas's commands: world-space canvases far to
    // near, then the screen canvases bottom-most first.
    static void BuildDrawList(DrawList& list);
    // Registers the interface component types with the component registry.
    static void RegisterComponents();
};

}  // namespace engine
