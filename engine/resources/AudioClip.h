// AudioClip: a sound file ("<path>.ogg" in the assets folder, Ogg Vorbis), checked and measured
// but kept encoded: the audio backend decodes it when it first plays. Cached per path.
// Depends on resources/Assets and log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // The clip at `path` (without ".ogg"); null when missing or not a whole Ogg Vorbis file.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // Reads Ogg Vorbis bytes; null (with a warning naming `where`) when they are not a whole,
    // undamaged Vorbis stream.
    static std::shared_ptr<const AudioClip> Decode(std::string_view where, std::string bytes);
    static void ClearCache();
    // The checksum of a whole Ogg page (its own checksum field counted as zero).
    static uint32_t OggPageChecksum(const unsigned char* page, size_t size);

    // The path it was loaded from ("sound/click").
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    uint64_t frameCount() const { return frames_; }
    // Seconds.
    float length() const {
        return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / sampleRate_)
                               : 0.0f;
    }
    // The encoded file.
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    int channels_ = 0;
    int sampleRate_ = 0;
    uint64_t frames_ = 0;
    std::string bytes_;
};

}  // namespace engine
