/*
 * Leads the player through two upgrades in the armory and back to the menu, moved on by signals.
 * Opening the menu points at the armory button and opening the armory at the first selector; a
 * selection leads to the upgrade button, and a level change to the second selector or, at the end,
 * the back button. Selections and level changes act according to StepInProgress and are ignored
 * during other steps. The start conditions are tested only at the menu and at the first selector,
 * since a raised upgrade makes them fail.
 */
#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"

#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/ITutorialable.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleData.h"
#include "game/events/leagues/types/ILeaguesManager.h"
#include "game/menus/types/IArmoryUpgradePanel.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

// Steps of the armory are queued before the menus' other actions.
constexpr int32_t OpenArmoryPriority = 132;
constexpr const char* CruiserId = "HipperCruiser";

} // namespace

// The handlers capture `this`, so they must be off the bus before the object goes.
UpgradesMetaTutorial::~UpgradesMetaTutorial() { _subscriptions.Clear(); }

// Both services are optional. Without the leagues manager no popup blocks the start, and without
// the controller no upgrade is marked free.
void UpgradesMetaTutorial::Inject(kit::DiContainer& container) {
    AbstractMetaTutorial::Inject(container);
    _leaguesManager = container.TryResolve<Leagues::ILeaguesManager>();
    _upgradeController = container.TryResolve<::UpgradeController>();
}

// Listed in the order they are played; FinishTutorial walks the same list.
std::vector<EMetaTutorialStep> UpgradesMetaTutorial::requiredSteps() const {
    return {EMetaTutorialStep::OpenArmory,         EMetaTutorialStep::SelectTorpedoSpeedUpgrade,
            EMetaTutorialStep::DoTorpedoSpeedUpgrade, EMetaTutorialStep::SelectTorpedoReloadUpgrade,
            EMetaTutorialStep::DoTorpedoReloadUpgrade, EMetaTutorialStep::BackToMenu};
}

// Rules handed in beforehand win over the configuration. Nothing is cached, so a configuration
// that finishes loading later is picked up by the next call, and each call before that logs the
// error.
UpgradesMetaTutorial::Rules UpgradesMetaTutorial::ReadRules() const {
    if (_givenRules) {
        return *_givenRules;
    }
    Rules rules;
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        kit::Log::Error("UpgradesMetaTutorial: no configuration yet; the tutorial follows the shipped rules");
        return rules;
    }
    const auto& meta = config->Get<Load::MetaGameConfiguration>();
    rules.upgradesTutorial = meta.UpgradesTutorial;
    rules.upgradesTutorialLevel = meta.UpgradesTutorialLevel;
    rules.fleetUnlocked = config->Get<Load::FleetConfiguration>().IsUnlocked();
    rules.vehicleUpgradesActive = config->Get<Load::VehicleUpgradeConfiguration>().IsActive;
    return rules;
}

bool UpgradesMetaTutorial::CanStartUpgradesTutorial() const {
    const Rules rules = ReadRules();
    if (!rules.upgradesTutorial || !_dataManager) {
        return false;
    }
    const auto* progress = _dataManager->Find<Data::ProgressData>();
    // The level must match exactly: with a rule of 3, a player already at level 4 does not start.
    if (!progress || progress->Level() != rules.upgradesTutorialLevel) {
        return false;
    }
    // Missing local data does not block the start, unlike missing progress above.
    const auto* local = _dataManager->Find<Data::LocalData>();
    if (local && local->BonusLevelActive()) {
        return false;
    }
    if (_leaguesManager && _leaguesManager->CanShowPopup()) {
        return false;
    }
    // An injected test comes before the controller, and with neither, nothing counts as raised. An
    // upgrade at level 2 stops the tutorial, while level 1 does not.
    const bool raised = _hasUpgradeHigherThan ? _hasUpgradeHigherThan(1)
                        : _upgradeController  ? _upgradeController->HasUpgradeHigherThan(1)
                                              : false;
    return !raised && !rules.fleetUnlocked;
}

