// The eight passenger cats, sitting upright and facing +z: round head, big ears, tail, a face
// with eyes and nose. Coats after the art direction.
#include <string>

#include "tools/scenegen/SceneGen.h"

namespace scenegen {
namespace {

struct Coat {
    std::string body, belly, ear, marking, tail;
};

Coat CoatOf(int coat) {
    switch (coat) {
        case 1:
            return {"#E8913A", "#F6D2A2", "#C96F22", "#B85F1C", "#D9782A"};  // ginger tabby
        case 2:
            return {"#9BA1AA", "#D5D8DD", "#7B818A", "#80868F", "#8A9099"};  // grey
        case 3:
            return {"#3B3B42", "#55555E", "#2A2A30", "#2A2A30", "#303036"};  // black
        case 4:
            return {"#F5F2EA", "#FFFFFF", "#F0B8B8", "#E6E1D6", "#EDE9DF"};  // white
        case 5:
            return {"#F5F2EA", "#FFFFFF", "#3B3B42", "#E8913A", "#3B3B42"};  // calico
        case 6:
            return {"#8B5E3C", "#C49A74", "#6E472B", "#6E472B", "#7A5032"};  // brown
        case 7:
            return {"#F1DAA9", "#FBEFD3", "#E2C083", "#E2C083", "#E8CC93"};  // cream
        default:
            return {"#F2E8D6", "#FBF6EC", "#5A4032", "#5A4032", "#5A4032"};  // colour-point
    }
}

Parts CatBody(const Coat& c, bool inspector) {
    Parts p;
    p.Box({0.6f, 0.42f, 0.62f}, {0, 0.21f, -0.05f}, c.body)         // haunches
        .Box({0.46f, 0.36f, 0.4f}, {0, 0.55f, 0.02f}, c.body)       // chest
        .Box({0.3f, 0.3f, 0.06f}, {0, 0.5f, 0.23f}, c.belly)        // bib
        .Box({0.14f, 0.12f, 0.2f}, {-0.15f, 0.06f, 0.3f}, c.belly)  // paws
        .Box({0.14f, 0.12f, 0.2f}, {0.15f, 0.06f, 0.3f}, c.belly)
        .Box({0.12f, 0.12f, 0.55f}, {0.32f, 0.1f, -0.3f}, c.tail, "", {0, 25, 0})
        .Box({0.12f, 0.4f, 0.12f}, {0.5f, 0.3f, -0.5f}, c.tail);
    // Round head: an eight-sided drum facing forward.
    p.Cylinder(0.3f, 0.46f, 8, {0, 0.98f, 0.02f}, c.body, {90, 0, 0})
        .Pyramid({0.2f, 0.28f, 0.12f}, {-0.19f, 1.32f, 0.02f}, c.ear, {0, 0, 12})
        .Pyramid({0.2f, 0.28f, 0.12f}, {0.19f, 1.32f, 0.02f}, c.ear, {0, 0, -12})
        .Box({0.3f, 0.06f, 0.04f}, {0, 1.16f, 0.25f}, c.marking);
    if (inspector) {  // a navy cap with a gold badge
        p.Cylinder(0.28f, 0.14f, 8, {0, 1.3f, 0.02f}, "#2E3A59")
            .Box({0.46f, 0.04f, 0.2f}, {0, 1.24f, 0.26f}, "#2E3A59")
            .Box({0.1f, 0.08f, 0.02f}, {0, 1.32f, 0.3f}, Col::kGold);
    }
    return p;
}

Parts CatFace() {
    Parts p;
    p.Box({0.08f, 0.11f, 0.03f}, {-0.11f, 1.02f, 0.26f}, "#1E1E24")
        .Box({0.08f, 0.11f, 0.03f}, {0.11f, 1.02f, 0.26f}, "#1E1E24")
        .Box({0.02f, 0.04f, 0.03f}, {-0.095f, 1.05f, 0.275f}, "#FFFFFF")
        .Box({0.02f, 0.04f, 0.03f}, {0.125f, 1.05f, 0.275f}, "#FFFFFF")
        .Box({0.07f, 0.05f, 0.03f}, {0, 0.93f, 0.265f}, "#F08A9A")
        .Box({0.16f, 0.1f, 0.05f}, {0, 0.86f, 0.25f}, "#F7EFE6");
    return p;
}

}  // namespace

Node CatModel(const std::string& name, int coat, bool inspector) {
    const Coat c = CoatOf(coat);
    Node cat(name);
    Node& root = cat.Child("Root");
    // Each coat keeps to one of the walks, in turn (the model's MoveIndex).
    root.Mesh(CatBody(c, inspector))
        .Component(nlohmann::json{{"type", "Animator"},
                                  {"controller", kCatController},
                                  {"ints", {{"MoveIndex", (coat - 1) % kCatWalks + 1}}}});
    root.Child("Cat_Face").Mesh(CatFace());
    // Props of the sit actions, hidden until a cat uses one.
    root.Child("coke")
        .Pos({0.2f, 0.7f, 0.3f})
        .Active(false)
        .Mesh(Parts().Cylinder(0.06f, 0.2f, 6, {0, 0, 0}, "#C0392B"));
    root.Child("book")
        .Pos({0, 0.65f, 0.32f})
        .Active(false)
        .Mesh(Parts().Box({0.3f, 0.22f, 0.05f}, {0, 0, 0}, "#2E86C1", "#F4F1EA", {-30, 0, 0}));
    root.Child("phone")
        .Pos({0.12f, 0.75f, 0.3f})
        .Active(false)
        .Mesh(Parts().Box({0.1f, 0.18f, 0.03f}, {0, 0, 0}, "#22262E"));
    root.Child("switch")
        .Pos({0, 0.65f, 0.32f})
        .Active(false)
        .Mesh(Parts().Box({0.34f, 0.14f, 0.06f}, {0, 0, 0}, "#E74C3C", "#3A3A40", {-30, 0, 0}));
    // The ticket-check bar; while it shows, a press on it can count as one on its queue.
    cat.Child("Progress bar")
        .Pos({0, 1.9f, 0})
        .Active(false)
        .Component(Collider({0, 0, 0}, {1.2f, 0.4f, 0.2f}))
        .Child("fillbg")
        .Child("fill");
    cat.Child("shadow").Pos({0, 0.01f, 0});
    cat.Child("Trail").Pos({0, 0.3f, 0}).Active(false).Component(CatTrail());
    AddEmoji(cat.Child("Emoji").Pos({0, 1.7f, 0}));
    AddEffect(cat.Child("fx_sleep").Pos({0.25f, 1.5f, 0}));
    if (inspector) AddEffect(cat.Child("Aura_acceleration").Pos({0, 0.1f, 0}));
    return cat;
}

bool WriteCats(const std::filesystem::path& templates) {
    for (int coat = 1; coat <= 8; ++coat) {
        const std::string name = "cat0" + std::to_string(coat);
        Node cat = CatModel(name, coat, false);
        // Doors feel passengers (tag "Cat") but presses pass through them to what they stand
        // in. The agent is off until a walk starts.
        cat.Tag("Cat")
            .Component(Collider({0, 0.65f, 0}, {0.4f, 1.3f, 0.4f}, false, {}, false))
            .Component({{"type", "NavAgent"},
                        {"enabled", false},
                        {"speed", 3.0},
                        {"stoppingDistance", 0.1},
                        {"radius", 0.25},
                        {"avoidance", "None"}});
        if (!WriteTemplate(templates, "Cat", name, cat)) return false;
    }
    return true;
}

}  // namespace scenegen
