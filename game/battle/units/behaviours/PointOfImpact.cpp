/*
 * Tilts a ship when torpedoes strike it and sinks it once its liner has stopped. Each torpedo
 * collision starts a coroutine that turns the place of the hit into a heel and perhaps a pitch,
 * both summed in fields. The heel is shown at once by a roll tween, while the pitch is kept for
 * the sinking. Update drives the tweens by hand and starts the sinking once, which uses both sums.
 * The coroutines share one cancellation source, which OnDestroy cancels.
 */
#include "game/battle/units/behaviours/PointOfImpact.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/units/behaviours/ShipDeckCargoHandler.h"
#include "game/battle/units/behaviours/ShipLurchRandom.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "kit/core/MainLoop.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Units {
namespace {

int DepthColorShiftId() {
    // The property name is looked up on the first call only; later calls reuse the id.
    static const int id = engine::Shader::PropertyToID(PointOfImpact::DepthColorShift);
    return id;
}

} // namespace

// A copy is a new ship's: level, afloat, its own tweens and routines.
PointOfImpact::PointOfImpact(const PointOfImpact& other) = default;
PointOfImpact::~PointOfImpact() = default;

// The renderer list is replaced by a second call, not extended.
void PointOfImpact::SetParts(const Parts& parts) {
    _ship = parts.Ship;
    _shipGameUnit = parts.ShipGameUnit;
    _transform = parts.Transform;
    _rigidbody = parts.Rigidbody;
    _shipMainColider = parts.ShipMainColider;
    _subMeshRenderers.assign(parts.SubMeshRenderers.begin(), parts.SubMeshRenderers.end());
}

// Cargo reacts only if the flag is set and a handler is given; one without the other does nothing.
void PointOfImpact::SetDeckCargo(bool hasCargoOnDeck, ShipDeckCargoHandler* handler) {
    _hasCargoOnDeck = hasCargoOnDeck;
    _deckCargoHandler = handler;
}

// In each range x is the least value and y the greatest. The y of the angle ranges also bounds the
// summed angles on both sides of zero, so it must not be negative.
void PointOfImpact::SetRanges(const Ranges& ranges) {
    _minMaxSternStemLurchAngle = ranges.SternStemLurchAngle;
    _minMaxSternStemLurchTime = ranges.SternStemLurchTime;
    _minMaxAliveSideLurchAngle = ranges.AliveSideLurchAngle;
    _minMaxSideLurchAngle = ranges.SideLurchAngle;
    _minMaxSideLurchTime = ranges.SideLurchTime;
    _minMaxDrowningTime = ranges.DrowningTime;
}

void PointOfImpact::Start() {
    SetDepthColorShift(0.0f);
}

void PointOfImpact::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || !collision.collider->CompareTag(TorpedoTag)) {
        return;
    }
    const engine::Vector3 position = collision.gameObject ? collision.gameObject->transform()->position()
                                                          : collision.collider->transform()->position();
    // Finished tasks are dropped before a new one is added, so the list does not grow with every
    // hit.
    std::erase_if(*_lurches, [](const kit::Task<>& task) { return task.IsCompleted(); });
    // The position is handed over by value because the lurch is worked out a frame later, when the
    // torpedo may be gone.
    _lurches->push_back(CalculateLurch(position));
    HandleCargoReaction(position);
}

// Unlike the lurch, this happens within the collision itself. Once the liner has stopped, the
// cargo is left alone.
void PointOfImpact::HandleCargoReaction(engine::Vector3 impactPos) {
    if (!_ship || _ship->IsLinerStopped() || !_hasCargoOnDeck || !_deckCargoHandler) {
        return;
    }
    _deckCargoHandler->ImpactCargo(impactPos);
}

