// PanelLayout: turns a named object of a line or carriage template (a bare anchor with the
// child names the panel code looks up) into a panel in the scene, from the layout
// "ui/Panel_<name>": the anchor keeps its place and takes the layout's canvas and children.
// Also the child lookups of the panels, which log what a layout lacks.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {
struct PixelRect;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace catline {

class PanelLayout {
public:
    // Gives `anchor` the layout's canvas and children once (an anchor that already has a canvas
    // is left as it is); false, with a log line, when the layout cannot be loaded.
    static bool Build(engine::GameObject& anchor, std::string_view layout);

    // The child at `path` below `root`, or null with the warning "Panel <root>: no child
    // <path>".
    static engine::GameObject* Child(engine::GameObject& root, std::string_view path);
    template <class T>
    static T* Get(engine::GameObject& root, std::string_view path);

    // Where an interface object was drawn by its canvas's last layout and projection: pixels
    // from the top left of the screen. False when it has no rectangle or canvas, is hidden, or
    // its panel is behind the camera.
    static bool ScreenRect(const engine::GameObject& object, engine::PixelRect& out);

    // Shows or hides an object that may be missing.
    static void Show(engine::GameObject* object, bool shown);
    static void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
        Show(object.get(), shown);
    }
};

template <class T>
T* PanelLayout::Get(engine::GameObject& root, std::string_view path) {
    engine::GameObject* child = Child(root, path);
    if (!child) return nullptr;
    T* component = child->GetComponent<T>();
    if (!component) {
        engine::Log::Warning("Panel " + root.name() + ": " + std::string(path) + " has no " +
                             std::string(T::kTypeName));
    }
    return component;
}

}  // namespace catline
