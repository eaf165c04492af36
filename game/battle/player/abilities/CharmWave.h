#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsFwd.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Core {
class CollisionDetector3D;
}
namespace Game::Units {
class CoreGameUnit;
}
namespace kit {
class DiContainer;
}

namespace Game::Player {

// The charm wave, on the root of its template: it flies forward and turns
// the ships it passes through to the player's side, each with a copy of the
// template's aura. Neutral ships, bosses and ports are passed over, and a
// ship is charmed once per wave (one already friendly counts too). Limited,
// it fades out (its particles stop, 3 s of game time later it is gone) once
// its charms are used. An unlimited wave never fades by itself: it goes at
// the level's unload request at the latest, as every wave does. The auras
// stay with their ships, after the wave is gone, until the ship is destroyed.
class CharmWave final : public engine::MonoBehaviour {
public:
    static constexpr double FadeOutSeconds = 3.0;

    // Set in the template.
    engine::Ref<Core::CollisionDetector3D> collisionDetector;
    engine::Ref<engine::Rigidbody> rigidBody;
    // Shown where a ship is charmed.
    engine::Ref<engine::GameObject> charmedImpact;
    // The wave's own look; stopped when it fades.
    engine::Ref<engine::ParticleSystem> projectile;
    // Copied onto each charmed ship.
    engine::Ref<engine::GameObject> aura;

    void Inject(kit::DiContainer& container);
    // Takes the mission's services, then flies forward at `movementSpeed`
    // world units per second. Limited with a limit of 0, it charms one ship.
    void Initialize(bool isCharmLimited, uint8_t charmLimit, uint32_t movementSpeed);

    bool IsCharmLimited() const { return _isCharmLimited; }
    // Charms left while limited.
    uint8_t CharmLimit() const { return _charmLimit; }
    // The ships this wave charmed that are still there, in the order charmed.
    std::vector<Units::CoreGameUnit*> CharmedShips() const;
    bool IsFading() const { return _disableSelfCts->has_value(); }

protected:
    void OnDisable() override;

private:
    struct Charmed {
        engine::Ref<Units::CoreGameUnit> ship;
        engine::Ref<engine::GameObject> aura;
    };

    void OnTriggerEntered(engine::Collider* other);
    bool HasCharmed(const Units::CoreGameUnit& ship) const;
    void Charm(Units::CoreGameUnit& ship);
    void DisableSelf();
    kit::Task<> FadeOut(kit::CancellationToken token);
    void StopListening();

    kit::SignalBus* _signalBus = nullptr;
    bool _isCharmLimited = true;
    uint8_t _charmLimit = 1;
    // The charmed ships with their aura copies; each copy listens for its
    // own ship's destruction (CharmAura), so it outlives the wave.
    engine::Transient<std::vector<Charmed>> _unitToAuraEffect;
    engine::Transient<kit::Disposable> _triggerEnter;
    engine::Transient<kit::Disposable> _levelUnload;
    engine::Transient<std::optional<kit::CancellationTokenSource>> _disableSelfCts;
    engine::Transient<kit::TaskGroup> _tasks;
};

// A charmed ship's aura copy, under the ship: it goes when the ship is
// destroyed (IUnitDestroyedSignal), and with the ship's object anyway.
class CharmAura final : public engine::MonoBehaviour {
public:
    void Follow(Units::CoreGameUnit& ship, kit::SignalBus& signalBus);
    Units::CoreGameUnit* Ship() const { return _ship.Get(); }

private:
    engine::Ref<Units::CoreGameUnit> _ship;
    engine::Transient<kit::Disposable> _destroyed;
};

} // namespace Game::Player