// True is the default: missing data or no selected vehicle counts as having a torpedo, and only
// CruiserId gives false.
bool UpgradesMetaTutorial::HasTorpedo() const {
    const auto* vehicles = _dataManager ? _dataManager->Find<Data::VehicleData>() : nullptr;
    return !(vehicles && vehicles->SelectedVehicleId && *vehicles->SelectedVehicleId == CruiserId);
}

// The steps keep their torpedo names for the cruiser too; only the upgrade pointed at changes to
// its artillery counterpart.
UpgradesMetaTutorial::EAdsPlacementType UpgradesMetaTutorial::SpeedUpgrade() const {
    return HasTorpedo() ? EAdsPlacementType::TorpedoSpeed : EAdsPlacementType::ArtilleryShellSpeed;
}

UpgradesMetaTutorial::EAdsPlacementType UpgradesMetaTutorial::ReloadUpgrade() const {
    return HasTorpedo() ? EAdsPlacementType::TorpedoReload : EAdsPlacementType::ArtilleryGunReloadTime;
}

void UpgradesMetaTutorial::InitTutorial() {
    // The first purchase decides: once that step is done nothing is subscribed, even if later
    // steps are still required.
    if (!IsStepRequired(EMetaTutorialStep::DoTorpedoSpeedUpgrade) || !_signalBus) {
        return;
    }
    kit::SignalBus& bus = *_signalBus;
    _subscriptions.Add(bus.Subscribe<UpgradeLvlChangedSignal>([this] { OnUpgradeLevelChanged(); }));
    _subscriptions.Add(bus.Subscribe<GameplayWillStartSignal>([this] { HideTutorialScreen(); }));
    // Pressing the armory button closes the screen, which finishes the step shown.
    _subscriptions.Add(bus.Subscribe<ArmoryButtonPressedSignal>([this] { HideTutorialScreen(); }));
    _subscriptions.Add(bus.Subscribe<MenuOpenedSignal>([this] { TryOpenTutorial(); }));
    _subscriptions.Add(bus.Subscribe<ArmoryOpenedSignal>([this] { OnArmoryOpened(); }));
    _subscriptions.Add(bus.Subscribe<MetaSignals::SelectUpgradeSignal>([this] { OnUpgradeSelected(); }));
    _subscriptions.Add(bus.Subscribe<TopHudBackButtonPressedSignal>([this] { OnBackPressed(); }));
}

void UpgradesMetaTutorial::UnsubscribeAll() { _subscriptions.Clear(); }

void UpgradesMetaTutorial::TryOpenTutorial() {
    // Leaves without finishing any step, so they all stay as they were for a later call.
    if (ReadRules().vehicleUpgradesActive) {
        return;
    }
    if (IsStepRequired(EMetaTutorialStep::OpenArmory) && CanStartUpgradesTutorial()) {
        engine::RectTransform* armoryButton = nullptr;
        Menus::IMenuLeftPanel* left = nullptr;
        if (_uiManager && _uiManager->IsOpen<Menus::IMenuLeftPanel>() && _uiManager->TryGetScreen(left)) {
            if (auto* tutorialable = dynamic_cast<ITutorialable*>(left)) {
                armoryButton = tutorialable->GetTutorialElement(EMetaTutorialStep::OpenArmory);
            }
        }
        // The button is still null if the left panel is closed or offers no tutorial element. The
        // step is requested even so, whereas ShowArmorySelectorStep gives up without its selector.
        ShowStep(EMetaTutorialStep::OpenArmory, armoryButton, OpenArmoryPriority);
    } else if (!IsStepRequired(EMetaTutorialStep::BackToMenu)) {
        // Reached only when BackToMenu is no longer required. Otherwise a failed start changes
        // nothing and the subscriptions stay: a player at level 2 is turned away now and tested
        // again when the menu opens at level 3.
        FinishTutorial();
    }
}

void UpgradesMetaTutorial::OnArmoryOpened() {
    // Does not ask whether OpenArmory was shown, so the start conditions have to be tested again
    // here.
    if (IsStepRequired(EMetaTutorialStep::SelectTorpedoSpeedUpgrade) && CanStartUpgradesTutorial()) {
        ShowArmorySelectorStep(SpeedUpgrade(), EMetaTutorialStep::SelectTorpedoSpeedUpgrade);
    }
}

