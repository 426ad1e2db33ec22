/*
 * Reads typed values out of a component's JSON description into variables that already hold their
 * defaults. Each ReadField overload finds its member through Field, checks the whole shape and
 * only then assigns, so a bad value never leaves a half-written result. An absent or null member
 * is passed over silently, while one of the wrong shape goes to Mistyped for a warning. Colours
 * may also come as text, which ParseHexColor takes apart.
 */
#include "engine/resources/Fields.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The pointer looks into `fields`, so it is good only while that object lives unchanged.
const nlohmann::json* Field(const nlohmann::json& fields, std::string_view key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    // A null member is as good as none.
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

// A field that is there but of another type keeps the component's default, and says so.
void Mistyped(std::string_view key, const nlohmann::json& found, const char* wanted) {
    Log::Warning("Component field \"" + std::string(key) + "\" is " + found.type_name() + ", not " +
                 wanted + "; its default is kept");
}

// Gives -1 for anything that is not a hex digit, which ParseHexColor tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void ReadField(const nlohmann::json& fields, std::string_view key, Vec2& out) {
    const nlohmann::json* f = Field(fields, key);
    if (!f) return;
    if (f->is_array() && f->size() == 2 && (*f)[0].is_number() && (*f)[1].is_number()) {
        out = {(*f)[0].get<float>(), (*f)[1].get<float>()};
    } else {
        Mistyped(key, *f, "two numbers");
    }
}

void ReadField(const nlohmann::json& fields, std::string_view key, Vec3& out) {
    const nlohmann::json* f = Field(fields, key);
    if (!f) return;
    if (!f->is_array() || f->size() < 2 || f->size() > 3)
        return Mistyped(key, *f, "2 or 3 numbers");
    // All elements are checked before the first is used, because get<float>() throws on a
    // non-number.
    for (const auto& v : *f) {
        if (!v.is_number()) return Mistyped(key, *f, "2 or 3 numbers");
    }
    // With two numbers z becomes 0; the z that `out` held before is not kept.
    out = {(*f)[0].get<float>(), (*f)[1].get<float>(), f->size() == 3 ? (*f)[2].get<float>() : 0};
}

void ReadField(const nlohmann::json& fields, std::string_view key, float& out) {
    const nlohmann::json* f = Field(fields, key);
    if (!f) return;
    // Whole numbers pass too, so 3 reads as 3.0.
    if (f->is_number()) {
        out = f->get<float>();
    } else {
        Mistyped(key, *f, "a number");
    }
}

void ReadField(const nlohmann::json& fields, std::string_view key, int& out) {
    const nlohmann::json* f = Field(fields, key);
    if (!f) return;
    // A number written with a fraction is refused, even 3.0, which the parser stores as floating
    // point.
    if (f->is_number_integer()) {
        out = f->get<int>();
    } else {
        Mistyped(key, *f, "a whole number");
    }
}

void ReadField(const nlohmann::json& fields, std::string_view key, bool& out) {
    const nlohmann::json* f = Field(fields, key);
    if (!f) return;
    if (f->is_boolean()) {
        out = f->get<bool>();
    } else {
        Mistyped(key, *f, "true or false");
    }
}

void ReadField(const nlohmann::json& fields, std::string_view key, std::string& out) {
    const nlohmann::json* f = Field(fields, key);
    if (!f) return;
    if (f->is_string()) {
        out = f->get<std::string>();
    } else {
        Mistyped(key, *f, "text");
    }
}

bool ParseHexColor(std::string_view text, Color& out) {
    // Either length leaves an even number of characters after the '#', so text[i + 1] below stays
    // in range.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    // Alpha starts at 1 and stays so for the six-digit form: "#FF8000" gives 1, 128/255 (about
    // 0.502), 0 and 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Reached only when every digit was good; on failure `out` is untouched.
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

void ReadField(const nlohmann::json& fields, std::string_view key, Color& out) {
    const nlohmann::json* f = Field(fields, key);
    if (!f) return;
    if (f->is_string()) {
        Color c;
        if (ParseHexColor(f->get<std::string>(), c)) {
            out = c;
        } else {
            Mistyped(key, *f, "a colour");
        }
        // Text is settled here either way, so the array checks below never report it a second
        // time.
        return;
    }
    if (!f->is_array() || f->size() < 3 || f->size() > 4) return Mistyped(key, *f, "a colour");
    for (const auto& v : *f) {
        if (!v.is_number()) return Mistyped(key, *f, "a colour");
    }
    // Three numbers mean an opaque colour.
    out = {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>(),
           f->size() == 4 ? (*f)[3].get<float>() : 1.0f};
}

nlohmann::json ColorToJson(const Color& color) {
    // Alpha is written even when it is 1, so the result has the four numbers the array form
    // accepts.
    return nlohmann::json::array({color.r, color.g, color.b, color.a});
}

}  // namespace engine
