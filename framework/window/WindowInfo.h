// WindowInfo: the settings of one window (layer, animations, mask, tap-outside closing,
// positions, exclusivity group), authored with its layout.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace catline {

// The layer a window lives on; each is its own canvas, later layers drawn over earlier ones.
enum class WindowType : int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// Used for both the open and the close animation.
enum class OpenAnimType : int32_t {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5
};

class WindowInfo : public engine::Component {
    ENGINE_COMPONENT(WindowInfo)
public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    bool closeOnEmpty = false;
    bool mask = false;
    engine::Vec3 defaultPos{};
    engine::Vec3 openPos{};
    int group = 0;
    // -1: as the layer says (modal windows close on the back key); 0 never; 1 always.
    int backCloses = -1;
    bool BackCloses() const {
        return backCloses < 0 ? windowType == WindowType::Modal : backCloses == 1;
    }

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

}  // namespace catline
