#include "game/meta/progression/RankManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "game/core/util/StandInLog.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/InvariantParse.h"

namespace Game::Meta {
namespace {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;

// Past the table, and at most this index (rank 1000).
constexpr int32_t LastRankIndex = 999;

bool ParseTable(std::string_view text, std::vector<int64_t>& table) {
    table.clear();
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        int64_t value = 0;
        if (!kit::InvariantParse::TryParse(piece, value)) {
            return false;
        }
        table.push_back(value);
        if (comma == std::string_view::npos) {
            return true;
        }
        start = comma + 1;
    }
}

// The next threshold: the product in single precision, truncated toward
// zero and held to the 64-bit range.
int64_t NextThreshold(int64_t threshold, float multiplier) {
    const float product = static_cast<float>(threshold) * multiplier;
    if (std::isnan(product)) {
        return 0;
    }
    if (product >= 9.2233720368547758e18f) {
        return std::numeric_limits<int64_t>::max();
    }
    if (product <= -9.2233720368547758e18f) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(product);
}

} // namespace

void RankManager::Inject(kit::DiContainer& container) {
    _config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
}

int32_t RankManager::GetRankPointsEarn(int32_t upgradePoints, int32_t bonus) {
    Core::StandInLog::Once("RankManager.GetRankPointsEarn",
                           "RankManager.GetRankPointsEarn is a stand-in: a mission earns its upgrade points plus its "
                           "bonus");
    const int64_t sum = static_cast<int64_t>(upgradePoints) + bonus;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void RankManager::AddProgress(int32_t rankPoints) {
    Data::ProgressData* progress = _dataManager ? _dataManager->Find<Data::ProgressData>() : nullptr;
    if (!progress) {
        kit::Log::Error("RankManager: no player progress to add " + std::to_string(rankPoints) + " rank points to");
        return;
    }
    progress->Xp = std::max<int64_t>(0, progress->Xp + rankPoints);
}

void RankManager::UseConfiguration(const MetaGameConfiguration& configuration) {
    _configuration = &configuration;
}

void RankManager::BuildTable() {
    _built = true;
    const MetaGameConfiguration* configuration = _configuration;
    if (!configuration) {
        auto* config = _config ? _config : Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
        configuration = config ? &config->Get<MetaGameConfiguration>() : nullptr;
    }
    if (!configuration) {
        kit::Log::Error("RankManager: no configuration; the built-in rank table is used");
    } else {
        _multiplier = configuration->NextRankPointMultiplier;
        if (ParseTable(configuration->RankPoint, _table)) {
            return;
        }
        // A damaged remote text must not take every rank away.
        kit::Log::Error("RankManager: the rank table \"" + configuration->RankPoint +
                        "\" is not a comma list of whole numbers; the built-in rank table is used");
    }
    ParseTable(MetaGameConfiguration::DefaultRankPoint, _table);
}

int32_t RankManager::GetRankIndex(int64_t experience) {
    if (!_built) {
        BuildTable();
    }
    const auto count = static_cast<int32_t>(_table.size());
    for (int32_t i = 0; i < count; ++i) {
        if (experience < _table[static_cast<size_t>(i)]) {
            return i - 1;
        }
    }
    int32_t index = count - 1;
    int64_t threshold = _table.back();
    while (true) {
        if (index >= LastRankIndex) {
            return index;
        }
        threshold = NextThreshold(threshold, _multiplier);
        ++index;
        if (experience < threshold) {
            return index - 1;
        }
    }
}

} // namespace Game::Meta
