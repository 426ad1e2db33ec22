/*
 * Turns live game state into JSON for the driver, each function querying one global object and
 * building a fresh value. The window and preference dumps only list what is there, while the audio
 * dump also uses up the mixer's record of started sounds.
 */
#include "app/driver/StateDump.h"

#include <cmath>
#include <string>
#include <variant>

#include "engine/audio/AudioMixer.h"
#include "engine/prefs/Prefs.h"
#include "framework/window/WindowMgr.h"

namespace catline::driver {

Json DumpWindows() {
    // Starts as an array so that no open windows gives [] and not null.
    Json names = Json::array();
    for (const std::string& name : WindowMgr::Instance().OpenWindowNames()) names.push_back(name);
    return names;
}

Json DumpAudio() {
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    Json sounds = Json::array();
    // Taking empties the list, so a second dump straight after reports none of these sounds again.
    for (const engine::AudioMixer::Play& play : mixer.TakeStarted()) {
        // Three decimals: 0.3, not the float's 0.30000001192092896.
        sounds.push_back(
            {{"name", play.name}, {"volume", std::round(play.volume * 1000.0) / 1000.0}});
    }
    const std::string music = mixer.AudibleLoop();
    return {{"sounds", std::move(sounds)}, {"music", music.empty() ? Json() : Json(music)}};
}

Json DumpPrefs() {
    Json prefs = Json::object();
    engine::Prefs::Store().ForEach(
        [&](std::string_view key, engine::PrefType type, const engine::PrefValue& value) {
            Json entry = Json::object();
            // The type must match the alternative the variant holds, or std::get throws
            // std::bad_variant_access.
            switch (type) {
                case engine::PrefType::Int:
                    entry["type"] = "int";
                    entry["value"] = std::get<int32_t>(value);
                    break;
                case engine::PrefType::Float:
                    entry["type"] = "float";
                    // Not rounded as the volumes are: 0.1f shows as 0.10000000149011612.
                    entry["value"] = std::get<float>(value);
                    break;
                case engine::PrefType::Text:
                    entry["type"] = "text";
                    entry["value"] = std::get<std::string>(value);
                    break;
            }
            prefs[std::string(key)] = std::move(entry);
        });
    return prefs;
}

}  // namespace catline::driver
