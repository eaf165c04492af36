#pragma once

#include <memory>
#include <string>

#include "backends/publisher/IPublisherAnalytics.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/config/sections/difficulty/DamageScalingConfiguration.h"
#include "game/data/config/sections/difficulty/EnemyUnitMovementScalingConfiguration.h"
#include "game/data/config/sections/difficulty/HpScalingConfiguration.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class AdaptiveDifficultyRatingHandler;
class MissionManager;
struct LevelStartedSignal;
} // namespace Game
namespace Game::Units {
class EnemyUnitMovementActionsHandler;
class IUnitsContainer;
} // namespace Game::Units
namespace Game::Weapons {
class IHealthOperationInfo;
class IPreHealthOperationStreamProvider;
class OwnershipHandler;
struct PrecisionStrikeSignal;
} // namespace Game::Weapons
namespace Pellan::PellanKeltaIntegration::Load {
class CoreGameplayDifficultyConfigurationDeserialized;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game {

// Scales every level but the tutorial's by the player's difficulty rating
// (AdaptiveDifficultyRatingHandler::DifficultyRating), each change switched
// on or off per progression by its own table:
//   - the health of every ship and plane registered at the level's load,
//     whatever its side (units spawned later keep their model's);
//   - the enemy ships' speed and torpedo dodge, through a dodge handler made
//     for the level (none with the movement table off: alerted ships do not
//     dodge);
//   - the damage the player deals and the damage everything else deals, and
//     the extra that the precision zone adds to a player's hit.
// Each level is scaled when it loads, with the rating of that moment, and
// released at its unload. The values in force go into the level's in-game
// data at its start, for the analytics, and on the debug panel when asked.
//
// Every level starts at its scaled full health, the later chunks of a
// mission too: their ships and planes wake while the mission is already
// being played and take their model's health before the load completes, so
// the scaling sets the current health along with the full health.
class CoreGameplayDifficultyController final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    using Configuration = Pellan::PellanKeltaIntegration::Load::CoreGameplayDifficultyConfigurationDeserialized;
    using TrackingDictionary = kit::Dictionary<std::string, backends::AnalyticsValue>;

    CoreGameplayDifficultyController();
    ~CoreGameplayDifficultyController() override;
    CoreGameplayDifficultyController(const CoreGameplayDifficultyController&) = delete;
    CoreGameplayDifficultyController& operator=(const CoreGameplayDifficultyController&) = delete;

    void Inject(kit::DiContainer& container);
    // Takes the configuration, then listens to the levels' loads, starts and
    // unloads for the controller's life.
    void OnAllInitFinished() override;
    void Dispose() override;
    // For a test: the tables to read instead of the configuration's.
    void UseConfiguration(Configuration* configuration) { _configuration = configuration; }

    // The tables of the current mission's progression; switched off before
    // the configuration is taken.
    const Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData& EnemyHpScaleData() const;
    const Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleData& EnemyMovementScaleData() const;
    const Pellan::PellanKeltaIntegration::Load::DamageScaleData& PlayerDamageScaleData() const;
    const Pellan::PellanKeltaIntegration::Load::DamageScaleData& EnemyDamageScaleData() const;

    // The values at the current rating, switched on or not, in the order the
    // analytics sends them.
    TrackingDictionary CreateTrackingDictionary();
    // The dodge handler of the running level, or none.
    Units::EnemyUnitMovementActionsHandler* MovementActionsHandler() const;

    // The debug panel with the values in force and the adaptive band; only
    // in development builds, and quietly nothing outside a mission scene.
    static void ShowDebugText();
    // The developer switch of the debug panel, one per engine. Setting it
    // during a mission shows or closes the panel at once; outside
    // development builds it stays off.
    static bool ShouldDisplayDebugText();
    static void SetShouldDisplayDebugText(bool value);

private:
    struct LevelScaling;

    void OnLevelLoadComplete();
    void OnLevelStarted(const LevelStartedSignal& signal);
    void ScaleHealth(float factor);
    void OnHealthOperation(const Weapons::IHealthOperationInfo& info) const;
    void OnPrecisionStrike(const Weapons::PrecisionStrikeSignal& signal) const;
    bool IsPlayers(const Weapons::IHealthOperationInfo& info) const;
    uint32_t Rating() const;

    kit::SignalBus* _signalBus = nullptr;
    Weapons::OwnershipHandler* _ownershipHandler = nullptr;
    Weapons::IPreHealthOperationStreamProvider* _preOperationHooks = nullptr;
    MissionManager* _missionManager = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;
    AdaptiveDifficultyRatingHandler* _ratingHandler = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Configuration* _configuration = nullptr;
    kit::CompositeDisposable _mainEventHandles;
    kit::CompositeDisposable _levelEventHandles;
    // What the running level was scaled with; none between levels.
    std::unique_ptr<LevelScaling> _level;
};

} // namespace Game
