// The small synthesiser behind the effects: a mono buffer of float samples and the few voices
// that draw into it (tones with partials, swept tones, filtered noise), all deterministic.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

struct Buffer {
    std::vector<float> samples;
    // Makes room for `seconds` from the start.
    void Reserve(float seconds);
};

// A note of a struck or plucked thing: partials at multiples of `freq` with their weights, a
// short attack and an exponential decay to about -60 dB over `length`.
struct Tone {
    float start = 0;
    float length = 0.1f;
    float freq = 440;
    float volume = 0.5f;
    float attack = 0.004f;
    std::vector<float> partials{1.0f};  // weight of harmonic 1, 2, 3, ...
    std::vector<float> ratios;          // non-harmonic ratios (bells), one per weight
};
void AddTone(Buffer& out, const Tone& tone);

// A tone whose pitch glides from `from` to `to` (Hz) with a soft sawtooth-like colour.
struct Glide {
    float start = 0;
    float length = 0.3f;
    float from = 440, to = 440;
    float volume = 0.3f;
    float attack = 0.02f, release = 0.1f;
    int harmonics = 6;
    float brightness = 0.6f;  // weight ratio between neighbouring harmonics
    float vibrato = 0;        // depth in semitones at 5.5 Hz
};
void AddGlide(Buffer& out, const Glide& glide);

// Noise through a one-pole band (low and high cut-offs in Hz) with attack and decay.
struct Noise {
    float start = 0;
    float length = 0.2f;
    float volume = 0.3f;
    float low = 8000, high = 200;  // low-pass and high-pass cut-offs
    float attack = 0.002f;
    float decayPower = 1.0f;  // 1: linear fade, higher: faster fall
    uint32_t seed = 1;
};
void AddNoise(Buffer& out, const Noise& noise);

// Scales the buffer so its peak is `peak` (0..1), then fades the last few milliseconds.
void Normalise(Buffer& out, float peak);

}  // namespace soundgen
