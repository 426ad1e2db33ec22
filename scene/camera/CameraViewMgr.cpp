/*
 * Drives the main camera: dragging, zooming and a timed sideways slide. Update first lets a drag
 * set targetPos and copies it to the camera, then compares targetPos with the far end for the
 * closeness flag, and last eases the field of view. OrSize is the zoom asked for, viewFov_ the
 * eased value on its way there, and the cameras show viewFov_ widened for narrow screens. While
 * isMove is set the slide owns the position and UpdateCamera leaves it alone, but zooming goes on.
 * Init comes first, as it records defaultPos, from which the drag limits are measured.
 */
#include "scene/camera/CameraViewMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Display.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/window/WindowMgr.h"
#include "model/factory/FactoryMgr.h"

namespace catline {
namespace {

// The ground-plane part of a direction, unit length; zero when it points (almost) straight
// up or down.
engine::Vec3 OnGround(engine::Vec3 v) {
    engine::Vec3 g{v.x, 0.0f, v.z};
    return g.Length() < 0.00001f ? engine::Vec3{} : g.Normalized();
}

}  // namespace

engine::Transform* CameraViewMgr::CameraTrans() const {
    engine::Camera* cam = m_camera.get();
    return cam ? &cam->transform() : nullptr;
}

void CameraViewMgr::Init() {
    engine::Camera* cam = engine::Camera::Main();
    m_camera = cam;
    if (!cam) {
        engine::Log::Warning("m_camera is not find");
        // Messages are registered even without a camera, so ClearMsg has the same set to remove;
        // the handlers cope with a missing camera.
        InitMsg();
        return;
    }
    if (engine::Transform* child = cam->transform().Find("uiCamera")) {
        uiCamera = child->gameObject().GetComponent<engine::Camera>();
    }
    const int w = engine::Display::width(), h = engine::Display::height();
    const float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.0f;
    fieldView = cam->fieldOfView();
    // A 1080 x 2400 screen gives 0.45 and is set to 25 degrees; 1080 x 1920 gives 0.5625 and keeps
    // the scene's own angle. A height of 0 gives aspect 0 and so 25 as well.
    if (aspect > 0.7f || aspect <= 0.5f) cam->SetFieldOfView(25.0f);
    // Read before ShowFov writes the widened angle to the camera; read afterwards, the widening
    // would be applied twice.
    OrSize = cam->fieldOfView();
    viewFov_ = OrSize;
    ShowFov(viewFov_);
    defaultPos = cam->transform().position();
    targetPos = defaultPos;
    lastPos = defaultPos;
    GetHighest();
    InitMsg();
}

void CameraViewMgr::InitMsg() {
    Send::RegisterMsg(SendType::FloorUnlock,
                      BroadcastCallBack::Of<&CameraViewMgr::OnFloorUnlock>(this));
    Send::RegisterMsg(SendType::FactoryChange,
                      BroadcastCallBack::Of<&CameraViewMgr::OnFactoryChange>(this));
    Send::RegisterMsg(SendType::UnlockAllView,
                      BroadcastCallBack::Of<&CameraViewMgr::OnUnlockAllView>(this));
    Send::RegisterMsg(SendType::CameraToLastLockFloor,
                      BroadcastCallBack::Of<&CameraViewMgr::OnCameraToLastLockFloor>(this));
    Send::RegisterMsg(SendType::CameraOffestMove,
                      BroadcastCallBack::Of<&CameraViewMgr::OnCameraOffestMove>(this));
}

void CameraViewMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::FloorUnlock,
                        BroadcastCallBack::Of<&CameraViewMgr::OnFloorUnlock>(this));
    Send::UnregisterMsg(SendType::FactoryChange,
                        BroadcastCallBack::Of<&CameraViewMgr::OnFactoryChange>(this));
    Send::UnregisterMsg(SendType::UnlockAllView,
                        BroadcastCallBack::Of<&CameraViewMgr::OnUnlockAllView>(this));
    Send::UnregisterMsg(SendType::CameraToLastLockFloor,
                        BroadcastCallBack::Of<&CameraViewMgr::OnCameraToLastLockFloor>(this));
    Send::UnregisterMsg(SendType::CameraOffestMove,
                        BroadcastCallBack::Of<&CameraViewMgr::OnCameraOffestMove>(this));
}

void CameraViewMgr::Clear() {
    ClearMsg();
    slide_.Kill();
}

void CameraViewMgr::Update() {
    if (!m_camera) return;
    UpdateCamera();
    UpdateCloset();
    CameraViewSizeChange();
}

