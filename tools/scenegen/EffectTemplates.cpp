// The station's particle effects by name: the carriage's build, upgrade and seat-row effects,
// the taps of the washing spots, the cats' sleep, emoji and trail, the inspector's aura, the
// coin burst of the upgrade button and the pooled one-shot effects. Sizes are scene units
// (a carriage is 4.2 wide); every system waits to be played unless it says otherwise.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tools/scenegen/SceneGen.h"

namespace scenegen {
namespace {

using nlohmann::json;

// One particle system's settings, in the template's field names.
struct Fx {
    float duration = 1.0f;
    bool loop = false;
    float delay = 0.0f;
    float life[2] = {1.0f, 1.0f};
    float speed[2] = {1.0f, 1.0f};
    float size[2] = {0.2f, 0.2f};
    std::string color = "#FFFFFF";
    float gravity = 0.0f;
    float rate = 0.0f;
    std::vector<std::pair<float, int>> bursts;
    int max = 40;
    const char* shape = "Cone";
    float radius = 0.1f;
    float angle = 25.0f;
    V3 box{1, 1, 1};
    float grow[2] = {1.0f, 1.0f};                     // size multiplier at birth and at death
    std::vector<std::pair<float, std::string>> fade;  // colour over life
    std::string sprite;                               // "Pack/Name": a picture, not a square

