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

// The ten faces, after the names of the face table: glad ones (dazed, speechless, happy,
// surprised, star-struck) and bad ones (sad, dead, scared, angry, crying). Eyes sit at
// x = +-0.11, y = 1.02 on the head's front (z 0.25); the mouth under the nose. Each face
// carries the nose and muzzle too, so a cat's face stays one mesh to draw.
Parts CatFaceLook(const std::string& name) {
    const std::string ink = "#1E1E24", white = "#FFFFFF", red = "#E4533D", tear = "#5DADE2";
    Parts p;
    p.Box({0.07f, 0.05f, 0.03f}, {0, 0.93f, 0.265f}, "#F08A9A")
        .Box({0.16f, 0.1f, 0.05f}, {0, 0.86f, 0.25f}, "#F7EFE6");
    auto eyes = [&](V3 size, const std::string& colour, float y = 1.02f, float zRot = 0.0f) {
        p.Box(size, {-0.11f, y, 0.265f}, colour, "", {0, 0, zRot})
            .Box(size, {0.11f, y, 0.265f}, colour, "", {0, 0, -zRot});
    };
    auto shine = [&](float y) {
        p.Box({0.02f, 0.04f, 0.03f}, {-0.095f, y, 0.275f}, white)
            .Box({0.02f, 0.04f, 0.03f}, {0.125f, y, 0.275f}, white);
    };
    auto mouth = [&](V3 size, const std::string& colour, float y = 0.84f) {
        p.Box(size, {0, y, 0.28f}, colour);
    };
    if (name == "DaiZhi") {
        eyes({0.08f, 0.11f, 0.03f}, ink);
        shine(1.05f);
    } else if (name == "KaiXin") {  // ^ ^ and an open smile
        for (float x : {-0.11f, 0.11f}) {
            p.Box({0.07f, 0.028f, 0.03f}, {x - 0.024f, 1.02f, 0.265f}, ink, "", {0, 0, 35})
                .Box({0.07f, 0.028f, 0.03f}, {x + 0.024f, 1.02f, 0.265f}, ink, "", {0, 0, -35});
        }
        mouth({0.09f, 0.05f, 0.02f}, red);
    } else if (name == "Shangxin") {  // brows raised in the middle, a small frown
        eyes({0.06f, 0.07f, 0.03f}, ink, 1.0f);
        eyes({0.1f, 0.025f, 0.03f}, ink, 1.1f, 20.0f);
        mouth({0.08f, 0.02f, 0.02f}, ink, 0.83f);
    } else if (name == "WuYu") {  // flat eyes and a drop of sweat
        eyes({0.1f, 0.028f, 0.03f}, ink);
        mouth({0.06f, 0.02f, 0.02f}, ink, 0.83f);
        p.Box({0.05f, 0.08f, 0.03f}, {0.22f, 1.12f, 0.24f}, tear);
    } else if (name == "JIngYa") {  // wide eyes, a round mouth
        eyes({0.1f, 0.14f, 0.03f}, ink);
        shine(1.06f);
        mouth({0.05f, 0.06f, 0.02f}, ink, 0.82f);
    } else if (name == "SiWang") {  // x x
        for (float x : {-0.11f, 0.11f}) {
            p.Box({0.11f, 0.028f, 0.03f}, {x, 1.02f, 0.265f}, ink, "", {0, 0, 45})
                .Box({0.11f, 0.028f, 0.03f}, {x, 1.02f, 0.267f}, ink, "", {0, 0, -45});
        }
        mouth({0.07f, 0.02f, 0.02f}, ink, 0.83f);
    } else if (name == "Jingkong") {  // white eyes with tiny pupils, pale lines on the brow
        eyes({0.1f, 0.12f, 0.03f}, white);
        p.Box({0.03f, 0.04f, 0.03f}, {-0.11f, 1.02f, 0.275f}, ink)
            .Box({0.03f, 0.04f, 0.03f}, {0.11f, 1.02f, 0.275f}, ink);
        for (float x : {-0.07f, 0.0f, 0.07f})
            p.Box({0.025f, 0.09f, 0.03f}, {x, 1.2f, 0.245f}, tear);
        mouth({0.08f, 0.05f, 0.02f}, ink, 0.82f);
    } else if (name == "ShengQi") {  // red brows in a V, a hard line of a mouth
        eyes({0.07f, 0.07f, 0.03f}, ink, 1.0f);
        eyes({0.11f, 0.03f, 0.03f}, red, 1.1f, -25.0f);
        mouth({0.09f, 0.02f, 0.02f}, ink, 0.83f);
    } else if (name == "KuQi") {  // shut eyes and running tears
        eyes({0.09f, 0.025f, 0.03f}, ink, 1.03f);
        p.Box({0.04f, 0.14f, 0.03f}, {-0.12f, 0.93f, 0.27f}, tear)
            .Box({0.04f, 0.14f, 0.03f}, {0.12f, 0.93f, 0.27f}, tear);
        mouth({0.08f, 0.05f, 0.02f}, red, 0.82f);
    } else {  // XingXing: gold stars for eyes
        for (float x : {-0.11f, 0.11f}) {
            p.Box({0.1f, 0.1f, 0.03f}, {x, 1.02f, 0.265f}, Col::kGold)
                .Box({0.1f, 0.1f, 0.03f}, {x, 1.02f, 0.267f}, Col::kGold, "", {0, 0, 45});
        }
        mouth({0.09f, 0.04f, 0.02f}, red);
    }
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
    // The face draws one look at a time, a dazed one to begin with; the hidden children carry
    // every look's mesh for the passenger's code to pick from.
    Node& face = root.Child("Cat_Face").Mesh(CatFaceLook("DaiZhi"));
    for (const char* look : {"DaiZhi", "KaiXin", "Shangxin", "WuYu", "JIngYa", "SiWang", "Jingkong",
                             "ShengQi", "KuQi", "XingXing"}) {
        face.Child(look).Active(false).Mesh(CatFaceLook(look));
    }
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
