// UiSystem: the interface's steps in a frame: lay out every canvas and hand it the pointer
// events (before the scene's update), and build the frame's draw list (after it).
// Depends on ui/Canvas, ui/EventSystem, render/DrawList.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class UiSystem {
public:
    // Lays out every enabled canvas for the current screen size.
    static void RebuildAll();
    // Lays out, then dispatches the frame's pointer events.
    static void ProcessInput();
    // Lays out, then fills `list` with every canvas's commands, bottom-most canvas first.
    static void BuildDrawList(DrawList& list);
    // Registers the interface component types with the component registry.
    static void RegisterComponents();
};

}  // namespace engine