    json Json() const {
        json j = {{"type", "ParticleSystem"},
                  {"duration", Num(duration)},
                  {"loop", loop},
                  {"startLifetime", {Num(life[0]), Num(life[1])}},
                  {"startSpeed", {Num(speed[0]), Num(speed[1])}},
                  {"startSize", {Num(size[0]), Num(size[1])}},
                  {"startColor", color},
                  {"gravity", Num(gravity)},
                  {"rateOverTime", Num(rate)},
                  {"maxParticles", max},
                  {"shape", shape},
                  {"radius", Num(radius)},
                  {"angle", Num(angle)},
                  {"boxSize", Vec(box)},
                  {"sizeOverLife", {Num(grow[0]), Num(grow[1])}}};
        if (delay > 0.0f) j["startDelay"] = Num(delay);
        if (!sprite.empty()) j["sprite"] = sprite;
        json b = json::array();
        for (const auto& [t, n] : bursts) b.push_back({Num(t), n});
        j["bursts"] = b;
        json f = json::array();
        for (const auto& [t, c] : fade) f.push_back({Num(t), c});
        if (!f.empty()) j["colorOverLife"] = f;
        return j;
    }
};

// Fades a colour to nothing over the second half of a particle's life.
std::vector<std::pair<float, std::string>> FadeOut(float from = 0.5f) {
    return {{0.0f, "#FFFFFFFF"}, {from, "#FFFFFFFF"}, {1.0f, "#FFFFFF00"}};
}

// A burst of sparks thrown out of a sphere and settling: builds and unlocks.
Fx Sparkle(int count, float radius, const std::string& color) {
    Fx f;
    f.duration = 0.5f;
    f.bursts = {{0.0f, count}};
    f.max = count;
    f.shape = "Sphere";
    f.radius = radius;
    f.life[0] = 0.6f, f.life[1] = 1.0f;
    f.speed[0] = 2.0f, f.speed[1] = 4.0f;
    f.size[0] = 0.22f, f.size[1] = 0.38f;
    f.gravity = 0.35f;
    f.grow[1] = 0.2f;
    f.color = color;
    f.fade = FadeOut(0.4f);
    return f;
}

// A few shapes floating up from one point: a cat's emoji, the sleeper's "z".
Fx Float(int count, float rate, const std::string& color, float size) {
    Fx f;
    f.duration = 1.0f;
    if (count > 0) f.bursts = {{0.0f, count}};
    f.rate = rate;
    f.loop = rate > 0.0f;
    f.max = std::max(count, 8);
    f.angle = 30.0f;
    f.radius = 0.05f;
    f.life[0] = 1.0f, f.life[1] = 1.4f;
    f.speed[0] = 0.5f, f.speed[1] = 0.9f;
    f.size[0] = size * 0.8f, f.size[1] = size;
    f.gravity = -0.03f;
    f.grow[0] = 0.6f, f.grow[1] = 1.3f;
    f.color = color;
    f.fade = FadeOut(0.6f);
    return f;
}

// Big soft puffs: the smoke of the one-shot effects.
Fx Smoke(int count, float size, const std::string& color) {
    Fx f;
    f.duration = 0.5f;
    f.bursts = {{0.0f, count}};
    f.max = count;
    f.shape = "Sphere";
    f.radius = size * 0.4f;
    f.life[0] = 0.8f, f.life[1] = 1.4f;
    f.speed[0] = 0.6f, f.speed[1] = 1.6f;
    f.size[0] = size * 0.6f, f.size[1] = size;
    f.gravity = -0.04f;
    f.grow[0] = 0.7f, f.grow[1] = 1.8f;
    f.color = color;
    f.fade = FadeOut(0.3f);
    return f;
}

// Coins thrown up that fall back: income and the upgrade button.
Fx Coins(int count, float speed) {
    Fx f;
    f.duration = 0.5f;
    f.bursts = {{0.0f, count}};
    f.max = count;
    f.angle = 35.0f;
    f.life[0] = 0.7f, f.life[1] = 1.0f;
    f.speed[0] = speed * 0.6f, f.speed[1] = speed;
    f.size[0] = 0.22f, f.size[1] = 0.3f;
    f.gravity = 1.2f;
    f.color = "#F6C343";
    f.fade = {{0.0f, "#FFFFFFFF"}, {0.7f, "#FFF4C8FF"}, {1.0f, "#FFFFFF00"}};
    return f;
}

void Add(Node& node, const Fx& fx) { node.Component(fx.Json()); }

// A system on a child of its own, so an effect can mix several looks.
void AddPart(Node& node, const std::string& name, const Fx& fx, V3 at = {0, 0, 0}) {
    node.Child(name).Pos(at).Component(fx.Json());
}

bool BuildEffect(Node& n, const std::string& name) {
    if (name == "Loot_pick_up") {  // a carriage built: gold sparks and a rising glitter
        Add(n, Sparkle(36, 1.2f, "#FFD45C"));
        Fx rise = Float(0, 0, "#FFF6C8", 0.25f);
        rise.bursts = {{0.0f, 14}};
        rise.shape = "Box";
        rise.box = {3.6f, 0.2f, 6.0f};
        rise.speed[0] = 1.5f, rise.speed[1] = 2.5f;
        rise.max = 14;
        AddPart(n, "Glitter", rise, {0, -1.0f, 0});
    } else if (name == "Loot_pick_up_2") {  // a seat row bought
        Add(n, Sparkle(16, 0.6f, "#FFD45C"));
    } else if (name == "HealOnce02") {  // a carriage upgraded: green motes rising from the floor
        Fx up;
        up.duration = 0.6f;
        up.bursts = {{0.0f, 20}, {0.25f, 12}};
        up.max = 32;
        up.shape = "Box";
        up.box = {3.6f, 0.2f, 6.6f};
        up.angle = 5.0f;
        up.life[0] = 1.0f, up.life[1] = 1.4f;
        up.speed[0] = 1.8f, up.speed[1] = 2.8f;
        up.size[0] = 0.25f, up.size[1] = 0.4f;
        up.gravity = -0.05f;
        up.grow[1] = 0.4f;
        up.color = "#7CFFB2";
        up.fade = FadeOut(0.5f);
        Add(n, up);
        Add(n.Child("Flash"), Sparkle(14, 0.4f, "#E8FFF0"));
    } else if (name == "WaterGeysir") {  // the tap of a washing spot, running while a cat washes
        Fx water;
        water.loop = true;
        water.rate = 36.0f;
        water.max = 40;
        water.angle = 10.0f;
        water.radius = 0.03f;
        water.life[0] = 0.45f, water.life[1] = 0.6f;
        water.speed[0] = 1.8f, water.speed[1] = 2.4f;
        water.size[0] = 0.07f, water.size[1] = 0.11f;
        water.gravity = 1.0f;
        water.color = "#8FD3F0";
        water.fade = FadeOut(0.6f);
        Add(n, water);
    } else if (name == "fx_sleep") {
        // "z"s drifting up from a sleeper: one at once, then one a loop.
        Fx z = Float(1, 0, "#DDE8FF", 0.28f);
        z.loop = true;
        z.duration = 1.25f;
        z.angle = 15.0f;
        z.life[0] = 2.0f, z.life[1] = 2.4f;
        z.speed[0] = 0.35f, z.speed[1] = 0.45f;
        Add(n, z);
    } else if (name == "Aura_acceleration") {  // the inspector's glow while it waits for crew
        Fx aura;
        aura.loop = true;
        aura.rate = 12.0f;
        aura.max = 20;
        aura.shape = "Hemisphere";
        aura.radius = 0.6f;
        aura.life[0] = 0.9f, aura.life[1] = 1.2f;
        aura.speed[0] = 0.2f, aura.speed[1] = 0.4f;
        aura.size[0] = 0.15f, aura.size[1] = 0.24f;
        aura.gravity = -0.08f;
        aura.grow[1] = 0.3f;
        aura.color = "#FFE066";
        aura.fade = FadeOut(0.5f);
        Add(n, aura);
    } else if (name == "getcash") {  // the upgrade button pays out
        Add(n, Coins(12, 4.0f));
    } else if (name == "FX_pumpkin") {
        Add(n, Sparkle(24, 0.4f, "#FF8A1E"));
        AddPart(n, "Leaves", Sparkle(8, 0.2f, "#5BAA3C"));
    } else if (name == "FX_SmokeExplosion") {
        Add(n, Smoke(14, 0.9f, "#E2E2E2"));
    } else if (name == "FX_SmokeExplosionAlt") {
        Add(n, Smoke(26, 1.6f, "#D0D0D0"));
        AddPart(n, "Sparks", Sparkle(12, 0.5f, "#FFC163"));
    } else if (name == "FX_New") {  // something new: white stars with a golden ring
        Add(n, Sparkle(20, 0.3f, "#FFFFFF"));
        Fx ring = Sparkle(16, 0.9f, "#FFD45C");
        ring.gravity = 0.0f;
        ring.speed[0] = 0.6f, ring.speed[1] = 0.9f;
        AddPart(n, "Ring", ring);
    } else if (name == "FX_Income") {
        Add(n, Coins(18, 5.0f));
    } else if (name == "Att Up") {  // red motes rushing up
        Fx up = Float(18, 0, "#FF5A4E", 0.3f);
        up.shape = "Box";
        up.box = {1.0f, 0.1f, 1.0f};
        up.angle = 4.0f;
        up.speed[0] = 2.5f, up.speed[1] = 3.5f;
        up.life[0] = 0.6f, up.life[1] = 0.8f;
        up.max = 18;
        Add(n, up);
    } else if (name == "FX_Bomb") {  // a flash, sparks and dark smoke
        Fx flash = Smoke(6, 1.4f, "#FFF3B0");
        flash.life[0] = 0.2f, flash.life[1] = 0.3f;
        Add(n, flash);
        AddPart(n, "Sparks", Sparkle(24, 0.3f, "#FF8A1E"));
        AddPart(n, "Smoke", Smoke(16, 1.2f, "#5A5560"));
    } else {
        return false;
    }
    return true;
}

// The three emoji of each carriage kind, pictures of the "EmojiFx" atlas.
const std::vector<std::pair<std::string, std::vector<std::string>>>& EmojiPictures() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> kPictures = {
        {"Seat", {"emoji_smile", "emoji_heart", "emoji_star"}},
        {"bar", {"emoji_note", "emoji_heart", "emoji_sparkle"}},
        {"lavatory", {"emoji_drop", "emoji_sparkle", "emoji_smile"}},
        {"Restaurant", {"emoji_heart", "emoji_smile", "emoji_star"}}};
    return kPictures;
}

}  // namespace

