// The game's sound effects and music by name (files under assets/sound/), and how closely
// repeats of each may follow one another.
#pragma once

#include <string_view>

namespace catline::sounds {

// Taps and purchases.
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Denied = "denied";
// Money.
inline constexpr std::string_view Fare = "fare";
inline constexpr std::string_view Coin = "coin";
// Progress.
inline constexpr std::string_view Upgrade = "upgrade";
inline constexpr std::string_view Fanfare = "fanfare";
inline constexpr std::string_view Claim = "claim";
// The station.
inline constexpr std::string_view Horn = "horn";
inline constexpr std::string_view Brake = "brake";
inline constexpr std::string_view Turnstile = "turnstile";
inline constexpr std::string_view Meow = "meow";
// The spin wheel.
inline constexpr std::string_view SpinTick = "spin_tick";
inline constexpr std::string_view SpinWin = "spin_win";
// Music loops.
inline constexpr std::string_view MusicDay = "music_day";
inline constexpr std::string_view MusicNight = "music_night";

// Seconds of game time that must pass before the same effect plays again. A stop's burst of
// fares becomes a run of ticks; cats meow now and then, not in a choir.
inline constexpr float kFareGap = 0.15f;
inline constexpr float kMeowGap = 7.0f;

}  // namespace catline::sounds
