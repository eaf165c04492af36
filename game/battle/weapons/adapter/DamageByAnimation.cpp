/*
 * Turns an animation event into damage requests and a camera shake. DoDamage first takes its
 * services from the mission context, then picks the ships around the centre, and only then fires
 * one request for each. The shake comes last and does not depend on a ship having been hit.
 */
#include "game/battle/weapons/adapter/DamageByAnimation.h"

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/CameraShakeHandler.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

void DamageByAnimation::Inject(kit::DiContainer& container) {
    // TryResolve may leave any of these null, so DoDamage checks each one and skips just the step
    // that needs it.
    _state->bus = container.TryResolve<kit::SignalBus>();
    _state->units = container.TryResolve<Units::IUnitsContainer>();
    _state->shakeHandler = container.TryResolve<CameraShakeHandler>();
}

void DamageByAnimation::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == DoDamageEvent) {
        DoDamage();
    }
}

void DamageByAnimation::DoDamage() {
    // Injected at every blast, so the services come from the mission context present at that
    // moment.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    engine::Transform* target = _target.Get();
    if (target == nullptr) {
        kit::Log::Warning("DamageByAnimation on " + gameObject()->name() + " has no target; the blast is centred on it");
        target = transform();
    }
    const engine::Vector3 centre = target->position();

    // Collected first: a sinking ship may leave the container's list while
    // the requests are handled.
    std::vector<engine::Ref<Units::Ship>> inRadius;
    if (_state->units != nullptr) {
        for (Units::CoreGameUnit* unit : _state->units->EnemyShips()) {
            // Only a greater distance is left out, so a ship exactly on the radius is hit.
            if (unit == nullptr || engine::Vectors::Distance(unit->transform()->position(), centre) > _radius) {
                continue;
            }
            if (auto* ship = unit->GetComponent<Units::Ship>()) {
                inRadius.emplace_back(ship);
            }
        }
    }
    if (_state->bus != nullptr) {
        for (const auto& entry : inRadius) {
            Units::Ship* ship = entry.Get();
            // An earlier request may have destroyed or sunk this ship, so it is checked again just
            // before its own. The test also keeps a negative health from wrapping to a huge value
            // in the unsigned cast below.
            if (ship == nullptr || ship->CurrentHealthPoints() <= 0) {
                continue;
            }
            auto info = std::make_shared<DamageOperationInfo>(
                std::make_shared<DamageOperationData>(static_cast<uint32_t>(ship->CurrentHealthPoints())), ship);
            _state->bus->AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
        }
    }
    if (_state->shakeHandler != nullptr) {
        _state->shakeHandler->Shake(_impulseDef, engine::Vector3(1.0f), 1.0f);
    }
}

} // namespace Game::Weapons
