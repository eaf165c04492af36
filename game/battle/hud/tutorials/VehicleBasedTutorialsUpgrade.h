#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/battle/hud/tutorials/AbstractMetaTutorial.h"
#include "game/battle/hud/tutorials/UpgradeTutorialFunnel.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace Game::Leagues {
class ILeaguesManager;
}
namespace Game::Menus {
class IMenuVehicleManager;
}
class UpgradeController;

namespace Game::Core::UI {

// The menu tutorial of the sharded armory, taken instead of the upgrades
// tutorial while the vehicle upgrades are switched on: the menu points at
// the armory until it is opened, the armory at the purchase panel's upgrade
// button (the next vehicle level made free), and a new level of the vehicle
// on show ends it.
class VehicleBasedTutorialsUpgrade final : public AbstractMetaTutorial {
public:
    struct Rules {
        bool upgradesTutorial = true;
        int32_t upgradesTutorialLevel = 3;
        bool fleetUnlocked = false;
        bool vehicleUpgradesActive = false;
    };

    ~VehicleBasedTutorialsUpgrade() override;

    void Inject(kit::DiContainer& container);
    // For a tutorial outside a running game; else the configuration's at each test.
    void UseRules(std::optional<Rules> rules) { _givenRules = rules; }
    UpgradeTutorialFunnel& Funnel() { return _funnel; }

    // On, the player at or past the tutorial's level, no league popup due,
    // the fleet still locked.
    bool CanStartUpgradesTutorial() const;

protected:
    std::vector<EMetaTutorialStep> requiredSteps() const override;
    void InitTutorial() override;
    void TrackStepStart(EMetaTutorialStep step) override;
    void TrackStepEnd(EMetaTutorialStep step) override;

private:
    Rules ReadRules() const;
    void TryOpenTutorial();
    void OnArmoryOpened();
    void ShowArmorySelectorStep();
    void FinishTutorial();
    void UnsubscribeAll();

    Leagues::ILeaguesManager* _leaguesManager = nullptr;
    ::UpgradeController* _upgradeController = nullptr;
    Menus::IMenuVehicleManager* _menuVehicleManager = nullptr;
    std::optional<Rules> _givenRules;
    UpgradeTutorialFunnel _funnel;
    kit::CompositeDisposable _subscriptions;
    kit::Disposable _vehicleLevelHandle;
};

} // namespace Game::Core::UI
