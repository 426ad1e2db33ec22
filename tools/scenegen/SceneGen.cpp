// scenegen: writes the station's scene templates (base scene, lines, rails, cats, props and
// effects) into <assets>/templates and their animation controllers into <assets>/anim. Run it
// after changing the generator and commit its output:
//   cmake --build build/dev --target scenegen && build/dev/tools/scenegen/scenegen assets
#include "tools/scenegen/SceneGen.h"

#include <cstdio>

#include "model/economy/StationTiming.h"

namespace scenegen {

const char* KindTag(Kind kind) {
    switch (kind) {
        case Kind::Seat:
            return "Seat";
        case Kind::Restaurant:
            return "Restaurant";
        case Kind::Lavatory:
            return "Lavatory";
        case Kind::Bar:
            return "Bar";
        case Kind::Sleeper:
            return "Sleeper";
    }
    // Reached only by a value outside the enumerators, which then counts as a seat carriage here
    // and in PlaceCount.
    return "Seat";
}

int PlaceCount(Kind kind) {
    switch (kind) {
        case Kind::Seat:
            return 16;
        case Kind::Restaurant:
            return 12;
        case Kind::Lavatory:
            return 10;
        case Kind::Bar:
            return 9;
        case Kind::Sleeper:
            return 8;
    }
    return 16;
}

// Converts by numeric value, so what KindOf returns must number the kinds in the same order as
// Kind; a reordering on one side would relabel carriages without a compile error.
Kind SlotKind(int line, int slot) {
    // The model works out the line's income from the same layout.
    return static_cast<Kind>(catline::station::KindOf(line, slot));
}

const std::string& KindColor(Kind kind) {
    static const std::string colors[] = {"#62B8EE", "#E4533D", "#74D3AA", "#F2A737", "#B197E0"};
    // The enumerator's value is the index, so Bar, value 3, takes the fourth colour; the list must
    // keep Kind's order and length, here and in KindColorDark.
    return colors[static_cast<int>(kind)];
}

const std::string& KindColorDark(Kind kind) {
    static const std::string colors[] = {"#3D8CC4", "#B83A28", "#4FAE86", "#C98118", "#8A6EC0"};
    return colors[static_cast<int>(kind)];
}

// Each path starts again at `node` and reuses the children it finds, so "A/B" followed by "A/C"
// yields one A with two children, and repeating a path adds nothing.
void AddPaths(Node& node, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        Node* at = &node;
        std::string rest = path;
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string part = rest.substr(0, slash);
            // The last part has no slash: npos + 1 would wrap to 0 and hand back the same text, so
            // the loop would never end.
            rest = slash == std::string::npos ? std::string{} : rest.substr(slash + 1);
            Node* found = at->Find(part);
            at = found ? found : &at->Child(part);
        }
    }
}

nlohmann::json AnimatorOf(const std::string& controller) {
    return {{"type", "Animator"}, {"controller", controller}};
}

// Optional keys are written only where they differ from the declared defaults, so a plain collider
// carries just its type, centre and size.
nlohmann::json Collider(V3 center, V3 size, bool trigger, const std::string& tag, bool rayTarget) {
    nlohmann::json c = {{"type", "BoxCollider"}, {"center", Vec(center)}, {"size", Vec(size)}};
    if (trigger) c["isTrigger"] = true;
    if (!tag.empty()) c["triggerTag"] = tag;
    if (!rayTarget) c["rayTarget"] = false;
    return c;
}

}  // namespace scenegen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scenegen <assets folder>\n");
        return 2;
    }
    const std::filesystem::path templates = std::filesystem::path(argv[1]) / "templates";
    using namespace scenegen;
    // The chain stops at the first writer that fails; files written before it stay on disk, and
    // the exit code is 1, against 2 for wrong usage.
    const bool ok = WriteAnimations(std::filesystem::path(argv[1]) / "anim") &&
                    WriteBaseScene(templates) && WriteLines(templates) && WriteRails(templates) &&
                    WriteCats(templates) && WriteOther(templates) && WriteParticles(templates);
    if (!ok) return 1;
    std::printf("scenegen: templates written to %s\n", templates.string().c_str());
    return 0;
}
