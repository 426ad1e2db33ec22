// The station generator's layout and its template groups, one writer per group.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/scenegen/SceneNode.h"

namespace scenegen {

// Scene units. The line's object stands at the world origin; the ground is 40 below it, where
// the camera's drag scale expects it.
inline constexpr float kGround = -40.0f;
inline constexpr float kSlotLength = 8.15f;  // one carriage slot along the train
inline constexpr int kSlots = 10;
inline constexpr float kPlatformTop = 1.0f;  // above the ground
inline constexpr float kCarriageWidth = 4.2f;
inline constexpr float kCarriageLength = 7.6f;
inline constexpr float kGangway = 0.8f;  // width of the passage between neighbouring carriages
inline constexpr float kDoorHalfWidth = 0.85f;  // half the doorway in the carriage's side
// The track's centre line: the camera rests at x 6.43 and looks a little to its right.
inline constexpr float kTrainX = 4.3f;
// Slot k (1..10) stands at this z; the train's front (the locomotive) is toward -z.
inline float SlotZ(int slot) { return -static_cast<float>(slot - 1) * kSlotLength; }

enum class Kind { Seat, Restaurant, Lavatory, Bar, Sleeper };
const char* KindTag(Kind kind);
// Places a passenger can take in a carriage of this kind (seats, beds, toilets and taps).
int PlaceCount(Kind kind);
// The carriage kinds of a line's ten slots.
Kind SlotKind(int line, int slot);

// Palette shared by every group.
namespace Col {
inline const std::string kMeadow = "#8DC26F";
inline const std::string kSand = "#E9C98F";
inline const std::string kSandSide = "#C9A46C";
inline const std::string kSandEdge = "#F8EACB";
inline const std::string kRail = "#6B7280";
inline const std::string kSleeper = "#4B3A30";
inline const std::string kBallast = "#A09585";
inline const std::string kStone = "#6F6A66";
inline const std::string kStoneDark = "#3E3A38";
inline const std::string kMouth = "#FFD47E";
inline const std::string kLocoRed = "#B3282D";
inline const std::string kCream = "#F3E6C8";
inline const std::string kChimney = "#2F2A2A";
inline const std::string kWood = "#C89F6E";
inline const std::string kChassis = "#4A4A52";
inline const std::string kWhite = "#FAFAF5";
inline const std::string kGold = "#F2C14E";
}  // namespace Col
// The colour band of a carriage kind.
const std::string& KindColor(Kind kind);
const std::string& KindColorDark(Kind kind);

// Animation controllers (files anim/<name>.json) and the parts of the models they move.
inline const char* const kDoorController = "Door";
inline const char* const kTurnstileController = "Turnstile";
inline const char* const kCarriageController = "Carriage";
inline const char* const kButtonController = "PanelButton";
inline const char* const kCatController = "Cat";
inline constexpr int kCatWalks = 3;             // walk clips a cat's MoveIndex picks from (1..3)
inline constexpr float kDoorSlide = 0.8f;       // how far each door leaf slides open
inline constexpr float kArmOpenAngle = -80.0f;  // the turnstile arm raised (degrees about x)
// Where a door leaf rests shut, in the door's frame.
inline V3 DoorLeafRest(bool right) { return {0.06f, 0.0f, right ? 0.42f : -0.42f}; }
// Where a cat holds its cup when not drinking, in its Root's frame.
inline V3 CatCupRest() { return {0.2f, 0.7f, 0.3f}; }

// Component entries of the engine's types.
nlohmann::json AnimatorOf(const std::string& controller);
// A box collider (centre and full size in the object's frame). A trigger reports the
// colliders of `triggerTag` that enter it; a collider that is no ray target is only felt by
// triggers (cats must not take the presses meant for what they stand in).
nlohmann::json Collider(V3 center, V3 size, bool trigger = false, const std::string& tag = {},
                        bool rayTarget = true);

bool WriteAnimations(const std::filesystem::path& anim);
// The particle effect named like the node: its systems go on the node and its children.
Node& AddEffect(Node& node);
// The cat's emoji lists ("Emoji/Seat/Emoji_1" ...), each a small burst.
void AddEmoji(Node& emoji);
// The ribbon behind a cat that walks fast.
nlohmann::json CatTrail();
// Writers, one per template group; each returns false when a file could not be written.
bool WriteBaseScene(const std::filesystem::path& templates);
bool WriteLines(const std::filesystem::path& templates);
bool WriteRails(const std::filesystem::path& templates);
bool WriteCats(const std::filesystem::path& templates);
bool WriteOther(const std::filesystem::path& templates);
bool WriteParticles(const std::filesystem::path& templates);

// Builders shared between groups.
Node& AddCarriage(Node& room, int line, int slot);
// A cat model of coat 1..8 (the ticket inspector wears coat `coat` and a cap).
Node CatModel(const std::string& name, int coat, bool inspector);
// A named empty object with children at these paths ("A/B/C" makes the chain).
void AddPaths(Node& node, std::initializer_list<const char*> paths);

}  // namespace scenegen