bool CameraViewMgr::CanCtrl() const {
    const engine::Camera* cam = m_camera.get();
    if (!cam || !cam->isActiveAndEnabled()) return false;
    return WindowMgr::Instance().openList.size() <= 2 && !isMove;
}

void CameraViewMgr::ShowCamera(bool show) {
    engine::Camera* cam = m_camera.get();
    if (!cam) {
        engine::Log::Warning("m_camera is not find");
        return;
    }
    if (cam->enabled() != show) cam->SetEnabled(show);
}

void CameraViewMgr::GetHighest() {
    // perFloorHeight is negative, so this is the smallest z a drag can reach: ten floors put it 85
    // below defaultPos.z.
    highest = defaultPos.z +
              perFloorHeight * static_cast<float>(FactoryMgr::Instance().GetUnlcokFloorCount());
}

void CameraViewMgr::UpdateCamera() {
    engine::Transform* cam = CameraTrans();
    if (!cam) return;
    if (!CanCtrl()) {
        // The slide (or a window) has the camera: a drag held meanwhile starts again from
        // where things stand when control returns, not from where the finger first went down.
        dragStale_ = inDrag;
        return;
    }
    // A second finger ends the drag (GetDoubleDown); only a new press starts the next one.
    if (engine::Input::TouchCount() > 1) return;
    // The primary pointer: the mouse, else the first finger.
    const std::vector<int> down = engine::Input::DownPointers();
    const int primary = down.empty() ? 0 : down.front();
    if (dragStale_) {
        dragStale_ = false;
        startMousePos = engine::Input::PointerPosition(primary);
        startCameraPos = cam->position();
        targetPos = startCameraPos;
    }
    if (engine::Input::WentDown(primary, true)) {
        inDrag = true;
        startMousePos = engine::Input::PointerPosition(primary);
        startCameraPos = cam->position();
    }
    if (inDrag && engine::Input::PointerDown(primary)) Drag();
    // Runs without a drag too, so code that moves the camera elsewhere must also update targetPos,
    // or the camera is put back here.
    cam->SetPosition(targetPos);
    // The second test catches a finger lifted while control was away, when its release went unseen
    // here.
    if (inDrag && (engine::Input::WentUp(primary) || !engine::Input::PointerDown(primary))) {
        inDrag = false;
    }
}

void CameraViewMgr::Drag() {
    engine::Camera* camera = m_camera.get();
    if (!inDrag || !camera) return;
    const engine::Transform& cam = camera->transform();
    const float screenH = static_cast<float>(std::max(1, engine::Display::height()));
    // World units per pixel at the ground's distance: 40 units up, at 25 degrees on a screen 1920
    // px high, it is 40 x 2 x 0.2217 / 1920, about 0.0092, so 100 px move the camera 0.92.
    const float a = std::fabs(cam.position().y - groundY) * 2.0f *
                    std::tan(camera->fieldOfView() * engine::kDeg2Rad * 0.5f) / screenH;
    const engine::Vec3 right = OnGround(cam.right());
    const engine::Vec3 forward = OnGround(cam.forward());
    const std::vector<int> down = engine::Input::DownPointers();
    const engine::Vec2 now = engine::Input::PointerPosition(down.empty() ? 0 : down.front());
    const float dx = now.x - startMousePos.x, dy = now.y - startMousePos.y;
    engine::Vec3 p = startCameraPos;
    // Measured from the press point rather than the last frame, so rounding does not add up. The
    // minus moves the camera against the finger, which makes the ground follow it.
    p.x = startCameraPos.x - a * (dx * right.x + dy * forward.x);
    p.z = startCameraPos.z - a * (dx * right.z + dy * forward.z);
    p.x = offestMove ? std::clamp(p.x, defaultPos.x, kOffsetX) : defaultPos.x;
    p.z = std::clamp(p.z, highest, defaultPos.z);
    targetPos = p;
}

void CameraViewMgr::UpdateCloset() {
    // True within 17 units of the far end: with highest at -85, a target z of -70 gives -15 > -17,
    // while -60 gives -25 and is false.
    const bool closest = highest - targetPos.z > 2.0f * perFloorHeight;
    if (closest == isClosest_) return;
    // Stored before the message goes out, so a listener that calls IsClosest gets the new value.
    isClosest_ = closest;
    Send::SendMsg(SendType::CameraClosetChange);
}

