#pragma once

#include "game/battle/hud/hints/MissionHintStrategy.h"

namespace Game::Weapons {
class IAmmoFiredSignal;
class OwnershipHandler;
} // namespace Game::Weapons

namespace Game {

// A hint when a unit of the hint's kind first fires: as the level-start hint,
// but it waits for ammunition whose topmost owner is such a unit.
class UnitAttackHintStrategy final : public MissionHintStrategy {
public:
    UnitAttackHintStrategy(kit::DiContainer& container, ForcedAmmoSelector& selector);

    bool CanHandle(const Config& config) const override;
    // Whether the fired ammunition belongs to a battle unit of that kind.
    bool IsFiredBy(const Weapons::IAmmoFiredSignal& signal, ::Game::UnitType unitType) const;

protected:
    kit::Task<> ShowHint(Config config, kit::CancellationToken token,
                         std::shared_ptr<MissionHintSequence> sequence) override;

private:
    Weapons::OwnershipHandler* _ownershipHandler = nullptr;
};

} // namespace Game
