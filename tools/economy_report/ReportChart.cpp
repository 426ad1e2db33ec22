/*
 * Renders a finished SimResult as one picture and saves it as a PNG. WriteChart first scans the
 * income samples for their peaks, because each Panel needs its top value before anything can be
 * placed in it. DrawPanel then runs once per panel and turns seconds and log10 income into pixels
 * through X and Y, so grid, marks and curve share one mapping. Everything lands in a single
 * Canvas, where later strokes cover earlier ones, so drawing order decides what stays visible.
 */
#include "ReportChart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ChartText.h"
#include "engine/render/sdl/PngFile.h"

namespace catline::report {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb kBackground{255, 252, 244};
constexpr Rgb kInk{60, 45, 30};
constexpr Rgb kGrid{225, 218, 205};
constexpr Rgb kIncome{40, 110, 200};
constexpr Rgb kUnlock{90, 90, 90};
constexpr Rgb kRebuild{230, 130, 20};
constexpr Rgb kLine{40, 160, 80};
// Label height in pixels; titles are larger and bold.
constexpr int kLabelPixels = 15;
constexpr int kTitlePixels = 19;

class Canvas {
public:
    // resize leaves the pixels zeroed, which is fully transparent, so the fill is what makes the
    // image opaque.
    Canvas(int width, int height) {
        image_.width = width;
        image_.height = height;
        image_.pixels.resize(static_cast<size_t>(width) * height * 4);
        Fill(0, 0, width, height, kBackground);
    }

    void Set(int x, int y, Rgb c) {
        // Clipping here lets strokes and fills run over the image edge without checks in the
        // callers, and keeps the index below in range.
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
        uint8_t* p = &image_.pixels[(static_cast<size_t>(y) * image_.width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }

    // Mixes `c` over the pixel by `alpha` (0..255).
    void Blend(int x, int y, Rgb c, uint8_t alpha) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
        uint8_t* p = &image_.pixels[(static_cast<size_t>(y) * image_.width + x) * 4];
        const auto mix = [alpha](uint8_t under, uint8_t over) {
            // Adding 127 before dividing rounds to nearest: ink 60 over 255 at alpha 128 gives
            // (7680 + 32385 + 127) / 255 = 157. Alpha 0 keeps the old value and 255 replaces it.
            return static_cast<uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
        p[3] = 255;
    }

    void Fill(int x, int y, int w, int h, Rgb c) {
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) Set(i, j, c);
        }
    }

