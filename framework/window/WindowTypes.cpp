/*
 * Fills the component registry with the engine's interface components first, then with the
 * framework's window settings, root, raycaster, text proxy, message tips, screen adapters and
 * small proxies.
 */
#include "framework/window/WindowTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiSystem.h"
#include "framework/adapt/LandscapeAnchor.h"
#include "framework/adapt/SafeAreaAdapter.h"
#include "framework/adapt/SafeAreaMargin.h"
#include "framework/adapt/UIResolutionAdapter.h"
#include "framework/adapt/UniversalUIAdapter.h"
#include "framework/lang/LangProxy.h"
#include "framework/tips/MsgTipWindow.h"
#include "framework/tips/VelmoMsgTipWindow.h"
#include "framework/window/SmallProxies.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/VelmoGraphicRaycaster.h"
#include "framework/window/WindowInfo.h"

namespace catline {

// Has to run before the first layout that names one of these types is loaded. A new framework
// component that layouts should name needs its own Register line here, along with the include of
// its header, since the template call needs the complete type.
void RegisterWindowTypes() {
    using engine::ComponentRegistry;
    engine::UiSystem::RegisterComponents();
    ComponentRegistry::Register<WindowInfo>();
    ComponentRegistry::Register<VelmoGraphicRaycaster>();
    ComponentRegistry::Register<UIRootTwoD>();
    ComponentRegistry::Register<LangProxy>();
    ComponentRegistry::Register<MsgTipWindow>();
    ComponentRegistry::Register<VelmoMsgTipWindow>();
    ComponentRegistry::Register<SafeAreaAdapter>();
    ComponentRegistry::Register<LandscapeAnchor>();
    ComponentRegistry::Register<SafeAreaMargin>();
    ComponentRegistry::Register<UIResolutionAdapter>();
    ComponentRegistry::Register<UniversalUIAdapter>();
    ComponentRegistry::Register<ScaleProxy>();
    ComponentRegistry::Register<RotateProxy>();
    ComponentRegistry::Register<BtnColorProxy>();
}

}  // namespace catline
