/*
 * Gives layout objects a pop-in, a steady spin and a two-state button tint, with settings read
 * from the layout's JSON fields. The pop-in is a chain of tweens that all carry the component as
 * their target, so a single KillTarget call stops whichever stage is running. The spin advances
 * its own angles each frame, and the tint finds its images on demand and holds them weakly.
 */
#include "framework/window/SmallProxies.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace catline {

// The tween callbacks hold this component and its transform by plain pointer, so none may outlive
// it.
ScaleProxy::~ScaleProxy() { engine::Tweener::Main().KillTarget(this); }

void ScaleProxy::OnEnable() {
    // Ends a chain still running from an earlier showing, so that two chains never write the scale
    // at once.
    engine::Tweener::Main().KillTarget(this);
    transform().localScale = {0, 0, 0};
    // The wait is a value tween, so it runs on the tween clock like the growth.
    tween = engine::Tweener::Main()
                .To(0.0f, 1.0f, delayTime, [](float) {})
                .SetTarget(this)
                .OnComplete([this] { Grow(); });
}

// With the defaults, scale 1.2 and Time 1, the object grows from 0 to 1.2 in 0.5 seconds and then
// settles from 1.2 to 1 in another 0.5. The second stage is started by the first one's completion.
void ScaleProxy::Grow() {
    engine::Transform* t = &transform();
    const float half = Time * 0.5f;
    tween = engine::Tweener::Main()
                .To(0.0f, scale, half,
                    [t](float v) {
                        t->localScale = {v, v, v};
                    })
                .SetTarget(this)
                .OnComplete([this, t, half] {
                    tween = engine::Tweener::Main()
                                .To(scale, 1.0f, half,
                                    [t](float v) {
                                        t->localScale = {v, v, v};
                                    })
                                .SetTarget(this);
                });
}

// The scale stays wherever the chain had brought it; the next OnEnable starts again from 0.
void ScaleProxy::OnDisable() { engine::Tweener::Main().KillTarget(this); }

void ScaleProxy::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    engine::ReadField(fields, "scale", scale);
    engine::ReadField(fields, "delayTime", delayTime);
    engine::ReadField(fields, "Time", Time);
}

void ScaleProxy::Write(nlohmann::json& fields) const {
    Behaviour::Write(fields);
    fields["scale"] = scale;
    fields["delayTime"] = delayTime;
    fields["Time"] = Time;
}

void RotateProxy::Update() {
    // The starting angles are taken at the first update, so a rotation set before then is kept.
    // Later changes made to the rotation elsewhere are overwritten by angles_.
    if (!started_) {
        angles_ = transform().localRotation.ToEuler();
        started_ = true;
    }
    // Kept as angles so a steady spin never drifts off its axis.
    angles_ = angles_ + speed * engine::Time::deltaTime();
    transform().localRotation = engine::Quat::Euler(angles_);
}

void RotateProxy::Read(const nlohmann::json& fields) {
    Behaviour::Read(fields);
    engine::ReadField(fields, "speed", speed);
}

void RotateProxy::Write(nlohmann::json& fields) const {
    Behaviour::Write(fields);
    fields["speed"] = {speed.x, speed.y, speed.z};
}

void BtnColorProxy::Find() {
    if (!HasOwner()) return;
    // Looked up again only while the reference is empty, so an image added later is still picked
    // up by the next SetColor.
    if (!image_) image_ = gameObject().GetComponent<engine::Image>();
    if (!shadow_) {
        if (engine::Transform* t = transform().Find("shadow"))
            shadow_ = t->gameObject().GetComponent<engine::Image>();
    }
}

void BtnColorProxy::SetColor(bool canClick) {
    // The state is recorded even when neither image exists; each image found is tinted
    // independently of the other.
    isCanClick = canClick;
    Find();
    if (engine::Image* i = image_.get()) i->color = canClick ? colorUse : colorLock;
    if (engine::Image* s = shadow_.get()) s->color = canClick ? colorUseshadow : colorLockShadow;
}

void BtnColorProxy::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    engine::ReadField(fields, "colorUse", colorUse);
    engine::ReadField(fields, "colorUseshadow", colorUseshadow);
    engine::ReadField(fields, "colorLock", colorLock);
    engine::ReadField(fields, "colorLockShadow", colorLockShadow);
}

void BtnColorProxy::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["colorUse"] = {colorUse.r, colorUse.g, colorUse.b, colorUse.a};
    fields["colorUseshadow"] = {colorUseshadow.r, colorUseshadow.g, colorUseshadow.b,
                                colorUseshadow.a};
    fields["colorLock"] = {colorLock.r, colorLock.g, colorLock.b, colorLock.a};
    fields["colorLockShadow"] = {colorLockShadow.r, colorLockShadow.g, colorLockShadow.b,
                                 colorLockShadow.a};
}

}  // namespace catline
