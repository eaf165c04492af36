#pragma once

#include <memory>

#include "game/battle/units/types/IUnitDamageRequests.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

class DamageOperationInfo;

// The units' damage requests as the damage system takes them: each is one
// DamageRegistrationRequestSignal, fired in the abstract form.
class UnitDamageRequests final : public Units::IUnitDamageRequests {
public:
    void Inject(kit::DiContainer& container);

    void RequestDamage(IHaveHealthPoints& receiver, uint32_t damage, const OwnerRef& op,
                       const kit::TypeInfo* strategy) override;
    void RequestDamageAt(IHaveHealthPoints& receiver, engine::Vector3 impactPosition, uint32_t damage,
                         const OwnerRef& op, const kit::TypeInfo* strategy) override;

private:
    void Fire(std::shared_ptr<DamageOperationInfo> info, const kit::TypeInfo* strategy);

    kit::SignalBus* _signalBus = nullptr;
};

} // namespace Game::Weapons
