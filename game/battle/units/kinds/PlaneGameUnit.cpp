#include "game/battle/units/kinds/PlaneGameUnit.h"

#include "engine/destruction/DestructionBomb.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/MissionState.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {
namespace {

int EmissionMultiplierId() {
    static const int id = engine::Shader::PropertyToID(PlaneGameUnit::EmissionMultiplierProperty);
    return id;
}

} // namespace

// A copy is a new plane: it starts with its own health and effects.
PlaneGameUnit::PlaneGameUnit(const PlaneGameUnit& other) = default;
PlaneGameUnit::~PlaneGameUnit() = default;

void PlaneGameUnit::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _missionManager = container.TryResolve<MissionManager>();
}

void PlaneGameUnit::SetParts(const Parts& parts) {
    _planeModel = parts.PlaneModel;
    _shatterPieces = parts.ShatterPieces;
    _shatterBomb = parts.ShatterBomb;
    _rigidBody = parts.RigidBody;
    _damagedPlaneParticle = parts.DamagedPlaneParticle;
    _renderer = parts.Renderer;
}

void PlaneGameUnit::Awake() {
    _currentHealthPoints = _baseHealthPoints;
    _lastPosition = transform()->position();
}

void PlaneGameUnit::OnEnable() {
    _enabledCts->Cancel();
    *_enabledCts = kit::CancellationTokenSource();
    *_fullHealthWait = TakeFullHealthOnceOngoing(_enabledCts->Token());
}

void PlaneGameUnit::OnDisable() {
    _enabledCts->Cancel();
}

// The full health is taken again once the level is played: in a mission's
// first level the difficulty scaling sets it at level load, after this plane
// woke. The mission manager comes with the first frame; a plane outside a
// mission (none) takes it then.
kit::Task<> PlaneGameUnit::TakeFullHealthOnceOngoing(kit::CancellationToken token) {
    while (!token.IsCancellationRequested() &&
           !(*_started && (_missionManager == nullptr ||
                           _missionManager->CurrentMissionState == MissionState::Ongoing))) {
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
    if (token.IsCancellationRequested()) {
        co_return;
    }
    _currentHealthPoints = _baseHealthPoints;
}

void PlaneGameUnit::Start() {
    Units::CoreGameUnit::Start();
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    SetEmissionMultiplier(1.0f);
    if (_damagedPlaneParticle) {
        _damagedPlaneParticle->gameObject()->SetActive(false);
    }
    if (_signalBus) {
        _subscriptions->Add(_signalBus->Subscribe<Core::SetShipEmission>(
            [this](const Core::SetShipEmission& signal) { SetEmissionMultiplier(signal.Multiplier); }));
    }
    *_started = true;
}

void PlaneGameUnit::Update() {
    // A shattering plane never falls, so its flight line is not needed.
    if (_shatterOnDeath || _currentHealthPoints == 0) {
        return;
    }
    const engine::Vector3 position = transform()->position();
    const float dt = kit::MainLoop::Require().GetTime().deltaTime;
    if (dt > 0.0f) {
        _velocity = (position - _lastPosition) / dt;
    }
    _lastPosition = position;
}

void PlaneGameUnit::OnDestroy() {
    _enabledCts->Cancel();
    _subscriptions->Clear();
    Units::CoreGameUnit::OnDestroy();
}

void PlaneGameUnit::SetEmissionMultiplier(float value) {
    if (!_renderer) {
        return;
    }
    if (engine::Material* material = _renderer->material()) {
        material->SetFloat(EmissionMultiplierId(), value);
    }
}

// A hit it survives; a heal (which also reports a change) is no reason to smoke.
void PlaneGameUnit::OnHealthChanged(const Weapons::IHealthOperationData& data) {
    if (data.Amount() < 0) {
        ShowSmoke();
    }
}

void PlaneGameUnit::ShowSmoke() {
    if (_damagedPlaneParticle && !_damagedPlaneParticle->gameObject()->activeSelf()) {
        _damagedPlaneParticle->gameObject()->SetActive(true);
    }
}

void PlaneGameUnit::OnHealthDepleted(const Weapons::IHealthOperationData&) {
    if (_requestDooberVfx && _signalBus) {
        _signalBus->Fire(CoreSignals::CoreRewardTargetDestroyedSignal(transform()->position(), true));
    }
    if (_shatterOnDeath) {
        Shatter();
    } else {
        Fall();
    }
}

void PlaneGameUnit::Shatter() {
    if (_planeModel) {
        _planeModel->SetActive(false);
    }
    if (_shatterPieces) {
        _shatterPieces->SetActive(true);
    }
    if (_shatterBomb) {
        const float turn = 360.0f * kit::EngineRandom::Shared().Value();
        _shatterBomb->transform()->SetLocalPosition(engine::Rotations::Euler(0.0f, turn, 0.0f) *
                                                    engine::Vector3(0.0f, 0.0f, ShatterBombDistance));
        _shatterBomb->Explode();
    }
    if (_damagedPlaneParticle) {
        _damagedPlaneParticle->Stop(true);
    }
}

void PlaneGameUnit::Fall() {
    // The newer mover turns a dead plane's body kinematic in its next step;
    // stopped first, it leaves the body to the fall.
    if (auto* handler = gameObject()->GetComponentInChildren<PlaneMovementHandler>(true)) {
        handler->SetIsActive(false);
    }
    if (_rigidBody) {
        _rigidBody->SetIsKinematic(false);
        _rigidBody->SetVelocity(_velocity);
        _rigidBody->AddTorque(transform()->right() * FallTorque, engine::ForceMode::Acceleration);
    }
    if (auto* mover = gameObject()->GetComponentInChildren<BezierMover>(true)) {
        mover->SetEnabled(false);
    }
}

} // namespace Game::Units
