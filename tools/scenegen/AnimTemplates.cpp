// The animation controllers of the station (<assets>/anim): the carriage door and its "Room"
// appearance, the queue's turnstile, the line panel's pulsing buttons and the cats (idle,
// three walks chosen by the model's MoveIndex, sit actions, washing). The income text
// ("coinCount") rises and fades by its own component.
#include <string>
#include <vector>

#include "tools/scenegen/SceneGen.h"

namespace scenegen {
namespace {

using nlohmann::json;
using Keys = std::vector<std::vector<float>>;

// A clip under construction: curves of children by path and timed events.
class Clip {
public:
    Clip(std::string name, float length, bool loop) {
        j_ = {{"name", std::move(name)}, {"length", Num(length)}, {"loop", loop}};
        j_["curves"] = json::array();
    }
    Clip& Curve(const std::string& path, const char* property, const Keys& keys) {
        json list = json::array();
        for (const auto& k : keys) {
            json key = json::array();
            for (float v : k) key.push_back(Num(v));
            list.push_back(std::move(key));
        }
        j_["curves"].push_back({{"path", path}, {"property", property}, {"keys", list}});
        return *this;
    }
    // One vector held for the whole clip (puts a part back to its rest pose).
    Clip& Hold(const std::string& path, const char* property, V3 v) {
        return Curve(path, property, {{0, v[0], v[1], v[2]}});
    }
    Clip& Event(float time, const std::string& name) {
        j_["events"].push_back({{"time", Num(time)}, {"name", name}});
        return *this;
    }
    const json& doc() const { return j_; }

private:
    json j_;
};

class Controller {
public:
    explicit Controller(std::string name) {
        j_ = {{"name", std::move(name)},
              {"clips", json::array()},
              {"parameters", json::array()},
              {"states", json::array()},
              {"transitions", json::array()}};
    }
    Controller& Add(const Clip& clip) {
        j_["clips"].push_back(clip.doc());
        return *this;
    }
    Controller& Param(const std::string& name, const char* type) {
        j_["parameters"].push_back({{"name", name}, {"type", type}});
        return *this;
    }
    Controller& IntParam(const std::string& name, int value) {
        j_["parameters"].push_back({{"name", name}, {"type", "int"}, {"default", value}});
        return *this;
    }
    // A state playing `clip` ("" waits without posing anything).
    Controller& State(const std::string& name, const std::string& clip) {
        json s = {{"name", name}};
        if (!clip.empty()) s["clip"] = clip;
        j_["states"].push_back(std::move(s));
        return *this;
    }
    Controller& Default(const std::string& state) {
        j_["default"] = state;
        return *this;
    }
    // From `from` ("*": any state) to `to` when every condition holds.
    Controller& Go(const std::string& from, const std::string& to, json when,
                   bool exitTime = false) {
        json t = {{"from", from}, {"to", to}};
        if (!when.empty()) t["when"] = std::move(when);
        if (exitTime) t["exitTime"] = true;
        j_["transitions"].push_back(std::move(t));
        return *this;
    }
    const json& doc() const { return j_; }

private:
    json j_;
};

json Trigger(const std::string& name) { return {{"trigger", name}}; }
json Flag(const std::string& name, bool value) { return {{"bool", name}, {"value", value}}; }

bool WriteController(const std::filesystem::path& anim, const Controller& c) {
    return WriteJson(anim, c.doc()["name"].get<std::string>(), c.doc());
}

// The two door leaves slide apart along the carriage wall. The door opens while the train
// tells it to ("OpenDoor") or while a cat stands in its doorway ("isOpen").
Controller Door() {
    const V3 leftShut = DoorLeafRest(false), rightShut = DoorLeafRest(true);
    const V3 leftOpen = {leftShut[0], leftShut[1], leftShut[2] - kDoorSlide};
    const V3 rightOpen = {rightShut[0], rightShut[1], rightShut[2] + kDoorSlide};
    auto slide = [](V3 a, V3 b, float t) {
        return Keys{{0, a[0], a[1], a[2]}, {t, b[0], b[1], b[2]}};
    };
    Controller c(kDoorController);
    c.Add(Clip("door_closed", 0.1f, false)
              .Hold("Door_L", "position", leftShut)
              .Hold("Door_R", "position", rightShut))
        .Add(Clip("door_open", 0.35f, false)
                 .Curve("Door_L", "position", slide(leftShut, leftOpen, 0.35f))
                 .Curve("Door_R", "position", slide(rightShut, rightOpen, 0.35f)))
        .Add(Clip("door_close", 0.35f, false)
                 .Curve("Door_L", "position", slide(leftOpen, leftShut, 0.35f))
                 .Curve("Door_R", "position", slide(rightOpen, rightShut, 0.35f)))
        .Param("OpenDoor", "bool")
        .Param("isOpen", "bool")
        .State("Closed", "door_closed")
        .State("Open", "door_open")
        .State("Close", "door_close")
        .Default("Closed");
    for (const char* from : {"Closed", "Close"}) {
        c.Go(from, "Open", {Flag("OpenDoor", true)}).Go(from, "Open", {Flag("isOpen", true)});
    }
    c.Go("Open", "Close", {Flag("OpenDoor", false), Flag("isOpen", false)})
        .Go("Close", "Closed", {}, true);
    return c;
}

// The turnstile's arm swings up on "IsOpen" and, while "CanClose" holds, comes down again
// after a moment; "IsClose" brings it down at once.
Controller Turnstile() {
    const Keys down = {{0, 0, 0, 0}}, up = {{0, kArmOpenAngle, 0, 0}};
    Controller c(kTurnstileController);
    c.Add(Clip("turnstile_closed", 0.1f, false).Curve("Arm", "rotation", down))
        .Add(Clip("turnstile_open", 0.3f, false)
                 .Curve("Arm", "rotation", {{0, 0, 0, 0}, {0.3f, kArmOpenAngle, 0, 0}}))
        .Add(Clip("turnstile_opened", 1.0f, false).Curve("Arm", "rotation", up))
        .Add(Clip("turnstile_close", 0.3f, false)
                 .Curve("Arm", "rotation", {{0, kArmOpenAngle, 0, 0}, {0.3f, 0, 0, 0}}))
        .Param("IsOpen", "trigger")
        .Param("IsClose", "trigger")
        .Param("CanClose", "bool")
        .State("Closed", "turnstile_closed")
        .State("Open", "turnstile_open")
        .State("Opened", "turnstile_opened")
        .State("Close", "turnstile_close")
        .Default("Closed")
        .Go("Closed", "Open", {Trigger("IsOpen")})
        .Go("Close", "Open", {Trigger("IsOpen")})
        // Already open: the request is used up, the arm stays up a moment longer.
        .Go("Opened", "Opened", {Trigger("IsOpen")})
        .Go("Open", "Opened", {}, true)
        .Go("Opened", "Close", {Flag("CanClose", true)}, true)
        .Go("Open", "Close", {Trigger("IsClose")})
        .Go("Opened", "Close", {Trigger("IsClose")})
        // Closed or closing already: nothing to do but use the request up.
        .Go("Closed", "Closed", {Trigger("IsClose")})
        .Go("Close", "Closed", {}, true);
    return c;
}

// A carriage that appears (unlocked, or built) rises out of the ground with a small bounce.
Controller Carriage() {
    const Keys rise = {
        {0, 1, 0.05f, 1}, {0.3f, 1, 1.12f, 1}, {0.45f, 1, 0.95f, 1}, {0.6f, 1, 1, 1}};
    Controller c(kCarriageController);
    c.Add(Clip("Room", 0.6f, false).Curve("Models", "scale", rise).Curve("chairs", "scale", rise))
        .State("Idle", "")
        .State("Room", "Room")
        .Default("Idle")
        .Go("Room", "Idle", {}, true);
    return c;
}

// A button that can be afforded breathes ("Scale" on); off, it rests at its size.
Controller PanelButton() {
    Controller c(kButtonController);
    c.Add(Clip("btn_rest", 0.1f, false).Hold("", "scale", {1, 1, 1}))
        .Add(Clip("btn_scale", 1.0f, true)
                 .Curve("", "scale", {{0, 1, 1, 1}, {0.5f, 1.1f, 1.1f, 1.1f}, {1.0f, 1, 1, 1}}))
        .Param("Scale", "bool")
        .State("Idle", "btn_rest")
        .State("Scale", "btn_scale")
        .Default("Idle")
        .Go("Idle", "Scale", {Flag("Scale", true)})
        .Go("Scale", "Idle", {Flag("Scale", false)});
    return c;
}

// Every cat clip puts the body, the face and the cup back where it poses them, so a clip
// never inherits the last one's pose.
Clip CatClip(const std::string& name, float length, const Keys& pos, const Keys& rot,
             const Keys& scale, const Keys& face = {{0, 1, 1, 1}}, bool movesCup = false) {
    Clip c(name, length, true);
    c.Curve("", "position", pos).Curve("", "rotation", rot).Curve("", "scale", scale);
    c.Curve("Cat_Face", "scale", face);
    if (!movesCup) c.Hold("coke", "position", CatCupRest());
    return c;
}

Controller Cat() {
    const Keys still = {{0, 0, 0, 0}}, one = {{0, 1, 1, 1}};
    const V3 cup = CatCupRest();
    Controller c(kCatController);
    c.Add(CatClip("idle", 2.0f, still, still,
                  {{0, 1, 1, 1}, {1.0f, 1.03f, 0.97f, 1.03f}, {2.0f, 1, 1, 1}}));
    // Walk 1 trots, walk 2 waddles, walk 3 hops.
    c.Add(CatClip(
        "walk_1", 0.4f,
        {{0, 0, 0, 0}, {0.1f, 0, 0.07f, 0}, {0.2f, 0, 0, 0}, {0.3f, 0, 0.07f, 0}, {0.4f, 0, 0, 0}},
        {{0, 0, 0, 0}, {0.1f, 0, 0, 3}, {0.2f, 0, 0, 0}, {0.3f, 0, 0, -3}, {0.4f, 0, 0, 0}}, one));
    c.Add(CatClip(
        "walk_2", 0.6f,
        {{0, 0, 0, 0},
         {0.15f, 0, 0.03f, 0},
         {0.3f, 0, 0, 0},
         {0.45f, 0, 0.03f, 0},
         {0.6f, 0, 0, 0}},
        {{0, 0, 0, 0}, {0.15f, 0, 4, 7}, {0.3f, 0, 0, 0}, {0.45f, 0, -4, -7}, {0.6f, 0, 0, 0}},
        one));
    c.Add(CatClip("walk_3", 0.5f, {{0, 0, 0, 0}, {0.25f, 0, 0.16f, 0}, {0.5f, 0, 0, 0}},
                  {{0, 0, 0, 0}, {0.25f, -6, 0, 0}, {0.5f, 0, 0, 0}},
                  {{0, 1.06f, 0.9f, 1.06f},
                   {0.12f, 0.96f, 1.06f, 0.96f},
                   {0.38f, 0.96f, 1.06f, 0.96f},
                   {0.5f, 1.06f, 0.9f, 1.06f}}));
    // Curled up, breathing slowly, eyes shut.
    c.Add(CatClip(
        "sleep", 3.0f, {{0, 0, -0.2f, 0.05f}}, {{0, 6, 0, 0}},
        {{0, 1.12f, 0.62f, 1.12f}, {1.5f, 1.15f, 0.67f, 1.15f}, {3.0f, 1.12f, 0.62f, 1.12f}},
        {{0, 1, 0.25f, 1}}));
    c.Add(CatClip("book", 2.5f, still, {{0, 10, 0, 0}, {1.25f, 14, 3, 0}, {2.5f, 10, 0, 0}}, one));
    // The cup goes to the mouth between "Drink" and "DrinkOver".
    const V3 sip = {cup[0] - 0.08f, cup[1] + 0.25f, cup[2]};
    c.Add(CatClip("drink", 3.0f, still,
                  {{0, 0, 0, 0}, {0.6f, -12, 0, 0}, {2.2f, -12, 0, 0}, {2.6f, 0, 0, 0}}, one,
                  {{0, 1, 1, 1}}, true)
              .Curve("coke", "position",
                     {{0, cup[0], cup[1], cup[2]},
                      {0.6f, sip[0], sip[1], sip[2]},
                      {2.2f, sip[0], sip[1], sip[2]},
                      {2.6f, cup[0], cup[1], cup[2]}})
              .Event(0.3f, "Drink")
              .Event(2.6f, "DrinkOver"));
    c.Add(CatClip("phone", 2.0f, still, {{0, 6, -6, 0}, {1.0f, 6, 6, 0}, {2.0f, 6, -6, 0}}, one));
    c.Add(CatClip("wash", 1.0f, {{0, 0, 0, 0.04f}, {0.5f, 0, 0, 0.09f}, {1.0f, 0, 0, 0.04f}},
                  {{0, 12, -5, 0}, {0.5f, 12, 5, 0}, {1.0f, 12, -5, 0}}, one));
    // Which walk a model uses is its own data, set by its template.
    c.IntParam("MoveIndex", 1);
    c.State("Idle", "idle");
    for (int walk = 1; walk <= kCatWalks; ++walk) {
        const std::string n = std::to_string(walk);
        c.State("Walk_" + n, "walk_" + n);
    }
    for (const char* state : {"Sleep", "Book", "Drink", "Phone", "Wash"}) {
        std::string clip = state;
        clip[0] = static_cast<char>(clip[0] - 'A' + 'a');
        c.State(state, clip);
    }
    c.Default("Idle");
    // Every trigger is heard in every state; the same trigger again starts its clip afresh.
    c.Param("Idle", "trigger").Go("*", "Idle", {Trigger("Idle")});
    for (int walk = 1; walk <= kCatWalks; ++walk) {
        const std::string name = "Walk_" + std::to_string(walk);
        c.Param(name, "trigger").Go("*", name, {Trigger(name)});
    }
    for (const char* state : {"Sleep", "Book", "Drink", "Phone", "Wash"}) {
        c.Param(state, "trigger").Go("*", state, {Trigger(state)});
    }
    return c;
}

}  // namespace

bool WriteAnimations(const std::filesystem::path& anim) {
    for (const Controller& c : {Door(), Turnstile(), Carriage(), PanelButton(), Cat()}) {
        if (!WriteController(anim, c)) return false;
    }
    return true;
}

}  // namespace scenegen
