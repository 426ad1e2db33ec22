// One carriage slot of a line: the body in five construction steps, the seat rows of its kind
// (each row in five looks), the door, the item point, and the anchors of its panels.
#include <cmath>
#include <string>
#include <vector>

#include "tools/scenegen/SceneGen.h"

namespace scenegen {
namespace {

constexpr float kFloorTop = 1.075f;  // carriage floor above the ground
constexpr float kLength = kCarriageLength;
constexpr float kWidth = kCarriageWidth;
constexpr float kWall = 0.18f;
constexpr float kWallHeight = 1.5f;
constexpr float kDoorHalf = kDoorHalfWidth;

// The carriage body of construction step `step` (1..5): each step adds visible detail.
Parts Body(Kind kind, int step) {
    const std::string& band = KindColor(kind);
    const std::string& dark = KindColorDark(kind);
    const float wy = kFloorTop + kWallHeight * 0.5f;
    const float hx = kWidth * 0.5f - kWall * 0.5f, hz = kLength * 0.5f - kWall * 0.5f;
    const float sideLen = kLength * 0.5f - kDoorHalf, sideMid = kDoorHalf + sideLen * 0.5f;
    const float endLen = (kWidth - 2 * kWall - kGangway) * 0.5f,
                endMid = (kGangway + endLen) * 0.5f;
    Parts p;
    p.Box({3.4f, 0.45f, 1.6f}, {0, 0.35f, -2.5f}, "#2E2E34")
        .Box({3.4f, 0.45f, 1.6f}, {0, 0.35f, 2.5f}, "#2E2E34")
        .Box({3.6f, 0.35f, kLength - 0.2f}, {0, 0.7f, 0}, Col::kChassis)
        .Box({kWidth, 0.2f, kLength}, {0, kFloorTop - 0.1f, 0}, Col::kChassis, Col::kWood)
        .Box({0.5f, 0.25f, 0.6f}, {0, 0.7f, kLength * 0.5f + 0.25f}, "#2E2E34")
        // Walls: cream with the kind's colour along the top, the door on the platform side.
        .Box({kWall, kWallHeight, kLength}, {-hx, wy, 0}, Col::kCream, band)
        .Box({kWall, kWallHeight, sideLen}, {hx, wy, -sideMid}, Col::kCream, band)
        .Box({kWall, kWallHeight, sideLen}, {hx, wy, sideMid}, Col::kCream, band)
        // The end walls leave a doorway onto the gangway to the next carriage.
        .Box({endLen, kWallHeight, kWall}, {-endMid, wy, -hz}, Col::kCream, band)
        .Box({endLen, kWallHeight, kWall}, {endMid, wy, -hz}, Col::kCream, band)
        .Box({endLen, kWallHeight, kWall}, {-endMid, wy, hz}, Col::kCream, band)
        .Box({endLen, kWallHeight, kWall}, {endMid, wy, hz}, Col::kCream, band)
        // The gangway's bellows, from this carriage's far end to the next one.
        .Box({kGangway + 0.3f, kWallHeight + 0.1f, kSlotLength - kLength + 0.1f},
             {0, wy, -(kLength + kSlotLength) * 0.25f}, "#4A4A52", "#3A3A40")
        .Box({kGangway, 0.06f, kSlotLength - kLength + 0.1f},
             {0, kFloorTop - 0.03f, -(kLength + kSlotLength) * 0.25f}, Col::kWood)
        // The colour band outside, so the kind reads from every side.
        .Box({0.04f, 0.4f, sideLen}, {kWidth * 0.5f + 0.02f, kFloorTop + 0.95f, -sideMid}, band)
        .Box({0.04f, 0.4f, sideLen}, {kWidth * 0.5f + 0.02f, kFloorTop + 0.95f, sideMid}, band)
        .Box({kWidth, 0.4f, 0.04f}, {0, kFloorTop + 0.95f, kLength * 0.5f + 0.02f}, band)
        .Box({0.04f, 0.4f, kLength}, {-kWidth * 0.5f - 0.02f, kFloorTop + 0.95f, 0}, band);
    if (step >= 2) {  // gold trim under the band
        p.Box({0.04f, 0.1f, sideLen}, {kWidth * 0.5f + 0.05f, kFloorTop + 0.6f, -sideMid},
              Col::kGold)
            .Box({0.04f, 0.1f, sideLen}, {kWidth * 0.5f + 0.05f, kFloorTop + 0.6f, sideMid},
                 Col::kGold)
            .Box({kWidth, 0.1f, 0.04f}, {0, kFloorTop + 0.6f, kLength * 0.5f + 0.05f}, Col::kGold);
    }
    if (step >= 3) {  // lamps on the four corners
        for (float sx : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                p.Cylinder(0.06f, 0.7f, 5, {sx * hx, kFloorTop + kWallHeight + 0.35f, sz * hz},
                           "#3D4452")
                    .Box({0.34f, 0.3f, 0.34f}, {sx * hx, kFloorTop + kWallHeight + 0.85f, sz * hz},
                         "#E9B949", "#FFF1B8");
            }
        }
    }
    if (step >= 4) {  // pennants along the far wall
        for (int i = 0; i < 4; ++i) {
            const float x = -1.35f + static_cast<float>(i) * 0.9f;
            p.Wedge({0.5f, 0.45f, 0.06f}, {x, kFloorTop + kWallHeight + 0.25f, -hz},
                    i % 2 ? band : Col::kGold, {0, 0, 0});
        }
    }
    if (step >= 5) {  // gilded arches over both ends
        for (float sz : {-1.0f, 1.0f}) {
            p.Box({kWidth, 0.18f, 0.22f}, {0, kFloorTop + kWallHeight + 1.15f, sz * hz}, Col::kGold,
                  "#FFE08A")
                .Box({0.16f, 1.2f, 0.16f}, {-hx, kFloorTop + kWallHeight + 0.55f, sz * hz}, dark)
                .Box({0.16f, 1.2f, 0.16f}, {hx, kFloorTop + kWallHeight + 0.55f, sz * hz}, dark);
        }
    }
    return p;
}

// Upholstery per look: each construction step a richer colour.
std::string Cushion(Kind kind, int level) {
    if (level <= 1) return KindColor(kind);
    static const char* kRich[] = {"#F6F0E2", "#F2C14E", "#E07A9A", "#7C5CC4"};
    return kRich[(level - 2) % 4];
}

struct Place {
    float x, z;
    float yaw;    // the way the cat faces (0: toward +z, the camera)
    int sitType;  // 0 sit, 1 bed, 2 toilet
};

// What one row looks like and where its places are, per kind.
struct RowPlan {
    float z;
    std::vector<Place> places;
};

std::vector<RowPlan> Rows(Kind kind) {
    switch (kind) {
        case Kind::Seat: {
            std::vector<RowPlan> rows;
            for (float z : {-2.6f, -0.9f, 0.8f, 2.5f}) {
                rows.push_back(
                    {z, {{-1.4f, 0, 0, 0}, {-0.62f, 0, 0, 0}, {0.62f, 0, 0, 0}, {1.4f, 0, 0, 0}}});
            }
            return rows;
        }
        case Kind::Restaurant: {
            std::vector<RowPlan> rows;
            for (float z : {-1.75f, 0.4f, 2.55f}) {
                rows.push_back({z,
                                {{-1.2f, -0.62f, 0, 0},
                                 {-1.2f, 0.62f, 180, 0},
                                 {1.2f, -0.62f, 0, 0},
                                 {1.2f, 0.62f, 180, 0}}});
            }
            return rows;
        }
        case Kind::Lavatory: {
            std::vector<RowPlan> rows;
            for (float z : {-2.9f, -1.45f, 0.0f, 1.45f}) {
                rows.push_back({z, {{-1.25f, 0, 0, 2}, {1.25f, 0, 0, 2}}});
            }
            return rows;
        }
        case Kind::Bar: {
            std::vector<RowPlan> rows;
            for (float z : {-2.3f, 0.0f, 2.3f}) {
                rows.push_back({z, {{0.15f, 0, 90, 0}, {1.65f, 0, 270, 0}, {0.9f, 0.75f, 180, 0}}});
            }
            return rows;
        }
        case Kind::Sleeper: {
            std::vector<RowPlan> rows;
            for (float z : {-2.75f, -0.9f, 0.95f, 2.8f}) {
                rows.push_back({z, {{-1.05f, 0, 0, 1}, {1.05f, 0, 0, 1}}});
            }
            return rows;
        }
    }
    return {};
}

// The furniture of one row in the look of `level`.
Parts RowMesh(Kind kind, const RowPlan& row, int level) {
    const std::string cushion = Cushion(kind, level);
    const std::string& dark = KindColorDark(kind);
    Parts p;
    switch (kind) {
        case Kind::Seat:
            for (const Place& s : row.places) {
                p.Box({0.7f, 0.22f, 0.66f}, {s.x, 0.4f, 0}, dark, cushion)
                    .Box({0.7f, 0.8f, 0.14f}, {s.x, 0.7f, -0.38f}, dark, cushion);
            }
            break;
        case Kind::Restaurant:
            for (float x : {-1.2f, 1.2f}) {
                p.Box({1.1f, 0.08f, 0.7f}, {x, 0.78f, 0}, "#D9D4C7", Col::kWhite)
                    .Box({0.12f, 0.7f, 0.12f}, {x, 0.37f, 0}, "#8A8478");
            }
            for (const Place& s : row.places) {
                const float back = s.yaw == 0 ? -0.28f : 0.28f;
                p.Box({0.55f, 0.15f, 0.5f}, {s.x, 0.45f, s.z}, dark, cushion)
                    .Box({0.55f, 0.6f, 0.1f}, {s.x, 0.7f, s.z + back}, dark, cushion);
            }
            break;
        case Kind::Lavatory:
            for (const Place& s : row.places) {
                p.Cylinder(0.27f, 0.42f, 7, {s.x, 0.21f, 0.05f}, Col::kWhite)
                    .Box({0.55f, 0.55f, 0.2f}, {s.x, 0.55f, -0.38f}, "#DADAD2", cushion);
            }
            p.Box({0.08f, 1.1f, 1.2f}, {-0.45f, 0.55f, 0}, dark, cushion)
                .Box({0.08f, 1.1f, 1.2f}, {0.45f, 0.55f, 0}, dark, cushion);
            break;
        case Kind::Bar:
            p.Cylinder(0.45f, 0.08f, 8, {0.9f, 0.95f, 0}, "#8B5A34")
                .Cylinder(0.07f, 0.9f, 5, {0.9f, 0.45f, 0}, "#3D3D44");
            for (const Place& s : row.places) {
                p.Cylinder(0.22f, 0.12f, 7, {s.x, 0.55f, s.z}, cushion)
                    .Cylinder(0.05f, 0.5f, 4, {s.x, 0.25f, s.z}, "#3D3D44");
            }
            break;
        case Kind::Sleeper:
            for (const Place& s : row.places) {
                p.Box({1.5f, 0.3f, 1.6f}, {s.x, 0.15f, 0}, "#8A5A3C", Col::kWood)
                    .Box({1.4f, 0.16f, 1.15f}, {s.x, 0.38f, 0.2f}, dark, cushion)
                    .Box({1.0f, 0.16f, 0.36f}, {s.x, 0.38f, -0.55f}, "#E6E2D8", Col::kWhite);
            }
            break;
    }
    return p;
}

// `parentX` is where the parent stands across the carriage.
void AddPlace(Node& parent, const Place& s, float y, float parentX = 0.0f) {
    Node& sit = parent.Child("Sit").Pos({s.x, y, s.z}).Rot({0, s.yaw, 0});
    sit.Component({{"type", "SitProxy"}, {"sitType", s.sitType}});
    // Where a cat stands when it gets up: beside the place, toward the middle of the carriage,
    // given in the place's turned frame.
    const float dx = parentX + s.x < 0 ? 0.9f : -0.9f;
    const float yaw = s.yaw * 3.14159265f / 180.0f;
    sit.Child("Down").Pos({dx * std::cos(yaw), -y, dx * std::sin(yaw)});
}

void AddRows(Node& carriage, Kind kind) {
    Node& chairs = carriage.Child("chairs");
    int index = 0;
    for (const RowPlan& row : Rows(kind)) {
        Node& r = chairs.Child("Row_" + std::to_string(++index)).Pos({0, kFloorTop, row.z});
        for (int level = 1; level <= 5; ++level) {
            r.Child("level" + std::to_string(level))
                .Active(level == 1)
                .Mesh(RowMesh(kind, row, level));
        }
        const float seatY = kind == Kind::Sleeper ? 0.46f : kind == Kind::Lavatory ? 0.42f : 0.5f;
        for (const Place& s : row.places) AddPlace(r, s, seatY);
        AddEffect(r.Child("Loot_pick_up_2").Pos({0, 1.0f, 0}));
    }
    if (kind == Kind::Lavatory) {
        Node& wash = carriage.Child("Handwashing");
        for (int i = 0; i < 2; ++i) {
            const float x = i == 0 ? -1.2f : 1.2f;
            Node& spot = wash.Child("Wash_" + std::to_string(i + 1)).Pos({x, kFloorTop, 2.95f});
            spot.Mesh(Parts()
                          .Box({0.8f, 0.75f, 0.45f}, {0, 0.375f, 0.15f}, "#DADAD2", Col::kWhite)
                          .Box({0.5f, 0.04f, 0.3f}, {0, 0.77f, 0.15f}, "#8FD3F0")
                          .Box({0.8f, 0.6f, 0.06f}, {0, 1.2f, 0.35f}, "#BFE3F2"));
            AddPlace(spot, {0, -0.55f, 180, 0}, 0.0f, x);
            AddEffect(spot.Child("WaterGeysir").Pos({0, 0.9f, 0.3f}));
        }
    }
    if (kind == Kind::Restaurant || kind == Kind::Bar) {
        Parts counter;
        if (kind == Kind::Restaurant) {
            // Two halves, with the way to the gangway between them.
            counter
                .Box({1.3f, 0.9f, 0.5f}, {-1.05f, 0.45f, -3.2f}, KindColorDark(kind), Col::kWhite)
                .Box({1.3f, 0.9f, 0.5f}, {1.05f, 0.45f, -3.2f}, KindColorDark(kind), Col::kWhite)
                .Cylinder(0.3f, 0.1f, 7, {-0.8f, 0.95f, -3.2f}, "#F2C14E")
                .Cylinder(0.3f, 0.1f, 7, {0.8f, 0.95f, -3.2f}, "#F2C14E");
        } else {
            counter.Box({0.6f, 1.0f, 6.6f}, {-1.6f, 0.5f, 0}, "#6B4226", "#F2A737");
            for (int i = 0; i < 5; ++i) {
                counter.Box({0.14f, 0.35f, 0.14f},
                            {-1.6f, 1.18f, -2.6f + 1.3f * static_cast<float>(i)},
                            i % 2 ? "#4FAE86" : "#B83A28");
            }
        }
        carriage.Child("Counter").Pos({0, kFloorTop, 0}).Mesh(counter);
    }
}

void AddPanels(Node& carriage) {
    AddPaths(carriage.Child("productLineUI").Pos({0, 5.0f, 0}),
             {"level/IconMedal", "fillBg/fill", "btnUpgrade/Text", "btnUpgrade/FX_getCoin2/getcash",
              "TextEfficiency", "btnReset", "unable", "stars/star_1", "stars/star_2",
              "stars/star_3", "stars/star_4", "stars/star_5"});
    AddPaths(carriage.Child("LockUi").Pos({0, 3.5f, 0}), {"Image/txtPrice", "Image/btn/not"});
    // Presses on the markers open the carriage panel.
    Node& tips = carriage.Child("Tips").Pos({0, 4.2f, 0});
    tips.Component(Collider({0, 0.4f, 0}, {1.4f, 1.4f, 1.4f}));
    for (const char* name : {"Square", "Square (1)", "Square (2)"}) {
        tips.Child(name).Active(false).Mesh(
            Parts().Pyramid({0.6f, 0.8f, 0.6f}, {0, 0.4f, 0}, Col::kGold, {180, 0, 0}));
    }
    AddEffect(*carriage.FindPath("productLineUI/btnUpgrade/FX_getCoin2/getcash"));
    AddEffect(carriage.Child("Loot_pick_up").Pos({0, 2.0f, 0}));
    AddEffect(carriage.Child("HealOnce02").Pos({0, 1.2f, 0}));
}

}  // namespace

