/*
 * Finds the second page by its "OggS" mark, flips bits near its end and writes a new checksum over
 * the old one.
 */
#include "support/OggDamage.h"

#include <cstdint>

#include "engine/resources/AudioClip.h"

namespace catline::test {

std::string UndecodableOgg(std::string bytes) {
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    // The second page carries the comment and setup headers; spoil the end of the setup.
    const size_t second = bytes.find("OggS", 4);
    if (second == std::string::npos || second + 27 > bytes.size()) return {};
    // Byte 26 counts the segments and the table after it holds their lengths: 255 and 10 make a
    // 265-byte body and a 294-byte page.
    const int segments = data[second + 26];
    size_t body = 0;
    for (int i = 0; i < segments; ++i) body += data[second + 27 + i];
    const size_t size = 27 + segments + body;
    if (size < 48 || second + size > bytes.size()) return {};
    for (size_t i = size - 40; i < size - 8; ++i) data[second + i] ^= 0xA5;
    const uint32_t sum = engine::AudioClip::OggPageChecksum(data + second, size);
    for (int k = 0; k < 4; ++k) data[second + 22 + k] = static_cast<unsigned char>(sum >> (8 * k));
    return bytes;
}

}  // namespace catline::test
