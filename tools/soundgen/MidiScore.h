// A small MIDI score: notes and programme changes on channels, written as a Standard MIDI File
// (format 0) for FluidSynth to render.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

class MidiScore {
public:
    static constexpr int kTicksPerBeat = 480;

    explicit MidiScore(double beatsPerMinute) : bpm_(beatsPerMinute) {}

    void Program(int channel, int program);
    // A controller value (7 volume, 10 pan, 91 reverb send) at the start.
    void Controller(int channel, int controller, int value);
    // A note from `beat` for `beats`, both in beats from the start.
    void Note(int channel, double beat, double beats, int key, int velocity);

    double bpm() const { return bpm_; }
    bool Write(const std::string& path) const;

private:
    struct Event {
        int64_t tick;
        int order;  // note-offs before note-ons at the same tick
        std::vector<uint8_t> bytes;
    };
    double bpm_;
    std::vector<Event> events_;
};

}  // namespace soundgen
