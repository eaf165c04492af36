#pragma once

#include "game/battle/player/abilities/IAbilityData.h"

namespace Game {
class VirtualCameraController;
}
namespace Game::Weapons {
class IPreHealthOperationStreamProvider;
class OwnershipHandler;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Game::Player {

// The diving ability's record in the ability data: nothing of its own, only
// the services a dive reaches, injected each time the record is handed out.
class DivingAbilityData final : public IAbilityData {
public:
    Game::VirtualCameraController* VirtualCameraController = nullptr;
    Weapons::PlayerVehicleInitializationHandler* PlayerVehicleInitializationHandler = nullptr;
    Weapons::IPreHealthOperationStreamProvider* PreHealthOperationStreamProvider = nullptr;
    Weapons::OwnershipHandler* OwnershipHandler = nullptr;

    void Inject(kit::DiContainer& container) override;

    static void Describe(kit::TypeBuilder<DivingAbilityData>& type);
};

} // namespace Game::Player
