#include "scene/SceneTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/nav/Nav.h"
#include "engine/physics/Physics.h"
#include "engine/render/ScenePass.h"
#include "scene/camera/GroundProxy.h"
#include "scene/station/SitProxy.h"

namespace catline {

void RegisterSceneTypes() {
    engine::ScenePass::RegisterComponents();
    // The motion modules' components the templates carry.
    engine::Physics::RegisterComponents();
    engine::Nav::RegisterComponents();
    engine::Animator::RegisterComponents();
    engine::ComponentRegistry::Register<GroundProxy>();
    engine::ComponentRegistry::Register<SitProxy>();
}

}  // namespace catline
