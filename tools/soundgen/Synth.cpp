/*
 * Each voice lengthens the buffer where needed, works out its samples one at a time from its own
 * start, and adds them to what is already there, so voices can overlap and be drawn in any order.
 * Nothing limits the sum while drawing; Normalise sets the final level and so belongs after the
 * last voice.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kTau = 6.283185307179586;

size_t Index(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

}  // namespace

void Buffer::Reserve(float seconds) {
    // Only ever grows, so a short early voice cannot cut off a longer one drawn before it.
    if (samples.size() < Index(seconds)) samples.resize(Index(seconds), 0.0f);
}

void AddTone(Buffer& out, const Tone& tone) {
    out.Reserve(tone.start + tone.length);
    const size_t from = Index(tone.start), n = Index(tone.length);
    const double decay = 6.9 / tone.length;  // e^-6.9 is -60 dB
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / tone.attack) * std::exp(-decay * t);
        double v = 0;
        for (size_t k = 0; k < tone.partials.size(); ++k) {
            // Without a ratio of its own, a partial falls back to the harmonic series: index 0 is
            // the fundamental, index 1 twice its frequency.
            const double ratio =
                k < tone.ratios.size() ? tone.ratios[k] : static_cast<double>(k + 1);
            const double f = tone.freq * ratio;
            // At or above half the sample rate a partial would fold back as a false lower pitch.
            if (f >= kRate / 2.0) continue;
            // Higher partials die away sooner, as on a real bar or string.
            v += tone.partials[k] * std::exp(-decay * 0.5 * k * t) * std::sin(kTau * f * t);
        }
        out.samples[from + i] += static_cast<float>(tone.volume * env * v);
    }
}

void AddGlide(Buffer& out, const Glide& glide) {
    out.Reserve(glide.start + glide.length);
    const size_t from = Index(glide.start), n = Index(glide.length);
    // Phase is summed step by step because the pitch keeps changing; multiplying the current
    // frequency by the time would bend the pitch wrongly.
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / glide.length;
        // An eased glide in the logarithm of pitch.
        const double s = u * u * (3 - 2 * u);
        // Both ends must be above zero. From 440 to 880 the halfway point is about 622 Hz, half an
        // octave up.
        double f = glide.from * std::pow(glide.to / glide.from, s);
        if (glide.vibrato > 0) f *= std::pow(2.0, glide.vibrato / 12.0 * std::sin(kTau * 5.5 * t));
        phase += f / kRate;
        const double env =
            std::min(1.0, t / glide.attack) * std::min(1.0, (glide.length - t) / glide.release);
        double v = 0, w = 1;
        for (int k = 1; k <= glide.harmonics; ++k) {
            if (f * k < kRate / 2.0) v += w * std::sin(kTau * phase * k);
            // With brightness 0.6 the weights run 1, 0.6, 0.36 and so on.
            w *= glide.brightness;
        }
        out.samples[from + i] += static_cast<float>(glide.volume * std::max(0.0, env) * v);
    }
}

void AddNoise(Buffer& out, const Noise& noise) {
    out.Reserve(noise.start + noise.length);
    const size_t from = Index(noise.start), n = Index(noise.length);
    uint32_t state = noise.seed;
    // `low` sets the upper edge of the band and `high` the lower one. For 8000 and 200 Hz, a is
    // about 0.68 and b about 0.97.
    const double a = 1 - std::exp(-kTau * noise.low / kRate);
    const double b = std::exp(-kTau * noise.high / kRate);
    double lp = 0, hpIn = 0, hp = 0;
    for (size_t i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, scaled to run from -1 up to just below 1; the same seed repeats the
        // same noise.
        const double white = static_cast<double>(state >> 8) / (1 << 24) * 2 - 1;
        lp += a * (white - lp);
        // Needs the previous low-passed value, so hpIn is updated only afterwards. A steady input
        // fades to nothing.
        hp = b * (hp + lp - hpIn);
        hpIn = lp;
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / noise.attack) *
                           std::pow(1.0 - static_cast<double>(i) / n, noise.decayPower);
        out.samples[from + i] += static_cast<float>(noise.volume * env * hp);
    }
}

void Normalise(Buffer& out, float peak) {
    float top = 0;
    for (float s : out.samples) top = std::max(top, std::fabs(s));
    // Silence has no peak to scale by and would divide by zero.
    if (top <= 0) return;
    const float k = peak / top;
    const size_t fade = std::min(out.samples.size(), Index(0.004f));
    for (size_t i = 0; i < out.samples.size(); ++i) {
        float g = k;
        const size_t left = out.samples.size() - i;
        // The last sample gets exactly 0, so the sound ends without a click. At 44100 Hz the fade
        // is 176 samples, or the whole buffer if that is shorter.
        if (left <= fade) g *= static_cast<float>(left - 1) / static_cast<float>(fade);
        out.samples[i] *= g;
    }
}

}  // namespace soundgen
