#pragma once

#include "game/battle/player/types/AbilityType.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PlayerAbilityConfigurationDeserialized;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Player {

class PlayerAbilityHandler;

// Opens the aim screen that the strike abilities read their target from,
// on vehicles and configurations that pick targets that way: the skip bomb
// set to aim, or a vehicle whose attributes carry the ramming, rocket-barrage
// or zeppelin ability, with that ability switched on. During such a level
// every readiness and every use of an ability opens the screen (when it is
// not open already) while one of the strike abilities can be used; the
// level's unload closes it.
class PlayerAbilitySimplifiedSelectionHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    PlayerAbilitySimplifiedSelectionHandler();
    ~PlayerAbilitySimplifiedSelectionHandler() override;
    PlayerAbilitySimplifiedSelectionHandler(const PlayerAbilitySimplifiedSelectionHandler&) = delete;
    PlayerAbilitySimplifiedSelectionHandler& operator=(const PlayerAbilitySimplifiedSelectionHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    // The start with the section's switch and typed form, which must outlive
    // the handler: nothing happens when abilities are off.
    void Start(bool isEnabled,
               const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized& configuration);

    // Whether the level's vehicle and the configuration pick targets on the
    // aim screen.
    bool IsUnitSelectionWanted() const;

    void Dispose() override;

private:
    void OnLevelStarted();
    void OnLevelUnload();
    void TryOpenSelectionScreen();
    bool VehicleHasAttribute(AbilityType ability) const;

    kit::SignalBus* _signalBus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _vehicleInitializationHandler = nullptr;
    PlayerAbilityHandler* _playerAbilityHandler = nullptr;
    const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized* _playerAbilityConfiguration =
        nullptr;
    kit::CompositeDisposable _mainSubscriptionsHandle;
    kit::CompositeDisposable _abilitySubscriptionsHandle;
};

} // namespace Game::Player
