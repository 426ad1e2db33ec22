// Hash: SHA-256 of bytes and files, for the asset manifest and the checksum of exported saves.
// Depends on OpenSSL's libcrypto (which uses the processor's SHA instructions where it has them).
#pragma once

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
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void Update(std::string_view bytes);
    // The digest as 64 lowercase hex digits; the object is spent afterwards.
    std::string HexDigest();

    static std::string Of(std::string_view bytes);
    // The digest of a file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> OfFile(const std::filesystem::path& path);

private:
    struct Context;
    Context* ctx_;
};

}  // namespace engine