    // A line `thick` pixels wide.
    void Line(int x0, int y0, int x1, int y1, Rgb c, int thick = 1) {
        // Bresenham's algorithm in integers: dy is kept negative, and err tells whether x, y or
        // both step next. Each point stamps a square of side `thick`.
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        while (true) {
            Fill(x0 - thick / 2, y0 - thick / 2, thick, thick, c);
            // Tested after the stamp, so a line whose ends coincide still draws one square.
            if (x0 == x1 && y0 == y1) break;
            // Taken before err changes, so both tests below judge the same error and a diagonal
            // step can move x and y together.
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    enum class Align { Left, Centre, Right };

    // `text` with its top at y and its left edge, centre or right edge at x; answers its width.
    int Text(int x, int y, std::string_view text, Rgb c, Align align = Align::Left,
             int pixels = kLabelPixels, bool bold = false) {
        const TextMask mask = RenderText(text, pixels, bold);
        if (align == Align::Centre) x -= mask.width / 2;
        if (align == Align::Right) x -= mask.width;
        for (int j = 0; j < mask.height; ++j) {
            for (int i = 0; i < mask.width; ++i) {
                const uint8_t a = mask.alpha[static_cast<size_t>(j) * mask.width + i];
                if (a != 0) Blend(x + i, y + j, c, a);
            }
        }
        return mask.width;
    }

    const engine::RgbaImage& Image() const { return image_; }

private:
    engine::RgbaImage image_;
};

// X divides by t1 - t0 and Y by yMax, so t1 must lie after t0 and yMax above zero.
struct Panel {
    int left, top, width, height;
    double t0, t1;  // seconds shown
    double unit;    // seconds per axis unit (60 or 3600)
    double yMax;    // log10 of cash per second at the top
    std::string title;
    std::string unitName;
};

// Does not clamp, so callers skip times outside the panel. With left 90, width 980 and 0 to 7200 s
// shown, 3600 s lands at 90 + 490 = 580.
int X(const Panel& p, double t) {
    return p.left + static_cast<int>((t - p.t0) / (p.t1 - p.t0) * p.width);
}

// Pixel rows grow downwards, hence the subtraction: top 100, height 340, yMax 8 and value 6 give
// 440 - 255 = 185. Incomes below 1 have a negative log10 and are clamped to the bottom axis.
int Y(const Panel& p, double log10Value) {
    const double v = std::clamp(log10Value, 0.0, p.yMax);
    return p.top + p.height - static_cast<int>(v / p.yMax * p.height);
}

// Picks the smallest of 1, 2, 5 or 10 times a power of ten that is not below span / wanted. 120
// minutes in 10 steps is 12 raw, base 10, so 20. The span must be above zero for log10.
double NiceStep(double span, int wanted) {
    const double raw = span / wanted;
    const double base = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (base * m >= raw) return base * m;
    }
    return base * 10.0;
}

std::string Number(double v) {
    const long whole = std::lround(v);
    // Grid values are sums of repeated steps, so the tolerance lets a nearly whole one still print
    // without decimals.
    if (std::fabs(v - whole) < 1e-9) return std::to_string(whole);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

void DrawPanel(Canvas& c, const Panel& p, const SimResult& r) {
    // Grid and axes.
    const double yStep = NiceStep(p.yMax, 6);
    // The small margin keeps the last grid line when the summed steps overshoot the top by a
    // rounding error.
    for (double v = 0.0; v <= p.yMax + 1e-9; v += yStep) {
        const int y = Y(p, v);
        c.Line(p.left, y, p.left + p.width, y, kGrid);
        c.Text(p.left - 8, y - kLabelPixels * 2 / 3, Number(v), kInk, Canvas::Align::Right);
    }
    const double xSpan = (p.t1 - p.t0) / p.unit;
    const double xStep = NiceStep(xSpan, 10);
    for (double v = 0.0; v <= xSpan + 1e-9; v += xStep) {
        const int x = X(p, p.t0 + v * p.unit);
        c.Line(x, p.top, x, p.top + p.height, kGrid);
        c.Text(x, p.top + p.height + 6, Number(v), kInk, Canvas::Align::Centre);
    }
    c.Line(p.left, p.top + p.height, p.left + p.width, p.top + p.height, kInk, 2);
    c.Line(p.left, p.top, p.left, p.top + p.height, kInk, 2);
    c.Text(p.left, p.top - kTitlePixels - 12, p.title, kInk, Canvas::Align::Left, kTitlePixels,
           true);
    c.Text(p.left + p.width, p.top + p.height + 28, p.unitName, kInk, Canvas::Align::Right);

    // Finished lines: green verticals with the line number.
    for (const LineEvent& l : r.lines) {
        if (l.time < p.t0 || l.time > p.t1) continue;
        const int x = X(p, l.time);
        // Dashes restart every 6 pixels, which sets these lines apart from the solid grid.
        for (int y = p.top; y < p.top + p.height; y += 6) c.Line(x, y, x, y + 3, kLine, 2);
        c.Text(x + 3, p.top + 2, std::to_string(l.line), kLine);
    }
    // Unlocks and rebuilds as ticks along the bottom.
    for (const UnlockEvent& u : r.unlocks) {
        if (u.time < p.t0 || u.time > p.t1) continue;
        const int x = X(p, u.time);
        c.Line(x, p.top + p.height - 14, x, p.top + p.height - 2, kUnlock);
    }
    for (const RebuildEvent& b : r.rebuilds) {
        if (b.time < p.t0 || b.time > p.t1) continue;
        const int x = X(p, b.time);
        // Sits above the band used by the unlock ticks, so a rebuild and an unlock at the same x
        // both stay visible.
        c.Line(x, p.top + p.height - 28, x, p.top + p.height - 18, kRebuild);
    }
    // Cash per second.
    bool has = false;
    int px = 0;
    int py = 0;
    for (const IncomeSample& s : r.samples) {
        // log10 needs a positive income. A skipped sample leaves px and py alone, so the curve
        // bridges the gap with a straight stroke.
        if (s.time < p.t0 || s.time > p.t1 || s.income <= 0.0) continue;
        const int x = X(p, s.time);
        const int y = Y(p, std::log10(s.income));
        if (has) c.Line(px, py, x, y, kIncome, 3);
        has = true;
        px = x;
        py = y;
    }
}

}  // namespace

bool WriteChart(const SimResult& result, const std::string& path) {
    constexpr int kWidth = 1100;
    constexpr int kHeight = 980;
    Canvas canvas(kWidth, kHeight);
    // Starting at 1 gives the axis at least one power of ten, even without samples, and keeps yMax
    // above zero for Y.
    double peak = 1.0;
    for (const IncomeSample& s : result.samples) {
        if (s.income > 0.0) peak = std::max(peak, std::log10(s.income));
    }
    const double early = std::min(result.horizon, 2.0 * 3600.0);
    // Measured over the early samples alone, so the much larger incomes of a long run do not
    // flatten the first panel.
    double earlyPeak = 1.0;
    for (const IncomeSample& s : result.samples) {
        if (s.time <= early && s.income > 0.0)
            earlyPeak = std::max(earlyPeak, std::log10(s.income));
    }
    canvas.Text(90, 12, "Cash credited per second in the real game (log10): fares and stashes",
                kInk, Canvas::Align::Left, kTitlePixels, true);
    canvas.Text(90, 40,
                "Ticks: grey a carriage unlocked, orange a rebuild. Green: a line complete.", kInk);
    // A run shorter than a minute still gets a 60 s axis, which keeps the divisor in X above zero.
    // Rounding the peak up leaves headroom: 4.3 gives a top of 5.
    const Panel first{90,
                      100,
                      980,
                      340,
                      0.0,
                      std::max(early, 60.0),
                      60.0,
                      std::ceil(earlyPeak),
                      "First two hours",
                      "minutes"};
    const Panel whole{
        90,          560,    980, 340, 0.0, std::max(result.horizon, 60.0), 3600.0, std::ceil(peak),
        "Whole run", "hours"};
    DrawPanel(canvas, first, result);
    DrawPanel(canvas, whole, result);
    return engine::SavePng(path, canvas.Image());
}

}  // namespace catline::report
