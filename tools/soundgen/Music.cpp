#include "tools/soundgen/Music.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tools/soundgen/MidiScore.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

// General MIDI programmes and drum keys used here.
constexpr int kElectricPiano1 = 4, kElectricPiano2 = 5, kVibraphone = 11, kMarimba = 12;
constexpr int kFingeredBass = 33, kFretlessBass = 35, kFlute = 73, kWarmPad = 89;
constexpr int kDrums = 9, kKick = 36, kSideStick = 37, kClosedHat = 42;

// A chord as MIDI keys: root in the bass octave, then the voicing.
struct Chord {
    int root;                  // bass key
    std::vector<int> voicing;  // keys of the chord in the middle octave
};

// Keys near middle C.
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr int Bb3 = 58, A3 = 57, G3 = 55, C5 = 72, D5 = 74, E5 = 76;

// The chord tone of `chord` nearest to `from` (smooth top lines).
int Nearest(const Chord& chord, int from, int low, int high) {
    int best = from, distance = 1000;
    for (int octave = -24; octave <= 24; octave += 12) {
        for (int key : chord.voicing) {
            const int k = key + octave;
            if (k < low || k > high) continue;
            if (std::abs(k - from) < distance) {
                distance = std::abs(k - from);
                best = k;
            }
        }
    }
    return best;
}

// Day: 32 bars at 92 beats a minute, about 83 seconds. Electric piano chords, a marimba
// pattern, a walking bass, soft brushes from the second phrase and a flute over the middle.
MidiScore DayScore(int passes, double& loopBeats) {
    MidiScore s(92);
    const Chord C{36, {C4, E4, G4}}, Am{45, {A3, C4, E4}}, F{41, {A3, C4, F4}};
    const Chord G{43, {G3, B4 - 12, D4}}, Em{40, {G3, B4 - 12, E4}}, Dm{38, {A3, D4, F4}};
    const std::vector<Chord> a{C, Am, F, G, C, Em, F, G};
    const std::vector<Chord> b{F, G, Em, Am, Dm, G, C, G};
    std::vector<Chord> bars;
    for (const auto* part : {&a, &a, &b, &a}) bars.insert(bars.end(), part->begin(), part->end());
    loopBeats = 4.0 * static_cast<double>(bars.size());

    s.Program(0, kElectricPiano1);
    s.Program(1, kMarimba);
    s.Program(2, kFingeredBass);
    s.Program(3, kFlute);
    for (int ch : {0, 1, 2, 3}) s.Controller(ch, 91, 50);
    s.Controller(0, 10, 44);
    s.Controller(1, 10, 84);
    s.Controller(3, 10, 64);
    s.Controller(kDrums, 91, 30);
    // The marimba's eighth notes, as steps through the chord (0, 1, 2 low to high, 3 an octave
    // above the root); each phrase has its own figure.
    const int figures[4][8] = {{0, 1, 2, 3, 2, 1, 2, 1},
                               {0, 2, 1, 2, 3, 2, 1, 2},
                               {3, 2, 1, 0, 1, 2, 3, 2},
                               {0, 1, 2, 3, 2, 3, 1, 2}};
    for (int pass = 0; pass < passes; ++pass) {
        const double base = pass * loopBeats;
        int top = E5;
        for (size_t i = 0; i < bars.size(); ++i) {
            const Chord& c = bars[i];
            const double bar = base + 4.0 * static_cast<double>(i);
            const int phrase = static_cast<int>(i / 8);
            // Chords on beats 1 and 3, held.
            for (int key : c.voicing) {
                s.Note(0, bar, 1.9, key, 52);
                s.Note(0, bar + 2, 1.9, key, 46);
            }
            for (int n = 0; n < 8; ++n) {
                const int step = figures[phrase][n];
                const int key =
                    step == 3 ? c.voicing[0] + 12 : c.voicing[static_cast<size_t>(step)];
                s.Note(1, bar + 0.5 * n, 0.45, key + 12, n % 2 == 0 ? 62 : 48);
            }
            // Bass: root, fifth, and a step toward the next bar's root.
            const int next = bars[(i + 1) % bars.size()].root;
            s.Note(2, bar, 1.4, c.root, 70);
            s.Note(2, bar + 1.5, 0.4, c.root + 7, 52);
            s.Note(2, bar + 2, 1.4, c.root + 7, 60);
            s.Note(2, bar + 3.5, 0.45, next > c.root ? next - 1 : next + 2, 50);
            if (phrase >= 1) {
                s.Note(kDrums, bar, 0.25, kKick, 44);
                s.Note(kDrums, bar + 2, 0.25, kKick, 38);
                s.Note(kDrums, bar + 1, 0.25, kSideStick, 34);
                s.Note(kDrums, bar + 3, 0.25, kSideStick, 34);
                for (int n = 0; n < 8; ++n)
                    s.Note(kDrums, bar + 0.5 * n, 0.2, kClosedHat, n % 2 ? 18 : 26);
            }
            // The flute sings long chord tones over the middle phrases.
            if (phrase == 1 || phrase == 2) {
                top = Nearest(c, top + (i % 2 ? -2 : 2), C5, E5 + 7);
                s.Note(3, bar, 2.8, top, 58);
                top = Nearest(c, top - 3, C5, E5 + 7);
                s.Note(3, bar + 3, 0.9, top, 50);
            }
        }
    }
    return s;
}

