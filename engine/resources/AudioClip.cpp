#include "engine/resources/AudioClip.h"

#include <cstring>
#include <map>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& AudioCache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

uint32_t U32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t U16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = AudioCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<std::string> bytes = Assets::ReadText(std::string(path) + ".wav");
    if (!bytes) return nullptr;
    auto clip = Decode(path, *bytes);
    if (clip) cache.emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view where, std::string_view bytes) {
    auto fail = [&](const char* why) {
        Log::Warning("Audio " + std::string(where) + ": " + why);
        return nullptr;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return fail("not a WAV file");
    }
    const char* data = bytes.data();
    size_t pos = 12;
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::string(where);
    while (pos + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(pos, 4);
        const uint32_t size = U32(data + pos + 4);
        const size_t body = pos + 8;
        if (size > bytes.size() - body) return fail("chunk runs past the end");
        if (id == "fmt ") {
            if (size < 16 || U16(data + body) != 1) return fail("not PCM");
            channels = U16(data + body + 2);
            rate = static_cast<int>(U32(data + body + 4));
            bits = U16(data + body + 14);
            if (channels < 1 || channels > 2 || rate <= 0 || (bits != 8 && bits != 16)) {
                return fail("unsupported format");
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("data before format");
            if (bits == 16) {
                clip->samples_.resize(size / 2);
                // A data chunk of 0 or 1 bytes holds no sample (and an empty vector no buffer).
                if (!clip->samples_.empty()) {
                    std::memcpy(clip->samples_.data(), data + body, clip->samples_.size() * 2);
                }
            } else {
                clip->samples_.resize(size);
                for (uint32_t i = 0; i < size; ++i) {
                    const int v = static_cast<unsigned char>(data[body + i]) - 128;
                    clip->samples_[i] = static_cast<int16_t>(v * 256);
                }
            }
            // Keep whole frames only.
            clip->samples_.resize(clip->samples_.size() / channels * channels);
            clip->channels_ = channels;
            clip->sampleRate_ = rate;
            return clip;
        }
        pos = body + size + (size & 1);
    }
    return fail("no sample data");
}

void AudioClip::ClearCache() { AudioCache().clear(); }

}  // namespace engine
