// The five line objects (train, locomotive, platform with queues, waiting areas and underpass
// entrances) and the three rail segments that pass under the train during a trip.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/scenegen/SceneGen.h"

namespace scenegen {
namespace {

constexpr float kFront = -130.0f;  // platform and track ends, well beyond the locomotive
constexpr float kBack = 14.0f;
constexpr float kEdgeX = 2.45f;  // the platform's edge beside the train
constexpr float kPlatformEnd = 13.8f;

// Accent colours per line: the underpass signs, lamps and flowers.
const std::string& Accent(int line) {
    static const std::string accents[] = {"#F6A53B", "#E86A8A", "#5FB0E8", "#8BC34A", "#B07FE0"};
    return accents[(line - 1) % 5];
}

// Ballast, sleepers and two rails from z0 to z1 (z0 < z1), in pieces that cull on their own.
void AddTrack(Node& parent, float z0, float z1, const std::string& prefix) {
    constexpr float kPiece = 16.0f;
    int index = 0;
    for (float z = z0; z < z1 - 0.01f; z += kPiece, ++index) {
        const float len = std::min(kPiece, z1 - z);
        const float mid = z + len * 0.5f;
        Node& piece = parent.Child(prefix + std::to_string(index));
        piece.Mesh(Parts().Box({5.0f, 0.22f, len}, {0, 0.11f, mid}, "#8A806F", Col::kBallast),
                   "ground");
        Parts sleepers;
        for (float s = z + 0.6f; s < z + len; s += 1.25f) {
            sleepers.Box({3.4f, 0.14f, 0.5f}, {0, 0.29f, s}, Col::kSleeper);
        }
        piece.Component({{"type", "MeshRenderer"},
                         {"layer", "ground"},
                         {"order", 1},
                         {"parts", sleepers.json()}});
        Parts rails;
        rails.Box({0.16f, 0.18f, len}, {-0.75f, 0.45f, mid}, "#50565F", Col::kRail)
            .Box({0.16f, 0.18f, len}, {0.75f, 0.45f, mid}, "#50565F", Col::kRail);
        piece.Component(
            {{"type", "MeshRenderer"}, {"layer", "ground"}, {"order", 2}, {"parts", rails.json()}});
    }
}

// Trees and bushes on the meadow across the track, in pieces that cull on their own.
void AddMeadow(Node& parent, float z0, float z1, int seed) {
    constexpr float kPiece = 36.0f;
    Node& meadow = parent.Child("Meadow");
    int i = seed, index = 0;
    for (float start = z0; start < z1 - 0.01f; start += kPiece, ++index) {
        Parts trees;
        for (float z = start; z < std::min(z1, start + kPiece) - 0.01f; z += 9.0f, ++i) {
            const float x = -6.5f - static_cast<float>((i * 37) % 7);
            if (i % 3 == 0) {
                trees.Cylinder(0.35f, 1.6f, 6, {x, 0.8f, z}, "#8A5A3C")
                    .Cylinder(1.5f, 1.8f, 7, {x, 2.4f, z}, "#5E9E4A")
                    .Cylinder(1.0f, 1.0f, 7, {x, 3.6f, z}, "#6FB256");
            } else {
                trees.Cylinder(0.9f, 0.8f, 6, {x, 0.4f, z + 2.0f}, "#6DAA55");
            }
        }
        meadow.Child("Trees_" + std::to_string(index)).Mesh(trees);
    }
}

void AddPlatform(Node& station, int line) {
    Node& platform = station.Child("Platform").Pos({kTrainX, kGround, 0});
    const float len = kBack - kFront, mid = (kBack + kFront) * 0.5f;
    const float w = kPlatformEnd - (kEdgeX + 0.6f);
    platform.Mesh(
        Parts()
            .Box({w, kPlatformTop, len}, {kEdgeX + 0.6f + w * 0.5f, kPlatformTop * 0.5f, mid},
                 Col::kSandSide, Col::kSand)
            .Box({0.6f, kPlatformTop, len}, {kEdgeX + 0.3f, kPlatformTop * 0.5f, mid},
                 Col::kSandSide, Col::kSandEdge),
        "ground");
    // Lamps and benches along the platform, flowers in the accent colour.
    Parts furniture;
    for (int k = 0; k <= kSlots; ++k) {
        const float z = SlotZ(k + 1) + kSlotLength * 0.5f;
        furniture.Cylinder(0.12f, 3.0f, 5, {13.0f, kPlatformTop + 1.5f, z}, "#3D4452")
            .Box({0.6f, 0.3f, 0.6f}, {13.0f, kPlatformTop + 3.1f, z}, "#3D4452", "#FFE7A3");
        furniture.Box({0.7f, 0.3f, 0.7f}, {13.2f, kPlatformTop + 0.15f, z + 2.0f}, "#9C6B4A")
            .Box({0.5f, 0.3f, 0.5f}, {13.2f, kPlatformTop + 0.45f, z + 2.0f}, Accent(line));
    }
    Node& decor = station.Child("Decor").Pos({kTrainX, kGround, 0});
    decor.Mesh(furniture);
    AddMeadow(decor, kFront, kBack, line);
    Node& track = station.Child("Track").Pos({kTrainX, kGround, 0});
    AddTrack(track, kFront, kBack, "Track_");
}

// Across the platform from the train: the queues (0.8 to 3.8 beyond their turnstiles at
// kQueueX), then the waiting areas, with the underpass stairs between them. Kept close, so
// that a standing train, its queues, the waiting cats and the stairs fit one phone screen.
constexpr float kIdleX = 8.7f;       // from the track to a waiting area's middle
constexpr float kUnderpassX = 9.1f;  // from the track to a stair's middle
constexpr float kIdleRowStep = 1.1f;

// One waiting area per slot: a grid of places beside the carriage, more than its seats. Its
// rows keep to the middle of the slot; the stairs stand in the gaps between the areas.
void AddIdleRoot(Node& station, int line) {
    Node& idle = station.Child("IdleRoot");
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& area = idle.Child("Idle_" + std::to_string(slot))
                         .Pos({kTrainX + kIdleX, kGround + kPlatformTop, SlotZ(slot)});
        const int places = std::max(20, PlaceCount(SlotKind(line, slot)));
        const int rows = (places + 3) / 4;
        for (int p = 0; p < places; ++p) {
            const float x = -0.825f + static_cast<float>(p % 4) * 0.55f;
            const float z =
                (static_cast<float>(p / 4) - static_cast<float>(rows - 1) * 0.5f) * kIdleRowStep;
            area.Child("Pos_" + std::to_string(p + 1)).Pos({x, 0, z});
        }
    }
}

constexpr float kQueueX = 3.6f;  // from the track to a queue's turnstile

// Queue q (0..3) stands among the carriages it serves (1-2, 3-5, 6-8, 9-10).
float QueueZ(int q) {
    static constexpr float kQueueSlot[] = {1.5f, 4.0f, 7.0f, 9.5f};
    return -(kQueueSlot[q] - 1.0f) * kSlotLength;
}

// Four queues, each with its places, turnstile and ticket inspector.
void AddQueues(Node& station) {
    Node& root = station.Child("EnterLineRoot");
    for (int q = 0; q < 4; ++q) {
        const float z = QueueZ(q);
        Node& queue = root.Child("EnterLine_" + std::to_string(q + 1))
                          .Pos({kTrainX + kQueueX, kGround + kPlatformTop, z});
        Parts posts;
        for (int i = 0; i < 5; ++i) {
            const float x = 0.9f + static_cast<float>(i) * 0.72f;
            posts.Cylinder(0.07f, 0.9f, 5, {x, 0.45f, -0.6f}, "#C9A227")
                .Cylinder(0.07f, 0.9f, 5, {x, 0.45f, 0.6f}, "#C9A227");
        }
        posts.Box({2.98f, 0.06f, 0.06f}, {2.34f, 0.8f, -0.6f}, "#C0392B")
            .Box({2.98f, 0.06f, 0.06f}, {2.34f, 0.8f, 0.6f}, "#C0392B");
        queue.Mesh(posts);
        // A press anywhere on the queue speeds up its ticket check.
        queue.Component(Collider({2.2f, 0.6f, 0}, {4.6f, 1.2f, 1.9f}));
        Node& places = queue.Child("LineRoot");
        for (int i = 0; i < 6; ++i) {
            places.Child("LinePos_" + std::to_string(i + 1))
                .Pos({0.8f + static_cast<float>(i) * 0.6f, 0, 0});
        }
        // Two posts and an arm hinged on the first one, which the animator raises.
        Node& turnstile = queue.Child("Turnstile").Pos({0.0f, 0, 0});
        turnstile
            .Mesh(Parts()
                      .Box({0.35f, 1.0f, 0.35f}, {0, 0.5f, -0.75f}, "#5A6270", "#8893A3")
                      .Box({0.35f, 1.0f, 0.35f}, {0, 0.5f, 0.75f}, "#5A6270", "#8893A3"))
            .Component(AnimatorOf(kTurnstileController));
        turnstile.Child("Arm")
            .Pos({0, 0.85f, -0.6f})
            .Mesh(Parts().Box({0.08f, 0.08f, 1.2f}, {0, 0, 0.6f}, "#E04B3A"));
        Node& inspector =
            queue.Child(CatModel("ticketCat", 2 + q, true)).Pos({0.2f, 0, 1.55f}).Rot({0, 90, 0});
        inspector.Component(Collider({0, 0.7f, 0}, {0.9f, 1.4f, 0.9f}));
        queue.Child("idlePos").Pos({0.9f, 0, 1.9f});
        queue.Child("WorkPos").Pos({0.2f, 0, 1.55f});
    }
}

// Five entrances, each between the two carriages it serves and between their waiting areas;
// stone walls round a lit stair.
void AddUnderpasses(Node& station, int line) {
    Node& root = station.Child("UnderpassEntrance");
    for (int e = 0; e < 5; ++e) {
        const float z = SlotZ(2 * e + 1) - kSlotLength * 0.5f;
        Node& entrance = root.Child("Underpass_" + std::to_string(e + 1))
                             .Pos({kTrainX + kUnderpassX, kGround + kPlatformTop, z});
        entrance.Mesh(
            Parts()
                .Quad(1.8f, 2.8f, {0, 0.02f, 0}, Col::kMouth)
                .Box({0.3f, 0.6f, 3.4f}, {-1.05f, 0.3f, 0}, Col::kStone, "#8C8782")
                .Box({0.3f, 0.6f, 3.4f}, {1.05f, 0.3f, 0}, Col::kStone, "#8C8782")
                .Box({2.4f, 0.6f, 0.3f}, {0, 0.3f, -1.55f}, Col::kStone, "#8C8782")
                .Wedge({1.6f, 0.02f, 1.8f}, {0, 0.03f, -0.3f}, Col::kStoneDark)
                .Box({0.12f, 1.6f, 0.12f}, {-1.05f, 1.4f, -1.55f}, Col::kStoneDark)
                .Box({1.4f, 0.5f, 0.12f}, {-0.4f, 2.2f, -1.55f}, Accent(line), "#FFFFFF"));
        // The stair opens toward +z: cats come up its left half and go down its right half,
        // and both paths end in front of the walls, where the walkable platform is.
        Node& out = entrance.Child("OutList");
        out.Child("Out_1").Pos({-0.35f, 0, -0.7f});
        out.Child("Out_2").Pos({-0.45f, 0, 2.4f});
        Node& enter = entrance.Child("EnterList");
        enter.Child("Enter_1").Pos({0.45f, 0, 2.4f}).Rot({0, 180, 0});
        enter.Child("Enter_2").Pos({0.35f, 0, -0.7f}).Rot({0, 180, 0});
        // Walls and stair: walkers go round them while the train view has the entrance's
        // obstacle on.
        entrance.Component({{"type", "NavObstacle"},
                            {"center", Vec({0, 0.5f, -0.05f})},
                            {"size", Vec({2.4f, 1.0f, 3.4f})}});
    }
}

void AddLocomotive(Node& line) {
    // Stands in slot 11 at rest; the train view moves it behind the last unlocked carriage.
    Node& loco = line.Child("HeadStock").Pos({kTrainX, kGround, SlotZ(11)});
    Parts body;
    body.Box({3.2f, 0.6f, 7.4f}, {0, 0.7f, 0}, Col::kChassis)
        .Box({3.9f, 0.3f, 7.6f}, {0, 1.15f, 0}, "#7A1B1F", "#8E2125")
        .Cylinder(1.25f, 4.4f, 10, {0, 2.45f, -1.2f}, Col::kLocoRed, {90, 0, 0})
        .Box({2.6f, 0.28f, 4.4f}, {0, 2.45f, -1.2f}, Col::kCream, Col::kCream)
        .Cylinder(1.3f, 0.3f, 10, {0, 2.45f, -3.45f}, Col::kChimney, {90, 0, 0})
        .Cylinder(0.38f, 1.3f, 8, {0, 4.2f, -2.4f}, Col::kChimney)
        .Cylinder(0.55f, 0.25f, 8, {0, 4.9f, -2.4f}, "#1E1A1A")
        .Cylinder(0.45f, 0.6f, 8, {0, 3.9f, -0.4f}, Col::kGold)
        .Box({3.7f, 2.6f, 2.6f}, {0, 2.6f, 2.3f}, Col::kLocoRed, "#9C2227")
        .Box({3.74f, 0.35f, 2.64f}, {0, 2.2f, 2.3f}, Col::kCream)
        .Box({4.1f, 0.3f, 3.1f}, {0, 4.05f, 2.3f}, "#3A2F2F", "#4A3A3A")
        .Box({1.0f, 0.9f, 0.1f}, {-0.9f, 2.9f, 3.62f}, "#BFE3F2")
        .Box({1.0f, 0.9f, 0.1f}, {0.9f, 2.9f, 3.62f}, "#BFE3F2")
        .Box({3.8f, 0.5f, 0.3f}, {0, 0.9f, -3.9f}, "#2B2B30", "#E2C044");
    for (int i = 0; i < 3; ++i) {
        const float z = -2.4f + static_cast<float>(i) * 2.2f;
        body.Cylinder(0.72f, 0.25f, 8, {1.75f, 0.72f, z}, "#2B2B30", {0, 0, 90})
            .Cylinder(0.72f, 0.25f, 8, {-1.75f, 0.72f, z}, "#2B2B30", {0, 0, 90});
    }
    loco.Child("Model").Mesh(body);
}

void AddLinePanel(Node& line) {
    Node& ui = line.Child("FactoryUI").Pos({kTrainX + 6.0f, kGround + 5.0f, 0});
    AddPaths(ui,
             {"Lock/btnUpgrade/Text", "Lock/btnUpgrade/Guide",
              "TimeLock/BuildingPermit/btnUpgrade/Text", "TimeLock/BuildingPermitPending/TextTime",
              "TimeLock/BuildingPermitPending/btnDiamond/Text",
              "TimeLock/BuildingPermitPending/btnSkip"});
    // The two buttons that spend cash breathe while the player can afford them ("Scale").
    for (const char* button : {"Lock/btnUpgrade", "TimeLock/BuildingPermit/btnUpgrade"}) {
        ui.FindPath(button)->Component(AnimatorOf(kButtonController));
    }
}

// The walkable areas, in the line's frame (the platform's at rest): the platform, each
// carriage's doorway and its floor, and the gangways between carriages. The platform and the
// doorways are walked only while the train stands; during a trip riders keep to the floors
// and gangways.
nlohmann::json Walkable() {
    nlohmann::json areas = nlohmann::json::array();
    auto add = [&](const std::string& name, float x0, float x1, float z0, float z1) {
        areas.push_back({{"name", name},
                         {"center", {Num((x0 + x1) * 0.5f), Num((z0 + z1) * 0.5f)}},
                         {"size", {Num(x1 - x0), Num(z1 - z0)}}});
    };
    // From the platform's edge to just short of the lamps, the length of ten carriages.
    add("Platform", kTrainX + kEdgeX + 0.3f, kTrainX + 12.9f,
        SlotZ(kSlots) - kSlotLength * 0.5f - 2.0f, SlotZ(1) + kSlotLength * 0.5f + 2.0f);
    const float wall = kTrainX + kCarriageWidth * 0.5f;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const float z = SlotZ(slot);
        const std::string k = std::to_string(slot);
        add("Door_" + k, wall - 0.6f, kTrainX + kEdgeX + 0.6f, z - kDoorHalfWidth + 0.15f,
            z + kDoorHalfWidth - 0.15f);
        add("Aisle_" + k, kTrainX - kCarriageWidth * 0.5f + 0.3f, wall - 0.25f,
            z - kCarriageLength * 0.5f + 0.3f, z + kCarriageLength * 0.5f - 0.3f);
    }
    // Riders change carriage during trips: through the gangways, never out onto the platform.
    for (int slot = 1; slot < kSlots; ++slot) {
        const float aisleEnd = kCarriageLength * 0.5f - 0.3f;
        add("Gangway_" + std::to_string(slot), kTrainX - kGangway * 0.5f + 0.1f,
            kTrainX + kGangway * 0.5f - 0.1f, SlotZ(slot + 1) + aisleEnd - 0.05f,
            SlotZ(slot) - aisleEnd + 0.05f);
    }
    return {{"type", "NavSurface"}, {"areas", areas}};
}