// Night: 24 bars at 66 beats a minute, about 87 seconds. A warm pad, a slow electric piano,
// a fretless bass and a few vibraphone notes.
MidiScore NightScore(int passes, double& loopBeats) {
    MidiScore s(66);
    const Chord Fmaj7{41, {A3, C4, E4, F4}}, Em7{40, {G3, B4 - 12, D4, E4}};
    const Chord Dm7{38, {A3, C4, D4, F4}}, Cmaj7{36, {G3, B4 - 12, C4, E4}};
    const Chord Bbmaj7{34, {Bb3, D4, F4, A4}}, Am7{45, {G3, C4, E4, A4}};
    const Chord Gsus{43, {G3, C4, D4, G4}};
    const std::vector<Chord> a{Fmaj7, Em7, Dm7, Cmaj7, Fmaj7, Em7, Dm7, Gsus};
    const std::vector<Chord> b{Bbmaj7, Am7, Dm7, Gsus, Bbmaj7, Am7, Dm7, Gsus};
    std::vector<Chord> bars;
    for (const auto* part : {&a, &b, &a}) bars.insert(bars.end(), part->begin(), part->end());
    loopBeats = 4.0 * static_cast<double>(bars.size());

    s.Program(0, kWarmPad);
    s.Program(1, kElectricPiano2);
    s.Program(2, kFretlessBass);
    s.Program(3, kVibraphone);
    for (int ch : {0, 1, 2, 3}) s.Controller(ch, 91, 70);
    s.Controller(0, 7, 70);
    s.Controller(1, 10, 50);
    s.Controller(3, 10, 80);
    for (int pass = 0; pass < passes; ++pass) {
        const double base = pass * loopBeats;
        for (size_t i = 0; i < bars.size(); ++i) {
            const Chord& c = bars[i];
            const double bar = base + 4.0 * static_cast<double>(i);
            for (int key : c.voicing) s.Note(0, bar, 3.95, key, 40);
            // One chord tone a beat, rising then falling.
            const int order[4] = {0, 2, 3, 1};
            for (int n = 0; n < 4; ++n) {
                s.Note(1, bar + n, 0.95, c.voicing[static_cast<size_t>(order[n])] + 12,
                       n ? 40 : 48);
            }
            s.Note(2, bar, 2.5, c.root, 60);
            s.Note(2, bar + 2.5, 1.4, c.root + 7, 48);
            if (i % 2 == 1) s.Note(3, bar + 1, 2.5, c.voicing.back() + 24, 42);
            if (i % 4 == 3) s.Note(3, bar + 2.5, 1.2, c.voicing[1] + 24, 36);
        }
    }
    return s;
}

