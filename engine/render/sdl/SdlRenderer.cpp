#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/render/PieceBlit.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/sdl/SdlFonts.h"
#include "engine/render/sdl/SurfaceBlend.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

static_assert(sizeof(SDL_Color) == 4 && offsetof(DrawVertex, r) == 8,
              "the interface's triangles are handed to SDL as they are");

// Text, pixels, bold, wrap, wrap width, column, colour (0xRRGGBB), shadow (0xRRGGBBAA) and
// its offset in whole pixels.
using TextKey =
    std::tuple<std::string, int, bool, bool, int, int, uint32_t, uint32_t, int, int, uint32_t, int>;

// The label in its colour, made once: a colour change per draw sends every pixel of the
// software renderer down its slow modulating blitter.
SDL_Surface* Tinted(SDL_Surface* white, uint32_t rgb) {
    if (rgb == 0xFFFFFF || !white) return white;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, white->w, white->h, 32, white->format->format);
    // If the copy cannot be made, the label appears white rather than not at all. Either way the
    // caller owns, and must free, the one surface returned.
    if (!out) return white;
    // Without blending, the blit copies the glyphs' alpha as it is instead of mixing them into the
    // empty surface. White times the colour gives the colour itself: 0xFF8000 splits into 255, 128
    // and 0, each cast keeping the low byte.
    SDL_SetSurfaceBlendMode(white, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(white, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb));
    SDL_BlitSurface(white, nullptr, out, nullptr);
    SDL_FreeSurface(white);
    return out;
}

// Paints every pixel of `surface` in the colour of rgba (0xRRGGBBAA), keeping each pixel's
// alpha, scaled by rgba's own alpha when `scaleAlpha`.
void PaintShape(SDL_Surface* surface, uint32_t rgba, bool scaleAlpha) {
    const Uint32 amask = surface->format->Amask;
    const Uint32 shift = surface->format->Ashift;
    const Uint32 colour =
        SDL_MapRGBA(surface->format, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                    static_cast<Uint8>(rgba >> 8), 0) &
        ~amask;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint32 a = (row[x] & amask) >> shift;
            if (scaleAlpha) a = a * (rgba & 0xFF) / 255;
            row[x] = colour | (a << shift);
        }
    }
    SDL_UnlockSurface(surface);
}

// The label with its shadow in one surface: the shadow blended first, the label over it. The
// label's own corner lies at (labelX, labelY) of the result.
SDL_Surface* WithShadow(SDL_Surface* label, uint32_t rgba, int dx, int dy, int& labelX,
                        int& labelY) {
    labelX = labelY = 0;
    if (!label || (rgba & 0xFF) == 0) return label;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, label->w + std::abs(dx), label->h + std::abs(dy), 32, label->format->format);
    if (!out) return label;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    labelX = std::max(0, -dx);
    labelY = std::max(0, -dy);
    SDL_Rect at{labelX + dx, labelY + dy, label->w, label->h};
    SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
    // The shadow is the label's shape in the shadow's colour.
    SDL_SetSurfaceColorMod(label, 0, 0, 0);
    SDL_SetSurfaceAlphaMod(label, static_cast<Uint8>(rgba & 0xFF));
    SDL_BlitSurface(label, nullptr, out, &at);
    // Its colour, keeping the alpha the blend left (the blend darkened the colour by it).
    PaintShape(out, rgba, false);
    SDL_SetSurfaceColorMod(label, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(label, 255);
    at = {labelX, labelY, label->w, label->h};
    SDL_BlitSurface(label, nullptr, out, &at);
    SDL_FreeSurface(label);
    return out;
}

// The label with a ring of `radius` pixels in the outline's colour (rgba) around its glyphs;
// the label sits `radius` in from the corner of the larger surface.
SDL_Surface* WithOutline(SDL_Surface* label, uint32_t rgba, int radius) {
    if (!label || (rgba & 0xFF) == 0 || radius <= 0) return label;
    SDL_Surface* ring = SDL_CreateRGBSurfaceWithFormat(
        0, label->w + 2 * radius, label->h + 2 * radius, 32, label->format->format);
    if (!ring) return label;
    SDL_FillRect(ring, nullptr, SDL_MapRGBA(ring->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius + radius) continue;
            SDL_Rect at{radius + dx, radius + dy, label->w, label->h};
            SDL_BlitSurface(label, nullptr, ring, &at);
        }
    }
    // The ring's colour, keeping the alpha the blits left.
    PaintShape(ring, rgba, true);
    SDL_Rect at{radius, radius, label->w, label->h};
    SDL_BlitSurface(label, nullptr, ring, &at);
    SDL_FreeSurface(label);
    return ring;
}

