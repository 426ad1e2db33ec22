/*
 * Carries a window's settings between the component and its JSON fields, using the same keys in
 * both directions and plain integers for the enums. Reading drops enum numbers that are out of
 * range and raises a negative animation time to 0.
 */
#include "framework/window/WindowInfo.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Fields.h"

namespace catline {
namespace {

template <class E>
void ReadEnum(const nlohmann::json& fields, std::string_view key, E& out, int max) {
    int v = static_cast<int>(out);
    engine::ReadField(fields, key, v);
    if (v >= 0 && v <= max) out = static_cast<E>(v);
}

}  // namespace

void WindowInfo::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadEnum(fields, "windowType", windowType, 3);
    ReadEnum(fields, "openAnimType", openAnimType, 5);
    ReadEnum(fields, "closeAnimType", closeAnimType, 5);
    engine::ReadField(fields, "animTime", animTime);
    if (animTime < 0) animTime = 0;
    engine::ReadField(fields, "closeOnEmpty", closeOnEmpty);
    engine::ReadField(fields, "mask", mask);
    engine::ReadField(fields, "defaultPos", defaultPos);
    engine::ReadField(fields, "openPos", openPos);
    engine::ReadField(fields, "group", group);
    engine::ReadField(fields, "backCloses", backCloses);
}

void WindowInfo::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["windowType"] = static_cast<int>(windowType);
    fields["openAnimType"] = static_cast<int>(openAnimType);
    fields["closeAnimType"] = static_cast<int>(closeAnimType);
    fields["animTime"] = animTime;
    fields["closeOnEmpty"] = closeOnEmpty;
    fields["mask"] = mask;
    // Stored as a three-element array in the order x, y, z.
    fields["defaultPos"] = {defaultPos.x, defaultPos.y, defaultPos.z};
    fields["openPos"] = {openPos.x, openPos.y, openPos.z};
    fields["group"] = group;
    fields["backCloses"] = backCloses;
}

}  // namespace catline
