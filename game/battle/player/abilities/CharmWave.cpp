/*
 * Turns ships to the player's side as the wave touches them and sees to the removal of the wave
 * and its auras. Initialize sets the limit and speed and subscribes to the detector's contacts and
 * the level's unload. A contact runs through OnTriggerEntered, which filters ships, to Charm,
 * which changes the side and hangs an aura on the ship. Using the last charm leads to DisableSelf
 * and a cancellable fade-out. Each aura listens for its own ship's destruction and needs nothing
 * from the wave once it follows.
 */
#include "game/battle/player/abilities/CharmWave.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/UnitTypeExtensions.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/scene/CollisionDetector3D.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

void CharmWave::Inject(kit::DiContainer& container) { _signalBus = container.TryResolve<kit::SignalBus>(); }

void CharmWave::Initialize(bool isCharmLimited, uint8_t charmLimit, uint32_t movementSpeed) {
    // Injection must come before the unload subscription below, which needs the signal bus.
    // Without a mission container that subscription is skipped unless a bus was injected earlier.
    if (kit::DiContainer* mission = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Mission)) {
        mission->Inject(*this);
    }
    _isCharmLimited = isCharmLimited;
    // A limited wave given 0 gets 1, since it ends only after a charm is counted. An unlimited
    // wave keeps its 0, which is then never consulted.
    _charmLimit = isCharmLimited && charmLimit == 0 ? 1 : charmLimit;
    _unitToAuraEffect->clear();
    _unitToAuraEffect->reserve(_charmLimit);

    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        body->SetIsKinematic(false);
        // The direction is read once, so the wave must already be placed and turned when
        // Initialize runs.
        body->SetVelocity(transform()->forward() * static_cast<float>(movementSpeed));
    }
    if (Core::CollisionDetector3D* detector = collisionDetector.Get()) {
        *_triggerEnter =
            detector->TriggerEnter->Subscribe([this](engine::Collider* other) { OnTriggerEntered(other); });
    }
    if (_signalBus != nullptr && _signalBus->IsSignalDeclared<LevelUnloadRequestSignal>()) {
        // However the wave is set up, it does not outlive its level.
        *_levelUnload = _signalBus->Subscribe<LevelUnloadRequestSignal>([this] { engine::Object::Destroy(gameObject()); });
    }
    if (charmedImpact) {
        charmedImpact->SetActive(false);
    }
    if (aura) {
        aura->SetActive(false);
    }
}

std::vector<Units::CoreGameUnit*> CharmWave::CharmedShips() const {
    std::vector<Units::CoreGameUnit*> ships;
    for (const Charmed& charmed : *_unitToAuraEffect) {
        // A reference to a ship that is gone yields null and is left out, so the list can be
        // shorter than the number of charms spent.
        if (Units::CoreGameUnit* ship = charmed.ship.Get()) {
            ships.push_back(ship);
        }
    }
    return ships;
}

void CharmWave::OnTriggerEntered(engine::Collider* other) {
    // The collider may sit on a child of the ship, so the search goes up through the parents,
    // inactive ones included.
    Units::CoreGameUnit* ship = other != nullptr ? other->GetComponentInParent<Units::CoreGameUnit>(true) : nullptr;
    if (ship == nullptr || ship->GetUnitBehaviour() == Units::UnitBehaviour::Neutral ||
        UnitTypeExtensions::IsBoss(ship->UnitType()) || UnitTypeExtensions::IsPort(ship->UnitType()) ||
        HasCharmed(*ship)) {
        return;
    }
    // The ship is recorded before the count changes. With a limit of 2 the first ship leaves 1 and
    // the second leaves 0, which starts the fade within that contact.
    Charm(*ship);
    if (_isCharmLimited) {
        if (_charmLimit > 0) {
            --_charmLimit;
        }
        if (_charmLimit == 0) {
            DisableSelf();
        }
    }
}

bool CharmWave::HasCharmed(const Units::CoreGameUnit& ship) const {
    return std::any_of(_unitToAuraEffect->begin(), _unitToAuraEffect->end(),
                       [&ship](const Charmed& charmed) { return charmed.ship.Get() == &ship; });
}

void CharmWave::Charm(Units::CoreGameUnit& ship) {
    // The unit tells its behaviour-change listeners.
    ship.SetUnitBehaviour(Units::UnitBehaviour::Friendly);
    if (charmedImpact) {
        charmedImpact->transform()->SetPosition(ship.transform()->position());
        charmedImpact->SetActive(true);
    }
    // Stays empty when the template has no aura. The ship is recorded all the same, because
    // HasCharmed relies on that entry to refuse it a second time.
    engine::Ref<engine::GameObject> copy;
    if (aura) {
        engine::GameObject* made = engine::Object::Instantiate(aura.Get(), ship.transform());
        // Initialize hid the template's aura, and the copy is made from that hidden object, so it
        // has to be switched on.
        made->SetActive(true);
        made->transform()->SetLocalPosition(engine::Vector3(0.0f));
        if (_signalBus != nullptr) {
            made->AddComponent<CharmAura>()->Follow(ship, *_signalBus);
        }
        copy = made;
    }
    _unitToAuraEffect->push_back({engine::Ref<Units::CoreGameUnit>(&ship), copy});
}

// Contacts are dropped before the wait begins, so no ship is charmed during the fade. A new token
// source replaces any earlier one, whose wait is cancelled first, and its presence is what
// IsFading reports.
void CharmWave::DisableSelf() {
    if (_disableSelfCts->has_value()) {
        (*_disableSelfCts)->Cancel();
    }
    _disableSelfCts->emplace();
    StopListening();
    if (engine::ParticleSystem* particles = projectile.Get()) {
        particles->Stop(true);
    }
    _tasks->Run(FadeOut((*_disableSelfCts)->Token()), "CharmWave.FadeOut");
}

kit::Task<> CharmWave::FadeOut(kit::CancellationToken token) {
    // Cancellation comes back as a value instead of an exception, and a cancelled wait leaves the
    // object alone.
    const bool cancelled =
        co_await kit::Delay(FadeOutSeconds, kit::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!cancelled) {
        engine::Object::Destroy(gameObject());
    }
}

void CharmWave::StopListening() { _triggerEnter->Dispose(); }

// The unload subscription is kept, so a disabled wave still goes with its level.
void CharmWave::OnDisable() {
    StopListening();
    if (_disableSelfCts->has_value()) {
        (*_disableSelfCts)->Cancel();
    }
}

void CharmAura::Follow(Units::CoreGameUnit& ship, kit::SignalBus& signalBus) {
    _ship = &ship;
    *_destroyed = signalBus.Subscribe<Weapons::IUnitDestroyedSignal>([this](const Weapons::IUnitDestroyedSignal& signal) {
        const Units::IGameUnit* receiver = signal.Receiver();
        Units::CoreGameUnit* destroyed = receiver != nullptr ? receiver->CoreGameUnit() : nullptr;
        // The null test comes first because a ship already gone also reads as null, and two nulls
        // would otherwise pass for a match.
        if (destroyed == nullptr || destroyed != _ship.Get()) {
            return;
        }
        _destroyed->Dispose();
        engine::Object::Destroy(gameObject());
    });
}

} // namespace Game::Player
