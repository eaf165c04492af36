#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Weapons {
class GunSystemsController;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PlayerAbilityConfigurationDeserialized;
}

namespace Game::Core::UI {

// Decides when the player's weapon panels are open: from the level's start
// (and each resume) to its end, down during pauses, cinematics and while the
// gun systems are switched off. It knows the panels only by their
// interfaces; which screen answers each is the battle UI configuration's
// choice. After a level's end the panels stay until the battle HUD closes.
class PlayerGunSystemsUIController final : public IInitializableAfterConfig, public kit::IDisposable {
public:
    PlayerGunSystemsUIController();
    ~PlayerGunSystemsUIController() override;
    PlayerGunSystemsUIController(const PlayerGunSystemsUIController&) = delete;
    PlayerGunSystemsUIController& operator=(const PlayerGunSystemsUIController&) = delete;

    // Binds it into the mission container as the player systems' installer
    // places it (single, made at once).
    static void Bind(kit::DiContainer& container);

    // Subscribes at once to the level's and the gun systems' signals.
    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) override;
    void Dispose() override;

    // The remote switches it reads, for a test or a run without a started
    // configuration.
    void UseConfiguration(bool comboActive, bool shouldReplaceAirstrike) {
        _comboActive = comboActive;
        _shouldReplaceAirstrike = shouldReplaceAirstrike;
    }
    // The air-support booster starts the skip-bombing planes instead of its
    // own panel: the abilities are on and the planes' record asks for it.
    static bool ShouldReplaceAirstrike(bool abilitiesEnabled,
                                       const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized&
                                           abilities);

    bool ShouldUseWeaponPanel() const;
    bool ShouldUseAmmunitionPanel() const;
    bool ShouldUseZoomPanel() const;
    bool ArePanelsActive() const { return _arePanelsActive; }

    void ActivatePanels();
    void DeActivatePanels(bool immediately);
    void DisableButtons();

private:
    bool IsTutorialLevel() const;
    void ClosePanels();
    kit::Task<> DeActivateWhenHudCloses();
    void OpenAirStrikePanel();

    kit::SignalBus* _signalBus = nullptr;
    UIManager* _uiManager = nullptr;
    Weapons::GunSystemsController* _gunSystemsController = nullptr;
    std::shared_ptr<LevelRuntimeConfig> _levelRuntimeConfig;
    bool _arePanelsActive = false;
    bool _hasAirStrikePanel = false;
    bool _arePanelsToggledManually = false;
    bool _shouldReplaceAirstrike = false;
    bool _comboActive = false;
    kit::CompositeDisposable _subscriptions;
    kit::TaskGroup _deactivations;
};

} // namespace Game::Core::UI
