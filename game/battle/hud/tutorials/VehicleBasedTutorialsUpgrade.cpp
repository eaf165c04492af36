/*
 * Leads the player through two steps, the menu's armory button and the purchase panel's upgrade
 * button, driven by signals from the bus. MenuOpenedSignal and ArmoryOpenedSignal run the checks
 * that show a step; the armory button and a starting battle hide the screen. The rules and the
 * player's level are read anew at each check, so a change takes effect at the next signal. The
 * tutorial finishes, and drops its subscriptions, when the vehicle's level moves away from the one
 * seen as the upgrade step was shown, or when a menu opens with that step already done.
 */
#include "game/battle/hud/tutorials/VehicleBasedTutorialsUpgrade.h"

#include <memory>
#include <string>

#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/ITutorialable.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/events/leagues/types/ILeaguesManager.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/menus/types/IMenuVehicleManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

constexpr int32_t ArmoryStepPriority = 132;

} // namespace

// The handlers capture this, so they are dropped before the object is gone.
VehicleBasedTutorialsUpgrade::~VehicleBasedTutorialsUpgrade() { UnsubscribeAll(); }

void VehicleBasedTutorialsUpgrade::Inject(kit::DiContainer& container) {
    AbstractMetaTutorial::Inject(container);
    // Without a leagues manager no popup counts as due; without a vehicle manager the upgrade step
    // is not shown.
    _leaguesManager = container.TryResolve<Leagues::ILeaguesManager>();
    _upgradeController = container.TryResolve<::UpgradeController>();
    _menuVehicleManager = container.TryResolve<Menus::IMenuVehicleManager>();
}

std::vector<EMetaTutorialStep> VehicleBasedTutorialsUpgrade::requiredSteps() const {
    return {EMetaTutorialStep::OpenShardedArmory, EMetaTutorialStep::TapToUpgradeVehicle};
}

VehicleBasedTutorialsUpgrade::Rules VehicleBasedTutorialsUpgrade::ReadRules() const {
    if (_givenRules) {
        return *_givenRules;
    }
    Rules rules;
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        kit::Log::Error("VehicleBasedTutorialsUpgrade: no configuration yet; the tutorial follows the shipped rules");
        // The defaults leave vehicleUpgradesActive false, so without a configuration the menu does
        // not point at the armory.
        return rules;
    }
    const auto& meta = config->Get<Load::MetaGameConfiguration>();
    rules.upgradesTutorial = meta.UpgradesTutorial;
    rules.upgradesTutorialLevel = meta.UpgradesTutorialLevel;
    rules.fleetUnlocked = config->Get<Load::FleetConfiguration>().IsUnlocked();
    rules.vehicleUpgradesActive = config->Get<Load::VehicleUpgradeConfiguration>().IsActive;
    return rules;
}

bool VehicleBasedTutorialsUpgrade::CanStartUpgradesTutorial() const {
    const Rules rules = ReadRules();
    if (!rules.upgradesTutorial || !_dataManager) {
        return false;
    }
    const auto* progress = _dataManager->Find<Data::ProgressData>();
    if (!progress || progress->Level() < rules.upgradesTutorialLevel) {
        return false;
    }
    if (_leaguesManager && _leaguesManager->CanShowPopup()) {
        return false;
    }
    return !rules.fleetUnlocked;
}

void VehicleBasedTutorialsUpgrade::InitTutorial() {
    // The upgrade step decides for the whole tutorial: once it is done nothing is subscribed, even
    // if the armory step is still open.
    if (!IsStepRequired(EMetaTutorialStep::TapToUpgradeVehicle) || !_signalBus) {
        return;
    }
    kit::SignalBus& bus = *_signalBus;
    _subscriptions.Add(bus.Subscribe<GameplayWillStartSignal>([this] { HideTutorialScreen(); }));
    _subscriptions.Add(bus.Subscribe<ArmoryButtonPressedSignal>([this] { HideTutorialScreen(); }));
    _subscriptions.Add(bus.Subscribe<MenuOpenedSignal>([this] { TryOpenTutorial(); }));
    _subscriptions.Add(bus.Subscribe<ArmoryOpenedSignal>([this] { OnArmoryOpened(); }));
}

void VehicleBasedTutorialsUpgrade::UnsubscribeAll() {
    _subscriptions.Clear();
    // Held apart from the other subscriptions because it is replaced each time the upgrade step is
    // shown.
    _vehicleLevelHandle.Dispose();
}

