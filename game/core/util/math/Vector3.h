#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "kit/reflect/ReflectFwd.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Core {

// An authored triple of any type (per-axis camera wave curves), reachable by
// axis index: 0 is x, 1 is y, 2 is z.
template <class T> struct Vector3 {
    Vector3() = default;
    Vector3(T xValue, T yValue, T zValue) : x(std::move(xValue)), y(std::move(yValue)), z(std::move(zValue)) {}

    T x{};
    T y{};
    T z{};

    // Any other index throws std::out_of_range.
    T& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3 index " + std::to_string(index));
        }
    }
    const T& operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }
    bool operator==(const Vector3&) const = default;

    static void Describe(kit::TypeBuilder<Vector3>& type) {
        type.Name("Game.Core.Vector3`1[" + kit::TypeRegistry::CppTypeName(typeid(T)) + "]");
        type.Field("x", &Vector3::x).Json("x");
        type.Field("y", &Vector3::y).Json("y");
        type.Field("z", &Vector3::z).Json("z");
    }
};

} // namespace Game::Core
