#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "kit/reflect/ReflectFwd.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Core {

// An authored pair of any type (per-axis aim limits, grid sizes), reachable
// by axis index: 0 is x, 1 is y.
template <class T> struct Vector2 {
    Vector2() = default;
    Vector2(T xValue, T yValue) : x(std::move(xValue)), y(std::move(yValue)) {}

    T x{};
    T y{};

    // Any other index throws std::out_of_range.
    T& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2 index " + std::to_string(index));
        }
    }
    const T& operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }
    bool operator==(const Vector2&) const = default;

    static void Describe(kit::TypeBuilder<Vector2>& type) {
        type.Name("Game.Core.Vector2`1[" + kit::TypeRegistry::CppTypeName(typeid(T)) + "]");
        type.Field("x", &Vector2::x).Json("x");
        type.Field("y", &Vector2::y).Json("y");
    }
};

} // namespace Game::Core
