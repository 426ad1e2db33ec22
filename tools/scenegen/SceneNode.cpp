/*
 * Turns a tree of named objects into JSON and writes it to disk, one document per file. Parts
 * gathers primitive shapes into a JSON array, Node::Mesh wraps a copy of that array in a
 * component, and ToJson walks the children recursively to build the document that WriteTemplate
 * hands to WriteJson. A Parts list must be complete before Mesh is called, since shapes added to
 * it later do not reach the node.
 */
#include "tools/scenegen/SceneNode.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace scenegen {

// Three decimals are finer than anything the scene shows, and keep the files short.
nlohmann::json Num(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }
nlohmann::json Vec(V3 v) { return nlohmann::json::array({Num(v[0]), Num(v[1]), Num(v[2])}); }

namespace {

nlohmann::json Part(const char* shape, V3 center, const std::string& color, V3 rotation) {
    nlohmann::json p = {{"shape", shape}, {"center", Vec(center)}, {"color", color}};
    // The test sees the value before rounding, so a turn of 0.0001 still writes the key, with 0.0
    // in it.
    if (rotation != V3{0, 0, 0}) p["rotation"] = Vec(rotation);
    return p;
}

}  // namespace

Parts& Parts::Box(V3 size, V3 center, const std::string& color, const std::string& top,
                  V3 rotation) {
    nlohmann::json p = Part("box", center, color, rotation);
    p["size"] = Vec(size);
    if (!top.empty()) p["top"] = top;
    list_.push_back(std::move(p));
    return *this;
}

Parts& Parts::Cylinder(float radius, float height, int segments, V3 center,
                       const std::string& color, V3 rotation) {
    nlohmann::json p = Part("cylinder", center, color, rotation);
    p["radius"] = Num(radius);
    p["height"] = Num(height);
    p["segments"] = segments;
    list_.push_back(std::move(p));
    return *this;
}

Parts& Parts::Wedge(V3 size, V3 center, const std::string& color, V3 rotation) {
    nlohmann::json p = Part("wedge", center, color, rotation);
    p["size"] = Vec(size);
    list_.push_back(std::move(p));
    return *this;
}

Parts& Parts::Pyramid(V3 size, V3 center, const std::string& color, V3 rotation) {
    nlohmann::json p = Part("pyramid", center, color, rotation);
    p["size"] = Vec(size);
    list_.push_back(std::move(p));
    return *this;
}

Parts& Parts::Quad(float width, float depth, V3 center, const std::string& color, V3 rotation) {
    nlohmann::json p = Part("quad", center, color, rotation);
    p["size"] = Vec({width, 0, depth});
    list_.push_back(std::move(p));
    return *this;
}

Node& Node::Mesh(const Parts& parts, const std::string& layer) {
    return Component({{"type", "MeshRenderer"}, {"layer", layer}, {"parts", parts.json()}});
}

Node& Node::Component(nlohmann::json component) {
    components_.push_back(std::move(component));
    return *this;
}

// Returns the new child, not this node, so calls chained after it apply to the child.
Node& Node::Child(std::string name) { return children_.emplace_back(std::move(name)); }

Node* Node::Find(const std::string& name) {
    for (Node& c : children_) {
        if (c.name_ == name) return &c;
    }
    return nullptr;
}

// Each pass takes the name up to the next slash: "A/B" finds A, then B below it, and stops because
// no slash is left. A missing step makes `at` null and ends the loop. An empty path looks for a
// child with an empty name, not for this node.
Node* Node::FindPath(const std::string& path) {
    Node* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        at = at->Find(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

nlohmann::json Node::ToJson() const {
    nlohmann::json j = {{"name", name_}};
    // Keys are written only where a value differs from the default of a fresh Node.
    if (!tag_.empty()) j["tag"] = tag_;
    if (!active_) j["active"] = false;
    if (pos_ != V3{0, 0, 0}) j["position"] = Vec(pos_);
    if (rot_ != V3{0, 0, 0}) j["rotation"] = Vec(rot_);
    if (!components_.empty()) j["components"] = components_;
    if (!children_.empty()) {
        nlohmann::json kids = nlohmann::json::array();
        for (const Node& c : children_) kids.push_back(c.ToJson());
        j["children"] = std::move(kids);
    }
    return j;
}

bool WriteJson(const std::filesystem::path& folder, const std::string& name,
               const nlohmann::json& doc) {
    // With `ec` a failure here does not throw; if the folder is then missing, opening the file
    // fails and the check of `out` below reports it.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (name + ".json");
    std::ofstream out(file);
    out << doc.dump() << "\n";
    if (!out) {
        std::fprintf(stderr, "scenegen: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

bool WriteTemplate(const std::filesystem::path& root, const std::string& group,
                   const std::string& name, const Node& node) {
    return WriteJson(root / group, name, node.ToJson());
}

}  // namespace scenegen
