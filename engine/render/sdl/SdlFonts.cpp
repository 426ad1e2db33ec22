#include "engine/render/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/TextMetrics.h"

namespace engine {
namespace {

struct FontFile {
    const char* regular;
    const char* bold;  // null: the regular face made bold by the library
    // Opened at this many times the asked size, so that its letters stand as tall as the
    // Latin ones beside them (Thai letters are drawn small for their size).
    float scale = 1.0f;
};

// Latin, Cyrillic and Vietnamese; then Chinese, Japanese and Korean; then Thai.
constexpr FontFile kChain[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", nullptr},
    {"/usr/share/fonts/truetype/tlwg/Loma.ttf", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf",
     1.2f},
};

// Decodes UTF-8 by the lead byte: C3 A9 gives (3 << 6) | 0x29 = 0xE9. A stray continuation byte or
// a sequence cut off by the end of the text becomes U+FFFD and advances one byte, so the loop
// always moves on. Continuation bytes are masked, not checked.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            n = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            n = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
                 (s[i + 3] & 0x3F);
            n = 4;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The reverse of Decode, needed because SDL_ttf is handed UTF-8 runs: 0x20AC becomes E2 82 AC.
std::string Encode(std::u32string_view s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Covers the ideographic space U+3000 too. Newline is absent because Lines splits on it before it
// looks for spaces.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Marks that sit on the previous letter (Thai vowels and tones, general combining marks):
// never break a line in front of them.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E);
}

// Scripts written without spaces between words, where a line may break between any two of
// their characters: Chinese, Japanese kana and their punctuation, full-width forms.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks that never start a line, and opening marks that never end one.
bool NoBreakBefore(char32_t c) {
    constexpr std::u32string_view kClosing =
        U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF09\u300D\u300F\u3011\uFF1A\uFF1B"
        U"\u30FC\u30FB\u2026\u301C\u3063\u30C3\u3083\u30E3\u3085\u30E5\u3087\u30E7!?.,:;)%";
    return kClosing.find(c) != std::u32string_view::npos || IsCombining(c);
}
bool NoBreakAfter(char32_t c) {
    constexpr std::u32string_view kOpening = U"\uFF08\u300C\u300E\u3010(";
    return kOpening.find(c) != std::u32string_view::npos;
}

// A zero-width space marks where a line may break inside a run of Thai (written without spaces
// between words); it is never drawn.
constexpr char32_t kBreakHint = 0x200B;

// Whether a line may break between `a` and `b` without cutting a word.
bool BreakBetween(char32_t a, char32_t b) {
    if (a == kBreakHint) return true;
    // After the hyphen of a compound word ("Wagen-Genehmigungen"), not inside a range ("1-5").
    if (a == U'-' && b > U'9' && !IsSpace(b) && !NoBreakBefore(b)) return true;
    if (!IsIdeographic(a) && !IsIdeographic(b)) return false;
    return !NoBreakBefore(b) && !NoBreakAfter(a);
}

std::u32string_view TrimRight(std::u32string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The first face a chain has open (a chain keeps at least one).
int FirstOpen(const std::vector<TTF_Font*>& chain) {
    for (size_t i = 0; i < chain.size(); ++i) {
        if (chain[i]) return static_cast<int>(i);
    }
    return 0;
}

int FontFor(const std::vector<TTF_Font*>& chain, char32_t cp) {
    for (size_t i = 0; i < chain.size(); ++i) {
        TTF_Font* font = chain[i] ? chain[i] : SdlFonts::Get().Fallback(chain, i);
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) {
            return static_cast<int>(i);
        }
    }
    return FirstOpen(chain);
}

// Splits a line into runs of one font each; spaces join the run before them.
template <class Fn>
void ForEachRun(const std::vector<TTF_Font*>& chain, std::u32string_view line, Fn fn) {
    size_t start = 0;
    int font = -1;
    for (size_t i = 0; i < line.size(); ++i) {
        const int f = (IsSpace(line[i]) && font >= 0) ? font : FontFor(chain, line[i]);
        if (font < 0) font = f;
        if (f != font) {
            fn(chain[font], line.substr(start, i - start));
            start = i;
            font = f;
        }
    }
    if (start < line.size()) fn(chain[font < 0 ? FirstOpen(chain) : font], line.substr(start));
}

}  // namespace

SdlFonts& SdlFonts::Get() {
    static SdlFonts fonts;
    return fonts;
}

SdlFonts::~SdlFonts() {
    for (auto& [key, chain] : chains_) {
        for (TTF_Font* font : chain) {
            if (font) TTF_CloseFont(font);
        }
    }
    chains_.clear();
    fallbacks_.clear();
    if (initialised_ && TTF_WasInit() > 0) TTF_Quit();
}

// Looks only for the regular files and neither starts the library nor opens a font.
std::vector<std::string> SdlFonts::FoundFonts() {
    std::vector<std::string> found;
    std::error_code ec;
    for (const FontFile& f : kChain) {
        if (std::filesystem::exists(f.regular, ec)) found.emplace_back(f.regular);
    }
    return found;
}

bool SdlFonts::Available() {
    if (!initialised_) {
        // Set before the attempt, so a failed start is not retried and the warnings below are
        // logged once.
        initialised_ = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Warning(std::string("Text: the font library did not start: ") + TTF_GetError());
            return false;
        }
        std::error_code ec;
        for (const FontFile& f : kChain) {
            if (std::filesystem::exists(f.regular, ec)) {
                // One existing regular file is enough. A file that exists but won't open shows up
                // later as a shorter or empty chain, which Render and Measure check for.
                ok_ = true;
            } else {
                Log::Warning(std::string("Text: font missing, its scripts fall back: ") +
                             f.regular);
            }
        }
        if (!ok_) Log::Warning("Text: no font found, labels are not drawn");
    }
    return ok_;
}

