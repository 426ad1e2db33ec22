/*
 * Synthesises the game's short sound effects from code, with no recorded samples. Each builder
 * starts with an empty buffer, layers tones, glides and noise at their own start times, and calls
 * Normalise last with that effect's level, so a new layer has to go before that call. Bell and
 * Pluck prepare the two kinds of struck note the builders share. MakeEffects runs every builder
 * and pairs the result with a name and a description.
 */
#include "tools/soundgen/Effects.h"

namespace soundgen {
namespace {

// Partials of a small bell or a struck coin: not harmonic, so it rings like metal.
const std::vector<float> kBellWeights{1.0f, 0.45f, 0.25f, 0.12f};
// Matched by index with kBellWeights, so both lists need the same length. They are built during
// static initialisation, so MakeEffects must not be called from another file's static initialiser.
const std::vector<float> kBellRatios{1.0f, 2.76f, 5.40f, 8.93f};

Tone Bell(float start, float length, float freq, float volume) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.volume = volume;
    t.attack = 0.002f;
    t.partials = kBellWeights;
    t.ratios = kBellRatios;
    return t;
}

// Unlike Bell, leaves the attack and the ratios at Tone's defaults; the caller shapes the timbre
// through the partial weights alone.
Tone Pluck(float start, float length, float freq, float volume, std::vector<float> partials) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.volume = volume;
    t.partials = std::move(partials);
    return t;
}

Buffer Click() {
    Buffer b;
    AddTone(b, Pluck(0, 0.05f, 1100, 0.6f, {1.0f, 0.3f}));
    AddNoise(b, {0, 0.004f, 0.25f, 9000, 2000, 0.0005f, 2.0f, 11});
    Normalise(b, 0.7f);
    return b;
}

// Softer and lower than the click: two falling notes, "no".
Buffer Denied() {
    Buffer b;
    AddTone(b, Pluck(0, 0.11f, 330, 0.5f, {1.0f, 0.0f, 0.12f}));
    // Starts 0.02 s before the first note ends, so there is no gap between them. The zero weight
    // holds the second partial's place, which puts 0.12 on the third.
    AddTone(b, Pluck(0.09f, 0.16f, 247, 0.5f, {1.0f, 0.0f, 0.12f}));
    Normalise(b, 0.45f);
    return b;
}

// A single short bell at 2637 Hz, the pitch Coin's second note lands on, so the small and the big
// reward sound related.
Buffer Fare() {
    Buffer b;
    AddTone(b, Bell(0, 0.14f, 2637, 0.5f));
    Normalise(b, 0.5f);
    return b;
}

Buffer Coin() {
    Buffer b;
    AddTone(b, Bell(0, 0.18f, 1976, 0.5f));
    AddTone(b, Bell(0.07f, 0.55f, 2637, 0.6f));
    // Colours the second note rather than adding a third: it starts with it, about a fifth higher,
    // at a quarter of its volume.
    AddTone(b, Bell(0.07f, 0.4f, 3951, 0.15f));
    AddNoise(b, {0.07f, 0.3f, 0.05f, 12000, 6000, 0.002f, 3.0f, 7});
    Normalise(b, 0.8f);
    return b;
}

Buffer Upgrade() {
    Buffer b;
    const float notes[] = {1047, 1319, 1568, 2093};
    // Later notes are shorter, so the chime closes together: starts of 0, 0.07, 0.14 and 0.21 s
    // with lengths of 0.9 to 0.6 s end between 0.9 and 0.81 s.
    for (int i = 0; i < 4; ++i) AddTone(b, Bell(0.07f * i, 0.9f - 0.1f * i, notes[i], 0.4f));
    Normalise(b, 0.75f);
    return b;
}

// A short brass call: G, C, E, then a held C chord.
Buffer Fanfare() {
    Buffer b;
    struct Note {
        float at, length, freq;
    };
    const Note notes[] = {{0.0f, 0.16f, 392.0f}, {0.15f, 0.16f, 523.3f}, {0.30f, 0.16f, 659.3f},
                          {0.45f, 1.1f, 784.0f}, {0.45f, 1.1f, 523.3f},  {0.45f, 1.1f, 659.3f}};
    for (const Note& n : notes) {
        // Separates the 0.16 s call notes from the 1.1 s chord notes; only the chord gets vibrato
        // and the long 0.5 s release, which would not fit in a call note.
        const bool held = n.length > 0.5f;
        // Each note slides up from 1.5% below its pitch, for example from about 772 to 784 Hz.
        AddGlide(b, {.start = n.at,
                     .length = n.length,
                     .from = n.freq * 0.985f,
                     .to = n.freq,
                     .volume = 0.25f,
                     .attack = 0.025f,
                     .release = held ? 0.5f : 0.05f,
                     .harmonics = 10,
                     .brightness = 0.72f,
                     .vibrato = held ? 0.08f : 0.0f});
    }
    AddTone(b, Bell(0.45f, 1.0f, 2093, 0.15f));
    Normalise(b, 0.8f);
    return b;
}

Buffer Claim() {
    Buffer b;
    const float notes[] = {1047, 1319, 1568, 2093, 2637};
    // The run's last note starts at 0.2 s; the two bells below repeat its third and fourth pitches
    // at 0.28 s as a longer close.
    for (int i = 0; i < 5; ++i) AddTone(b, Bell(0.05f * i, 0.6f, notes[i], 0.35f));
    AddTone(b, Bell(0.28f, 0.9f, 1568, 0.3f));
    AddTone(b, Bell(0.28f, 0.9f, 2093, 0.3f));
    AddNoise(b, {0.25f, 0.5f, 0.04f, 14000, 7000, 0.01f, 2.0f, 5});
    Normalise(b, 0.75f);
    return b;
}

