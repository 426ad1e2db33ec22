// DisabledFace: the grey face a button shows while it cannot be used, laid under the button's
// icon and labels. While it shows, the labels turn dark so they stay readable on the grey (a
// contrast of 4.5:1 or more); they get their own colours back when it hides.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Text;
}

namespace catline {

class DisabledFace : public engine::Component {
    ENGINE_COMPONENT(DisabledFace)
public:
    // Labels on the grey face: #333333 on #A8A8A8 reads at about 5.3:1.
    static constexpr engine::Color kTextColor{0.2f, 0.2f, 0.2f, 1.0f};

    DisabledFace() = default;
    // A clone keeps no labels of its original; it finds its own when it shows.
    DisabledFace(const DisabledFace& other) : Component(other) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Held {
        engine::Weak<engine::Text> label;
        engine::Color color;
    };
    std::vector<Held> held_;
};

}  // namespace catline
