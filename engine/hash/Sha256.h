// Hash: SHA-256 of bytes and files, for the asset manifest and the checksum of exported saves.
// Depends on nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Incremental SHA-256: Update with any pieces, then HexDigest once.
class Sha256 {
public:
    Sha256();
    void Update(std::string_view bytes);
    // The digest as 64 lowercase hex digits; the object is spent afterwards.
    std::string HexDigest();

    static std::string Of(std::string_view bytes);
    // The digest of a file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> OfFile(const std::filesystem::path& path);

private:
    void Block(const uint8_t* block);

    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> buffer_{};
    size_t buffered_ = 0;
    uint64_t length_ = 0;
};

}  // namespace engine
