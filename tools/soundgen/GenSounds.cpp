// Writes the game's sounds into <assets>/sound/ as Ogg Vorbis: the effects from the small
// synthesiser, the music loops rendered by FluidSynth. Running it again gives the same files.
//   gen_sounds <assets folder> [SoundFont]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/OggWriter.h"

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Effects are short: a high quality costs little. The loops are long: about 64 kbit/s.
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.0f;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: gen_sounds <assets folder> [SoundFont]\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/sound";
    const std::string soundFont = argc == 3 ? argv[2] : kSoundFont;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "gen_sounds: cannot make " << folder << ": " << ec.message() << "\n";
        return 1;
    }
    for (const soundgen::Effect& effect : soundgen::MakeEffects()) {
        if (!soundgen::WriteOgg(folder + "/" + effect.name + ".ogg", effect.sound.samples, 1,
                                soundgen::kRate, kEffectQuality)) {
            return 1;
        }
    }
    // A work folder of this run's own: two runs at once (a test beside a regeneration) must not
    // render into each other's files.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "catline-soundgen-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "gen_sounds: cannot make a work folder in " << pattern << "\n";
        return 1;
    }
    const std::filesystem::path work = pattern;
    std::vector<soundgen::MusicLoop> music;
    if (!soundgen::MakeMusic(work.string(), soundFont, music)) return 1;
    for (const soundgen::MusicLoop& loop : music) {
        if (!soundgen::WriteOgg(folder + "/" + loop.name + ".ogg", loop.stereo, 2, soundgen::kRate,
                                kMusicQuality)) {
            return 1;
        }
    }
    std::filesystem::remove_all(work, ec);
    std::cout << "wrote the effects and music loops into " << folder << "\n";
    return 0;
}
