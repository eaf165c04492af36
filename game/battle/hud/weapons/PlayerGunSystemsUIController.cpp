/*
 * Turns level, pause, cinematic, booster and gun-system signals into opening and closing the
 * weapon panels. Inject makes the subscriptions, and nearly all handlers end in ActivatePanels or
 * DeActivatePanels, which _arePanelsActive keeps from repeating work already done. The level's
 * configuration and the gun systems are remembered from their own signals and read when the panels
 * open, so they have to arrive before the level's start. The zoom and air-strike panels can also
 * open on their own, without touching _arePanelsActive.
 */
#include "game/battle/hud/weapons/PlayerGunSystemsUIController.h"

#include <exception>
#include <string>

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/hud/types/IAirstrikePanel.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/hud/types/IComboPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IKillCamPanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

namespace Load = Pellan::PellanKeltaIntegration::Load;

PlayerGunSystemsUIController::PlayerGunSystemsUIController() = default;
PlayerGunSystemsUIController::~PlayerGunSystemsUIController() {
    // The handlers and the waiting task use this object, so they must be gone before its members
    // are, even if Dispose was not called earlier.
    Dispose();
}

void PlayerGunSystemsUIController::Bind(kit::DiContainer& container) {
    // NonLazy matters because the class works through its subscriptions alone: made on first use,
    // it would miss the signals fired before that.
    container.BindInterfacesAndSelfTo<PlayerGunSystemsUIController, IInitializableAfterConfig>().AsSingle().NonLazy();
}

void PlayerGunSystemsUIController::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    // The UI manager is optional. The pointer may stay null, which is why the methods that start
    // from it test it first.
    _uiManager = container.TryResolve<UIManager>();
    kit::SignalBus& bus = *_signalBus;
    _subscriptions.Add(bus.Subscribe<LevelLoadRequestSignal>([this](const LevelLoadRequestSignal& signal) {
        // A request without chunk data clears the previous level's configuration; the level then
        // counts as no tutorial and gets no ammunition panel.
        _levelRuntimeConfig = signal.MissionChunkData ? signal.MissionChunkData->RuntimeConfig : nullptr;
    }));
    _subscriptions.Add(bus.Subscribe<Weapons::PlayerGunSystemsInitializedSignal>(
        [this](const Weapons::PlayerGunSystemsInitializedSignal& signal) {
            _gunSystemsController = signal.GunSystemsController;
        }));
    _subscriptions.Add(bus.Subscribe<LevelStartedSignal>([this] { ActivatePanels(); }));
    _subscriptions.Add(bus.Subscribe<LevelResumeSignal>([this] { ActivatePanels(); }));
    _subscriptions.Add(bus.Subscribe<LevelEndedSignal>([this] {
        // The buttons go first because the panels may stay open until the HUD closes, and they
        // must not take input in that time.
        DisableButtons();
        DeActivatePanels(false);
    }));
    _subscriptions.Add(bus.Subscribe<LevelUnloadRequestSignal>([this] {
        DeActivatePanels(true);
        // Otherwise the next level's ActivatePanels would bring back an air-strike panel earned in
        // this one.
        _hasAirStrikePanel = false;
        // The gun systems free their queue with the level; the next level
        // announces its own.
        _gunSystemsController = nullptr;
    }));
    _subscriptions.Add(
        bus.Subscribe<CoreSignals::ToggleCinematicUISignal>([this](const CoreSignals::ToggleCinematicUISignal& signal) {
            // Unlike the pause handler below, this one does not look at _arePanelsToggledManually,
            // so a cinematic's end opens the panels even with the gun systems switched off.
            if (signal.Enable) {
                DeActivatePanels(true);
            } else {
                ActivatePanels();
            }
        }));
    _subscriptions.Add(
        bus.Subscribe<CoreSignals::ToggleZoomUISignal>([this](const CoreSignals::ToggleZoomUISignal& signal) {
            if (_uiManager == nullptr) {
                return;
            }
            if (signal.Enable) {
                // Already open: the screen framework says so and nothing changes.
                _uiManager->Open<IZoomPanel>();
            } else if (_uiManager->IsOpen<IZoomPanel>()) {
                _uiManager->Close<IZoomPanel>();
            }
        }));
    _subscriptions.Add(
        bus.Subscribe<CoreSignals::ApplyBoosterSignal>([this](const CoreSignals::ApplyBoosterSignal& signal) {
            if (signal.BoosterType() == BoosterType::AirSupport) {
                OpenAirStrikePanel();
            }
        }));
    _subscriptions.Add(
        bus.Subscribe<LevelPauseStateChangedSignal>([this](const LevelPauseStateChangedSignal& signal) {
            if (signal.IsPaused) {
                DeActivatePanels(true);
            } else if (!_arePanelsToggledManually) {
                ActivatePanels();
            }
        }));
    _subscriptions.Add(bus.Subscribe<Weapons::PlayerGunSystemsActivationStateChangedSignal>(
        [this](const Weapons::PlayerGunSystemsActivationStateChangedSignal& signal) {
            // Remembered for the pause handler: after guns off, pause and resume, the resume finds
            // the flag set and leaves the panels closed.
            _arePanelsToggledManually = !signal.IsEnabled;
            if (signal.IsEnabled) {
                ActivatePanels();
            } else {
                DeActivatePanels(true);
            }
        }));
}

