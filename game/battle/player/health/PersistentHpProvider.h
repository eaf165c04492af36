#pragma once

#include "game/battle/player/health/HpProviderBase.h"
#include "game/core/flow/types/CoreFlowFwd.h"
#include "game/data/config/sections/gameplay/PersistentHpConfiguration.h"
#include "game/menus/types/MenusFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Data {
class VehicleHpData;
}

namespace Game {

// The HP a vehicle keeps between regular missions, in VehicleHpData: lowered
// by battle damage once the feature has been introduced, floored when the
// player returns to the menu, healed on request and never above base HP.
// Provides for regular missions while the feature is on; the switch is read
// once, when the player data has loaded.
class PersistentHpProvider final : public HpProviderBase {
public:
    void Inject(kit::DiContainer& container) override;
    // For a provider built by hand.
    void UseConfiguration(const Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration* configuration) {
        _configuration = configuration;
    }

    bool ProvidesFor(Core::MissionProgressType type) override;
    int32_t GetCurrentHpFor(const Player::PlayerVehicleBlueprint& bp) override;
    int32_t GetCurrentHpForSelected() override;

    // The feature is on and has been introduced.
    bool ShouldShowWidget() const;
    void RegisterWidget(Menus::IMenuHpWidget* widget) { Widget = widget; }
    void UnregisterWidget() { Widget = nullptr; }
    // The persistent HP introduction's configuration, as the provider reads it.
    const Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration& Configuration() const;
    // The game flow's progress type, as the heal reads it.
    using HpProviderBase::CurrentProgressType;

    // The menu's HP widget while one exists (the menus own its class).
    Menus::IMenuHpWidget* Widget = nullptr;

protected:
    void OnInitFinished(Data::DataManager& dataManager) override;
    void OnDispose() override;
    void OnPlayerHealthChanged(int32_t currentHp, const std::shared_ptr<::Game::MissionConfig>& missionConfig) override;
    void OnHealRequest(const Core::VehicleHealRequestSignal& signal) override;

private:
    void HandleSceneChanged(const Core::SceneChangedSignal& signal);

    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    const Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration* _configuration = nullptr;
    // What a provider without any configuration reads: the section's defaults.
    Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration _defaults;
    bool _enabled = false;
    Data::VehicleHpData* _vehicleHpData = nullptr;
    kit::Disposable _sceneChanged;
};

} // namespace Game
