#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/ui/types/IScreen.h"

namespace engine {
class RectTransform;
}

namespace Game::Menus {

// The sharded armory's row of vehicle selectors.
class IArmoryShardedVehicleSelectionPanel : public virtual Lumarth::UIFramework::IScreen {
public:
    using Blueprints = std::vector<std::shared_ptr<Player::PlayerVehicleBlueprint>>;

    // Builds the row again from the given vehicles, marking `selectedId`.
    virtual void Initialize(Blueprints availableVehicles, const std::string& selectedId) = 0;

protected:
    IArmoryShardedVehicleSelectionPanel() = default;
};

// The sharded armory's name, level, stars and purchase or upgrade controls
// for the vehicle on show; the upgrades tutorial points at its upgrade button.
class IArmoryShardedPurchasePanel : public virtual Lumarth::UIFramework::IScreen {
public:
    virtual void Initialize(const std::string& vehicleId) = 0;
    virtual engine::RectTransform* UpgradeButton() = 0;
    virtual void MakeUpgradeFree() = 0;

protected:
    IArmoryShardedPurchasePanel() = default;
};

// The sharded armory's description and stats of the vehicle on show.
class IArmoryShardedVehicleInfoPanel : public virtual Lumarth::UIFramework::IScreen {
public:
    virtual void Initialize(const std::string& vehicleId) = 0;

protected:
    IArmoryShardedVehicleInfoPanel() = default;
};

} // namespace Game::Menus
