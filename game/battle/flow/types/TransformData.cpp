/*
 * Carries a unit's placement between scene transforms and its JSON form. The constructor from a
 * transform reads world scale, while ApplyTo writes local scale. The two mean the same because
 * ApplyTo refuses a scaled parent.
 */
#include "game/battle/flow/types/TransformData.h"

#include <stdexcept>

#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::LevelSystem {

TransformData::TransformData(engine::Vector3 position, engine::Vector3 euler)
    : Position(position), Euler(euler), Scale(1.0f) {}

TransformData::TransformData(const engine::Transform& transform)
    : Position(transform.position()), Euler(transform.eulerAngles()), Scale(transform.lossyScale()) {}

void TransformData::ApplyTo(engine::Transform& transform) const {
    transform.SetPositionAndRotation(Position, engine::Rotations::Euler(Euler));
    // World and local scale match when the parents add no scale. A local scale of 2 under a parent
    // scaled by 2 has world scale 4 and throws, before the new scale is written.
    if (!engine::Vectors::Approximately(transform.lossyScale(), transform.localScale())) {
        throw std::logic_error("Placing a level unit under a scaled parent is not implemented");
    }
    transform.SetLocalScale(Scale);
}

void TransformData::Describe(kit::TypeBuilder<TransformData>& type) {
    type.Name("Game.LevelSystem.TransformData");
    // The engine's JSON form of a vector: {"x", "y", "z"}.
    type.Field("Position", &TransformData::Position).Json("position");
    type.Field("Euler", &TransformData::Euler).Json("euler");
    type.Field("Scale", &TransformData::Scale).Json("scale");
}

} // namespace Game::LevelSystem