namespace {

// One face of the chain at a size, or null when its file is missing or unreadable.
TTF_Font* OpenFace(const FontFile& f, int pixels, bool bold) {
    std::error_code ec;
    const char* path = bold && f.bold ? f.bold : f.regular;
    if (!std::filesystem::exists(path, ec)) path = f.regular;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    const int size = std::max(1, static_cast<int>(std::lround(pixels * f.scale)));
    TTF_Font* font = TTF_OpenFontIndex(path, size, 0);
    if (font && bold && !f.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

}  // namespace

// Faces open lazily: a size opens the first face of the chain that exists, and the ones
// behind it only when a glyph needs them (a Latin game never opens the Chinese face, which
// costs more memory than all the others together).
const std::vector<TTF_Font*>& SdlFonts::Chain(int pixels, bool bold, bool draws) {
    auto key = std::make_pair(pixels, bold);
    Use& use = uses_[key];
    use.last = ++useClock_;
    use.drawn = use.drawn || draws;
    auto it = chains_.find(key);
    if (it != chains_.end()) return it->second;
    CloseUnusedSizes(key);
    std::vector<TTF_Font*> chain(std::size(kChain), nullptr);
    Pending pending{pixels, bold, std::vector<bool>(std::size(kChain), false)};
    for (size_t i = 0; i < std::size(kChain); ++i) {
        pending.tried[i] = true;
        chain[i] = OpenFace(kChain[i], pixels, bold);
        if (chain[i]) break;
    }
    if (std::none_of(chain.begin(), chain.end(), [](TTF_Font* f) { return f != nullptr; }))
        chain.clear();
    auto& stored = chains_.emplace(key, std::move(chain)).first->second;
    if (!stored.empty()) fallbacks_.emplace(&stored, std::move(pending));
    return stored;
}

// Sizes only ever measured (the tries of a best fit) keep the few used last; a face costs
// about 200 kB, and a best fit tries several sizes for each label it fits.
void SdlFonts::CloseUnusedSizes(std::pair<int, bool> keep) {
    int measured = 0;
    std::pair<int, bool> oldest{};
    uint64_t oldestUse = UINT64_MAX;
    for (const auto& [key, chain] : chains_) {
        const Use& use = uses_[key];
        if (use.drawn || key == keep) continue;
        ++measured;
        if (use.last < oldestUse) {
            oldestUse = use.last;
            oldest = key;
        }
    }
    if (measured < kMeasuredSizes) return;
    auto it = chains_.find(oldest);
    for (TTF_Font* font : it->second) {
        if (font) TTF_CloseFont(font);
    }
    fallbacks_.erase(&it->second);
    chains_.erase(it);
}

int SdlFonts::OpenFaces() const {
    int open = 0;
    for (const auto& [key, chain] : chains_) {
        open += static_cast<int>(
            std::count_if(chain.begin(), chain.end(), [](TTF_Font* f) { return f != nullptr; }));
    }
    return open;
}

TTF_Font* SdlFonts::Fallback(const std::vector<TTF_Font*>& chain, size_t index) {
    auto it = fallbacks_.find(&chain);
    if (it == fallbacks_.end() || index >= chain.size() || it->second.tried[index])
        return index < chain.size() ? chain[index] : nullptr;
    it->second.tried[index] = true;
    TTF_Font* font = OpenFace(kChain[index], it->second.pixels, it->second.bold);
    const_cast<std::vector<TTF_Font*>&>(chain)[index] = font;
    return font;
}

// Sums the runs as RenderLine draws them; a run that can't be measured adds nothing.
int SdlFonts::Width(const std::vector<TTF_Font*>& chain, std::u32string_view text) {
    int total = 0;
    ForEachRun(chain, text, [&](TTF_Font* font, std::u32string_view run) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, Encode(run).c_str(), &w, &h) == 0) total += w;
    });
    return total;
}