Node LineObject(int line) {
    Node root("Factory_" + std::to_string(line) + "_1");
    root.Component(Walkable());
    root.Child("CatRoot").Pos({kTrainX, kGround, 0});
    AddLinePanel(root);
    Node& room = root.Child("Room").Pos({kTrainX, kGround, 0});
    for (int slot = 1; slot <= kSlots; ++slot) AddCarriage(room, line, slot);
    AddLocomotive(root);
    // The tutorial's tap hint stands over the first queue, where the tap it asks for lands.
    root.Child("guideClick")
        .Pos({kTrainX + kQueueX + 2.2f, kGround + kPlatformTop + 2.0f, QueueZ(0)})
        .Active(false);
    // The platform must rest at the line's origin: the train view puts it back there.
    Node& station = root.Child("Station");
    AddPlatform(station, line);
    AddIdleRoot(station, line);
    AddQueues(station);
    AddUnderpasses(station, line);
    return root;
}

}  // namespace

bool WriteLines(const std::filesystem::path& templates) {
    for (int line = 1; line <= 5; ++line) {
        const Node node = LineObject(line);
        if (!WriteTemplate(templates, "Factory", "Factory_" + std::to_string(line) + "_1", node))
            return false;
    }
    return true;
}

bool WriteRails(const std::filesystem::path& templates) {
    // Laid at (-7.6, -18, -220.1) in the line and carried 434.2 along +z during a trip, the
    // segment must cover the train from the first metre to the last: local z -306 to 232.
    for (int n = 1; n <= 3; ++n) {
        Node rail("Rail_" + std::to_string(n));
        Node& track = rail.Child("Track").Pos({kTrainX + 7.6f, kGround + 18.0f, 220.1f});
        AddTrack(track, -526.0f, 12.0f, "Piece_");
        AddMeadow(track, -526.0f, 12.0f, n * 5);
        if (!WriteTemplate(templates, "Factory", "Rail_" + std::to_string(n), rail)) return false;
    }
    return true;
}

}  // namespace scenegen