void CameraViewMgr::CameraViewSizeChange() {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    viewFov_ = engine::SmoothDamp(viewFov_, OrSize, targetViewVelocity, targetViewSmoothTime,
                                  engine::Time::deltaTime());
    ShowFov(viewFov_);
    const float d = GetDoubleDown();
    const float width = static_cast<float>(std::max(1, engine::Display::width()));
    // At 1080 px wide one pixel is 60 / 1080, about 0.056 degrees, so spreading the fingers by 90
    // px goes from 25 to 20. The clamp also runs with d at 0 and pulls in a starting angle outside
    // the range.
    OrSize = std::clamp(OrSize - d * scaleSpeed_Mobile * RollerSensitivity / width, minFieldView,
                        maxFieldView);
}

float CameraViewMgr::WidenedFov(float fov, float aspect) {
    if (aspect <= 0.0f || aspect >= kNarrowestAspect) return fov;
    // Visible width goes with the tangent, not the angle: 25 degrees at aspect 0.45 gives 0.2217 x
    // 1.25 = 0.277, which is about 31 degrees.
    const float half = std::tan(fov * engine::kDeg2Rad * 0.5f) * kNarrowestAspect / aspect;
    return 2.0f * std::atan(half) / engine::kDeg2Rad;
}

void CameraViewMgr::ShowFov(float fov) {
    const int w = engine::Display::width(), h = engine::Display::height();
    const float shown =
        WidenedFov(fov, h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.0f);
    if (engine::Camera* cam = m_camera.get()) cam->SetFieldOfView(shown);
    if (engine::Camera* ui = uiCamera.get()) ui->SetFieldOfView(shown);
}

// Meant to run once per frame: it moves ThisDistance on, so a second call would see no change
// between the fingers.
float CameraViewMgr::GetDoubleDown() {
    // The wheel and the driver give the distance change directly.
    float wheel = engine::Input::PinchDelta();
    const std::vector<int> down = engine::Input::DownPointers();
    if (down.size() != 2) return wheel;
    inDrag = false;
    const float distance =
        (engine::Input::PointerPosition(down[0]) - engine::Input::PointerPosition(down[1]))
            .Length();
    // The frame in which a finger lands only sets the starting distance; compared with an older
    // pinch it would make the zoom jump.
    if (engine::Input::WentDown(down[0]) || engine::Input::WentDown(down[1])) {
        InitDistance = distance;
        ThisDistance = distance;
        targetViewVelocity = 0.0f;
        return wheel;
    }
    const float delta = distance - ThisDistance;
    ThisDistance = distance;
    return wheel + delta;
}

void CameraViewMgr::CameraOffestMove(bool open) {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    isMove = true;
    offestMove = open;
    // Closing slides back to the rest position the drag clamps to, so the view never jumps.
    const float end = open ? kOffsetX : defaultPos.x;
    slide_.Kill();
    // The tween may outlive the camera, so it holds a weak reference. It writes x alone and leaves
    // y and z as they are.
    engine::Weak<engine::Camera> weak = cam;
    slide_ = engine::Tweener::Main()
                 .To(cam->transform().position().x, end, open ? kOpenSeconds : kCloseSeconds,
                     [weak](float x) {
                         if (engine::Camera* c = weak.get()) {
                             engine::Vec3 p = c->transform().position();
                             p.x = x;
                             c->transform().SetPosition(p);
                         }
                     })
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([this] { isMove = false; });
    // UpdateCamera applies targetPos once the slide is over; with the old x in it the camera would
    // snap back.
    targetPos.x = end;
}

void CameraViewMgr::OnFloorUnlock(MsgArgs /*args*/) { GetHighest(); }

void CameraViewMgr::OnFactoryChange(MsgArgs /*args*/) {
    // Target and camera are reset together, then the far end is worked out again from the floor
    // count.
    targetPos = defaultPos;
    lastPos = defaultPos;
    if (engine::Transform* cam = CameraTrans()) cam->SetPosition(defaultPos);
    GetHighest();
}

void CameraViewMgr::OnUnlockAllView(MsgArgs /*args*/) { GetHighest(); }

// Only the target changes here; the camera jumps there, without easing, when UpdateCamera next
// applies it.
void CameraViewMgr::OnCameraToLastLockFloor(MsgArgs /*args*/) { targetPos.z = highest; }

void CameraViewMgr::OnCameraOffestMove(MsgArgs args) {
    if (args.size() < 1 || args[0].kind() != MsgKind::Bool) {
        engine::Log::Warning("CameraOffestMove without its bool argument: ignored");
        return;
    }
    CameraOffestMove(args[0].AsBool());
}

}  // namespace catline