void UpgradesMetaTutorial::ShowArmorySelectorStep(EAdsPlacementType type, EMetaTutorialStep step) {
    Menus::IArmoryUpgradePanel* panel = nullptr;
    if (!_uiManager || !_uiManager->IsOpen<Menus::IArmoryUpgradePanel>() || !_uiManager->TryGetScreen(panel)) {
        return;
    }
    engine::RectTransform* selector = panel->UpgradeSelectorOf(type);
    if (!selector) {
        return;
    }
    // Done only once the selector is found, so a step that cannot be shown leaves the upgrade
    // unmarked.
    if (_upgradeController) {
        _upgradeController->SetNextFree(type, true);
    }
    ShowStep(step, selector, 0);
}

void UpgradesMetaTutorial::OnUpgradeSelected() {
    // The signal's handler does not learn which upgrade was selected; the step in progress alone
    // decides what follows.
    const EMetaTutorialStep current = StepInProgress();
    EMetaTutorialStep next = EMetaTutorialStep::Undefined;
    if (current == EMetaTutorialStep::SelectTorpedoSpeedUpgrade) {
        next = EMetaTutorialStep::DoTorpedoSpeedUpgrade;
    } else if (current == EMetaTutorialStep::SelectTorpedoReloadUpgrade) {
        next = EMetaTutorialStep::DoTorpedoReloadUpgrade;
    } else {
        return;
    }
    Menus::IArmoryUpgradePanel* panel = nullptr;
    engine::RectTransform* button = nullptr;
    if (_uiManager && _uiManager->TryGetScreen(panel)) {
        button = panel->UpgradeButton();
    }
    ShowStep(next, button, 0);
}

void UpgradesMetaTutorial::OnUpgradeLevelChanged() {
    // Read once, before ShowStep can change it. CanStartUpgradesTutorial is not asked here,
    // because the upgrade just raised would make it refuse the second half.
    const EMetaTutorialStep current = StepInProgress();
    if (current == EMetaTutorialStep::DoTorpedoSpeedUpgrade) {
        ShowArmorySelectorStep(ReloadUpgrade(), EMetaTutorialStep::SelectTorpedoReloadUpgrade);
    } else if (current == EMetaTutorialStep::DoTorpedoReloadUpgrade) {
        ITopPanelHUD* top = nullptr;
        engine::RectTransform* back = nullptr;
        if (_uiManager && _uiManager->TryGetScreen(top)) {
            back = top->BackButton();
        }
        ShowStep(EMetaTutorialStep::BackToMenu, back, 0);
    }
}

void UpgradesMetaTutorial::OnBackPressed() {
    // The back button can be pressed at other times too, and only a press during the last step
    // ends the tutorial.
    if (StepInProgress() != EMetaTutorialStep::BackToMenu) {
        return;
    }
    // Finished before the event is raised, so listeners find the step already done.
    FinishStep(EMetaTutorialStep::BackToMenu);
    OnTutorialChecked.Invoke();
}

void UpgradesMetaTutorial::FinishTutorial() {
    // Goes through the whole list whatever was shown, so no step is left required, and only then
    // drops the subscriptions and tells the listeners.
    for (EMetaTutorialStep step : requiredSteps()) {
        FinishStep(step);
    }
    UnsubscribeAll();
    OnTutorialChecked.Invoke();
}

void UpgradesMetaTutorial::TrackStepStart(EMetaTutorialStep step) {
    // The funnel does not store the lambda but calls it, if at all, before returning, so the
    // captured `this` stays valid.
    _funnel.TrackStepStart(step, [this] { return UpgradeTutorialFunnel::PlayerContext(_dataManager, _upgradeController); });
}

void UpgradesMetaTutorial::TrackStepEnd(EMetaTutorialStep step) { _funnel.TrackStepEnd(step); }

} // namespace Game::Core::UI
