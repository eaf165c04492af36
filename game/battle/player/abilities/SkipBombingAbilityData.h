#pragma once

#include <string>

#include "game/battle/player/abilities/IAbilityData.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class VirtualCameraController;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Weapons {
class IPreHealthOperationStreamProvider;
class OwnershipHandler;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Game::Player {

// The skip-bombing planes' record in the ability data: the templates of the
// top-view camera and of the plane's cinematic, by name, and the services a
// use reaches, injected each time the record is handed out.
class SkipBombingAbilityData final : public IAbilityData {
public:
    // The top-view virtual camera's template; empty when the asset sets none.
    std::string AbilityCameraPrefab;
    // The template whose root carries the SkipBombPlaneSequence.
    std::string PlaneSequence;

    kit::SignalBus* SignalBus = nullptr;
    ::Game::VirtualCameraController* VirtualCameraController = nullptr;
    Weapons::OwnershipHandler* OwnershipHandler = nullptr;
    Core::UIManager* UiManager = nullptr;
    Weapons::PlayerVehicleInitializationHandler* PlayerVehicleInitializationHandler = nullptr;
    Weapons::IPreHealthOperationStreamProvider* StreamProvider = nullptr;

    void Inject(kit::DiContainer& container) override;

    static void Describe(kit::TypeBuilder<SkipBombingAbilityData>& type);
};

} // namespace Game::Player
