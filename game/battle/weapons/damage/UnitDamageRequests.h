#pragma once

#include "game/battle/units/types/IUnitDamageRequests.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

// The units' damage requests as the damage system takes them: each is one
// DamageRegistrationRequestSignal, fired in the abstract form.
class UnitDamageRequests final : public Units::IUnitDamageRequests {
public:
    void Inject(kit::DiContainer& container);

    void RequestDamage(IHaveHealthPoints& receiver, uint32_t damage, const OwnerRef& op,
                       const kit::TypeInfo* strategy) override;

private:
    kit::SignalBus* _signalBus = nullptr;
};

} // namespace Game::Weapons
