/*
 * Moves a transform towards a point on the line from the target, no further out than the arm
 * allows. While enabled, a per-frame subscription counts frames and recasts the arm through
 * UpdateArm, and a late one eases through UpdatePosition; both share springTargetPosition, kept in
 * the parent's space.
 */
#include "game/battle/flow/camera/SimpleCameraSpring.h"

#include <algorithm>

#include "engine/math/Vectors.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "kit/reactive/Observables.h"

namespace Game {

namespace {

constexpr float MinDistance = 1e-5f;

} // namespace

void SimpleCameraSpring::Awake() {
    if (!target) {
        engine::Object::Destroy(this);
        return;
    }
    if (!self) {
        self = transform();
    }
}

void SimpleCameraSpring::OnEnable() {
    State& state = *_state;
    if (!target || !self) {
        return;
    }
    // The camera eases to where it already is until the first cast, on the fifth update.
    state.springTargetPosition = self->localPosition();
    state.frames = 0;
    state.springUpdateHandle.Add(kit::Observables::EveryUpdate().Subscribe([this](int64_t) {
        if (++_state->frames % ArmUpdateFrames == 0) {
            UpdateArm();
        }
    }));
    state.springUpdateHandle.Add(kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { UpdatePosition(); }));
}

void SimpleCameraSpring::OnDisable() {
    _state->springUpdateHandle.Clear();
}

void SimpleCameraSpring::UpdateArm() {
    engine::Transform* moved = self.Get();
    engine::Transform* from = target.Get();
    if (moved == nullptr || from == nullptr || moved->parent() == nullptr) {
        return;
    }
    const engine::Vector3 origin = from->position();
    const engine::Vector3 offset = moved->position() - origin;
    const float distance = engine::Vectors::Magnitude(offset);
    // Too short an offset to divide by gives no direction, and the place becomes the target point
    // itself.
    const engine::Vector3 direction = distance > MinDistance ? offset / distance : engine::Vector3(0.0f);
    engine::RaycastHit hit;
    float length = armLength;
    if (engine::Physics::SphereCast(origin, CastRadius, direction, hit, armLength, layerMask,
                                    engine::QueryTriggerInteraction::Ignore)) {
        length = std::clamp(hit.distance, 0.0f, armLength);
    }
    _state->springTargetPosition = moved->parent()->InverseTransformPoint(origin + direction * length);
    // This comes on top of the late update's easing: the two leave 0.575 * 0.575, about 33 %, of
    // the way.
    UpdatePosition();
}

void SimpleCameraSpring::UpdatePosition() {
    if (engine::Transform* moved = self.Get()) {
        moved->SetLocalPosition(engine::Vectors::Slerp(moved->localPosition(), _state->springTargetPosition, EaseFactor));
    }
}

} // namespace Game
