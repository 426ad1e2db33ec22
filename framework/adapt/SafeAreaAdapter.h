// SafeAreaAdapter: shrinks an interface rectangle to the screen's safe area (the part free of
// notches, rounded corners and system bars), on all edges or only some.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/platform/Display.h"
#include "engine/ui/RectTransform.h"

namespace catline {

enum class SafeAreaType : int32_t {
    FullScreen = 0,
    TopOnly = 1,
    BottomOnly = 2,
    SidesOnly = 3,
    Custom = 4
};

class SafeAreaAdapter : public engine::Behaviour {
    ENGINE_COMPONENT(SafeAreaAdapter)
public:
    SafeAreaType safeAreaType = SafeAreaType::FullScreen;
    bool adaptOnStart = true;
    bool adaptOnOrientationChange = true;
    bool useTop = true, useBottom = true, useLeft = true, useRight = true;
    float minTopMargin = 0, minBottomMargin = 0, minLeftMargin = 0, minRightMargin = 0;
    bool showDebugInfo = false;

    engine::Weak<engine::RectTransform> rectTransform;
    engine::ScreenRect lastSafeArea{};
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    // The screen size the anchors were worked out for: they are fractions of it.
    int lastWidth = 0, lastHeight = 0;

    SafeAreaAdapter() = default;
    // A clone finds its own rectangle when it starts.
    SafeAreaAdapter(const SafeAreaAdapter& other);

    void Start() override;
    void Update() override;
    void ApplySafeArea();

    void Read(const nlohmann::json& fields) override;
};

}  // namespace catline
