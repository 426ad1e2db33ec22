// CameraViewMgr: moves the scene camera over the current line: one-finger drag along the train,
// pinch or wheel zoom by field of view, the sideways slide while the train stands, and the
// "near the last carriage" flag the HUD reads.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "framework/bus/MsgValue.h"
#include "framework/core/Singleton.h"

namespace catline {

class CameraViewMgr : public Singleton<CameraViewMgr> {
public:
    static constexpr float perFloorHeight = -8.5f;
    static constexpr float minFieldView = 20.0f;
    static constexpr float maxFieldView = 25.0f;
    static constexpr float targetViewSmoothTime = 0.2f;
    static constexpr float groundY = -40.0f;
    static constexpr float RollerSensitivity = 30.0f;
    static constexpr float scaleSpeed_Mobile = 2.0f;
    // Sideways slide: out to this x while the train stands.
    static constexpr float kOffsetX = 10.0f;
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kCloseSeconds = 0.5f;
    // A screen narrower than 9:16 sees as much of the station's width as a 9:16 one: the
    // view grows taller instead of cutting the train's sides off. Wider screens keep the
    // height of the view and see more to the sides.
    static constexpr float kNarrowestAspect = 9.0f / 16.0f;

    engine::Weak<engine::Camera> m_camera;
    engine::Weak<engine::Camera> uiCamera;
    engine::Vec3 defaultPos;
    engine::Vec3 targetPos;
    engine::Vec3 lastPos;
    float highest = 0.0f;
    float OrSize = 25.0f;
    float fieldView = 25.0f;
    float targetViewVelocity = 0.0f;
    bool isMove = false;
    bool offestMove = false;
    bool inDrag = false;
    engine::Vec2 startMousePos;
    engine::Vec3 startCameraPos;
    float InitDistance = 0.0f;
    float ThisDistance = 0.0f;

    // Takes the scene's main camera; logs and stays idle when there is none.
    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear();
    // The per-frame step: drag, the closeness flag, then the zoom.
    void Update();

    bool CanCtrl() const;
    void ShowCamera(bool show);
    bool IsClosest() const { return isClosest_; }
    void GetHighest();

    void UpdateCamera();
    void Drag();
    void UpdateCloset();
    void CameraViewSizeChange();
    // Finger-distance change of a two-finger pinch this frame (the wheel counts as one), px.
    float GetDoubleDown();
    void CameraOffestMove(bool open);
    // The vertical field of view shown on a screen of this aspect for the zoom's `fov`.
    static float WidenedFov(float fov, float aspect);
    // The zoom's field of view before it is widened for a narrow screen.
    float ViewFov() const { return viewFov_; }

private:
    void OnFloorUnlock(MsgArgs args);
    void OnFactoryChange(MsgArgs args);
    void OnUnlockAllView(MsgArgs args);
    void OnCameraToLastLockFloor(MsgArgs args);
    void OnCameraOffestMove(MsgArgs args);
    engine::Transform* CameraTrans() const;

    // Puts the zoom's field of view, widened for the screen, on both cameras.
    void ShowFov(float fov);

    bool isClosest_ = false;
    bool dragStale_ = false;
    float viewFov_ = 25.0f;
    engine::TweenHandle slide_;
};

}  // namespace catline
