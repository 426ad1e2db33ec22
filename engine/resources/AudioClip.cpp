/*
 * Checks an Ogg Vorbis file page by page and keeps its encoded bytes with the channels, rate and
 * length found on the way. Load looks in a cache shared by the process, then reads the file and
 * hands the bytes to Decode, which can also be called directly and never touches the cache. Decode
 * relies on OggPageChecksum for each page it walks and gives back either a complete clip or null.
 */
#include "engine/resources/AudioClip.h"

#include <array>
#include <map>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& AudioCache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

uint32_t U32(const unsigned char* b) {
    // The top byte is widened first: shifted as an int, a value of 128 or more would run into the
    // sign bit.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint64_t U64(const unsigned char* b) { return U32(b) | (static_cast<uint64_t>(U32(b + 4)) << 32); }

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = AudioCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<std::string> bytes = Assets::ReadText(std::string(path) + ".ogg");
    if (!bytes) return nullptr;
    auto clip = Decode(path, std::move(*bytes));
    // Failures are not cached, so a later call tries the file again.
    if (clip) cache.emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view where, std::string bytes) {
    auto fail = [&](const char* why) {
        Log::Warning("Audio " + std::string(where) + ": " + why);
        return nullptr;
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::string(where);
    // Walk every page: each must be whole and match its checksum, so a cut or damaged file is
    // refused here rather than half played.
    size_t pos = 0;
    bool last = false;
    while (pos < size) {
        // A page header has 27 fixed bytes, the last being the number of segment lengths that
        // follow; it must all be there before page[26] is read.
        if (size - pos < 27 || bytes.compare(pos, 4, "OggS") != 0) return fail("not an Ogg file");
        const unsigned char* page = data + pos;
        const int segments = page[26];
        if (size - pos < 27u + segments) return fail("cut short");
        size_t body = 0;
        // The lengths add up to the body: segments of 255, 255 and 40 give 550 bytes, and a page
        // of 27 + 3 + 550 = 580.
        for (int i = 0; i < segments; ++i) body += page[27 + i];
        const size_t pageSize = 27u + segments + body;
        if (size - pos < pageSize) return fail("cut short");
        if (OggPageChecksum(page, pageSize) != U32(page + 22)) return fail("damaged page");
        const unsigned char* packet = page + 27 + segments;
        if (pos == 0) {
            // The first packet names the codec, its channels and rate.
            if (body < 30 || packet[0] != 1 || bytes.compare(pos + 28 + segments, 6, "vorbis")) {
                return fail("not Vorbis");
            }
            clip->channels_ = packet[11];
            clip->sampleRate_ = static_cast<int>(U32(packet + 12));
            if (clip->channels_ < 1 || clip->channels_ > 2 || clip->sampleRate_ <= 0) {
                return fail("unsupported format");
            }
        }
        const uint64_t granule = U64(page + 6);
        // All bits set means that no packet ends on this page. Otherwise the value is the running
        // count of samples per channel, so the last one seen is the clip's length.
        if (granule != ~uint64_t{0}) clip->frames_ = granule;
        last = (page[5] & 4) != 0;
        pos += pageSize;
        if (last) break;
    }
    // Without a page flagged as the end of the stream the file stops early, even if each page is
    // whole.
    if (!last) return fail("cut short");
    if (clip->frames_ == 0) return fail("no sound in it");
    // Moved only now, since `data` and the page pointers look into this string during the walk.
    clip->bytes_ = std::move(bytes);
    return clip;
}

void AudioClip::ClearCache() { AudioCache().clear(); }

// The page checksum of Ogg: CRC-32 with polynomial 0x04C11DB7, not reflected, starting at 0.
uint32_t AudioClip::OggPageChecksum(const unsigned char* page, size_t size) {
    // Built once, on the first call. Entry i is what byte i leaves after eight shifts: for i = 1
    // the bit reaches the top after seven, and the eighth gives 0x04C11DB7.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        // The checksum field itself (bytes 22 to 25) counts as zero.
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];
        // The top byte leaving the register, mixed with the next input byte, picks the entry to
        // fold in.
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

}  // namespace engine
