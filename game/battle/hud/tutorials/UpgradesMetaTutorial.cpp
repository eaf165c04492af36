#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"

#include "game/battle/player/UpgradeController.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/ILeaguesManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

void UpgradesMetaTutorial::Inject(kit::DiContainer& container) {
    AbstractMetaTutorial::Inject(container);
    _leaguesManager = container.TryResolve<Leagues::ILeaguesManager>();
    _upgradeController = container.TryResolve<::UpgradeController>();
}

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
    return rules;
}

bool UpgradesMetaTutorial::CanStartUpgradesTutorial() const {
    const Rules rules = ReadRules();
    if (!rules.upgradesTutorial || !_dataManager) {
        return false;
    }
    const auto* progress = _dataManager->Find<Data::ProgressData>();
    if (!progress || progress->Level() != rules.upgradesTutorialLevel) {
        return false;
    }
    const auto* local = _dataManager->Find<Data::LocalData>();
    if (local && local->BonusLevelActive()) {
        return false;
    }
    if (_leaguesManager && _leaguesManager->CanShowPopup()) {
        return false;
    }
    const bool raised = _hasUpgradeHigherThan ? _hasUpgradeHigherThan(1)
                        : _upgradeController  ? _upgradeController->HasUpgradeHigherThan(1)
                                              : false;
    return !raised && !rules.fleetUnlocked;
}

} // namespace Game::Core::UI