Node& AddEffect(Node& node) {
    if (!BuildEffect(node, node.name())) {
        // A name the generator does not know would ship an effect that never shows.
        std::fprintf(stderr, "scenegen: no effect named %s\n", node.name().c_str());
        std::exit(1);
    }
    return node;
}

void AddEmoji(Node& emoji) {
    for (const auto& [kind, pictures] : EmojiPictures()) {
        Node& list = emoji.Child(kind);
        for (size_t i = 0; i < pictures.size(); ++i) {
            // One picture rising slowly over the cat's head, and fading.
            Fx f = Float(1, 0, "#FFFFFF", 1.05f);
            f.angle = 5.0f;
            f.life[0] = 1.4f, f.life[1] = 1.6f;
            f.speed[0] = 0.45f, f.speed[1] = 0.55f;
            f.grow[0] = 0.7f, f.grow[1] = 1.1f;
            f.sprite = "EmojiFx/" + pictures[i];
            list.Child("Emoji_" + std::to_string(i + 1)).Component(f.Json());
        }
    }
}

nlohmann::json CatTrail() {
    // Pale blue, so it shows over the sand and the carriage floors alike.
    return {{"type", "TrailRenderer"}, {"time", 0.4},     {"minVertexDistance", 0.08},
            {"startWidth", 0.5},       {"endWidth", 0.0}, {"startColor", "#8FE3FFD8"},
            {"endColor", "#8FE3FF00"}};
}

}  // namespace scenegen
