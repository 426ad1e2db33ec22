/*
 * Gathers channel messages as raw bytes stamped with an absolute tick, in whatever order the
 * caller adds them. Write sorts a copy into playing order, turns the ticks into the gaps between
 * events that the format stores, and builds the whole track in memory because its length has to
 * stand in front of it.
 */
#include "tools/soundgen/MidiScore.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundgen {
namespace {

int64_t Ticks(double beats) {
    return static_cast<int64_t>(std::llround(beats * MidiScore::kTicksPerBeat));
}

void VarLen(std::vector<uint8_t>& out, uint32_t v) {
    // Seven bits go in each byte, lowest group first, so the stack is emptied backwards; a set top
    // bit says more bytes follow. 480 is written as 83 60. Five bytes are enough for 32 bits.
    uint8_t stack[5];
    int n = 0;
    stack[n++] = v & 0x7F;
    while ((v >>= 7) != 0) stack[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    while (n > 0) out.push_back(stack[--n]);
}

}  // namespace

void MidiScore::Program(int channel, int program) {
    events_.push_back(
        {0, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
}

void MidiScore::Controller(int channel, int controller, int value) {
    events_.push_back({0,
                       0,
                       {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller),
                        static_cast<uint8_t>(value)}});
}

void MidiScore::Note(int channel, double beat, double beats, int key, int velocity) {
    const auto k = static_cast<uint8_t>(std::clamp(key, 0, 127));
    // The floor is 1 because a note-on with velocity 0 counts as a note-off in MIDI.
    const auto v = static_cast<uint8_t>(std::clamp(velocity, 1, 127));
    events_.push_back({Ticks(beat), 2, {static_cast<uint8_t>(0x90 | channel), k, v}});
    events_.push_back({Ticks(beat + beats), 1, {static_cast<uint8_t>(0x80 | channel), k, 0}});
}

bool MidiScore::Write(const std::string& path) const {
    std::vector<Event> sorted = events_;
    // Rank 0 puts programmes and controllers ahead of notes at tick 0. The sort is stable, so
    // events equal in tick and rank keep the order they were added in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> track;
    // Microseconds per beat in three bytes: 92 beats a minute gives 652174, stored as 09 F3 8E.
    const auto tempo = static_cast<uint32_t>(std::lround(60'000'000.0 / bpm_));
    track.insert(track.end(), {0x00, 0xFF, 0x51, 0x03, static_cast<uint8_t>(tempo >> 16),
                               static_cast<uint8_t>(tempo >> 8), static_cast<uint8_t>(tempo)});
    int64_t at = 0;
    for (const Event& e : sorted) {
        // The gap is unsigned in the file, so no event may lie before beat 0.
        VarLen(track, static_cast<uint32_t>(e.tick - at));
        at = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
        out.write(b, 4);
    };
    out.write("MThd", 4);
    u32(6);
    const char header[6] = {
        0, 0, 0, 1, static_cast<char>(kTicksPerBeat >> 8), static_cast<char>(kTicksPerBeat & 0xFF)};
    out.write(header, 6);
    out.write("MTrk", 4);
    u32(static_cast<uint32_t>(track.size()));
    out.write(reinterpret_cast<const char*>(track.data()),
              static_cast<std::streamsize>(track.size()));
    return !out.fail();
}

}  // namespace soundgen
