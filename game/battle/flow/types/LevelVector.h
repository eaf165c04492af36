#pragma once

#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace Game::LevelSystem {

// How a level file writes a vector: {"x", "y", "z"}, a missing member 0.
// The engine's vectors carry no JSON mapping of their own, so the level
// records map theirs through this, as properties. For the level records'
// .cpp files only: it brings the JSON layer along.
struct LevelVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static LevelVector From(engine::Vector3 v) { return {v.x, v.y, v.z}; }
    engine::Vector3 ToVector() const { return {x, y, z}; }

    static void Describe(kit::TypeBuilder<LevelVector>& type) {
        type.Name("Game.LevelSystem.LevelVector");
        type.Field("x", &LevelVector::x).Json("x");
        type.Field("y", &LevelVector::y).Json("y");
        type.Field("z", &LevelVector::z).Json("z");
    }

    // Describes `field` of T as the JSON member `json`.
    template <class T>
    static void Member(kit::TypeBuilder<T>& type, std::string_view name, std::string_view json,
                       engine::Vector3 T::*field) {
        type.Property(
                name, [field](const T& owner) { return From(owner.*field); },
                [field](T& owner, LevelVector value) { owner.*field = value.ToVector(); })
            .Json(json);
    }
    template <class T>
    static void ListMember(kit::TypeBuilder<T>& type, std::string_view name, std::string_view json,
                           std::vector<engine::Vector3> T::*field) {
        type.Property(
                name,
                [field](const T& owner) {
                    std::vector<LevelVector> list;
                    list.reserve((owner.*field).size());
                    for (const engine::Vector3& v : owner.*field) {
                        list.push_back(From(v));
                    }
                    return list;
                },
                [field](T& owner, std::vector<LevelVector> list) {
                    std::vector<engine::Vector3>& target = owner.*field;
                    target.clear();
                    for (const LevelVector& v : list) {
                        target.push_back(v.ToVector());
                    }
                })
            .Json(json);
    }
};

} // namespace Game::LevelSystem
