/*
 * Runs the interface's steps of a frame over the canvas lists that Canvas and WorldCanvas keep; it
 * holds no state of its own. Input and drawing both begin with RebuildAll, so pointer events are
 * matched against a current layout, and whatever moved between the two steps is drawn where it now
 * stands.
 */
#include "engine/ui/UiSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"

namespace engine {

void UiSystem::RebuildAll() {
    // Layout comes first because the projection reads each canvas's size to place it around its
    // pivot.
    for (Canvas* canvas : Canvas::Sorted()) canvas->Rebuild();
    WorldCanvas::ProjectAll();
}

void UiSystem::ProcessInput() {
    RebuildAll();
    EventSystem::Process();
}

void UiSystem::BuildDrawList(DrawList& list) {
    list.Reset(Display::width(), Display::height());
    RebuildAll();
    // The scene pass puts its triangles in front of all this: panels in the scene go over the
    // scene, far ones first, and the screen canvases over everything.
    for (Canvas* canvas : WorldCanvas::FarToNear()) canvas->Emit(list);
    for (Canvas* canvas : Canvas::Sorted()) {
        // World-space canvases are skipped here: the shown ones were emitted by the loop above,
        // and one that failed its projection must not appear at all.
        if (!canvas->worldSpace()) canvas->Emit(list);
    }
}

// AudioSource is registered along with the interface types, although it is not one of them.
void UiSystem::RegisterComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<WorldCanvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<RectMask>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Slider>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<RecycleList>();
    ComponentRegistry::Register<VerticalLayoutGroup>();
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<ContentSizeFitter>();
    ComponentRegistry::Register<AudioSource>();
}

}  // namespace engine
