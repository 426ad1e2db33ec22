// SdlClipboard: the system clipboard through SDL, for the game's window. Depends on
// platform/Clipboard and SDL2 (video must be started, as the window does).
#pragma once

namespace engine {

// Installs SDL's clipboard as the Clipboard backend.
void InstallSdlClipboard();

}  // namespace engine
