#include "scene/SceneTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/ScenePass.h"
#include "scene/camera/GroundProxy.h"
#include "scene/passenger/CatLineClickProxy.h"
#include "scene/passenger/CatMoveProxy.h"
#include "scene/passenger/DoorProxy.h"
#include "scene/passenger/ProgressProxy.h"
#include "scene/station/SitProxy.h"

namespace catline {

void RegisterSceneTypes() {
    engine::ScenePass::RegisterComponents();
    engine::ComponentRegistry::Register<GroundProxy>();
    engine::ComponentRegistry::Register<SitProxy>();
    engine::ComponentRegistry::Register<CatMoveProxy>();
    engine::ComponentRegistry::Register<CatLineClickProxy>();
    engine::ComponentRegistry::Register<DoorProxy>();
    engine::ComponentRegistry::Register<ProgressProxy>();
}

}  // namespace catline
