#pragma once

#include <vector>

#include "engine/scene/SceneFwd.h"
#include "game/core/util/scene/TransformData.h"

namespace Game::Core {

// Capturing and restoring poses. Captures take the world scale while every
// apply writes the local scale: a capture and an apply give back the same
// size only under a parent of unit scale.
class TransformExtensions {
public:
    using TransformData = Game::Util::Helpers::TransformData;

    static std::vector<engine::Transform*> GetChildren(const engine::Transform& t);
    // Every descendant, breadth first, without t itself.
    static std::vector<engine::Transform*> GetDeepChildren(const engine::Transform& t);
    // Destroys the object; for a component, its whole scene object.
    static void Destroy(engine::Object* object);
    static TransformData GetTransformData(const engine::Transform& t) { return TransformData(t); }

    // P = world position, R = world rotation, S = local scale.
    static void ApplyTo(engine::Transform& t, const TransformData& d) { ApplyPRS(t, d); }
    static void ApplyPRS(engine::Transform& t, const TransformData& d);
    static void ApplyP(engine::Transform& t, const TransformData& d);
    static void ApplyR(engine::Transform& t, const TransformData& d);
    static void ApplyS(engine::Transform& t, const TransformData& d);
    static void ApplyPR(engine::Transform& t, const TransformData& d);
    static void ApplyPS(engine::Transform& t, const TransformData& d);
    static void ApplyRS(engine::Transform& t, const TransformData& d);

    // The same with local position and local rotation.
    static void ApplyLocalTo(engine::Transform& t, const TransformData& d) { ApplyLocalPRS(t, d); }
    static void ApplyLocalPRS(engine::Transform& t, const TransformData& d);
    static void ApplyLocalP(engine::Transform& t, const TransformData& d);
    static void ApplyLocalR(engine::Transform& t, const TransformData& d);
    static void ApplyLocalPR(engine::Transform& t, const TransformData& d);
    static void ApplyLocalPS(engine::Transform& t, const TransformData& d);
    static void ApplyLocalRS(engine::Transform& t, const TransformData& d);

    static void ResetLocalPRS(engine::Transform& t);
    static void ResetLocalP(engine::Transform& t);
    static void ResetLocalR(engine::Transform& t);
    static void ResetLocalS(engine::Transform& t);
    static void ResetLocalPR(engine::Transform& t);
    static void ResetP(engine::Transform& t);
    static void ResetR(engine::Transform& t);
};

} // namespace Game::Core
