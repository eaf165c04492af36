/*
 * Answers how much stronger enemies are for a kind of progression at a level, using the remote
 * difficulty tables. Every read goes through CheckRemoteConfig, which refreshes a cache kept per
 * main loop; Configuration then picks the table source, and GetLevel picks the level from the
 * raid, the map or the player. As long as the data is not ready the scale is 1, so callers need no
 * check of their own.
 */
#include "game/battle/units/helpers/UnitHpScaleUtility.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/device/Application.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfiguration.h"
#include "game/data/config/sections/difficulty/HpScalingConfiguration.h"
#include "game/data/config/sections/progression/MissionProgressTypeName.h"
#include "game/data/player/DataManager.h"
#include "game/events/timed/types/IRaidProgressHandler.h"
#include "game/modes/fourx/types/FourXMapMissionHandler.h"
#include "kit/dotnet/Math.h"

namespace Game::Units {

using Pellan::PellanKeltaIntegration::Load::CoreGameplayDifficultyConfiguration;
using Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData;
using Pellan::PellanKeltaIntegration::Load::HpScalingConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// Null means that the latest context does not offer the service; callers take that as the sign to
// use their default.
template <class T> T* FromLatest() {
    T* found = nullptr;
    return Core::PKSceneContext::TryResolveUsingDi<T>(Core::SceneContextType::Latest, found) ? found : nullptr;
}

} // namespace

bool UnitHpScaleUtility::CheckRemoteConfig() {
    // The loop is asked for with Current and tested, so calling this without a running engine
    // answers false.
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (loop == nullptr) {
        return false;
    }
    Cache& cache = loop->Service<Cache>();
    // Data handed over through Use takes precedence, and the game's own managers are then not
    // consulted at all.
    if (cache._given) {
        cache._isRemoteConfigRetrieved = cache._givenConfiguration != nullptr && cache._dataManager != nullptr;
        return cache._isRemoteConfigRetrieved;
    }
    ConfigManager* config = ConfigManager::Instance();
    Data::DataManager* data = Data::DataManager::Instance();
    // A reload of the game replaces both: what was found before is not kept.
    if (cache._isRemoteConfigRetrieved && (cache._configManager != config || cache._dataManager != data)) {
        cache._isRemoteConfigRetrieved = false;
    }
    if (!cache._isRemoteConfigRetrieved) {
        // A manager that is still starting up is stored as null. The flag then stays false and the
        // next call looks again, so an early question does not fix the answer for good.
        cache._configManager = config != nullptr && config->InitFinished() ? config : nullptr;
        cache._dataManager = data;
        cache._isRemoteConfigRetrieved = cache._configManager != nullptr && cache._dataManager != nullptr;
    }
    return cache._isRemoteConfigRetrieved;
}

HpScalingConfiguration* UnitHpScaleUtility::Configuration() {
    if (!CheckRemoteConfig()) {
        return nullptr;
    }
    Cache& cache = CurrentCache();
    // In this branch `_configManager` may be null, so the given table has to be returned before
    // the line that dereferences it.
    if (cache._given) {
        return cache._givenConfiguration;
    }
    return &cache._configManager->Get<CoreGameplayDifficultyConfiguration>().GetDeserialized().enemyUnitHpScalingConfiguration;
}

int32_t UnitHpScaleUtility::PlayerLevel() {
    Data::DataManager* data = CheckRemoteConfig() ? CurrentCache()._dataManager : nullptr;
    return std::max(1, data != nullptr ? data->CurrentLevel() : 1);
}

float UnitHpScaleUtility::ReturnHpScale(Core::MissionProgressType type, int32_t level) {
    HpScalingConfiguration* configuration = Configuration();
    if (configuration == nullptr) {
        return 1.0f;
    }
    const EnemyHpScaleData& data = configuration->GetHpScaleData(type);
    if (!data.IsEnabled) {
        return 1.0f;
    }
    // The level is raised to 1 before the cast, because a negative one would turn into a huge
    // unsigned level: -1 would become 4294967295.
    return data.ReturnHpScaleRatio(static_cast<uint32_t>(std::max(level, 1)));
}

float UnitHpScaleUtility::ReturnHpScale() {
    HpScalingConfiguration* configuration = Configuration();
    if (configuration == nullptr) {
        return 1.0f;
    }
    Core::MissionProgressType type = Core::MissionProgressType::Regular;
    // Without a game flow the progression stays Regular, so tools and tests get the scale at the
    // player's level.
    if (auto* flow = FromLatest<Core::GameFlowManager>()) {
        type = flow->CurrentProgression().Value();
    }
    const EnemyHpScaleData& data = configuration->GetHpScaleData(type);
    if (!data.IsEnabled) {
        return 1.0f;
    }
    // GetLevel throws for a progression it has no counter for. The check above means that this can
    // happen only when that progression's table is switched on.
    return data.ReturnHpScaleRatio(static_cast<uint32_t>(GetLevel(data)));
}

int32_t UnitHpScaleUtility::ReturnScaledHp(const Weapons::IHaveHealthPoints& target) {
    const int32_t baseHp = target.BaseHealthPoints();
    // The battle scales its units' health itself at the level's load; this
    // answer is for the level tooling only.
    if (engine::Application::isPlaying()) {
        return baseHp;
    }
    // A ratio of 1.5 turns a base of 5 into 7.5 and then 8, while a base of 3 gives 4.5 and then
    // 4, as halves go to the even number.
    return kit::Math::RoundToInt(static_cast<double>(ReturnHpScale()) * static_cast<double>(baseHp));
}

int32_t UnitHpScaleUtility::GetLevel(const EnemyHpScaleData& data) {
    switch (data.MissionProgressType) {
    case Core::MissionProgressType::Regular: return PlayerLevel();
    case Core::MissionProgressType::RaidEvent:
        if (auto* raid = FromLatest<Events::IRaidProgressHandler>()) {
            return std::max(1, raid->Level());
        }
        return PlayerLevel();
    case Core::MissionProgressType::FourXMap:
        // The map counts finished missions, so the one being played is the next: 2 completed give
        // level 3, and none give level 1.
        if (auto* map = FromLatest<FourX::FourXMapMissionHandler>()) {
            return std::max(1, map->CompletedMissionCount + 1);
        }
        return PlayerLevel();
    default:
        throw std::out_of_range("The enemy health scale has no level for the progression " +
                                Pellan::PellanKeltaIntegration::Load::ProgressTypeText(data.MissionProgressType));
    }
}

} // namespace Game::Units
