/*
 * Opens the aim selection screen whenever an ability that needs a chosen target becomes available.
 * Start subscribes to the level's start and unload; the start then decides once, from the
 * configuration and the vehicle, whether the level needs the screen at all. If it does, a second
 * set of subscriptions listens for abilities becoming ready or being used and asks
 * PlayerAbilityHandler which can be used now. That second set lasts until the unload, while the
 * first lasts until Dispose.
 */
#include "game/battle/player/abilities/PlayerAbilitySimplifiedSelectionHandler.h"

#include <memory>

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/battle/player/abilities/PlayerAbilityHandler.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleAttribute.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

// The abilities that strike the ship the aim screen chose.
constexpr AbilityType AimedAbilities[] = {AbilityType::SkipBombPlanes, AbilityType::Ram, AbilityType::RocketBarrage,
                                          AbilityType::Zeppelin};

} // namespace

PlayerAbilitySimplifiedSelectionHandler::PlayerAbilitySimplifiedSelectionHandler() = default;

PlayerAbilitySimplifiedSelectionHandler::~PlayerAbilitySimplifiedSelectionHandler() {
    Dispose();
}

// Only the signal bus is required; without the UI manager or the ability handler the screen simply
// does not open.
void PlayerAbilitySimplifiedSelectionHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _vehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _playerAbilityHandler = container.TryResolve<PlayerAbilityHandler>();
}

void PlayerAbilitySimplifiedSelectionHandler::OnInitFinishedFor(
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    // A test's bare configuration cannot be read: the abilities stay off (the
    // ability handler says so).
    if (!configManager.InitFinished()) {
        return;
    }
    auto& section = configManager.Get<Load::PlayerAbilityConfiguration>();
    Start(section.IsEnabled, section.GetDeserialized());
}

void PlayerAbilitySimplifiedSelectionHandler::Start(bool isEnabled,
                                                    const Load::PlayerAbilityConfigurationDeserialized& configuration) {
    // Kept even with abilities off; without the subscriptions below nothing goes on to read it.
    _playerAbilityConfiguration = &configuration;
    if (!isEnabled || _signalBus == nullptr) {
        return;
    }
    _mainSubscriptionsHandle.Add(_signalBus->Subscribe<LevelStartedSignal>([this] { OnLevelStarted(); }));
    _mainSubscriptionsHandle.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>([this] { OnLevelUnload(); }));
}

// The answer holds until the next level start: with no target to choose, the ability signals are
// not even subscribed to.
void PlayerAbilitySimplifiedSelectionHandler::OnLevelStarted() {
    if (!IsUnitSelectionWanted()) {
        return;
    }
    // A continue starts the level again without an unload between.
    _abilitySubscriptionsHandle.Clear();
    // Cleared first, or a continue would leave two subscriptions and each signal would be handled
    // twice.
    _abilitySubscriptionsHandle.Add(
        _signalBus->Subscribe<AbilityReadyToUseSignal>([this] { TryOpenSelectionScreen(); }));
    // After one ability is used another may still be ready, so the choice is offered again.
    _abilitySubscriptionsHandle.Add(_signalBus->Subscribe<IAbilityUsedSignal>([this] { TryOpenSelectionScreen(); }));
}

void PlayerAbilitySimplifiedSelectionHandler::OnLevelUnload() {
    _abilitySubscriptionsHandle.Clear();
    if (_uiManager != nullptr) {
        _uiManager->TryClose<Core::UI::IAimSelectionScreen>();
    }
}

void PlayerAbilitySimplifiedSelectionHandler::TryOpenSelectionScreen() {
    if (_uiManager == nullptr || _playerAbilityHandler == nullptr) {
        return;
    }
    for (const AbilityType type : AimedAbilities) {
        // Covers both being in the level's list and having no cooldown left. One such ability is
        // enough, so the order of AimedAbilities does not matter.
        if (_playerAbilityHandler->IsAbilityAvailable(type)) {
            _uiManager->TryOpen<Core::UI::IAimSelectionScreen>();
            return;
        }
    }
}

// Two separate grounds: skip bombing counts by its configured selection type, the other three by
// an attribute on the vehicle. Skip bombing enabled with a type other than Aim, on a vehicle
// without those attributes, gives false.
bool PlayerAbilitySimplifiedSelectionHandler::IsUnitSelectionWanted() const {
    const Load::PlayerAbilityConfigurationDeserialized* configuration = _playerAbilityConfiguration;
    if (configuration == nullptr) {
        return false;
    }
    if (configuration->IsEnabled(AbilityType::SkipBombPlanes)) {
        const Load::PlayerAbilityConfigurationData* record = nullptr;
        // The result is not checked because record stays null without an entry, and the cast also
        // gives null for settings of another class.
        configuration->TryGetAbilityConfigurationData(AbilityType::SkipBombPlanes, record);
        const auto* skipBomb =
            record ? dynamic_cast<const Load::SkipBombingConfigData*>(record->AbilityConfigData.get()) : nullptr;
        if (skipBomb && skipBomb->UnitSelectionType == Load::SkipBombingUnitSelectionType::Aim) {
            return true;
        }
    }
    for (const AbilityType type : {AbilityType::Ram, AbilityType::RocketBarrage, AbilityType::Zeppelin}) {
        if (configuration->IsEnabled(type) && VehicleHasAttribute(type)) {
            return true;
        }
    }
    return false;
}

// The attribute of the ability, known by its kind: each kind has one class.
bool PlayerAbilitySimplifiedSelectionHandler::VehicleHasAttribute(AbilityType ability) const {
    // A missing handler, blueprint or attribute list each ends in false, so the ability does not
    // call for the screen.
    const PlayerVehicleBlueprint* blueprint =
        _vehicleInitializationHandler ? _vehicleInitializationHandler->PlayerVehicleBp : nullptr;
    const VehicleAttributeList attributes = blueprint ? blueprint->ObjectData().VehicleAttributes : nullptr;
    if (!attributes) {
        return false;
    }
    VehicleAttributeType wanted = VehicleAttributeType::Unidentified;
    switch (ability) {
    case AbilityType::Ram:
        wanted = VehicleAttributeType::Ramming;
        break;
    case AbilityType::RocketBarrage:
        wanted = VehicleAttributeType::RocketBarrage;
        break;
    case AbilityType::Zeppelin:
        wanted = VehicleAttributeType::Zeppelin;
        break;
    default:
        // Returns before the search, so an ability without a mapped attribute cannot match one of
        // type Unidentified.
        return false;
    }
    for (const std::shared_ptr<VehicleAttribute>& attribute : *attributes) {
        // Entries may be null and are passed over.
        if (attribute && attribute->AttributeType() == wanted) {
            return true;
        }
    }
    return false;
}

// The callbacks capture this, so both sets must be gone before the object is; the destructor calls
// it for that reason.
void PlayerAbilitySimplifiedSelectionHandler::Dispose() {
    _mainSubscriptionsHandle.Clear();
    _abilitySubscriptionsHandle.Clear();
}

} // namespace Game::Player