// Renders the score with FluidSynth as raw 32-bit float stereo and reads it back.
bool Render(const MidiScore& score, const std::string& work, const std::string& name,
            const std::string& soundFont, std::vector<float>& stereo) {
    const std::string mid = work + "/" + name + ".mid", raw = work + "/" + name + ".raw";
    if (!score.Write(mid)) {
        std::cerr << "gen_sounds: cannot write " << mid << "\n";
        return false;
    }
    // No chorus: its wobble would not line up across the loop's seam. Float output has no
    // dither, so the render is the same every time.
    const std::string command =
        "fluidsynth -q -n -i -C 0 -R 1 -g 0.5 -r 44100 -T raw -O float "
        "-E little -F '" +
        raw + "' '" + soundFont + "' '" + mid + "'";
    if (std::system(command.c_str()) != 0) {
        std::cerr << "gen_sounds: FluidSynth failed: " << command << "\n";
        return false;
    }
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stereo.resize(bytes.size() / sizeof(float));
    std::copy(bytes.begin(),
              bytes.begin() + static_cast<std::ptrdiff_t>(stereo.size() * sizeof(float)),
              reinterpret_cast<char*>(stereo.data()));
    return !stereo.empty();
}

// Two passes are rendered; the second, which already carries the first's ringing tail at its
// start, is the loop: its end runs into its start as a third pass would.
bool MakeLoop(MidiScore (*compose)(int, double&), const std::string& work, const std::string& name,
              const std::string& soundFont, std::vector<float>& loop) {
    double beats = 0;
    MidiScore score = compose(2, beats);
    // A silent note past the second pass, so the render runs at least that long.
    score.Controller(15, 7, 0);
    score.Note(15, 2 * beats + 1, 1, 24, 1);
    std::vector<float> all;
    if (!Render(score, work, name, soundFont, all)) return false;
    const auto frames = static_cast<size_t>(std::llround(beats * 60.0 / score.bpm() * kRate));
    if (all.size() < 4 * frames) {
        std::cerr << "gen_sounds: the render of " << name << " is short\n";
        return false;
    }
    loop.assign(all.begin() + static_cast<std::ptrdiff_t>(2 * frames),
                all.begin() + static_cast<std::ptrdiff_t>(4 * frames));
    // The synthesiser places events on blocks of samples, so the second pass runs a few
    // samples off the first: the loop's last quarter second fades into what led into its
    // start, and the seam joins without a click.
    const size_t fade = kRate / 4;
    for (size_t i = 0; i < fade; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(fade);
        for (size_t c = 0; c < 2; ++c) {
            float& mine = loop[2 * (frames - fade + i) + c];
            const float lead = all[2 * (frames - fade + i) + c];
            mine = mine * (1 - t) + lead * t;
        }
    }
    float peak = 0;
    for (float v : loop) peak = std::max(peak, std::fabs(v));
    if (peak <= 0) return false;
    for (float& v : loop) v *= 0.7f / peak;
    return true;
}

}  // namespace

bool MakeMusic(const std::string& work, const std::string& soundFont, std::vector<MusicLoop>& out) {
    MusicLoop day{"music_day", "day music: electric piano, marimba, bass, brushes and flute", {}};
    MusicLoop night{
        "music_night", "night music: warm pad, electric piano, fretless bass and vibraphone", {}};
    if (!MakeLoop(&DayScore, work, "music_day", soundFont, day.stereo)) return false;
    if (!MakeLoop(&NightScore, work, "music_night", soundFont, night.stereo)) return false;
    out.push_back(std::move(day));
    out.push_back(std::move(night));
    return true;
}

}  // namespace soundgen
