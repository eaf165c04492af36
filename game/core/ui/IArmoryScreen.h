#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core {

// The screen the UI manager knows as the armory section, a navigation child; its A/B variants share this
// interface.
class IArmoryScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IArmoryScreen() = default;
};

// Opens the armory on a vehicle (one the player has just been given, say);
// none or an empty id keeps the selected one.
class ArmoryScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    ArmoryScreenProperties() = default;
    explicit ArmoryScreenProperties(std::string vehicleId) : VehicleId(std::move(vehicleId)) {}

    std::optional<std::string> VehicleId;
};

} // namespace Game::Core
