#pragma once

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/ui/types/IScreen.h"

namespace engine {
class RectTransform;
}

namespace Game::Menus {

class UpgradeStats;

// The legacy armory's upgrade panel: the upgrades tutorial points at its buy
// button, and the buy button takes the stat row of the selected type from it.
class IArmoryUpgradePanel : public virtual Lumarth::UIFramework::IScreen {
public:
    virtual engine::RectTransform* UpgradeButton() = 0;
    // The first selector of that upgrade type that is active and enabled, for
    // the tutorial to point at; none when the vehicle shown has none.
    virtual engine::RectTransform* UpgradeSelectorOf(Pellan::PellanKeltaIntegration::EAdsPlacementType type) = 0;
    // The stat rows of the vehicle shown; none before the first opening.
    virtual UpgradeStats* CurrentStatsContainer() = 0;

protected:
    IArmoryUpgradePanel() = default;
};

// The legacy armory's panel of vehicle selector buttons.
class IArmoryBoatSelectorPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    IArmoryBoatSelectorPanel() = default;
};

} // namespace Game::Menus