SdlFonts::LineBox SdlFonts::LineMetrics(const std::vector<TTF_Font*>& chain,
                                        std::u32string_view line) {
    // The fonts the line is drawn with set its height: a Latin line keeps its own spacing
    // rather than the taller spacing of the Chinese and Thai faces behind it.
    LineBox box;
    auto take = [&](TTF_Font* f) {
        box.ascent = std::max(box.ascent, TTF_FontAscent(f));
        box.height = std::max(box.height, TTF_FontLineSkip(f));
    };
    ForEachRun(chain, line, [&](TTF_Font* font, std::u32string_view) { take(font); });
    if (box.height == 0 && !chain.empty()) take(chain[FirstOpen(chain)]);
    return box;
}

SDL_Surface* SdlFonts::RenderLine(const std::vector<TTF_Font*>& chain, std::u32string_view line) {
    const LineBox box = LineMetrics(chain, line);
    const int ascent = box.ascent, height = box.height;
    const int width = std::max(1, Width(chain, line));
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    int x = 0;
    const SDL_Color white{255, 255, 255, 255};
    ForEachRun(chain, line, [&](TTF_Font* font, std::u32string_view run) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, Encode(run).c_str(), white);
        if (!s) return;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, ascent - TTF_FontAscent(font), s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &dst);
        x += s->w;
        SDL_FreeSurface(s);
    });
    return out;
}

