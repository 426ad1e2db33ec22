// The base scene: the camera over the train with its interface camera, the sun, the ground.
#include "tools/scenegen/SceneGen.h"

namespace scenegen {

bool WriteBaseScene(const std::filesystem::path& templates) {
    Node world("World");
    // Pitched down at the train with a slight yaw, so the open carriages and the platform
    // beside them both show; x is the camera's rest position the close slide returns to.
    Node& camera = world.Child("Main Camera").Tag("MainCamera").Pos({6.43f, 7.0f, 27.5f});
    camera.Rot({57.0f, 184.0f, 0.0f});
    camera.Component({{"type", "Camera"},
                      {"fieldOfView", 25.0},
                      {"near", 1.0},
                      {"far", 400.0},
                      {"background", Col::kMeadow}});
    camera.Child("uiCamera")
        .Component({{"type", "Camera"}, {"drawsScene", false}, {"shareParentFov", true}});
    // Warm light from behind the camera: tops brightest, the faces toward the player next.
    world.Child("Directional Light")
        .Rot({50.0f, 200.0f, 0.0f})
        .Component(
            {{"type", "Light"}, {"color", "#FFF3DC"}, {"intensity", 0.72}, {"ambient", "#7A7A86"}});
    // A press on the ground closes the open carriage panels.
    world.Child("Ground").Pos({0.0f, kGround, 0.0f}).Component({{"type", "GroundProxy"}});
    return WriteTemplate(templates, "Scene", "Station", world);
}

}  // namespace scenegen
