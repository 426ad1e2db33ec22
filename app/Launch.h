// Launch: the start-up component. It brings the game up in its fixed order, drives the frame
// steps of the managers, and saves on focus loss and quit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/SingletonComponent.h"

namespace catline {

class Launch : public SingletonComponent<Launch> {
    ENGINE_COMPONENT(Launch)
public:
    static constexpr const char* kVersionLine = " Factory Version:1.3.5";
    // Flush the stored preferences this often while the game runs, so a killed process
    // loses at most these seconds.
    static constexpr float kAutosaveSeconds = 5.0f;
    // A consistent copy of the save goes to the backups folder this often while playing.
    static constexpr float kBackupSeconds = 600.0f;

    struct InitStep {
        std::string name;
        std::function<void()> run;
    };
    // The steps of InitLogic, in their binding order.
    static std::vector<InitStep> InitSteps();

    // Replaces the base creation hook: Launch performs no duplicate check.
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    bool Started() const { return started_; }
    // The start-up routine ran to the main state; until then nothing is saved (a start-up that
    // fails half way must not write a half-built game over the player's).
    bool ReachedMain() const { return reachedMain_; }
    // The start-up routine ended by an error: the game cannot be played, and quits unsaved.
    bool StartFailed() const { return startFailed_; }

private:
    engine::Routine InitClient();
    void InitLogic();
    static void InitView();
    static void UpdateView();
    void SaveData();
    void Autosave();
    // Tells the player when saving stops or starts working again.
    void ReportSave(bool ok);

    bool started_ = false;
    bool reachedMain_ = false;
    bool startFailed_ = false;
    bool saveOk_ = true;
    float autosaveClock_ = 0.0f;
    float backupClock_ = 0.0f;
};

}  // namespace catline
