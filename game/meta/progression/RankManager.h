#pragma once

#include <cstdint>
#include <vector>

#include "game/data/player/IRankManager.h"
#include "kit/di/DiFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class MetaGameConfiguration;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {
class DataManager;
}

namespace Game::Meta {

// Turns the player's total rank points into a rank, from the rank table of
// MetaGameConfiguration (the total each rank needs, rank 1 first); past the
// table every rank needs the previous total times NextRankPointMultiplier,
// up to rank 1000. The table is read on the first question and kept for the
// run.
class RankManager final : public Data::IRankManager {
public:
    void Inject(kit::DiContainer& container);
    // For a manager built by hand.
    void UseConfiguration(const Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration& configuration);

    // 0-based; -1 below the first entry.
    int32_t GetRankIndex(int64_t experience);
    int32_t GetRankForXp(int64_t experience) override { return GetRankIndex(experience) + 1; }

    // Until progression's own rule is built, a mission earns its upgrade
    // points plus its bonus in rank points (said once, the first time).
    int32_t GetRankPointsEarn(int32_t upgradePoints, int32_t bonus) override;
    // Adds to the player's experience (ProgressData::Xp), never below 0.
    void AddProgress(int32_t rankPoints) override;

private:
    void BuildTable();

    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Data::DataManager* _dataManager = nullptr;
    const Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration* _configuration = nullptr;
    std::vector<int64_t> _table;
    float _multiplier = 2.0f;
    bool _built = false;
};

} // namespace Game::Meta
