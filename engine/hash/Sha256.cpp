#include "engine/hash/Sha256.h"

// The plain SHA-256 calls, not the EVP interface: EVP's first use loads the library's
// configuration and its algorithm providers, 2 to 3 MB of resident pages for one hash. The
// plain calls run the same block code with the same processor dispatch.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <fstream>

namespace engine {

struct Sha256::Context {
    SHA256_CTX sha{};
    bool ok = false;
};

Sha256::Sha256() : ctx_(new Context) { ctx_->ok = SHA256_Init(&ctx_->sha) == 1; }

Sha256::~Sha256() { delete ctx_; }

void Sha256::Update(std::string_view bytes) {
    if (ctx_->ok && !bytes.empty())
        ctx_->ok = SHA256_Update(&ctx_->sha, bytes.data(), bytes.size()) == 1;
}

std::string Sha256::HexDigest() {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    constexpr unsigned int size = SHA256_DIGEST_LENGTH;
    // A failed library call gives a digest no file has, so a check fails rather than passes.
    if (!ctx_->ok || SHA256_Final(digest, &ctx_->sha) != 1) return std::string(64, 'x');
    ctx_->ok = false;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(64, '0');
    for (unsigned int i = 0; i < size; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
    return out;
}

std::string Sha256::Of(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return hash.HexDigest();
}

std::optional<std::string> Sha256::OfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Sha256 hash;
    static thread_local char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        hash.Update(std::string_view(buffer, static_cast<size_t>(in.gcount())));
    }
    if (in.bad()) return std::nullopt;
    return hash.HexDigest();
}

}  // namespace engine
