/*
 * Registers the engine's scene, physics, navigation and animation components and then the station
 * scene's own with the component registry.
 */
#include "scene/SceneTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/nav/Nav.h"
#include "engine/physics/Physics.h"
#include "engine/render/ScenePass.h"
#include "scene/camera/GroundProxy.h"
#include "scene/fx/FxEarnProxy.h"
#include "scene/light/LightProxy.h"
#include "scene/panel/ClickProxy.h"
#include "scene/passenger/CatLineClickProxy.h"
#include "scene/passenger/CatMoveProxy.h"
#include "scene/passenger/DoorProxy.h"
#include "scene/passenger/LineGuideProxy.h"
#include "scene/passenger/ProgressProxy.h"
#include "scene/passenger/TicketCatView.h"
#include "scene/station/SitProxy.h"

namespace catline {

// Call this before a template that carries one of these components is built, because the template
// refers to them through the registry.
void RegisterSceneTypes() {
    engine::ScenePass::RegisterComponents();
    // The motion modules' components the templates carry.
    engine::Physics::RegisterComponents();
    engine::Nav::RegisterComponents();
    engine::Animator::RegisterComponents();
    // From here on come the station scene's own types, one call per type. A new component that
    // templates are to name needs its own call here and its header among the includes; the
    // engine's modules above register theirs in a single call each.
    engine::ComponentRegistry::Register<GroundProxy>();
    engine::ComponentRegistry::Register<SitProxy>();
    engine::ComponentRegistry::Register<CatMoveProxy>();
    engine::ComponentRegistry::Register<CatLineClickProxy>();
    engine::ComponentRegistry::Register<DoorProxy>();
    engine::ComponentRegistry::Register<LineGuideProxy>();
    engine::ComponentRegistry::Register<ProgressProxy>();
    engine::ComponentRegistry::Register<TicketCatView>();
    engine::ComponentRegistry::Register<LightProxy>();
    engine::ComponentRegistry::Register<FxLifeProxy>();
    engine::ComponentRegistry::Register<FxEarnProxy>();
    engine::ComponentRegistry::Register<ClickProxy>();
}

}  // namespace catline
