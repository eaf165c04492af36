#pragma once

#include <string>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core {

// The vehicle the armory previews while it is locked.
class ArmoryBoatPreviewPanelProps final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    ArmoryBoatPreviewPanelProps() = default;
    explicit ArmoryBoatPreviewPanelProps(std::string vehicleId) : VehicleId(std::move(vehicleId)) {}

    std::string VehicleId;
};

// The armory's panel for a vehicle the player has not unlocked.
class IArmoryBoatPreviewPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    IArmoryBoatPreviewPanel() = default;
};

} // namespace Game::Core