struct TextEntry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;            // the label's size (the texture may be larger by its shadow)
    int labelX = 0, labelY = 0;  // where the label sits in the texture
    int tw = 0, th = 0;          // the texture's size
    long lastUsed = 0;
    // The software renderer's form: premultiplied pixels copied with our own loop.
    Piece piece;
};

// A sprite piece at the size and tint it is drawn with: texture, source rectangle, size,
// colour (0xRRGGBB; the alpha fades it when copied).
using PieceKey = std::tuple<std::string, int, int, int, int, int, int, uint32_t>;

struct CachedPiece {
    Piece piece;
    long lastUsed = 0;
};

SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 spans 10 to
// 16, a width of 6. A negative size becomes zero.
SDL_Rect ToClip(const PixelRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)),
              y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen only
    SDL_Window* window = nullptr;
    bool software = false;
    std::map<std::string, SDL_Texture*> textures;
    // The loaded pixels of each texture (RGBA32), to tell a piece of one colour.
    std::map<std::string, SDL_Surface*> pixels;
    std::map<std::tuple<std::string, int, int, int, int>, std::optional<SDL_Color>> uniform;
    std::set<std::string> missing;
    std::map<TextKey, TextEntry> texts;
    long frame = 0;
    // The station's pieces: drawn by our rasterizer, straight into the software renderer's
    // surface, or else into a buffer that a streaming texture brings to the output.
    Rasterizer raster;
    std::vector<uint32_t> sceneBuffer;
    SDL_Texture* sceneTexture = nullptr;
    int sceneW = 0, sceneH = 0;
    // The last drawing of a station under a dimming mask, and the frames since.
    static constexpr int kCoveredRate = 3;
    std::vector<uint32_t> coveredScene;
    int coveredW = 0, coveredH = 0;
    long coveredCount = 0;
    bool sceneReused = false;
    // The interface on the software renderer: pieces made once, copied by our own loops into
    // the frame; SDL draws only what they cannot (turned pieces, triangles).
    std::map<PieceKey, CachedPiece> pieces;
    PixelTarget direct;
    bool sdlQueued = false;  // SDL holds commands it has not drawn yet

    ~Impl() {
        if (sceneTexture) SDL_DestroyTexture(sceneTexture);
        for (auto& [path, t] : textures) {
            if (t) SDL_DestroyTexture(t);
        }
        for (auto& [path, p] : pixels) {
            if (p) SDL_FreeSurface(p);
        }
        for (auto& [key, e] : texts) {
            if (e.texture) SDL_DestroyTexture(e.texture);
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // The texture's pixels (RGBA32), loaded once; null when it cannot be loaded.
    SDL_Surface* PixelsFor(const Texture& tex) {
        auto it = pixels.find(tex.path);
        if (it != pixels.end()) return it->second;
        SDL_Surface* loaded = nullptr;
        if (Assets::IsConfined(tex.path)) {
            const std::string full = (Assets::Root() / tex.path).string();
            if (SDL_Surface* s = IMG_Load(full.c_str())) {
                loaded = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
            }
        }
        if (!loaded && missing.insert(tex.path).second) {
            Log::Warning("Render: texture " + tex.path + " could not be loaded");
        }
        pixels.emplace(tex.path, loaded);
        return loaded;
    }

    // The texture as SDL draws it, made the first time SDL must (the software renderer
    // copies most pieces with our own loops from the pixels, and keeps no second copy).
    SDL_Texture* TextureFor(const Texture& tex) {
        auto it = textures.find(tex.path);
        if (it != textures.end()) return it->second;
        SDL_Texture* texture = nullptr;
        if (SDL_Surface* s = PixelsFor(tex)) {
            texture = SDL_CreateTextureFromSurface(renderer, s);
            if (texture) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                // Sprites are drawn smaller or larger than authored: filter them.
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
        }
        textures.emplace(tex.path, texture);
        return texture;
    }

    // The one colour of a texture piece (a panel's middle or edge), or none.
    const std::optional<SDL_Color>& UniformColour(const Texture& tex, const SDL_Rect& src) {
        // The result is a reference into the map. That holds because map entries do not move when
        // others are added, and nothing is erased from this one.
        const auto key = std::make_tuple(tex.path, src.x, src.y, src.w, src.h);
        auto it = uniform.find(key);
        if (it != uniform.end()) return it->second;
        std::optional<SDL_Color> colour;
        auto p = pixels.find(tex.path);
        SDL_Surface* surface = p == pixels.end() ? nullptr : p->second;
        // A piece reaching outside the pixels would be read out of bounds, so it counts as having
        // no single colour and takes the ordinary copy.
        if (surface && src.x >= 0 && src.y >= 0 && src.x + src.w <= surface->w &&
            src.y + src.h <= surface->h) {
            const auto* row0 = static_cast<const Uint8*>(surface->pixels);
            auto at = [&](int x, int y) {
                // Rows are stepped by pitch, the row length in bytes, which may be more than four
                // times the width.
                const Uint8* px = row0 + static_cast<size_t>(y) * surface->pitch + x * 4;
                return SDL_Color{px[0], px[1], px[2], px[3]};
            };
            // Needs a piece of at least one pixel; FillUniform raises width and height to 1 before
            // asking.
            const SDL_Color first = at(src.x, src.y);
            bool same = true;
            for (int y = src.y; same && y < src.y + src.h; ++y) {
                for (int x = src.x; x < src.x + src.w; ++x) {
                    const SDL_Color c = at(x, y);
                    if (c.r != first.r || c.g != first.g || c.b != first.b || c.a != first.a) {
                        same = false;
                        break;
                    }
                }
            }
            if (same) colour = first;
        }
        return uniform.emplace(key, colour).first->second;
    }

    // Runs before every command drawn through SDL, because the clip is renderer state: an
    // unclipped command must clear what the previous one left.
    void Clip(const DrawCmd& cmd) {
        if (cmd.clipped) {
            const SDL_Rect r = ToClip(cmd.clip);
            SDL_RenderSetClipRect(renderer, &r);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
    }

    // A texture piece, turned about the command's pivot when it has a turn.
    void Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, const DrawCmd& cmd) {
        sdlQueued = true;
        if (cmd.angle == 0) {
            SDL_RenderCopyF(renderer, t, src, &dst);
            return;
        }
        CopyTurned(t, src, dst, cmd);
    }

    // A turned texture piece as two textured triangles: the software renderer's turned copy
    // builds and rotates a whole surface per call, many times slower (a turning prize wheel).
    void CopyTurned(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, const DrawCmd& cmd) {
        int tw = 0, th = 0;
        // The size is a divisor below, so a texture without one is not drawn.
        if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
        // Texture coordinates are fractions of the whole texture: a piece at x 32, 16 wide, in a
        // texture 64 wide runs from 0.5 to 0.75. No source rectangle means 0 to 1.
        const float u0 = src ? static_cast<float>(src->x) / tw : 0.0f;
        const float v0 = src ? static_cast<float>(src->y) / th : 0.0f;
        const float u1 = src ? static_cast<float>(src->x + src->w) / tw : 1.0f;
        const float v1 = src ? static_cast<float>(src->y + src->h) / th : 1.0f;
        // The tint travels on the vertices; the texture's own modulation is set neutral.
        Uint8 r = 255, g = 255, b = 255, a = 255;
        // Draw and DrawText have already put the tint on the texture, so it is read back from
        // there and restored after drawing.
        SDL_GetTextureColorMod(t, &r, &g, &b);
        SDL_GetTextureAlphaMod(t, &a);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        // Degrees to radians. As y grows downwards, a positive angle turns clockwise on screen: at
        // 90 degrees a corner 10 to the right of the pivot lands 10 below it.
        const float rad = cmd.angle * 0.017453292f, c = std::cos(rad), s = std::sin(rad);
        // Corners run clockwise from the top left. The texture coordinates must keep the same
        // order, or the picture would be twisted.
        const float xs[4] = {dst.x, dst.x + dst.w, dst.x + dst.w, dst.x};
        const float ys[4] = {dst.y, dst.y, dst.y + dst.h, dst.y + dst.h};
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {v0, v0, v1, v1};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const float dx = xs[i] - cmd.pivotX, dy = ys[i] - cmd.pivotY;
            v[i].position = {cmd.pivotX + dx * c - dy * s, cmd.pivotY + dx * s + dy * c};
            v[i].color = SDL_Color{r, g, b, a};
            v[i].tex_coord = {us[i], vs[i]};
        }
        // The two triangles share the diagonal from corner 0 to corner 2.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, t, v, 4, indices, 6);
        SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
    }

    // A piece of one colour (a panel's middle stretched over a window) as a plain fill: the
    // same pixels, without the software renderer's slow filtered stretch.
    bool FillUniform(const Texture& tex, const DrawCmd& cmd) {
        // Cut to whole pixels exactly as the sprite branch of Draw does, so the piece tested here
        // is the piece that would be copied. A result of true means the command is finished, false
        // that it still has to be copied.
        const SDL_Rect src{static_cast<int>(cmd.src.x), static_cast<int>(cmd.src.y),
                           std::max(1, static_cast<int>(cmd.src.w)),
                           std::max(1, static_cast<int>(cmd.src.h))};
        const std::optional<SDL_Color>& c = UniformColour(tex, src);
        if (!c) return false;
        const auto mod = [](Uint8 texel, float factor) {
            // The same product a tinted copy makes: a texel of 51 is 0.2, and with a factor of 0.5
            // the result is 0.1, which ColorByte makes a byte again.
            return ColorByte(static_cast<float>(texel) / 255.0f * factor);
        };
        const Uint8 alpha = mod(c->a, cmd.color.a);
        // Invisible, yet reported as done, so the caller does not copy a piece that would show
        // nothing.
        if (alpha == 0) return true;
        SDL_SetRenderDrawBlendMode(renderer,
                                   alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, mod(c->r, cmd.color.r), mod(c->g, cmd.color.g),
                               mod(c->b, cmd.color.b), alpha);
        const SDL_FRect r = ToSdl(cmd.dst);
        SDL_RenderFillRectF(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }

    // A turned colour rectangle as two triangles.
    void FillTurned(const DrawCmd& cmd) {
        // Same rotation as in CopyTurned. With no texture the blend mode is the renderer's draw
        // blend mode, which Draw sets just before, and the colour comes from the vertices.
        const float rad = cmd.angle * 0.017453292f, c = std::cos(rad), s = std::sin(rad);
        const SDL_Color colour{ColorByte(cmd.color.r), ColorByte(cmd.color.g),
                               ColorByte(cmd.color.b), ColorByte(cmd.color.a)};
        const float xs[4] = {cmd.dst.x, cmd.dst.x + cmd.dst.w, cmd.dst.x + cmd.dst.w, cmd.dst.x};
        const float ys[4] = {cmd.dst.y, cmd.dst.y, cmd.dst.y + cmd.dst.h, cmd.dst.y + cmd.dst.h};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const float dx = xs[i] - cmd.pivotX, dy = ys[i] - cmd.pivotY;
            v[i].position = {cmd.pivotX + dx * c - dy * s, cmd.pivotY + dx * s + dy * c};
            v[i].color = colour;
            v[i].tex_coord = {0, 0};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
    }

    // What SDL has queued, drawn before our own loops write into the frame.
    void Flush() {
        if (!sdlQueued) return;
        SDL_RenderFlush(renderer);
        sdlQueued = false;
    }

    PixelBox ClipBox(const DrawCmd& cmd) const {
        if (!cmd.clipped) return {0, 0, direct.width, direct.height};
        const SDL_Rect r = ToClip(cmd.clip);
        return {r.x, r.y, r.x + r.w, r.y + r.h};
    }

    // A text piece turned (rare: a prize wheel's labels): through SDL as a texture made for
    // the occasion and dropped again.
    void CopyPieceTurned(const Piece& piece, const SDL_FRect& dst, const DrawCmd& cmd) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(piece.pixels.data()), piece.width, piece.height, 32,
            piece.width * 4, SDL_PIXELFORMAT_ABGR8888);
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        if (!t) return;
        // The piece is premultiplied.
        SDL_SetTextureBlendMode(
            t, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD));
        const Uint8 a = ColorByte(cmd.color.a);
        SDL_SetTextureColorMod(t, a, a, a);
        SDL_SetTextureAlphaMod(t, a);
        Copy(t, nullptr, dst, cmd);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(t);
    }

    // The interface's upright fills and sprite pieces with our own loops; false for what
    // SDL must draw.
    bool DrawDirect(const DrawCmd& cmd) {
        if (!direct.pixels || cmd.angle != 0) return false;
        switch (cmd.kind) {
            case DrawKind::Fill: {
                Flush();
                FillBox(direct, Intersect(CentresInside(cmd.dst), ClipBox(cmd)),
                        ColorByte(cmd.color.r), ColorByte(cmd.color.g), ColorByte(cmd.color.b),
                        ColorByte(cmd.color.a));
                return true;
            }
            case DrawKind::Sprite: {
                if (!cmd.texture || !PixelsFor(*cmd.texture)) return true;
                const SDL_Rect src{static_cast<int>(cmd.src.x), static_cast<int>(cmd.src.y),
                                   std::max(1, static_cast<int>(cmd.src.w)),
                                   std::max(1, static_cast<int>(cmd.src.h))};
                const PixelBox box = CentresInside(cmd.dst);
                if (box.Empty()) return true;
                const std::optional<SDL_Color>& uniform = UniformColour(*cmd.texture, src);
                const auto mod = [](Uint8 texel, float factor) {
                    return ColorByte(static_cast<float>(texel) / 255.0f * factor);
                };
                Flush();
                if (uniform) {
                    FillBox(direct, Intersect(box, ClipBox(cmd)), mod(uniform->r, cmd.color.r),
                            mod(uniform->g, cmd.color.g), mod(uniform->b, cmd.color.b),
                            mod(uniform->a, cmd.color.a));
                    return true;
                }
                auto p = pixels.find(cmd.texture->path);
                if (p == pixels.end() || !p->second) return true;
                const uint32_t rgb = static_cast<uint32_t>(ColorByte(cmd.color.r)) << 16 |
                                     static_cast<uint32_t>(ColorByte(cmd.color.g)) << 8 |
                                     ColorByte(cmd.color.b);
                const int w = box.x1 - box.x0, h = box.y1 - box.y0;
                PieceKey key{cmd.texture->path, src.x, src.y, src.w, src.h, w, h, rgb};
                auto it = pieces.find(key);
                if (it == pieces.end()) {
                    const SDL_Surface& t = *p->second;
                    const Texels texels{static_cast<const uint8_t*>(t.pixels), t.w, t.h, t.pitch};
                    const uint8_t tint[4] = {static_cast<uint8_t>(rgb >> 16),
                                             static_cast<uint8_t>(rgb >> 8),
                                             static_cast<uint8_t>(rgb), 255};
                    const PixelRect from{static_cast<float>(src.x), static_cast<float>(src.y),
                                         static_cast<float>(src.w), static_cast<float>(src.h)};
                    it = pieces
                             .emplace(std::move(key),
                                      CachedPiece{MakePiece(texels, from, w, h, tint), 0})
                             .first;
                }
                it->second.lastUsed = frame;
                BlitPiece(direct, it->second.piece, box.x0, box.y0, ClipBox(cmd),
                          ColorByte(cmd.color.a));
                return true;
            }
            case DrawKind::Text:
            case DrawKind::Triangles:
                return false;
        }
        return false;
    }

    void DrawText(const DrawCmd& cmd) {
        const int pixels = static_cast<int>(std::lround(cmd.fontPixels));
        if (pixels <= 0) return;
        const uint32_t rgb = static_cast<uint32_t>(ColorByte(cmd.color.r)) << 16 |
                             static_cast<uint32_t>(ColorByte(cmd.color.g)) << 8 |
                             ColorByte(cmd.color.b);
        const uint32_t shadow = static_cast<uint32_t>(ColorByte(cmd.shadow.r)) << 24 |
                                static_cast<uint32_t>(ColorByte(cmd.shadow.g)) << 16 |
                                static_cast<uint32_t>(ColorByte(cmd.shadow.b)) << 8 |
                                ColorByte(cmd.shadow.a);
        const uint32_t outline = static_cast<uint32_t>(ColorByte(cmd.outline.r)) << 24 |
                                 static_cast<uint32_t>(ColorByte(cmd.outline.g)) << 16 |
                                 static_cast<uint32_t>(ColorByte(cmd.outline.b)) << 8 |
                                 ColorByte(cmd.outline.a);
        const int radius =
            cmd.outline.a > 0 ? std::max(1, static_cast<int>(std::lround(cmd.outlineWidth))) : 0;
        const int sx = static_cast<int>(std::lround(cmd.shadowX));
        const int sy = static_cast<int>(std::lround(cmd.shadowY));
        TextKey key{std::string(cmd.text),
                    pixels,
                    cmd.bold,
                    cmd.wrap,
                    cmd.wrap ? static_cast<int>(cmd.dst.w) : 0,
                    static_cast<int>(cmd.anchor) % 3,
                    rgb,
                    shadow,
                    sx,
                    sy,
                    outline,
                    radius};
        auto it = texts.find(key);
        if (it == texts.end()) {
            TextEntry entry;
            SDL_Surface* s = Tinted(
                SdlFonts::Get().Render(cmd.text, pixels, cmd.bold, cmd.wrap, cmd.dst.w, cmd.anchor),
                rgb);
            if (s) {
                entry.w = s->w;
                entry.h = s->h;
                s = WithOutline(s, outline, radius);
                s = WithShadow(s, shadow, sx, sy, entry.labelX, entry.labelY);
                entry.labelX += radius;
                entry.labelY += radius;
            }
            if (s && software && s->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(s)) {
                const uint8_t white[4] = {255, 255, 255, 255};
                const SDL_PixelFormat& f = *s->format;
                entry.piece =
                    PieceFromPixels(static_cast<const uint32_t*>(s->pixels), s->w, s->h,
                                    s->pitch / 4, f.Rshift, f.Gshift, f.Bshift, f.Ashift, white);
                entry.tw = s->w;
                entry.th = s->h;
                SDL_FreeSurface(s);
            } else if (s) {
                entry.texture = SDL_CreateTextureFromSurface(renderer, s);
                entry.tw = s->w;
                entry.th = s->h;
                SDL_FreeSurface(s);
                if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
            it = texts.emplace(std::move(key), entry).first;
        }
        TextEntry& e = it->second;
        e.lastUsed = frame;
        if (!e.texture && e.piece.pixels.empty()) return;
        const int column = static_cast<int>(cmd.anchor) % 3;
        const int row = static_cast<int>(cmd.anchor) / 3;
        const float x = column == 0   ? cmd.dst.x
                        : column == 1 ? cmd.dst.x + (cmd.dst.w - e.w) * 0.5f
                                      : cmd.dst.x + cmd.dst.w - e.w;
        const float y = row == 0   ? cmd.dst.y
                        : row == 1 ? cmd.dst.y + (cmd.dst.h - e.h) * 0.5f
                                   : cmd.dst.y + cmd.dst.h - e.h;
        const SDL_FRect dst{std::round(x) - static_cast<float>(e.labelX),
                            std::round(y) - static_cast<float>(e.labelY), static_cast<float>(e.tw),
                            static_cast<float>(e.th)};
        if (!e.piece.pixels.empty()) {
            if (cmd.angle == 0 && direct.pixels) {
                Flush();
                BlitPiece(direct, e.piece, static_cast<int>(dst.x), static_cast<int>(dst.y),
                          ClipBox(cmd), ColorByte(cmd.color.a));
            } else {
                CopyPieceTurned(e.piece, dst, cmd);
            }
            return;
        }
        SDL_SetTextureAlphaMod(e.texture, ColorByte(cmd.color.a));
        Copy(e.texture, nullptr, dst, cmd);
    }

    // The surface the software renderer draws into, when pixels may be written to it
    // directly; null on the accelerated path.
    SDL_Surface* DirectTarget() const {
        // While a texture is the render target, drawing does not go to the surface, so writing
        // there would miss it.
        if (!software || SDL_GetRenderTarget(renderer)) return nullptr;
        if (surface) return surface;
        return window ? SDL_GetWindowSurface(window) : nullptr;
    }

    // Flat triangles straight from the list's vertices (positions and colours interleaved).
    void DrawTriangles(const DrawList& list, const DrawCmd& cmd) {
        // A range reaching past the vertex list drops the whole command instead of reading beyond
        // the end.
        if (cmd.count < 3 || cmd.first + cmd.count > list.vertices.size()) return;
        const DrawVertex* v = list.vertices.data() + cmd.first;
        SDL_SetRenderDrawBlendMode(renderer, cmd.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        constexpr int stride = static_cast<int>(sizeof(DrawVertex));
        // Without indices, every three vertices in turn form a triangle. Leftovers are cut off: 8
        // vertices draw 2 triangles from the first 6.
        SDL_RenderGeometryRaw(renderer, nullptr, &v->x, stride,
                              reinterpret_cast<const SDL_Color*>(&v->r), stride, nullptr, 0,
                              static_cast<int>(cmd.count - cmd.count % 3), nullptr, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    // The scene's commands at the head of the list, into the rasterizer's target.
    void DrawScenePieces(const DrawList& list, size_t end) {
        for (size_t i = 0; i < end; ++i) {
            const DrawCmd& cmd = list.cmds[i];
            switch (cmd.kind) {
                case DrawKind::Triangles:
                    if (cmd.first + static_cast<uint64_t>(cmd.count) <= list.vertices.size())
                        raster.Triangles(list.vertices.data() + cmd.first, cmd.count, cmd.blend);
                    break;
                case DrawKind::Fill:
                    raster.Rect(cmd.dst, cmd.color, cmd.depth);
                    break;
                case DrawKind::Sprite: {
                    if (!cmd.texture || !PixelsFor(*cmd.texture)) break;
                    auto p = pixels.find(cmd.texture->path);
                    if (p == pixels.end() || !p->second) break;
                    const SDL_Surface& t = *p->second;
                    const Texels texels{static_cast<const uint8_t*>(t.pixels), t.w, t.h, t.pitch};
                    raster.Rect(cmd.dst, cmd.color, cmd.depth, &texels, &cmd.src);
                    break;
                }
                case DrawKind::Text:
                    break;
            }
        }
    }

    // The surface as our loops see it; false for a layout they cannot write.
    static bool TargetOf(SDL_Surface& surface, const DrawList& list, PixelTarget& out) {
        const SDL_PixelFormat& f = *surface.format;
        if (f.BytesPerPixel != 4 || f.Gshift != 8 ||
            !((f.Rshift == 0 && f.Bshift == 16) || (f.Rshift == 16 && f.Bshift == 0)))
            return false;
        out.pixels = static_cast<uint32_t*>(surface.pixels);
        out.width = std::min(surface.w, list.width);
        out.height = std::min(surface.h, list.height);
        out.pitch = surface.pitch / 4;
        out.redLow = f.Rshift == 0;
        out.alphaMask = f.Amask;
        return out.pixels != nullptr;
    }

    // Draws the scene's commands (the first `end`) with the rasterizer and leaves the frame
    // cleared to the background under them; false when there is no surface to draw into.
    // Whether a window's dimming mask (an upright fill over the whole frame, at least half
    // opaque) lies over the station.
    static bool Covered(const DrawList& list, size_t sceneEnd) {
        for (size_t i = sceneEnd; i < list.cmds.size(); ++i) {
            const DrawCmd& c = list.cmds[i];
            if (c.kind == DrawKind::Fill && c.angle == 0 && !c.clipped && c.dst.x <= 0 &&
                c.dst.y <= 0 && c.dst.x + c.dst.w >= static_cast<float>(list.width) &&
                c.dst.y + c.dst.h >= static_cast<float>(list.height) && ColorByte(c.color.a) >= 128)
                return true;
        }
        return false;
    }

    // Under a dimming mask the station is drawn one frame in kCoveredRate; the frames between
    // show the last drawing again. True when this frame shows it again.
    bool ReuseCovered(bool covered, int w, int h) {
        sceneReused =
            covered && coveredW == w && coveredH == h && ++coveredCount % kCoveredRate != 0;
        return sceneReused;
    }
    void KeepCovered(bool covered, const uint32_t* pixels, int w, int h, int pitch) {
        coveredCount = 0;
        if (!covered) {
            coveredW = coveredH = 0;
            return;
        }
        coveredW = w;
        coveredH = h;
        if (!pixels) return;  // the streaming texture keeps it
        coveredScene.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(pixels + static_cast<ptrdiff_t>(y) * pitch, w,
                        coveredScene.data() + static_cast<size_t>(y) * w);
    }

    bool DrawScene(const DrawList& list, size_t end, SDL_Surface* target) {
        PixelTarget pt;
        const bool covered = Covered(list, end);
        if (target && !SDL_MUSTLOCK(target) && TargetOf(*target, list, pt)) {
            if (ReuseCovered(covered, pt.width, pt.height) &&
                coveredScene.size() == static_cast<size_t>(pt.width) * pt.height) {
                for (int y = 0; y < pt.height; ++y)
                    std::copy_n(coveredScene.data() + static_cast<size_t>(y) * pt.width, pt.width,
                                pt.pixels + static_cast<ptrdiff_t>(y) * pt.pitch);
                return true;
            }
            sceneReused = false;
            raster.Begin(pt, list.background);
            DrawScenePieces(list, end);
            KeepCovered(covered, pt.pixels, pt.width, pt.height, pt.pitch);
            return true;
        }
        // Any other output: our own buffer, shown through a streaming texture.
        if (list.width <= 0 || list.height <= 0) return false;
        if (!sceneTexture || sceneW != list.width || sceneH != list.height) {
            if (sceneTexture) SDL_DestroyTexture(sceneTexture);
            sceneTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, list.width, list.height);
            sceneW = list.width;
            sceneH = list.height;
            if (!sceneTexture) {
                Log::Warning(std::string("Render: no texture for the scene: ") + SDL_GetError());
                return false;
            }
            SDL_SetTextureBlendMode(sceneTexture, SDL_BLENDMODE_NONE);
        }
        if (ReuseCovered(covered, list.width, list.height)) {
            SDL_RenderCopy(renderer, sceneTexture, nullptr, nullptr);
            return true;
        }
        sceneBuffer.resize(static_cast<size_t>(list.width) * list.height);
        pt = {};
        pt.pixels = sceneBuffer.data();
        pt.width = list.width;
        pt.height = list.height;
        pt.pitch = list.width;
        pt.redLow = false;
        pt.alphaMask = 0xFF000000u;
        raster.Begin(pt, list.background);
        DrawScenePieces(list, end);
        SDL_UpdateTexture(sceneTexture, nullptr, sceneBuffer.data(), list.width * 4);
        SDL_RenderCopy(renderer, sceneTexture, nullptr, nullptr);
        KeepCovered(covered, nullptr, list.width, list.height, list.width);
        return true;
    }

    void Draw(const DrawList& list) {
        ++frame;
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, ColorByte(list.background.r), ColorByte(list.background.g),
                               ColorByte(list.background.b), 255);
        SDL_Surface* target = DirectTarget();
        size_t sceneEnd = 0;
        while (sceneEnd < list.cmds.size() && list.cmds[sceneEnd].scene) ++sceneEnd;
        // SDL clears with stores that bypass the cache, so the blending that follows would
        // read the whole frame back from memory; plain stores keep it at hand.
        if (target) SDL_RenderFlush(renderer);
        if (sceneEnd > 0 && DrawScene(list, sceneEnd, target)) {
            // The rasterizer cleared the frame and drew the station.
        } else {
            sceneEnd = 0;
            if (!target || !ClearSurface(*target, list.background)) SDL_RenderClear(renderer);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        direct = {};
        sdlQueued = !target;
        if (target && !SDL_MUSTLOCK(target)) TargetOf(*target, list, direct);
        for (size_t i = sceneEnd; i < list.cmds.size(); ++i) {
            const DrawCmd& cmd = list.cmds[i];
            if (cmd.kind != DrawKind::Text && DrawDirect(cmd)) continue;
            if (cmd.kind != DrawKind::Text) sdlQueued = true;
            // Runs of translucent fills (particles, shades) go straight into the surface,
            // after what SDL has queued so far.
            if (target && IsBlendedRect(cmd)) {
                size_t end = i + 1;
                while (end < list.cmds.size() && IsBlendedRect(list.cmds[end])) ++end;
                SDL_RenderFlush(renderer);
                if (BlendRects(*target, &list.cmds[i], end - i)) {
                    i = end - 1;
                    continue;
                }
                target = nullptr;  // a format it cannot write: SDL draws from now on
            }
            Clip(cmd);
            switch (cmd.kind) {
                case DrawKind::Fill: {
                    const Uint8 alpha = ColorByte(cmd.color.a);
                    // Opaque fills overwrite: much faster than blending on the software renderer.
                    SDL_SetRenderDrawBlendMode(
                        renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer, ColorByte(cmd.color.r), ColorByte(cmd.color.g),
                                           ColorByte(cmd.color.b), alpha);
                    if (cmd.angle != 0) {
                        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                        FillTurned(cmd);
                        break;
                    }
                    const SDL_FRect r = ToSdl(cmd.dst);
                    SDL_RenderFillRectF(renderer, &r);
                    break;
                }
                case DrawKind::Sprite: {
                    SDL_Texture* t = cmd.texture ? TextureFor(*cmd.texture) : nullptr;
                    if (!t) break;
                    if (cmd.angle == 0 && FillUniform(*cmd.texture, cmd)) break;
                    SDL_SetTextureColorMod(t, ColorByte(cmd.color.r), ColorByte(cmd.color.g),
                                           ColorByte(cmd.color.b));
                    SDL_SetTextureAlphaMod(t, ColorByte(cmd.color.a));
                    const SDL_Rect src{static_cast<int>(cmd.src.x), static_cast<int>(cmd.src.y),
                                       std::max(1, static_cast<int>(cmd.src.w)),
                                       std::max(1, static_cast<int>(cmd.src.h))};
                    Copy(t, &src, ToSdl(cmd.dst), cmd);
                    break;
                }
                case DrawKind::Text:
                    DrawText(cmd);
                    break;
                case DrawKind::Triangles:
                    DrawTriangles(list, cmd);
                    break;
            }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        for (auto it = pieces.begin(); it != pieces.end();) {
            it = frame - it->second.lastUsed > kTextCacheFrames ? pieces.erase(it) : std::next(it);
        }
        // Forget text surfaces that were not drawn for a while (counters change every second).
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastUsed > kTextCacheFrames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here rather than in the header because unique_ptr needs the full definition of Impl to
// delete it.
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync,
                                                    RendererPath path) {
    if (!window) return nullptr;
    SdlFonts::InstallMetrics();
    auto impl = std::make_unique<Impl>();
    impl->renderer = CreateWindowRenderer(window, vsync, path);
    if (!impl->renderer) {
        Log::Error(std::string("Render: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Taken from the renderer SDL actually made, not from the requested path. If the query fails
    // the flag stays false and Draw never writes to the surface directly.
    if (SDL_GetRendererInfo(impl->renderer, &info) == 0) {
        impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    impl->window = window;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SdlFonts::InstallMetrics();
    auto impl = std::make_unique<Impl>();
    // Sizes below 1 are raised to 1, so an empty list still gets a surface.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                   SDL_PIXELFORMAT_RGBA32);
    if (!impl->surface) return nullptr;
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    // Impl's destructor frees the surface already made.
    if (!impl->renderer) return nullptr;
    impl->software = true;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::Draw(const DrawList& list) { impl_->Draw(list); }

const RasterStats& SdlRenderer::sceneStats() const { return impl_->raster.stats(); }

bool SdlRenderer::sceneReused() const { return impl_->sceneReused; }

const char* SdlRenderer::Name() const { return impl_->software ? "software" : "accelerated"; }

bool SdlRenderer::ReadPixels(RgbaImage& image) {
    int w = 0, h = 0;
    // The output size is in real pixels, which can differ from the window's size on high-density
    // displays.
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    image.width = w;
    image.height = h;
    // Widened to size_t before multiplying, so large sizes do not overflow int. Rows are packed
    // without padding, hence the pitch of w * 4 below.
    image.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                image.pixels.data(), w * 4) == 0;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    RgbaImage image;
    return ReadPixels(image) && SavePng(path, image);
}

// Each call builds its own renderer in the list's size, so nothing cached carries over from one
// picture to the next.
bool RenderToPng(const DrawList& list, const std::string& path) {
    auto renderer = SdlRenderer::Offscreen(list.width, list.height);
    if (!renderer) return false;
    renderer->Draw(list);
    return renderer->SaveScreenshot(path);
}

}  // namespace engine
