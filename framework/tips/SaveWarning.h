// SaveWarning: the small line at the top of the screen that stays while the game cannot save
// ("Progress not saved"), and goes when a save reaches the disk again.
#pragma once

namespace catline {

class SaveWarning {
public:
    static constexpr const char* kObjectName = "SaveWarning";
    static constexpr const char* kText = "Progress not saved";

    // Shows or hides the line (made on the system layer the first time it is shown).
    static void Set(bool shown);
    static bool Shown();
};

}  // namespace catline
