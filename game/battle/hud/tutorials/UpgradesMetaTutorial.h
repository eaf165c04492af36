#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/battle/hud/tutorials/AbstractMetaTutorial.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class DataManager;
}
namespace Game::Leagues {
class ILeaguesManager;
}
class UpgradeController;

namespace Game::Core::UI {

// The menu tutorial that teaches the first two upgrades in the armory. Bound
// once in the meta scene's container; other scenes reach it only there, and
// treat a meta scene without one as a tutorial that cannot start. Its steps
// come with the armory's tutorial screens; until then it only answers
// whether it could start.
class UpgradesMetaTutorial final : public AbstractMetaTutorial {
public:
    // What the start test reads of the configuration.
    struct Rules {
        bool upgradesTutorial = true;
        int32_t upgradesTutorialLevel = 3;
        bool fleetUnlocked = false;
    };

    void Inject(kit::DiContainer& container);
    // For a tutorial outside a running game: its rules (else the
    // configuration's at each test) and its upgrades' question (else the
    // upgrade controller's).
    void UseRules(std::optional<Rules> rules) { _givenRules = rules; }
    void UseUpgradeCheck(std::function<bool(int32_t)> hasUpgradeHigherThan) {
        _hasUpgradeHigherThan = std::move(hasUpgradeHigherThan);
    }

    // The tutorial can start now: it is on, the player stands exactly at its
    // level, no bonus level is on, no league popup is due, no upgrade is
    // above level 1 and the fleet is still locked. No side effects.
    bool CanStartUpgradesTutorial() const;

protected:
    void InitTutorial() override {}

private:
    Rules ReadRules() const;

    Leagues::ILeaguesManager* _leaguesManager = nullptr;
    ::UpgradeController* _upgradeController = nullptr;
    std::optional<Rules> _givenRules;
    std::function<bool(int32_t)> _hasUpgradeHigherThan;
};

} // namespace Game::Core::UI
