// MeshRenderer: the component that puts a mesh into the scene pass, in one of its layers.
// Its mesh is built from the template's primitive parts or vertex lists and shared by clones.
// Depends on core, render/Mesh.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Drawn in this order; inside a layer, far before near.
enum class SceneLayer : uint8_t { Ground = 0, Solid = 1, Effect = 2 };

// Draws its object's mesh, lit per face.
class MeshRenderer final : public Component {
    ENGINE_COMPONENT(MeshRenderer)
public:
    SceneLayer sceneLayer = SceneLayer::Solid;
    // Inside a layer, a higher order draws over a lower one whatever the depth (0..7): for
    // things that lie flat on others (sleepers on the ballast, rails on the sleepers).
    int order = 0;

    // Built from the template's parts the first time it is asked for (objects that stay
    // hidden never pay for theirs); clones share it.
    const Mesh* mesh() const;
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    // Bad geometry found when the mesh was built (dropped triangles); logged once when drawn.
    int droppedTriangles() const;
    // Set once the scene pass has logged this renderer's bad geometry.
    bool reported = false;

    // "layer": "ground" | "solid" | "effect"; "order"; "parts": primitives or vertex lists.
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

    // Builds a mesh from a "parts" array; bad parts are skipped and counted in `dropped`.
    static std::shared_ptr<Mesh> BuildParts(const nlohmann::json& parts, int& dropped);

private:
    struct Source {
        std::shared_ptr<const nlohmann::json> parts;
        std::shared_ptr<const Mesh> mesh;
        int dropped = 0;
        bool built = false;
    };
    const Source* Built() const;
    std::shared_ptr<Source> source_;
};

}  // namespace engine
