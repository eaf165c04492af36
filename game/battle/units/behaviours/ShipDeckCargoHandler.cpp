/*
 * Throws a ship's loose deck cargo about when the hull is hit. An impact picks the rigid bodies
 * near the hit, releases them from kinematic and pushes them outwards; with sequential animation
 * on, it also sends a separate set of containers along tweened arcs. Those flights share one
 * sequence and one started flag, so a hit during a flight does not start a second one. The end of
 * the sequence hides the containers, puts them back at their cached local positions and clears the
 * flag for the next hit. The bodies and assets should be set before the first impact.
 */
#include "game/battle/units/behaviours/ShipDeckCargoHandler.h"

#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/behaviours/HitWaterView.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Units {
namespace {

engine::Vector3 InsideUnitSphere() {
    const kit::EngineRandom::Vector3 v = kit::EngineRandom::Shared().InsideUnitSphere();
    return {v.x, v.y, v.z};
}

// Turns the container about the world's z axis by `degrees` in all, however
// many turns that is (a rotation tween would take the short way).
kit::Tweener Spin(engine::Transform* container, float degrees, float duration) {
    // The tween holds a Ref and tests it at every step, so a container destroyed in mid-turn is
    // skipped. The angle is shared by getter and setter and outlives this call. Each step turns
    // the starting rotation afresh instead of adding to the last one: 720 degrees runs through two
    // full turns and ends as it began.
    const engine::Ref<engine::Transform> target(container);
    const engine::Quaternion start = container->rotation();
    auto angle = std::make_shared<float>(0.0f);
    return kit::Tweens::To<float>([angle] { return *angle; },
                                  [target, start, angle](float value) {
                                      *angle = value;
                                      if (target) {
                                          target->SetRotation(
                                              glm::angleAxis(glm::radians(value), engine::Vector3(0, 0, 1)) * start);
                                      }
                                  },
                                  degrees, duration)
        .SetEase(kit::Ease::Linear)
        .SetTarget(container);
}

} // namespace

// A copy is a new ship's cargo: no flight running, its own sequence.
ShipDeckCargoHandler::ShipDeckCargoHandler(const ShipDeckCargoHandler& other) = default;
ShipDeckCargoHandler::~ShipDeckCargoHandler() = default;

void ShipDeckCargoHandler::Inject(kit::DiContainer& container) {
    // May stay null; the landing callback checks it before firing.
    _bus = container.TryResolve<kit::SignalBus>();
}

void ShipDeckCargoHandler::SetRigidBodies(const std::vector<engine::Rigidbody*>& bodies) {
    _rigidBodies.assign(bodies.begin(), bodies.end());
}

void ShipDeckCargoHandler::SetSequentialAnimation(bool useSequentialAnims,
                                                  const std::vector<engine::Transform*>& animatedAssets) {
    _useSequentialAnims = useSequentialAnims;
    _animatedAssets.assign(animatedAssets.begin(), animatedAssets.end());
}

void ShipDeckCargoHandler::SetImpactFeedback(engine::GameObject* impactFeedback) {
    _impactFeedback = impactFeedback;
}

std::vector<engine::Rigidbody*> ShipDeckCargoHandler::RigidBodies() const {
    std::vector<engine::Rigidbody*> bodies;
    for (const engine::Ref<engine::Rigidbody>& body : _rigidBodies) {
        // Destroyed bodies are left out, so positions here need not match those in the stored
        // list: three bodies with the second one gone give two entries.
        if (body) {
            bodies.push_back(body.Get());
        }
    }
    return bodies;
}