kit::Task<> PointOfImpact::CalculateLurch(engine::Vector3 otherPosition) {
    const kit::CancellationToken token = _cts->Token();
    // A true result means the wait was cancelled, as OnDestroy does; the coroutine then ends
    // before it touches the ship.
    if (co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow()) {
        co_return;
    }
    if (!_transform) {
        co_return;
    }
    const engine::Vector3 position = _transform->position();
    // The nearest point on the hull stands for the hit; without a collider the torpedo's own
    // position does.
    const engine::Vector3 struck = _shipMainColider ? _shipMainColider->ClosestPoint(otherPosition) : otherPosition;
    const engine::Vector3 offset = struck - position;
    const engine::Vector3 forward = _transform->forward();
    const engine::Vector3 along = glm::dot(forward, forward) > 1e-12f ? engine::Vectors::Project(offset, forward)
                                                                     : engine::Vector3(0.0f);
    const float length = glm::length(offset);
    // A hit at the ship's origin has no direction, and the zero vector avoids a division by zero.
    const engine::Vector3 direction = length <= 1e-5f ? engine::Vector3(0.0f) : offset / length;
    const float angle = engine::Vectors::SignedAngle(forward, direction, _transform->up());

    // The struck side goes down: a positive roll lifts the right side, and a
    // hit on the right has a positive angle. Heels add up within the range's
    // maximum.
    const bool stopped = _ship && _ship->IsLinerStopped();
    // The range for the bound and the draw for the heel must come from the same state. Example
    // with a maximum of 10: at -7, another right-side hit of 5 gives -12, which is held at -10.
    const engine::Vector2 side = stopped ? _minMaxSideLurchAngle : _minMaxAliveSideLurchAngle;
    const float heel = stopped ? GetSideLurchAngle() : GetAliveSideLurchAngle();
    _sideLurch += (angle >= 0.0f ? -1.0f : 1.0f) * heel;
    _sideLurch = std::clamp(_sideLurch, -side.y, side.y);

    // Outside the middle third of the hull the struck end goes down: a
    // positive pitch lowers the bow. Shown only when the ship sinks.
    const float hullLength = _shipMainColider ? _shipMainColider->height() : 0.0f;
    // Half of the middle third, measured from the ship's position. A hull 120 long at scale 1
    // gives 120 / 3 * 0.5 = 20, so a hit 25 along the hull adds pitch and one at 15 does not.
    const float middleHalf = hullLength * _transform->localScale().x / 3.0f * 0.5f;
    if (glm::length(along) > middleHalf) {
        // Less than 90 degrees from forward is the bow half, which adds pitch; the stern half
        // subtracts it.
        _sternStemLurch += (std::abs(angle) < 90.0f ? 1.0f : -1.0f) * GetSternStemLurchAngle();
        _sternStemLurch = std::clamp(_sternStemLurch, -_minMaxSternStemLurchAngle.y, _minMaxSternStemLurchAngle.y);
    }

    // The earlier roll must end first, or two tweens would set the roll in the same frame. The new
    // one starts from the roll the body has now, so there is no jump.
    _rotateTweener->Kill();
    engine::Transform* body = _rigidbody ? _rigidbody->transform() : _transform.Get();
    const float startRoll = GetSignedAngle(body->eulerAngles().z);
    // Getter and setter share this value, and the lambdas keep it alive after the coroutine has
    // returned.
    auto roll = std::make_shared<float>(startRoll);
    *_rotateTweener = kit::Tweens::To<float>([roll] { return *roll; },
                                             [this, roll](float value) {
                                                 *roll = value;
                                                 SetRoll(value);
                                             },
                                             _sideLurch, GetTimeRotateSide())
                          .SetManualUpdate()
                          .SetTarget(this);
}

// Changes the roll only: pitch and yaw are read afresh on each step, so turns made by other code
// during the tween are kept. The unit's Lurch follows each step.
void PointOfImpact::SetRoll(float roll) {
    engine::Transform* body = _rigidbody ? _rigidbody->transform() : _transform.Get();
    if (!body) {
        return;
    }
    const engine::Vector3 euler = body->eulerAngles();
    const engine::Quaternion rotation = engine::Rotations::Euler(euler.x, euler.y, roll);
    // A ship with a rigidbody is turned through it, not through its transform.
    if (_rigidbody) {
        _rigidbody->SetRotation(rotation);
    } else {
        body->SetRotation(rotation);
    }
    if (_shipGameUnit) {
        _shipGameUnit->Lurch = roll;
    }
}

void PointOfImpact::Update() {
    const kit::TimeState& time = kit::MainLoop::Require().GetTime();
    // Both tweens are set to manual update, so without these two calls neither would move.
    _rotateTweener->ManualUpdate(time.deltaTime, time.unscaledDeltaTime);
    _drowningSequence->ManualUpdate(time.deltaTime, time.unscaledDeltaTime);
    // The flag lets the sinking start once, though the liner stays stopped in later frames.
    if (_ship && _ship->IsLinerStopped() && !*_sinkingStarted) {
        *_sinkingStarted = true;
        *_destroyFeedbackCoroutine = DestroyFeedback();
    }
}

