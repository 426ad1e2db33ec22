// MsgValue and MsgArgs: the typed argument array that travels with a message on the bus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Math.h"

namespace catline {

enum class MsgKind : uint8_t { None, Int, Long, Float, Double, Bool, Enum, Vec3, Text, Ref };

// One dynamically typed argument. Reading it as another kind than was sent is a programming
// error: it asserts in debug builds and logs an error and yields a zero value otherwise.
class MsgValue {
public:
    MsgValue() = default;
    MsgValue(int32_t v) : kind_(MsgKind::Int) { i_ = v; }
    MsgValue(int64_t v) : kind_(MsgKind::Long) { i_ = v; }
    MsgValue(float v) : kind_(MsgKind::Float) { f_ = v; }
    MsgValue(double v) : kind_(MsgKind::Double) { d_ = v; }
    MsgValue(bool v) : kind_(MsgKind::Bool) { b_ = v; }
    MsgValue(engine::Vec3 v) : kind_(MsgKind::Vec3) { v_[0] = v.x; v_[1] = v.y; v_[2] = v.z; }
    MsgValue(std::string v) : kind_(MsgKind::Text), text_(std::move(v)) {}
    MsgValue(const char* v) : kind_(MsgKind::Text), text_(v ? v : "") {}
    MsgValue(std::string_view v) : kind_(MsgKind::Text), text_(v) {}
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    MsgValue(E e) : kind_(MsgKind::Enum), type_(&typeid(E)) {
        i_ = static_cast<int64_t>(e);
    }
    template <class T>
    MsgValue(T* ref) : kind_(MsgKind::Ref), type_(&typeid(T)) {
        p_ = ref;
    }

    MsgKind kind() const { return kind_; }
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    engine::Vec3 AsVec3() const;
    const std::string& AsText() const;
    template <class E>
    E AsEnum() const {
        return static_cast<E>(Check(MsgKind::Enum, &typeid(E)) ? i_ : 0);
    }
    template <class T>
    T* AsRef() const {
        return Check(MsgKind::Ref, &typeid(T)) ? static_cast<T*>(const_cast<void*>(p_)) : nullptr;
    }

private:
    bool Check(MsgKind wanted, const std::type_info* type = nullptr) const;

    MsgKind kind_ = MsgKind::None;
    union {
        int64_t i_ = 0;
        double d_;
        float f_;
        bool b_;
        float v_[3];
        const void* p_;
    };
    const std::type_info* type_ = nullptr;
    std::string text_;
};

// A read-only view of the argument array of one send; out-of-range positions read as None.
class MsgArgs {
public:
    MsgArgs() = default;
    // A view of a braced list at the call site; it lives as long as the call. Never keep a
    // MsgArgs beyond the call that received it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winit-list-lifetime"
#endif
    MsgArgs(std::initializer_list<MsgValue> values) : data_(values.begin()), size_(values.size()) {}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    MsgArgs(const MsgValue* data, size_t size) : data_(data), size_(size) {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const MsgValue& operator[](size_t index) const;

private:
    const MsgValue* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace catline
