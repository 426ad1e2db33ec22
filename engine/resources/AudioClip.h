// AudioClip: a sound decoded from a PCM WAV file ("<path>.wav" in the assets folder), cached per
// path. Depends on resources/Assets and log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// 16-bit samples, interleaved when there are two channels.
class AudioClip {
public:
    // The clip at `path` (without ".wav"); null when missing or not a PCM WAV file.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // Decodes WAV bytes; null (with a warning naming `where`) when they are not 8/16-bit PCM.
    static std::shared_ptr<const AudioClip> Decode(std::string_view where, std::string_view bytes);
    static void ClearCache();

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frameCount() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    // Seconds.
    float length() const {
        return sampleRate_ > 0 ? static_cast<float>(frameCount()) / sampleRate_ : 0.0f;
    }

private:
    std::string name_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::vector<int16_t> samples_;
};

}  // namespace engine