// Two reedy notes a minor third apart, as a diesel's horn sounds.
Buffer Horn() {
    Buffer b;
    // Both notes bend up by the same factor, 298.7 to 311.1 Hz and 355.2 to 370 Hz, so the
    // interval is the same at both ends of the glide.
    for (float f : {311.1f, 370.0f}) {
        AddGlide(b, {.length = 1.1f,
                     .from = f * 0.96f,
                     .to = f,
                     .volume = 0.25f,
                     .attack = 0.06f,
                     .release = 0.3f,
                     .harmonics = 12,
                     .brightness = 0.8f});
    }
    Normalise(b, 0.8f);
    return b;
}

Buffer Brake() {
    Buffer b;
    AddNoise(b, {0, 1.3f, 0.6f, 7000, 1500, 0.04f, 1.6f, 3});
    // A faint, slightly falling squeal under the hiss, over before the noise is.
    AddGlide(b, {.length = 0.7f,
                 .from = 2300,
                 .to = 2100,
                 .volume = 0.05f,
                 .attack = 0.1f,
                 .release = 0.3f,
                 .harmonics = 2,
                 .brightness = 0.3f});
    Normalise(b, 0.55f);
    return b;
}

// The gate's arm: a dry click, a soft thump, and the arm settling.
Buffer Turnstile() {
    Buffer b;
    AddNoise(b, {0, 0.012f, 0.5f, 6000, 800, 0.0005f, 2.0f, 9});
    AddTone(b, Pluck(0, 0.07f, 180, 0.5f, {1.0f, 0.4f}));
    // The settling click starts at 0.07 s, just as the thump's 0.07 s run out.
    AddNoise(b, {0.07f, 0.01f, 0.3f, 5000, 1200, 0.0005f, 2.0f, 13});
    Normalise(b, 0.6f);
    return b;
}

// "Mi-aow": a bright rise, then a darker fall with a little vibrato.
Buffer Meow() {
    Buffer b;
    const Glide rise{.length = 0.22f,
                     .from = 480,
                     .to = 760,
                     .volume = 0.2f,
                     .attack = 0.04f,
                     .release = 0.04f,
                     .harmonics = 9,
                     .brightness = 0.74f};
    AddGlide(b, rise);
    // Copies the rise, so volume, attack and harmonics carry over; a change to those above alters
    // both halves.
    Glide fall = rise;
    // Overlaps the rise, which ends at 0.22 s, by 0.04 s, as long as the rise's release and the
    // fall's attack. With 760 Hz ending one and opening the other, the halves join as one voice.
    fall.start = 0.18f;
    fall.length = 0.38f;
    fall.from = 760;
    fall.to = 430;
    fall.brightness = 0.6f;
    fall.release = 0.15f;
    fall.vibrato = 0.25f;
    AddGlide(b, fall);
    Normalise(b, 0.6f);
    return b;
}

Buffer SpinTick() {
    Buffer b;
    AddTone(b, Pluck(0, 0.03f, 1800, 0.5f, {1.0f, 0.5f, 0.25f}));
    AddNoise(b, {0, 0.005f, 0.2f, 8000, 2000, 0.0005f, 2.0f, 17});
    Normalise(b, 0.5f);
    return b;
}

Buffer SpinWin() {
    Buffer b;
    const float notes[] = {784, 1047, 1319, 1568};
    for (int i = 0; i < 4; ++i) AddTone(b, Bell(0.1f * i, 0.5f, notes[i], 0.35f));
    // The chord comes 0.12 s after the run's last note starts, while that note still sounds, and
    // repeats the run's upper three pitches with 2093 Hz on top.
    for (float f : {1047.0f, 1319.0f, 1568.0f, 2093.0f}) AddTone(b, Bell(0.42f, 1.1f, f, 0.22f));
    AddNoise(b, {0.4f, 0.8f, 0.04f, 15000, 8000, 0.01f, 2.0f, 23});
    Normalise(b, 0.8f);
    return b;
}

}  // namespace

// Nothing is cached: each call synthesises the whole set again.
std::vector<Effect> MakeEffects() {
    return {
        {"click", "button tap: a short soft pluck", Click()},
        {"denied", "refused purchase: two soft falling notes", Denied()},
        {"fare", "one fare: a small coin tick", Fare()},
        {"coin", "collect, flying rewards and gifts: a bigger two-note coin", Coin()},
        {"upgrade", "carriage or research upgrade: a rising bell chime", Upgrade()},
        {"fanfare", "new carriage, rebuild, new line: a short brass call", Fanfare()},
        {"claim", "mission or achievement claimed: a sparkling arpeggio", Claim()},
        {"horn", "departure: a two-note train horn", Horn()},
        {"brake", "arrival: the brakes' hiss", Brake()},
        {"turnstile", "a ticket checked: the gate's click", Turnstile()},
        {"meow", "a cat now and then: a synthesised meow", Meow()},
        {"spin_tick", "the spin wheel passing a segment: a dry tick", SpinTick()},
        {"spin_win", "the spin wheel's prize: a bell jingle", SpinWin()},
    };
}

}  // namespace soundgen
