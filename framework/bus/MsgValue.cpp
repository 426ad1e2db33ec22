/*
 * Implements the checked reads of the bus arguments. A handler indexes its MsgArgs, gets one
 * MsgValue and calls the As method for the kind it expects; that method passes through Check
 * before touching the union, since only the member written by the constructor may be read. No
 * conversion takes place: an int32_t 5 read with AsLong gives 0, not 5.
 */
#include "framework/bus/MsgValue.h"

#include <cassert>

#include "engine/log/Log.h"

namespace catline {
namespace {
const char* KindName(MsgKind kind) {
    switch (kind) {
        case MsgKind::None: return "none";
        case MsgKind::Int: return "int";
        case MsgKind::Long: return "long";
        case MsgKind::Float: return "float";
        case MsgKind::Double: return "double";
        case MsgKind::Bool: return "bool";
        case MsgKind::Enum: return "enum";
        case MsgKind::Vec3: return "vector";
        case MsgKind::Text: return "text";
        case MsgKind::Ref: return "reference";
    }
    return "?";
}
}  // namespace

// Enum and Ref reads pass a type as well, and it must be exactly the one sent: a pointer sent as a
// derived class does not read as its base. The type_info objects are compared by value, because
// their addresses may differ between modules.
bool MsgValue::Check(MsgKind wanted, const std::type_info* type) const {
    bool ok = kind_ == wanted && (type == nullptr || (type_ && *type_ == *type));
    if (!ok) {
        // Logged before the assert, which ends a debug build.
        engine::Log::Error(std::string("Message argument read as ") + KindName(wanted) +
                           " but was sent as " + KindName(kind_));
        assert(ok && "message argument read as another type than was sent");
    }
    return ok;
}

int32_t MsgValue::AsInt() const { return Check(MsgKind::Int) ? static_cast<int32_t>(i_) : 0; }
int64_t MsgValue::AsLong() const { return Check(MsgKind::Long) ? i_ : 0; }
float MsgValue::AsFloat() const { return Check(MsgKind::Float) ? f_ : 0.0f; }
double MsgValue::AsDouble() const { return Check(MsgKind::Double) ? d_ : 0.0; }
bool MsgValue::AsBool() const { return Check(MsgKind::Bool) ? b_ : false; }

engine::Vec3 MsgValue::AsVec3() const {
    return Check(MsgKind::Vec3) ? engine::Vec3{v_[0], v_[1], v_[2]} : engine::Vec3{};
}

const std::string& MsgValue::AsText() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string empty;
    return Check(MsgKind::Text) ? text_ : empty;
}

const MsgValue& MsgArgs::operator[](size_t index) const {
    // Its kind is None, so a typed read of it fails Check too and yields that type's zero value.
    static const MsgValue none{};
    if (index >= size_) {
        engine::Log::Error("Message argument " + std::to_string(index) + " read but only " +
                           std::to_string(size_) + " were sent");
        assert(false && "message argument out of range");
        return none;
    }
    return data_[index];
}

}  // namespace catline
