#include "app/FrameFingerprint.h"

#include <cstring>

namespace catline {
namespace {

// FNV-1a, fed field by field (the structures have padding that holds nothing).
struct Digest {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void Of(const T& value) {
        Bytes(&value, sizeof value);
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
    for (const engine::DrawVertex& v : list.vertices) {
        d.Of(v.x);
        d.Of(v.y);
        d.Of(v.r);
        d.Of(v.g);
        d.Of(v.b);
        d.Of(v.a);
    }
    return d.h;
}

}  // namespace catline
