// Props the passengers carry ("Other") and the pooled effects ("Particle"): the income text
// and the one-shot particle effects.
#include <string>

#include "tools/scenegen/SceneGen.h"

namespace scenegen {

bool WriteOther(const std::filesystem::path& templates) {
    Node pancakes("Pancakes");
    pancakes.Mesh(Parts()
                      .Cylinder(0.28f, 0.04f, 8, {0, 0.02f, 0}, Col::kWhite)
                      .Cylinder(0.2f, 0.16f, 8, {0, 0.12f, 0}, "#E3A857")
                      .Box({0.12f, 0.04f, 0.12f}, {0, 0.22f, 0}, "#FFF3B0"));
    Node goblet("goblet");
    goblet.Mesh(Parts()
                    .Cylinder(0.1f, 0.02f, 6, {0, 0.01f, 0}, "#D8EEF5")
                    .Cylinder(0.03f, 0.14f, 5, {0, 0.09f, 0}, "#D8EEF5")
                    .Cylinder(0.11f, 0.16f, 7, {0, 0.24f, 0}, "#F2A737"));
    return WriteTemplate(templates, "Other", "Pancakes", pancakes) &&
           WriteTemplate(templates, "Other", "goblet", goblet);
}

bool WriteParticles(const std::filesystem::path& templates) {
    // The floating income text: its component makes the label, rises and fades.
    Node coin("coinCount");
    coin.Child("Text");
    if (!WriteTemplate(templates, "Particle", "coinCount", coin)) return false;
    for (const char* name : {"FX_pumpkin", "FX_SmokeExplosion", "FX_SmokeExplosionAlt", "FX_New",
                             "FX_Income", "Att Up", "FX_Bomb"}) {
        Node fx(name);
        if (!WriteTemplate(templates, "Particle", name, AddEffect(fx))) return false;
    }
    return true;
}

}  // namespace scenegen
