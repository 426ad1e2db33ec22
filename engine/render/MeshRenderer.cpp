/*
 * Reads a renderer's layer, order and parts from JSON and turns the parts into one mesh on demand.
 * Read only stores the parts in a Source; the first call that needs the mesh or its dropped count
 * goes through Built, which runs BuildParts once and then lets go of the JSON. Renderers holding
 * the same Source share that one result. SetMesh skips the build by storing a finished mesh.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/Fields.h"

namespace engine {
namespace {

PartPose ReadPose(const nlohmann::json& part) {
    PartPose pose;
    ReadField(part, "center", pose.center);
    Vec3 euler;
    ReadField(part, "rotation", euler);
    pose.rotation = Quat::Euler(euler);
    return pose;
}

// A vertex list part: "vertices" [[x,y,z],...], "triangles" [[a,b,c],...], and "colors" (one
// per triangle) or one "color".
int ReadCustom(Mesh& mesh, const nlohmann::json& part, Color color, const PartPose& pose) {
    const auto vit = part.find("vertices");
    const auto tit = part.find("triangles");
    // A part without both arrays counts as one dropped item, however many triangles it lists.
    if (vit == part.end() || tit == part.end() || !vit->is_array() || !tit->is_array()) return 1;
    // A part's indices count from its own first vertex. After a small box of 24 vertices, [0, 1,
    // 2] becomes 24, 25, 26.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const auto& v : *vit) {
        Vec3 p;
        if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() &&
            v[2].is_number()) {
            p = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        }
        // A malformed vertex is still stored, with p's default value, so that the indices after it
        // keep their meaning.
        mesh.vertices.push_back(pose.center + pose.rotation.Rotate(p));
    }
    const auto cit = part.find("colors");
    int bad = 0;
    size_t i = 0;
    for (const auto& t : *tit) {
        Color c = color;
        if (cit != part.end() && cit->is_array() && i < cit->size()) {
            // ReadField looks a value up by key, so the array element is wrapped in an object to
            // be read like other colours.
            nlohmann::json holder = {{"c", (*cit)[i]}};
            ReadField(holder, "c", c);
        }
        // Advancing before the checks lets a skipped triangle use up its colour, so later ones
        // keep their own.
        ++i;
        if (!t.is_array() || t.size() != 3 || !t[0].is_number_unsigned() ||
            !t[1].is_number_unsigned() || !t[2].is_number_unsigned()) {
            ++bad;
            continue;
        }
        mesh.triangles.push_back({base + t[0].get<uint32_t>(), base + t[1].get<uint32_t>(),
                                  base + t[2].get<uint32_t>(), c});
    }
    return bad;
}

}  // namespace

// The result is never null; input that is not an array gives an empty mesh and a count of 0.
// `dropped` adds up skipped parts and removed triangles alike.
std::shared_ptr<Mesh> MeshRenderer::BuildParts(const nlohmann::json& parts, int& dropped) {
    auto mesh = std::make_shared<Mesh>();
    dropped = 0;
    if (!parts.is_array()) return mesh;
    for (const auto& part : parts) {
        if (!part.is_object()) {
            ++dropped;
            continue;
        }
        std::string shape;
        ReadField(part, "shape", shape);
        Color color = Color::White();
        ReadField(part, "color", color);
        const PartPose pose = ReadPose(part);
        Vec3 size{1, 1, 1};
        ReadField(part, "size", size);
        if (shape == "box") {
            Color top = color;
            const bool hasTop = part.contains("top");
            ReadField(part, "top", top);
            MeshBuilder::Box(*mesh, size, color, pose, hasTop ? &top : nullptr);
        } else if (shape == "cylinder") {
            float radius = 0.5f, height = 1.0f;
            int segments = 8;
            ReadField(part, "radius", radius);
            ReadField(part, "height", height);
            ReadField(part, "segments", segments);
            MeshBuilder::Cylinder(*mesh, radius, height, segments, color, pose);
        } else if (shape == "wedge") {
            MeshBuilder::Wedge(*mesh, size, color, pose);
        } else if (shape == "pyramid") {
            MeshBuilder::Pyramid(*mesh, size, color, pose);
        } else if (shape == "quad") {
            MeshBuilder::Quad(*mesh, size.x, size.z, color, pose);
        } else if (shape == "custom") {
            dropped += ReadCustom(*mesh, part, color, pose);
        } else {
            ++dropped;
        }
    }
    // This waits for the last part because indices are checked against the whole vertex list.
    dropped += mesh->RemoveBadTriangles();
    mesh->RecalculateBounds();
    return mesh;
}

void MeshRenderer::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    std::string layer;
    ReadField(fields, "layer", layer);
    if (layer == "ground") sceneLayer = SceneLayer::Ground;
    if (layer == "solid") sceneLayer = SceneLayer::Solid;
    if (layer == "effect") sceneLayer = SceneLayer::Effect;
    ReadField(fields, "order", order);
    // The scene pass keeps three bits of the order, so an 8 would wrap round to 0 there.
    order = std::clamp(order, 0, 7);
    if (auto it = fields.find("parts"); it != fields.end()) {
        // A fresh Source, not a change to the old one, leaves renderers that share the old one as
        // they were.
        source_ = std::make_shared<Source>();
        source_->parts = std::make_shared<const nlohmann::json>(*it);
    }
}

const MeshRenderer::Source* MeshRenderer::Built() const {
    if (!source_) return nullptr;
    if (!source_->built) {
        // The flag, not the mesh pointer, marks the work as done, since SetMesh may store a null
        // mesh.
        source_->built = true;
        if (source_->parts) source_->mesh = BuildParts(*source_->parts, source_->dropped);
        source_->parts.reset();
    }
    return source_.get();
}

const Mesh* MeshRenderer::mesh() const {
    const Source* s = Built();
    return s ? s->mesh.get() : nullptr;
}

int MeshRenderer::droppedTriangles() const {
    const Source* s = Built();
    return s ? s->dropped : 0;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    source_ = std::make_shared<Source>();
    source_->mesh = std::move(mesh);
    source_->built = true;
}

void MeshRenderer::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    // Indexed by the enum's value, so the names must stay in SceneLayer's order.
    static constexpr const char* kLayers[] = {"ground", "solid", "effect"};
    fields["layer"] = kLayers[static_cast<int>(sceneLayer)];
    fields["order"] = order;
    // Asking for the count builds the mesh if nothing has yet. The parts themselves are not
    // written back.
    const Mesh* m = mesh();
    fields["triangles"] = m ? m->triangles.size() : 0;
}

}  // namespace engine