void VehicleBasedTutorialsUpgrade::TryOpenTutorial() {
    // With the switch off a menu opening neither shows a step nor finishes the tutorial.
    if (!ReadRules().vehicleUpgradesActive) {
        return;
    }
    if (IsStepRequired(EMetaTutorialStep::OpenShardedArmory) && CanStartUpgradesTutorial()) {
        Menus::IMenuLeftPanel* left = nullptr;
        if (!_uiManager || !_uiManager->IsOpen<Menus::IMenuLeftPanel>() || !_uiManager->TryGetScreen(left)) {
            return;
        }
        // The tutorial's own step, so opening the armory once finishes it;
        // the panel's armory button answers it as it answers OpenArmory.
        auto* tutorialable = dynamic_cast<ITutorialable*>(left);
        ShowStep(EMetaTutorialStep::OpenShardedArmory,
                 tutorialable ? tutorialable->GetTutorialElement(EMetaTutorialStep::OpenShardedArmory) : nullptr,
                 ArmoryStepPriority);
    } else if (!IsStepRequired(EMetaTutorialStep::TapToUpgradeVehicle)) {
        // Reached with the upgrade step done, for instance after a battle closed its screen, while
        // the armory step is either done too or may not start now.
        FinishTutorial();
    }
}

void VehicleBasedTutorialsUpgrade::OnArmoryOpened() {
    // The switch is not asked here; without an open purchase panel ShowArmorySelectorStep returns
    // and shows nothing.
    if (IsStepRequired(EMetaTutorialStep::TapToUpgradeVehicle) && CanStartUpgradesTutorial()) {
        ShowArmorySelectorStep();
    }
}

// Returns before anything is changed when the panel, the progress, the vehicle manager or the
// vehicle's level is missing, so the step stays required and the next armory opening tries again.
void VehicleBasedTutorialsUpgrade::ShowArmorySelectorStep() {
    Menus::IArmoryShardedPurchasePanel* panel = nullptr;
    if (!_uiManager || !_uiManager->IsOpen<Menus::IArmoryShardedPurchasePanel>() || !_uiManager->TryGetScreen(panel)) {
        return;
    }
    const auto* progress = _dataManager ? _dataManager->Find<Data::VehicleProgressData>() : nullptr;
    if (!progress || !_menuVehicleManager) {
        return;
    }
    const kit::IReadOnlyReactiveProperty<uint32_t>* level =
        progress->TryGetReactiveLevelProperty(_menuVehicleManager->DisplayedVehicleId());
    if (!level) {
        return;
    }
    // The armory can open several times before the upgrade, perhaps with another vehicle on show,
    // so the old subscription goes first. The level read next is the one to compare with: at 0,
    // another report of 0 is ignored and 1 finishes the tutorial.
    _vehicleLevelHandle.Dispose();
    const uint32_t current = level->Value();
    _vehicleLevelHandle = level->Subscribe([this, current](uint32_t value) {
        if (value == current) {
            return;
        }
        // Disposing may release this very handler: only locals after it.
        VehicleBasedTutorialsUpgrade* self = this;
        self->_vehicleLevelHandle.Dispose();
        self->FinishTutorial();
    });
    ShowStep(EMetaTutorialStep::TapToUpgradeVehicle, panel->UpgradeButton(), ArmoryStepPriority);
    panel->MakeUpgradeFree();
}

void VehicleBasedTutorialsUpgrade::FinishTutorial() {
    // Both steps are marked, so one the player never saw, such as the armory step, is not asked
    // for later.
    FinishStep(EMetaTutorialStep::OpenShardedArmory);
    FinishStep(EMetaTutorialStep::TapToUpgradeVehicle);
    UnsubscribeAll();
    HideTutorialScreen();
}

void VehicleBasedTutorialsUpgrade::TrackStepStart(EMetaTutorialStep step) {
    // The context is handed over as a function, so the player's data is gathered only if the
    // funnel asks for it.
    _funnel.TrackStepStart(step, [this] { return UpgradeTutorialFunnel::PlayerContext(_dataManager, _upgradeController); });
}

void VehicleBasedTutorialsUpgrade::TrackStepEnd(EMetaTutorialStep step) { _funnel.TrackStepEnd(step); }

} // namespace Game::Core::UI
