#include "app/FrameFingerprint.h"

#include <cstring>

namespace catline {
namespace {

// A multiply-and-rotate mix fed eight bytes at a time, field by field (the structures have
// padding that holds nothing). It tells frames apart; it is no checksum against tampering.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    void Word(uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h = (h << 29) | (h >> 35);
    }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            Word(w);
        }
        uint64_t tail = size;  // the length keeps "ab" + "c" apart from "a" + "bc"
        if (size > i) std::memcpy(&tail, p + i, size - i);  // an empty list may have no data
        Word(tail ^ (static_cast<uint64_t>(size) << 56));
    }
    template <class T>
    void Of(const T& value) {
        static_assert(sizeof(T) <= 8);
        uint64_t w = 0;
        std::memcpy(&w, &value, sizeof value);
        Word(w);
    }
    void Rect(const engine::PixelRect& r) {
        Of(r.x);
        Of(r.y);
        Of(r.w);
        Of(r.h);
    }
    void Colour(const engine::Color& c) {
        Of(c.r);
        Of(c.g);
        Of(c.b);
        Of(c.a);
    }
};

}  // namespace

uint64_t FrameFingerprint(const engine::DrawList& list) {
    static_assert(sizeof(engine::DrawCmd) == 184, "a new field of a command joins the digest");
    Digest d;
    d.Of(list.width);
    d.Of(list.height);
    d.Colour(list.background);
    for (const engine::DrawCmd& c : list.cmds) {
        d.Of(c.kind);
        d.Rect(c.dst);
        d.Colour(c.color);
        d.Of(c.clipped);
        if (c.clipped) d.Rect(c.clip);
        d.Of(c.angle);
        d.Of(c.pivotX);
        d.Of(c.pivotY);
        d.Of(c.scene);
        d.Of(c.depth);
        switch (c.kind) {
            case engine::DrawKind::Sprite:
                d.Of(c.texture);
                d.Rect(c.src);
                break;
            case engine::DrawKind::Text:
                d.Bytes(c.text.data(), c.text.size());
                d.Of(c.text.size());
                d.Of(c.fontPixels);
                d.Of(c.anchor);
                d.Of(c.wrap);
                d.Of(c.bold);
                d.Colour(c.shadow);
                d.Of(c.shadowX);
                d.Of(c.shadowY);
                d.Colour(c.outline);
                d.Of(c.outlineWidth);
                break;
            case engine::DrawKind::Triangles:
                d.Of(c.first);
                d.Of(c.count);
                d.Of(c.blend);
                break;
            case engine::DrawKind::Fill:
                break;
        }
    }
    // A corner is three floats and four bytes with no padding: the whole array at once.
    static_assert(sizeof(engine::DrawVertex) == 16, "a new field of a corner joins the digest");
    d.Bytes(list.vertices.data(), list.vertices.size() * sizeof(engine::DrawVertex));
    return d.h;
}

}  // namespace catline