void PlayerGunSystemsUIController::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) {
    if (!config.InitFinished()) {
        // A test's bare configuration: no combo panel and the booster's own panel.
        return;
    }
    // Until this point both switches are false, their defaults in the class, unless
    // UseConfiguration has set them.
    _comboActive = config.Get<Load::UIAndVisualsConfiguration>().ComboActive;
    auto& abilities = config.Get<Load::PlayerAbilityConfiguration>();
    _shouldReplaceAirstrike = ShouldReplaceAirstrike(abilities.IsEnabled, abilities.GetDeserialized());
}

bool PlayerGunSystemsUIController::ShouldReplaceAirstrike(bool abilitiesEnabled,
                                                          const Load::PlayerAbilityConfigurationDeserialized& abilities) {
    const Load::PlayerAbilityConfigurationData* data = nullptr;
    // The order of the tests matters: data is dereferenced only after the lookup has succeeded.
    if (!abilitiesEnabled || !abilities.TryGetAbilityConfigurationData(AbilityType::SkipBombPlanes, data) ||
        !data->IsEnabled) {
        return false;
    }
    // The record holds its settings through a base pointer. A null pointer or the settings of
    // another ability give null here, and so the answer false.
    const auto* skipBombing = dynamic_cast<const Load::SkipBombingConfigData*>(data->AbilityConfigData.get());
    return skipBombing != nullptr && skipBombing->ShouldReplaceAirStrikeBooster;
}

void PlayerGunSystemsUIController::Dispose() {
    _subscriptions.Clear();
    // A task still waiting for the HUD would otherwise resume and use _uiManager through a
    // destroyed controller.
    _deactivations.KillAll();
}

bool PlayerGunSystemsUIController::IsTutorialLevel() const {
    return _levelRuntimeConfig && _levelRuntimeConfig->IsTutorial();
}

bool PlayerGunSystemsUIController::ShouldUseWeaponPanel() const {
    // Two guns give a panel to choose between them, one gun does not. The pointer is null until
    // the gun systems announce themselves and again after an unload.
    return !IsTutorialLevel() && _gunSystemsController != nullptr && _gunSystemsController->Count() > 1;
}

bool PlayerGunSystemsUIController::ShouldUseAmmunitionPanel() const {
    return !IsTutorialLevel() && _levelRuntimeConfig && _levelRuntimeConfig->UseTorpedoCounter;
}

bool PlayerGunSystemsUIController::ShouldUseZoomPanel() const {
    return !IsTutorialLevel();
}