// Waits, then builds one sequence with the dive, the colour shift and the final rotation. Update
// plays it from the frame after it is stored.
kit::Task<> PointOfImpact::DestroyFeedback() {
    const kit::CancellationToken token = _cts->Token();
    if (co_await kit::Delay(SinkStartDelay, token).SuppressCancellationThrow() || !_transform) {
        co_return;
    }
    // A roll still running would fight the sequence over the ship's rotation.
    _rotateTweener->Kill();

    const float duration = GetDrowningTime();
    float size = 0.0f;
    if (_shipMainColider) {
        const engine::Vector3 extent = _shipMainColider->bounds().size();
        // The larger of the bounds' height and x width sets the depth. With 20 and 30 the size is
        // 30, so the dive goes to y = -60 and the tail then sinks a further TailDepth + 30.
        size = std::max(extent.y, extent.x);
    }
    engine::Transform* ship = _transform.Get();
    // The completion callbacks run much later, so they check this reference before using the ship.
    const engine::Ref<engine::Transform> diving(ship);
    kit::Sequence sequence = kit::Tweens::Sequence().SetManualUpdate().SetTarget(this);
    sequence.Insert(0.0f, engine::TransformTweens::DOMoveY(ship, -2.0f * size, duration)
                              .SetEase(kit::Ease::InCubic)
                              .OnComplete([diving, size] {
                                  // The last stretch down, on its own.
                                  if (diving) {
                                      engine::TransformTweens::DOMove(diving.Get(),
                                                                      engine::Vector3(0.0f, -TailDepth - size, 0.0f),
                                                                      TailDuration)
                                          .SetRelative()
                                          .SetEase(kit::Ease::Linear);
                                  }
                              }));
    auto shift = std::make_shared<float>(0.0f);
    // The colour shift is complete halfway through the dive: after 5 seconds of a 10 second one.
    sequence.Insert(0.0f, kit::Tweens::To<float>([shift] { return *shift; },
                                                 [this, shift](float value) {
                                                     *shift = value;
                                                     SetDepthColorShift(value);
                                                 },
                                                 1.0f, duration / 2.0f));

    // Pitch and heel each spread evenly over their own duration: the shorter
    // one ends with the first rotation, the longer one's rest follows.
    const float pitchTime = GetTimeRotateSternStem();
    const float heelTime = GetTimeRotateSide();
    const engine::Vector3 euler = ship->eulerAngles();
    const float pitch = _sternStemLurch;
    const float heel = _sideLurch;
    if (pitchTime > heelTime) {
        // Example: a pitch of 6 over 3 seconds and a heel of 10 over 2 give a share of 6 * 2 / 3 =
        // 4. The first rotation takes 2 seconds for pitch 4 and the whole heel; the remaining
        // pitch of 2 takes the last second.
        const float share = pitch * heelTime / pitchTime;
        sequence.Insert(0.0f, engine::TransformTweens::DORotate(
                                  ship, engine::Vector3(euler.x + share, euler.y, euler.z + heel), heelTime)
                                  .SetEase(kit::Ease::Linear)
                                  .OnComplete([diving, pitch, share, rest = pitchTime - heelTime] {
                                      if (!diving) {
                                          return;
                                      }
                                      // The angles are read again here, so only the missing part
                                      // is added to what the first rotation reached.
                                      const engine::Vector3 now = diving->eulerAngles();
                                      engine::TransformTweens::DORotate(
                                          diving.Get(), engine::Vector3(now.x + pitch - share, now.y, now.z), rest)
                                          .SetEase(kit::Ease::Linear);
                                  }));
    } else {
        // The mirrored case: a heel of 9 over 3 seconds with a pitch time of 2 gives a share of 6,
        // and the last 3 follow in one second.
        const float share = heel * pitchTime / heelTime;
        sequence.Insert(0.0f, engine::TransformTweens::DORotate(
                                  ship, engine::Vector3(euler.x + pitch, euler.y, euler.z + share), pitchTime)
                                  .SetEase(kit::Ease::Linear)
                                  .OnComplete([diving, heel, share, rest = heelTime - pitchTime] {
                                      if (!diving) {
                                          return;
                                      }
                                      const engine::Vector3 now = diving->eulerAngles();
                                      engine::TransformTweens::DORotate(
                                          diving.Get(), engine::Vector3(now.x, now.y, now.z + heel - share), rest)
                                          .SetEase(kit::Ease::Linear);
                                  }));
    }
    *_drowningSequence = sequence;
}

// Start calls this with 0 so that a ship begins unshifted; the sinking then raises it to 1 on all
// the submesh renderers.
void PointOfImpact::SetDepthColorShift(float value) {
    for (const engine::Ref<engine::Renderer>& renderer : _subMeshRenderers) {
        if (!renderer) {
            continue;
        }
        if (engine::Material* material = renderer->material()) {
            material->SetFloat(DepthColorShiftId(), value);
        }
    }
}

// The tween setters hold a bare pointer to this object, so both tweens must be killed before it
// goes. The cancelled token ends coroutines still waiting.
void PointOfImpact::OnDestroy() {
    _cts->Cancel();
    _rotateTweener->Kill();
    _drowningSequence->Kill();
}

// Each call takes a new number from the generator service, so a caller that needs a value twice
// must store it.
float PointOfImpact::Draw(engine::Vector2 range) {
    return kit::MainLoop::Require().Service<ShipLurchRandom>().Generator().Range(range.x, range.y);
}

float PointOfImpact::GetTimeRotateSide() { return Draw(_minMaxSideLurchTime); }
float PointOfImpact::GetTimeRotateSternStem() { return Draw(_minMaxSternStemLurchTime); }
float PointOfImpact::GetDrowningTime() { return Draw(_minMaxDrowningTime); }
float PointOfImpact::GetSternStemLurchAngle() { return Draw(_minMaxSternStemLurchAngle); }
float PointOfImpact::GetSideLurchAngle() { return Draw(_minMaxSideLurchAngle); }
float PointOfImpact::GetAliveSideLurchAngle() { return Draw(_minMaxAliveSideLurchAngle); }

} // namespace Game::Units
