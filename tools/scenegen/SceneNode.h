// SceneNode: the small tree the generator builds before writing a template: named objects
// with a transform, a tag, components and children, and the primitive parts of their meshes.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace scenegen {

using V3 = std::array<float, 3>;

// Numbers as the files hold them: rounded to three decimals.
nlohmann::json Num(float v);
nlohmann::json Vec(V3 v);

// The primitive list of one MeshRenderer, in the template's "parts" form.
class Parts {
public:
    Parts& Box(V3 size, V3 center, const std::string& color, const std::string& top = {},
               V3 rotation = {0, 0, 0});
    Parts& Cylinder(float radius, float height, int segments, V3 center, const std::string& color,
                    V3 rotation = {0, 0, 0});
    Parts& Wedge(V3 size, V3 center, const std::string& color, V3 rotation = {0, 0, 0});
    Parts& Pyramid(V3 size, V3 center, const std::string& color, V3 rotation = {0, 0, 0});
    Parts& Quad(float width, float depth, V3 center, const std::string& color,
                V3 rotation = {0, 0, 0});
    bool empty() const { return list_.empty(); }
    const nlohmann::json& json() const { return list_; }

private:
    nlohmann::json list_ = nlohmann::json::array();
};

// One object of a template. Children live in a deque, so references to them stay valid.
class Node {
public:
    explicit Node(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    Node& Pos(V3 p) {
        pos_ = p;
        return *this;
    }
    Node& Rot(V3 r) {
        rot_ = r;
        return *this;
    }
    Node& Tag(std::string tag) {
        tag_ = std::move(tag);
        return *this;
    }
    Node& Active(bool active) {
        active_ = active;
        return *this;
    }
    // Adds a MeshRenderer with these parts ("ground", "solid" or "effect").
    Node& Mesh(const Parts& parts, const std::string& layer = "solid");
    Node& Component(nlohmann::json component);
    Node& Child(std::string name);
    // Takes a built subtree as the last child.
    Node& Child(Node node) { return children_.emplace_back(std::move(node)); }
    // The direct child of this name, or null.
    Node* Find(const std::string& name);
    // The descendant at "A/B/C", or null.
    Node* FindPath(const std::string& path);
    nlohmann::json ToJson() const;

private:
    std::string name_;
    std::string tag_;
    V3 pos_{0, 0, 0}, rot_{0, 0, 0};
    bool active_ = true;
    nlohmann::json components_ = nlohmann::json::array();
    std::deque<Node> children_;
};

// Writes `doc` as <folder>/<name>.json on one line; false (with a message) on failure.
bool WriteJson(const std::filesystem::path& folder, const std::string& name,
               const nlohmann::json& doc);
// Writes `node` as <root>/<group>/<name>.json; false (with a message) on failure.
bool WriteTemplate(const std::filesystem::path& root, const std::string& group,
                   const std::string& name, const Node& node);

}  // namespace scenegen