void PlayerGunSystemsUIController::ActivatePanels() {
    // Overlapping signals, such as a resume after a cinematic has already reopened the panels,
    // stop here.
    if (_arePanelsActive || _uiManager == nullptr) {
        return;
    }
    UIManager& ui = *_uiManager;
    // One combined screen may answer several of these interfaces, so opening the fire panel can
    // make the weapon and ammunition interfaces count as open even where their own conditions
    // fail.
    if (ShouldUseWeaponPanel()) {
        ui.TryOpen<IWeaponPanel>();
    }
    if (ShouldUseAmmunitionPanel()) {
        ui.TryOpen<IAmmunitionPanel>();
    }
    ui.TryOpen<IGunFirePanel>();
    if (_comboActive) {
        ui.TryOpen<IComboPanel>();
    }
    if (ShouldUseZoomPanel()) {
        ui.TryOpen<IZoomPanel>();
    }
    // ClosePanels leaves this flag alone, so an air-strike panel closed by a pause comes back on
    // resume.
    if (_hasAirStrikePanel) {
        ui.TryOpen<IAirstrikePanel>();
    }
    _arePanelsActive = true;
}

void PlayerGunSystemsUIController::DeActivatePanels(bool immediately) {
    if (!_arePanelsActive || _uiManager == nullptr) {
        return;
    }
    // Waiting makes sense only while there is a HUD to wait for; with none open the panels close
    // in the same call.
    if (immediately || !_uiManager->IsOpen<IBattleUi>()) {
        ClosePanels();
        return;
    }
    // _arePanelsActive stays true through the wait, so an ActivatePanels call in the meantime
    // returns early, while an immediate DeActivatePanels still closes at once.
    _deactivations.Run(DeActivateWhenHudCloses(), "PlayerGunSystemsUIController.DeActivatePanels");
}

kit::Task<> PlayerGunSystemsUIController::DeActivateWhenHudCloses() {
    // Whatever happens meanwhile, this one closes the panels once the HUD has gone.
    while (_uiManager->IsOpen<IBattleUi>()) {
        // The HUD is checked once a frame, and before the first wait.
        auto frame = kit::NextFrame();
        co_await frame;
    }
    ClosePanels();
}

// Needs a non-null _uiManager, which DeActivatePanels has checked. It tries every panel whatever
// was opened, because the zoom and air-strike panels open by their own signals and the kill-cam
// panel is opened elsewhere.
void PlayerGunSystemsUIController::ClosePanels() {
    UIManager& ui = *_uiManager;
    ui.TryClose<IWeaponPanel>();
    ui.TryClose<IAmmunitionPanel>();
    ui.TryClose<IGunFirePanel>();
    ui.TryClose<IZoomPanel>();
    ui.TryClose<IComboPanel>();
    ui.TryClose<IAirstrikePanel>();
    ui.TryClose<IKillCamPanel>();
    _arePanelsActive = false;
}

void PlayerGunSystemsUIController::DisableButtons() {
    if (_uiManager == nullptr) {
        return;
    }
    IAmmunitionPanel* ammunition = nullptr;
    // Closed panels are skipped. This class does not switch the buttons on again; that is left to
    // the panels and their own handlers.
    if (_uiManager->IsOpen<IAmmunitionPanel>() && _uiManager->TryGetScreen(ammunition)) {
        for (engine::Button* button : ammunition->AmmoSwitchButtons()) {
            if (button != nullptr) {
                button->SetInteractable(false);
            }
        }
    }
    IGunFirePanel* fire = nullptr;
    if (_uiManager->IsOpen<IGunFirePanel>() && _uiManager->TryGetScreen(fire)) {
        fire->FireButton().SetInteractable(false);
    }
}

void PlayerGunSystemsUIController::OpenAirStrikePanel() {
    if (_shouldReplaceAirstrike) {
        // Keeps a later ActivatePanels from opening the panel that the ability replaces.
        _hasAirStrikePanel = false;
        if (_signalBus != nullptr) {
            // AbstractFire delivers the signal to those who subscribed to its interface, not to
            // the concrete type.
            _signalBus->AbstractFire(Player::AbilityActivationRequestSignal(AbilityType::SkipBombPlanes));
        }
        return;
    }
    // Set only if a screen really came back, so an opening that failed is not tried again at the
    // next resume.
    _hasAirStrikePanel = _uiManager != nullptr && _uiManager->TryOpen<IAirstrikePanel>() != nullptr;
}

} // namespace Game::Core::UI
