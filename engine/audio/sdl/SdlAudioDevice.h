// SdlAudioDevice: plays the mixer's output on the default SDL audio device. When no device
// opens the game stays silent and says so once. Depends on audio/AudioMixer and SDL2.
#pragma once

namespace engine {

class SdlAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // True when a device plays; false (one information line) when the game stays silent.
    bool Open();
    void Close();
    bool isOpen() const { return device_ != 0; }
    // Stops pulling from the mixer (the window is minimised) and starts again.
    void Pause(bool paused);
    bool paused() const { return paused_; }

private:
    unsigned int device_ = 0;
    bool started_ = false;
    bool paused_ = false;
};

}  // namespace engine
