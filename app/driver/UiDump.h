// UiDump: what a player sees of the interface, as JSON for the driver: per open window (or for
// one object), every control with its active flag, text, sprite, fill amount and whether it
// takes taps.
#pragma once

#include <string>

#include "app/driver/ScriptSession.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace catline::driver {

// "Win_MainWindow/Root/btnShop": a path from a root object, or from the first object anywhere
// that has the first name (windows live under the interface root).
engine::GameObject* FindObject(engine::Scene& scene, const std::string& path);

// Every open window by name: {"TopDataWindow": {"Root/up/BG/Coin/Text": {...}, ...}}; with a
// path, only that object and its children, under the path. Empty `error` when it worked.
Json DumpUi(ScriptSession& session, const std::string& path, std::string& error);

}  // namespace catline::driver