std::vector<std::u32string> SdlFonts::Lines(const std::vector<TTF_Font*>& chain,
                                            std::string_view text, bool wrap, float boxWidth,
                                            bool* cutWord) {
    std::u32string all = Decode(text);
    // A text that ends with a line break takes no empty line below it.
    if (all.size() > 1 && all.back() == U'\n') all.pop_back();
    const int maxWidth = std::max(1, static_cast<int>(boxWidth));
    std::vector<std::u32string> lines;
    auto add = [&](std::u32string_view line) {
        std::u32string out(line);
        std::erase(out, kBreakHint);
        lines.push_back(std::move(out));
    };
    std::u32string_view rest(all);
    while (true) {
        const size_t nl = rest.find(U'\n');
        std::u32string_view para = rest.substr(0, nl);
        if (!wrap || Width(chain, para) <= maxWidth) {
            add(para);
        } else {
            std::u32string current;
            auto push = [&] {
                add(TrimRight(current));
                current.clear();
            };
            size_t i = 0;
            while (i < para.size()) {
                // A token runs to the next place a line may break: after spaces, or between
                // two characters of a script without spaces.
                size_t j = i;
                while (j < para.size() && !IsSpace(para[j]) &&
                       (j == i || !BreakBetween(para[j - 1], para[j]))) {
                    ++j;
                }
                while (j < para.size() && IsSpace(para[j])) ++j;
                std::u32string_view token = para.substr(i, j - i);
                i = j;
                if (Width(chain, TrimRight(current + std::u32string(token))) <= maxWidth) {
                    current += token;
                    continue;
                }
                if (!current.empty()) push();
                if (Width(chain, TrimRight(token)) <= maxWidth) {
                    current = token;
                    continue;
                }
                // A word wider than the box: break between characters.
                if (cutWord) *cutWord = true;
                for (size_t k = 0; k < token.size(); ++k) {
                    std::u32string next = current + token[k];
                    if (!current.empty() && !IsCombining(token[k]) &&
                        Width(chain, TrimRight(next)) > maxWidth) {
                        push();
                        next = std::u32string(1, token[k]);
                    }
                    current = std::move(next);
                }
            }
            if (!current.empty()) push();
        }
        if (nl == std::u32string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return lines;
}

bool SdlFonts::RenderAndDrop(std::string_view text, int pixels, bool bold, bool wrap,
                             float boxWidth, TextAnchor anchor) {
    SDL_Surface* surface = Render(text, pixels, bold, wrap, boxWidth, anchor);
    if (!surface) return false;
    SDL_FreeSurface(surface);
    return true;
}

TextBox SdlFonts::Measure(std::string_view text, int pixels, bool bold, bool wrap, float boxWidth) {
    if (!Available() || text.empty()) return {};
    pixels = std::clamp(pixels, 4, 256);
    const std::vector<TTF_Font*>& chain = Chain(pixels, bold, false);
    if (chain.empty()) return {};
    bool cut = false;
    const std::vector<std::u32string> lines = Lines(chain, text, wrap, boxWidth, &cut);
    int width = 0, height = 0;
    for (const auto& line : lines) {
        width = std::max(width, Width(chain, line));
        height += LineMetrics(chain, line).height;
    }
    const int count = static_cast<int>(lines.size());
    return {{static_cast<float>(width), static_cast<float>(height)}, count, cut};
}

void SdlFonts::InstallMetrics() {
    // A measure that is already installed stays. The lambda fetches the instance when called, so
    // installing does not start the font library.
    if (TextMetrics::Available()) return;
    TextMetrics::Install([](std::string_view text, int pixels, bool bold, bool wrap, float box) {
        return SdlFonts::Get().Measure(text, pixels, bold, wrap, box);
    });
}

SDL_Surface* SdlFonts::Render(std::string_view text, int pixels, bool bold, bool wrap,
                              float boxWidth, TextAnchor anchor) {
    if (!Available() || text.empty()) return nullptr;
    pixels = std::clamp(pixels, 4, 256);
    const std::vector<TTF_Font*>& chain = Chain(pixels, bold, true);
    if (chain.empty()) return nullptr;
    const std::vector<std::u32string> lines = Lines(chain, text, wrap, boxWidth, nullptr);
    std::vector<SDL_Surface*> rendered;
    int width = 1, height = 0;
    for (const auto& line : lines) {
        SDL_Surface* s = RenderLine(chain, line);
        if (!s) continue;
        width = std::max(width, s->w);
        height += s->h;
        rendered.push_back(s);
    }
    if (rendered.empty()) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) SDL_FillRect(out, nullptr, 0);
    const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
    int y = 0;
    for (SDL_Surface* s : rendered) {
        if (out) {
            const int x = column == 0 ? 0 : column == 1 ? (width - s->w) / 2 : width - s->w;
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
        y += s->h;
        SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace engine
