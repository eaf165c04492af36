#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/battle/hud/tutorials/AbstractMetaTutorial.h"
#include "game/battle/hud/tutorials/UpgradeTutorialFunnel.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class DataManager;
}
namespace Game::Leagues {
class ILeaguesManager;
}
class UpgradeController;

namespace Game::Core::UI {

// The menu tutorial that teaches the first two upgrades in the legacy
// armory: open the armory, pick the speed upgrade and buy it (free), pick the
// reload upgrade and buy it, go back; the next menu opening closes the
// tutorial for good. Bound once in the meta scene's container; other scenes
// reach it only there, and treat a meta scene without one as a tutorial that
// cannot start.
class UpgradesMetaTutorial final : public AbstractMetaTutorial {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    // What the tutorial reads of the configuration.
    struct Rules {
        bool upgradesTutorial = true;
        int32_t upgradesTutorialLevel = 3;
        bool fleetUnlocked = false;
        bool vehicleUpgradesActive = false;
    };

    ~UpgradesMetaTutorial() override;

    void Inject(kit::DiContainer& container);
    // For a tutorial outside a running game: its rules (else the
    // configuration's at each test) and its upgrades' question (else the
    // upgrade controller's).
    void UseRules(std::optional<Rules> rules) { _givenRules = rules; }
    void UseUpgradeCheck(std::function<bool(int32_t)> hasUpgradeHigherThan) {
        _hasUpgradeHigherThan = std::move(hasUpgradeHigherThan);
    }
    UpgradeTutorialFunnel& Funnel() { return _funnel; }

    // The tutorial can start now: it is on, the player stands exactly at its
    // level, no bonus level is on, no league popup is due, no upgrade is
    // above level 1 and the fleet is still locked. No side effects.
    bool CanStartUpgradesTutorial() const;

    // Raised when the back step is done and when the tutorial finishes.
    kit::CallbackList<> OnTutorialChecked;

    // The upgrades the steps point at: the torpedo's, or the guns' on the
    // cruiser, which has no torpedoes.
    EAdsPlacementType SpeedUpgrade() const;
    EAdsPlacementType ReloadUpgrade() const;

protected:
    std::vector<EMetaTutorialStep> requiredSteps() const override;
    void InitTutorial() override;
    void TrackStepStart(EMetaTutorialStep step) override;
    void TrackStepEnd(EMetaTutorialStep step) override;

private:
    Rules ReadRules() const;
    bool HasTorpedo() const;
    void TryOpenTutorial();
    void OnArmoryOpened();
    void OnUpgradeSelected();
    void OnUpgradeLevelChanged();
    void OnBackPressed();
    void ShowArmorySelectorStep(EAdsPlacementType type, EMetaTutorialStep step);
    void FinishTutorial();
    void UnsubscribeAll();

    Leagues::ILeaguesManager* _leaguesManager = nullptr;
    ::UpgradeController* _upgradeController = nullptr;
    std::optional<Rules> _givenRules;
    std::function<bool(int32_t)> _hasUpgradeHigherThan;
    UpgradeTutorialFunnel _funnel;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Core::UI
