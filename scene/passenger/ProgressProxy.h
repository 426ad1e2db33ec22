// ProgressProxy: the ticket-check bar over a cat: fills over the check's time on the tween
// clock, or by taps while the first (tutorial) check waits, and reports when it is full.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace catline {

class ProgressProxy final : public engine::Component {
    ENGINE_COMPONENT(ProgressProxy)
public:
    static constexpr float kTapStep = 0.2f;

    ProgressProxy() = default;
    ProgressProxy(const ProgressProxy& other) : Component(other) {}
    ~ProgressProxy() override;

    // Looks up the fill ("fillbg/fill") and hides the bar.
    void Init();
    void ProgressStart(float time);
    // A tap on the queue: a fifth of the bar.
    void TryAddProgress();
    void ClearData();
    // Faces the camera (after all per-frame steps).
    void FaceCamera();

    float fill() const { return fill_; }
    bool Running() const { return tween.IsActive(); }

    std::function<void()> FinishAction;
    engine::TweenHandle tween;

private:
    void SetFill(float value);
    void OnComplete();

    engine::Image* imgProgress = nullptr;
    engine::Transform* fillTran = nullptr;
    engine::Transform* fillBar = nullptr;
    float fill_ = 0.0f;
    float time_ = 1.0f;
    bool inited_ = false;
    // A world-space panel turns to the camera by itself.
    bool faces_ = false;
};

}  // namespace catline