void ShipDeckCargoHandler::Awake() {
    // Without a mission context nothing is injected and the cargo works the same, only without its
    // signal.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

void ShipDeckCargoHandler::OnDestroy() {
    // The sequence's callbacks capture this object, so none may run after it is gone.
    _seq->Kill();
}

void ShipDeckCargoHandler::PrepareRbCargo() {
    // Only an empty list is filled from the children, inactive ones included; bodies set
    // beforehand are kept as they are.
    if (_rigidBodies.empty()) {
        const std::vector<engine::Rigidbody*> below = GetComponentsInChildren<engine::Rigidbody>(true);
        _rigidBodies.assign(below.begin(), below.end());
    }
    if (_useSequentialAnims && !_animatedAssets.empty()) {
        // Read again at every impact: during a flight these are where the
        // containers are now, and the flight's end puts them back there.
        _cachedPositions.clear();
        for (const engine::Ref<engine::Transform>& container : _animatedAssets) {
            // A destroyed container still takes a slot, because the reset pairs positions with
            // containers by index.
            _cachedPositions.push_back(container ? container->localPosition() : engine::Vector3(0.0f));
        }
    }
}

void ShipDeckCargoHandler::ImpactCargo(engine::Vector3 impactPos) {
    PrepareRbCargo();
    if (_impactFeedback) {
        // Switching off first makes an effect still on from the last hit start again; switching on
        // alone would change nothing.
        _impactFeedback->SetActive(false);
        _impactFeedback->SetActive(true);
    }
    // The point of the hull's middle plane at the hit's height and length:
    // hits on either side throw the same pieces.
    const engine::Vector3 local = transform()->InverseTransformPoint(impactPos);
    // A hit at local (4, 1, 9) gives the centre (0, 1, 9); a piece at (3, 1, 5) is then 5 away.
    const engine::Vector3 centre(0.0f, local.y, local.z);

    std::vector<engine::Rigidbody*> selected;
    for (const engine::Ref<engine::Rigidbody>& body : _rigidBodies) {
        if (body && glm::length(body->transform()->localPosition() - centre) <= _params.ImpactRange) {
            selected.push_back(body.Get());
        }
    }
    // With no piece in range the container flights are skipped too, though the impact feedback has
    // already been shown.
    if (selected.empty()) {
        return;
    }
    for (engine::Rigidbody* body : selected) {
        // The mass is drawn before the push because an impulse gives a heavier piece less speed.
        // The tumble below is an acceleration, which does not depend on mass.
        body->SetMass(kit::EngineRandom::Shared().Range(_params.MassRangePerItem.x, _params.MassRangePerItem.y));
        body->SetIsKinematic(false);
        const engine::Vector3 offset = body->transform()->localPosition() - centre;
        const float distance = glm::length(offset);
        // A piece practically at the centre gets a zero direction, so it tumbles without being
        // pushed.
        const engine::Vector3 direction = distance <= 1e-5f ? engine::Vector3(0.0f) : offset / distance;
        // A range of 0 selects only a piece at the centre itself, which has
        // no direction to go: no push rather than a division by zero.
        const float falloff = _params.ImpactRange > 0.0f ? 1.0f - distance / _params.ImpactRange : 0.0f;
        // The push fades linearly with distance: with a range of 10, a piece 5 away gets half of
        // the power and one at 10 gets none, though it is still released and tumbles.
        body->AddForce(direction * _params.ImpactPower * falloff, engine::ForceMode::Impulse);
        body->AddRelativeTorque(InsideUnitSphere() * TumbleAcceleration, engine::ForceMode::Acceleration);
        if (auto* water = body->GetComponent<HitWaterView>()) {
            water->Init();
        }
    }
    if (_useSequentialAnims) {
        PlaySequentialAnimation();
    }
}

void ShipDeckCargoHandler::PlaySequentialAnimation() {
    // The flag stays set until the reset, so hits during the flights or the closing pause leave
    // the running sequence alone.
    if (_animatedAssets.empty() || _seqWasStarted) {
        return;
    }
    _seq->Kill();
    *_seq = kit::Tweens::Sequence().SetTarget(this);
    _seqWasStarted = true;
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    for (const engine::Ref<engine::Transform>& asset : _animatedAssets) {
        if (!asset) {
            continue;
        }
        engine::Transform* container = asset.Get();
        container->gameObject()->SetActive(true);
        const engine::Vector3 start = container->position();
        const float duration = random.Range(FlightMinDuration, FlightMaxDuration);
        // The landing point lies at most FlightSpread away horizontally; its height is then
        // replaced by the fixed one.
        engine::Vector3 landing = start + InsideUnitSphere() * FlightSpread;
        landing.y = FlightLandingHeight;
        // The arc's middle is raised above the midpoint: heights of 6 and 0 with a raise of 5 put
        // it at 8.
        const engine::Vector3 top =
            (start + landing) / 2.0f + engine::Vector3(0.0f, 1.0f, 0.0f) * random.Range(ArcMinHeight, ArcMaxHeight);
        // Overwritten for each container; the tween is given its own vector of the points.
        _containerPath = {start, top, landing};
        engine::PathOptions options;
        options.resolution = 10;
        const engine::Ref<engine::Transform> flying(container);
        // Every flight and spin is inserted at time 0, so the containers all leave together and
        // differ only in duration.
        _seq->Insert(0.0f,
                     engine::TransformTweens::DOPath(
                         container, std::vector<engine::Vector3>(_containerPath.begin(), _containerPath.end()),
                         duration, options)
                         .SetEase(kit::Ease::Linear)
                         .OnComplete([this, flying] {
                             if (!flying) {
                                 return;
                             }
                             if (_bus && _bus->IsSignalDeclared<CoreSignals::CargoDestroyedSignal>()) {
                                 _bus->Fire(CoreSignals::CargoDestroyedSignal(flying->position()));
                             }
                             // The first child appears at the landing and can be seen until the
                             // reset hides the whole container.
                             if (flying->childCount() > 0) {
                                 flying->GetChild(0)->gameObject()->SetActive(true);
                             }
                         }));
        const int spin = random.Range(SpinMinDegrees, SpinMaxDegrees);
        _seq->Insert(0.0f, Spin(container, static_cast<float>(spin), duration));
    }
    // Appended after the longest flight, so the pause begins once the last container has landed.
    _seq->AppendInterval(EndPause);
    _seq->OnComplete([this] { ResetAnimatedAssets(); });
}

void ShipDeckCargoHandler::ResetAnimatedAssets() {
    for (size_t i = 0; i < _animatedAssets.size(); ++i) {
        const engine::Ref<engine::Transform>& container = _animatedAssets[i];
        if (!container) {
            continue;
        }
        // Hidden before being moved, so the jump back to the deck does not show.
        container->gameObject()->SetActive(false);
    }
    _seqWasStarted = false;
    // The second bound matters if the asset list was replaced by a longer one since the last
    // impact: only containers with a cached position are moved.
    for (size_t i = 0; i < _animatedAssets.size() && i < _cachedPositions.size(); ++i) {
        if (const engine::Ref<engine::Transform>& container = _animatedAssets[i]) {
            container->SetLocalPosition(_cachedPositions[i]);
        }
    }
}

} // namespace Game::Units
