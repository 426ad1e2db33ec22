// SdlFonts: the font fallback chain (DejaVu Sans, WenQuanYi Micro Hei, Loma) opened with
// SDL2_ttf per pixel size in use, each face only once a glyph needs it, and the layout of a text
// box into one white RGBA surface: lines wrapped at spaces and between characters of scripts
// without spaces (or inside a word that does not fit on a line of its own, which the layout
// reports), runs of each line drawn with the first font that has their glyphs. Depends on SDL2_ttf.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
public:
    // The process's fonts; the first use opens the library.
    static SdlFonts& Get();
    // Whether any font of the chain could be opened.
    bool Available();
    // A white text surface laid out for a box `boxWidth` pixels wide (wrapping when asked),
    // lines aligned as the anchor says; null when there is nothing to draw. The caller frees it.
    SDL_Surface* Render(std::string_view text, int pixels, bool bold, bool wrap, float boxWidth,
                        TextAnchor anchor);
    // Renders the text as Render does and drops the surface: the cost of a new label without
    // the caller holding SDL types. False when there was nothing to draw.
    bool RenderAndDrop(std::string_view text, int pixels, bool bold, bool wrap, float boxWidth,
                       TextAnchor anchor);
    // The text as Render lays it out (no surface made): size, lines, whether a word was cut.
    TextBox Measure(std::string_view text, int pixels, bool bold, bool wrap, float boxWidth);
    // Makes Measure the text measure of the interface (TextMetrics); once per process.
    static void InstallMetrics();
    // Fonts of the chain that exist on this machine, as paths.
    std::vector<std::string> FoundFonts();
    // A later face of a chain (from Chain), opened the first time a glyph needs it; null
    // when it cannot be opened.
    TTF_Font* Fallback(const std::vector<TTF_Font*>& chain, size_t index);
    // How many faces are open, over every size.
    int OpenFaces() const;

    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

private:
    SdlFonts() = default;
    // The faces of a size; `draws` when a label is drawn with them (else only measured).
    const std::vector<TTF_Font*>& Chain(int pixels, bool bold, bool draws);
    void CloseUnusedSizes(std::pair<int, bool> keep);
    static constexpr int kMeasuredSizes = 8;
    int Width(const std::vector<TTF_Font*>& chain, std::u32string_view text);
    std::vector<std::u32string> Lines(const std::vector<TTF_Font*>& chain, std::string_view text,
                                      bool wrap, float boxWidth, bool* cutWord);
    struct LineBox {
        int ascent = 0, height = 0;
    };
    LineBox LineMetrics(const std::vector<TTF_Font*>& chain, std::u32string_view line);
    SDL_Surface* RenderLine(const std::vector<TTF_Font*>& chain, std::u32string_view line);

    bool initialised_ = false;
    bool ok_ = false;
    std::map<std::pair<int, bool>, std::vector<TTF_Font*>> chains_;
    // The faces of each chain not opened yet: its size, style and which were tried.
    struct Pending {
        int pixels = 0;
        bool bold = false;
        std::vector<bool> tried;
    };
    std::map<const std::vector<TTF_Font*>*, Pending> fallbacks_;
    // When each size was last asked for, and whether a label was drawn with it.
    struct Use {
        uint64_t last = 0;
        bool drawn = false;
    };
    std::map<std::pair<int, bool>, Use> uses_;
    uint64_t useClock_ = 0;
};

}  // namespace engine
