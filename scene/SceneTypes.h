// SceneTypes: registers the station scene's components (and the engine's scene components)
// with the component registry, so templates can name them.
#pragma once

namespace catline {

void RegisterSceneTypes();

}  // namespace catline
