#pragma once

#include <cstdint>
#include <vector>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/player/IRankManager.h"
#include "game/meta/progression/types/ProgressionFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class MetaGameConfiguration;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {
class DataManager;
class ProgressData;
}

namespace Game::Meta {

// Turns the player's total rank points into a rank and back, from the rank
// table of MetaGameConfiguration (the total each rank needs, rank 1 first);
// past the table every rank needs the previous total times
// NextRankPointMultiplier, up to rank 1000. The table is read on the first
// question and kept for the run; a text that is not a comma list of whole
// numbers of 32 bits is logged once and the built-in table is used.
//
// Rank points are added to ProgressData::Xp as they are earned; a rank-up
// stays pending (LastXp's rank below Xp's) until the rank view has shown it
// and fired RankUpdatedSignal.
class RankManager final : public Data::IRankManager, public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    RankManager();
    ~RankManager() override;
    RankManager(const RankManager&) = delete;
    RankManager& operator=(const RankManager&) = delete;

    void Inject(kit::DiContainer& container);
    // For a manager built by hand.
    void UseConfiguration(const Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration& configuration);
    void UseProgress(Data::ProgressData& progress) { _progress = &progress; }
    void UseSignalBus(kit::SignalBus& bus) { _bus = &bus; }

    // 0-based; -1 below the first entry.
    int32_t GetRankIndex(int64_t experience);
    int32_t GetRankForXp(int64_t experience) override { return GetRankIndex(experience) + 1; }
    // The total at which GetRankForXp reaches the rank: 0 for rank 1 (and
    // below), the table's entry within it, the walk's threshold past it up
    // to the rank after the last one reached; no total reaches a rank beyond
    // that, which needs the largest total.
    int64_t GetRequiredExpForRank(int32_t rank) override;
    // LastXp's rank below Xp's: a gain the rank view has not shown yet.
    bool HasPendingRankUp() override;

    // The mission's upgrade points, its bonus and the flat points of a
    // finished mission (XpLevelComplete), held to 32 bits.
    int32_t GetRankPointsEarn(int32_t upgradePointLevel, int32_t xpBonus) override;
    // Adds to the player's experience (ProgressData::Xp), never below 0;
    // nothing else happens.
    void AddProgress(int32_t rankPoints) override;

    // Starts listening for RankUpdatedSignal.
    void OnAllInitFinished() override;
    void Dispose() override;
    // The rank view has shown the gain: LastXp catches up with Xp.
    void OnRankUpdated(const RankUpdatedSignal& signal);

private:
    void BuildTable();
    const Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration* Configuration() const;
    Data::ProgressData* Progress() const;

    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Data::ProgressData* _progress = nullptr;
    kit::SignalBus* _bus = nullptr;
    const Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration* _configuration = nullptr;
    std::vector<int64_t> _table;
    float _multiplier = 2.0f;
    bool _built = false;
    kit::Disposable _rankUpdated;
};

} // namespace Game::Meta