Node& AddCarriage(Node& room, int line, int slot) {
    const Kind kind = SlotKind(line, slot);
    Node& carriage =
        room.Child("Carriage_" + std::to_string(slot)).Pos({0, 0, SlotZ(slot)}).Tag(KindTag(kind));
    // "Room" plays when the carriage appears; the body takes the presses on the carriage.
    carriage.Component(AnimatorOf(kCarriageController))
        .Component(Collider({0, 1.6f, 0}, {kWidth, 3.2f, kLength}));
    Node& models = carriage.Child("Models");
    for (int step = 1; step <= 5; ++step) {
        models.Child("Model_" + std::to_string(step)).Active(step == 1).Mesh(Body(kind, step));
    }
    AddRows(carriage, kind);
    // The door: two leaves that slide apart, opened by the train or by a cat in the doorway
    // (the trigger reaches from just inside the wall to the ticket check on the platform,
    // and stops short of the places nearest the door).
    Node& door = carriage.Child("Double door").Pos({kWidth * 0.5f - kWall * 0.5f, kFloorTop, 0});
    door.Component(AnimatorOf(kDoorController))
        .Component(Collider({0.5f, 0.7f, 0}, {1.2f, 1.4f, 1.7f}, true, "Cat"));
    for (bool right : {false, true}) {
        door.Child(right ? "Door_R" : "Door_L")
            .Pos(DoorLeafRest(right))
            .Mesh(Parts().Box({0.1f, 1.4f, 0.82f}, {0, 0.7f, 0}, KindColorDark(kind),
                              KindColor(kind)));
    }
    carriage.Child("DoorPos").Pos({2.9f, kPlatformTop, 0});
    carriage.Child("getItemPos")
        .Pos({kind == Kind::Bar ? -0.9f : 0.0f, kFloorTop, kind == Kind::Bar ? 0.0f : -2.7f});
    AddPanels(carriage);
    return carriage;
}

}  // namespace scenegen
