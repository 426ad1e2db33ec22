// Fields: reading the fields of a component from its template description, keeping the
// current value when a field is absent or of the wrong shape. Depends on core math,
// render/Color and the JSON reader.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

// Template field readers: keep `out` when the field is absent or of the wrong shape.
void ReadField(const nlohmann::json& fields, std::string_view key, Vec2& out);
void ReadField(const nlohmann::json& fields, std::string_view key, Vec3& out);
void ReadField(const nlohmann::json& fields, std::string_view key, float& out);
void ReadField(const nlohmann::json& fields, std::string_view key, int& out);
void ReadField(const nlohmann::json& fields, std::string_view key, bool& out);
void ReadField(const nlohmann::json& fields, std::string_view key, std::string& out);
// A colour as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
void ReadField(const nlohmann::json& fields, std::string_view key, Color& out);
// A colour as [r, g, b, a], the form ReadField takes back.
nlohmann::json ColorToJson(const Color& color);
// "#RRGGBB" or "#RRGGBBAA"; false when it is not one.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine
