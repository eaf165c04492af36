/*
 * Converts experience to a rank and back by one shared walk: first through the table, then by
 * repeated multiplication of its last entry. Both directions build the table on first use and step
 * with the same NextThreshold, which keeps their answers consistent at every boundary. Earned
 * points change Xp alone; LastXp follows when RankUpdatedSignal arrives, and the gap between their
 * ranks is the pending rank-up. Progress and configuration handed over directly take precedence
 * over those found through the container.
 */
#include "game/meta/progression/RankManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {
namespace {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;

// Past the table, and at most this index (rank 1000).
constexpr int32_t LastRankIndex = 999;

// Entries are stored as they are read, so a failure leaves a partial table: "0,1500,lots" returns
// false with 0 and 1500 in it, and the caller has to refill it. A true result means at least one
// entry, which the later calls to back() rely on.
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
    // A float holds 24 significant bits, so large thresholds are rounded; small ones such as
    // 826500 * 1.5 = 1239750 come out exact.
    const float product = static_cast<float>(threshold) * multiplier;
    if (std::isnan(product)) {
        return 0;
    }
    // The range is tested before the cast, because converting a float outside the 64-bit range to
    // an integer is undefined. The literal rounds to 2^63 as a float, one past the largest
    // int64_t, hence >= here.
    if (product >= 9.2233720368547758e18f) {
        return std::numeric_limits<int64_t>::max();
    }
    if (product <= -9.2233720368547758e18f) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(product);
}

bool FitsIn32Bits(const std::vector<int64_t>& table) {
    return std::all_of(table.begin(), table.end(), [](int64_t entry) {
        return entry >= std::numeric_limits<int32_t>::min() && entry <= std::numeric_limits<int32_t>::max();
    });
}

} // namespace

RankManager::RankManager() = default;
RankManager::~RankManager() = default;

void RankManager::Inject(kit::DiContainer& container) {
    _config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _bus = container.TryResolve<kit::SignalBus>();
}

void RankManager::OnAllInitFinished() {
    if (!_bus) {
        return;
    }
    // The handler captures `this`, so the subscription must not outlive the manager; Dispose ends
    // it.
    _rankUpdated = _bus->Subscribe<RankUpdatedSignal>([this](const RankUpdatedSignal& signal) { OnRankUpdated(signal); });
}

void RankManager::Dispose() {
    _rankUpdated.Dispose();
}

void RankManager::OnRankUpdated(const RankUpdatedSignal& signal) {
    static_cast<void>(signal);
    if (Data::ProgressData* progress = Progress()) {
        progress->LastXp = progress->Xp;
    }
}

Data::ProgressData* RankManager::Progress() const {
    if (_progress) {
        return _progress;
    }
    return _dataManager ? _dataManager->Find<Data::ProgressData>() : nullptr;
}

bool RankManager::HasPendingRankUp() {
    const Data::ProgressData* progress = Progress();
    // Ranks are compared, not points: going from 1000 to 1499 leaves nothing pending, while 1500
    // reaches the second entry and does.
    return progress && GetRankIndex(progress->LastXp) < GetRankIndex(progress->Xp);
}

int32_t RankManager::GetRankPointsEarn(int32_t upgradePointLevel, int32_t xpBonus) {
    const MetaGameConfiguration* configuration = Configuration();
    const int32_t flat = configuration ? configuration->XpLevelComplete : MetaGameConfiguration().XpLevelComplete;
    // Summed in 64 bits so that a level of 2147483647 plus a bonus is clamped below instead of
    // overflowing.
    const int64_t sum = static_cast<int64_t>(upgradePointLevel) + xpBonus + flat;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void RankManager::AddProgress(int32_t rankPoints) {
    Data::ProgressData* progress = Progress();
    if (!progress) {
        kit::Log::Error("RankManager: no player progress to add " + std::to_string(rankPoints) + " rank points to");
        return;
    }
    // Negative points are accepted: 1500 with -100000 added ends at 0.
    progress->Xp = std::max<int64_t>(0, progress->Xp + rankPoints);
}

void RankManager::UseConfiguration(const MetaGameConfiguration& configuration) {
    // Only the address is kept, so the configuration must outlive the manager. Later edits to it
    // show in GetRankPointsEarn, but not in a table already built.
    _configuration = &configuration;
}

const MetaGameConfiguration* RankManager::Configuration() const {
    if (_configuration) {
        return _configuration;
    }
    auto* config = _config ? _config : Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    return config ? &config->Get<MetaGameConfiguration>() : nullptr;
}

void RankManager::BuildTable() {
    // Set before the outcome is known, so a failed build is neither repeated nor logged again.
    _built = true;
    const MetaGameConfiguration* configuration = Configuration();
    if (!configuration) {
        kit::Log::Error("RankManager: no configuration; the built-in rank table is used");
    } else {
        // Taken even when the table text is then rejected, so the built-in table grows by the
        // configured multiplier.
        _multiplier = configuration->NextRankPointMultiplier;
        // A damaged remote text must not take every rank away.
        if (!ParseTable(configuration->RankPoint, _table)) {
            kit::Log::Error("RankManager: the rank table \"" + configuration->RankPoint +
                            "\" is not a comma list of whole numbers; the built-in rank table is used");
        } else if (!FitsIn32Bits(_table)) {
            // The points a rank needs are answered in 32 bits.
            kit::Log::Error("RankManager: the rank table \"" + configuration->RankPoint +
                            "\" holds a total beyond 2147483647; the built-in rank table is used");
        } else {
            return;
        }
    }
    // Parsing clears whatever a rejected text left in the table.
    ParseTable(MetaGameConfiguration::DefaultRankPoint, _table);
}

int64_t RankManager::GetRequiredExpForRank(int32_t rank) {
    if (!_built) {
        BuildTable();
    }
    if (rank <= 1) {
        return 0;
    }
    const auto count = static_cast<int64_t>(_table.size());
    if (rank <= count) {
        return _table[static_cast<size_t>(rank - 1)];
    }
    // The walk reaches no rank past the cap (or past a table longer than
    // it); the one after the last reached still has its threshold, which
    // the rank view's bar at the top rank asks for.
    const int64_t lastReached = std::max<int64_t>(count, LastRankIndex + 1);
    // With 60 entries lastReached is 1000: rank 1001 still gets a threshold, and 1002 gets the
    // largest total.
    if (rank > lastReached + 1) {
        return std::numeric_limits<int64_t>::max();
    }
    int64_t threshold = _table.back();
    // For rank 62 and 60 entries this takes two steps at a multiplier of 2: 826500 to 1653000 to
    // 3306000.
    for (int64_t step = count; step < rank; ++step) {
        const int64_t next = NextThreshold(threshold, _multiplier);
        // Every later step would give the same.
        if (next == threshold) {
            break;
        }
        threshold = next;
    }
    return threshold;
}

int32_t RankManager::GetRankIndex(int64_t experience) {
    if (!_built) {
        BuildTable();
    }
    const auto count = static_cast<int32_t>(_table.size());
    for (int32_t i = 0; i < count; ++i) {
        // The first entry above the experience ends the search: 1499 stops at entry 1 (1500) and
        // gives index 0, and a negative total stops at entry 0 and gives -1.
        if (experience < _table[static_cast<size_t>(i)]) {
            return i - 1;
        }
    }
    int32_t index = count - 1;
    int64_t threshold = _table.back();
    while (true) {
        // This check ends the walk when the threshold stops growing, as with a multiplier of 1 or
        // once it is held at the 64-bit maximum. A table longer than 1000 entries returns its own
        // last index here.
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
