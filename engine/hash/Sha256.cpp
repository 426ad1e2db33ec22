#include "engine/hash/Sha256.h"

#include <openssl/evp.h>

#include <fstream>

namespace engine {

struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
    bool ok = false;
};

Sha256::Sha256() : ctx_(new Context) {
    ctx_->md = EVP_MD_CTX_new();
    ctx_->ok = ctx_->md && EVP_DigestInit_ex(ctx_->md, EVP_sha256(), nullptr) == 1;
}

Sha256::~Sha256() {
    if (ctx_->md) EVP_MD_CTX_free(ctx_->md);
    delete ctx_;
}

void Sha256::Update(std::string_view bytes) {
    if (ctx_->ok && !bytes.empty())
        ctx_->ok = EVP_DigestUpdate(ctx_->md, bytes.data(), bytes.size()) == 1;
}

std::string Sha256::HexDigest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A failed library call gives a digest no file has, so a check fails rather than passes.
    if (!ctx_->ok || EVP_DigestFinal_ex(ctx_->md, digest, &size) != 1 || size != 32)
        return std::string(64, 'x');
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
