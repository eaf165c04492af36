/*
 * Answers questions about level lists that the configuration holds as comma-separated text. The
 * texts are split into trimmed entries, and torpedo counts pair with the level order by position.
 * Those counts and the hard level ids are kept in a cache object that hangs on the configuration
 * itself and is filled by the first question, whereas player levels and the maximum index split
 * the level order anew on each call. Unreadable counts and design ids are logged and replaced by
 * defaults; unreadable hard level ids are skipped.
 */
#include "game/data/config/sections/levels/LevelConfigExtension.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/dotnet/SeededRandom.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Each absent until first built.
struct LevelConfigCaches {
    // Keyed by the entry's text, not by a parsed number. A design listed twice keeps the count of
    // its first position.
    std::optional<std::unordered_map<std::string, int32_t>> torpedoCountByDesignId;
    std::optional<std::unordered_map<int32_t, int32_t>> torpedoCountByLevelIndex;
    std::optional<std::vector<int32_t>> hardLevels;
};

namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A first non-blank was found, so a last one exists too and the length is at least 1.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Entries between commas, without the blanks an editor leaves around them
// (a key " 17" would otherwise never match design 17).
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Without a further comma the length stays npos and takes the rest of the text. There is
        // one entry more than there are commas: "1,2," gives "1", "2" and an empty entry, and an
        // empty text gives one empty entry, never an empty list.
        entries.emplace_back(Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) {
            return entries;
        }
        start = comma + 1;
    }
}

std::string PlayerCohort() {
    backends::IPublisherSdk* sdk = nullptr;
    if (!Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, sdk)) {
        // Without an SDK the cohort stays empty and the message ends after its label; the mismatch
        // is still logged.
        return {};
    }
    std::string names;
    for (const std::string& cohort : sdk->GetPlayerCohorts()) {
        names += (names.empty() ? "" : ", ") + cohort;
    }
    return names;
}

void ReportToSdk(const std::string& message) {
    backends::IPublisherSdk* sdk = nullptr;
    if (Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, sdk)) {
        sdk->ReportException(message);
    }
}

} // namespace

LevelConfigCaches& LevelConfigExtension::Caches(const LevelsConfiguration& config) {
    std::shared_ptr<LevelConfigCaches>& caches = config._caches.caches;
    if (!caches) {
        caches = std::make_shared<LevelConfigCaches>();
    }
    return *caches;
}

void LevelConfigExtension::TryCreatingCache(const LevelsConfiguration& config) {
    LevelConfigCaches& caches = Caches(config);
    // Both maps are emplaced before the lengths are compared, so a mismatch leaves them present
    // but empty. The lookups rely on this, as they dereference their map right after this call.
    auto& byDesignId = caches.torpedoCountByDesignId.emplace();
    auto& byLevelIndex = caches.torpedoCountByLevelIndex.emplace();
    const std::vector<std::string> order = Split(config.LevelOrder);
    const std::vector<std::string> counts = Split(config.TorpedoCount);
    if (order.size() != counts.size()) {
        const std::string message = "Level order array has a length of " + std::to_string(order.size()) +
                                    " and Torpedo Count has a length of " + std::to_string(counts.size()) + "." +
                                    "The counts should match in Sondrel. Falling back to default value. " +
                                    "Player cohort: " + PlayerCohort();
        kit::Log::Error(message);
        ReportToSdk(message);
        return;
    }
    byDesignId.reserve(order.size());
    byLevelIndex.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        int32_t count = DefaultTorpedoCount;
        if (!kit::InvariantParse::TryParse(counts[i], count)) {
            kit::Log::Error("Torpedo Count entry " + std::to_string(i + 1) + " (\"" + counts[i] +
                            "\") is not a number; the level gets " + std::to_string(DefaultTorpedoCount));
            // Set again so that the default holds whatever the failed parse left in count.
            count = DefaultTorpedoCount;
        }
        // try_emplace keeps the first value of a key: order "4,9,4" with counts "10,11,12" gives
        // design 4 the count 10, while level index 3 still gets 12.
        byDesignId.try_emplace(order[i], count);
        byLevelIndex.try_emplace(static_cast<int32_t>(i + 1), count);
    }
}

int32_t LevelConfigExtension::GetTorpedoCountForLevel(const LevelsConfiguration& config, int32_t designId) {
    if (designId <= 0) {
        return DefaultTorpedoCount;
    }
    LevelConfigCaches& caches = Caches(config);
    // Only an absent map is built. One left empty by mismatched lists counts as built, so this
    // lookup does not report the mismatch again and returns the default.
    if (!caches.torpedoCountByDesignId) {
        TryCreatingCache(config);
    }
    const auto found = caches.torpedoCountByDesignId->find(std::to_string(designId));
    return found == caches.torpedoCountByDesignId->end() ? DefaultTorpedoCount : found->second;
}

int32_t LevelConfigExtension::GetTorpedoCountByLevelIndex(const LevelsConfiguration& config, int32_t levelIndex) {
    LevelConfigCaches& caches = Caches(config);
    if (!caches.torpedoCountByLevelIndex || caches.torpedoCountByLevelIndex->empty()) {
        TryCreatingCache(config);
    }
    const auto found = caches.torpedoCountByLevelIndex->find(levelIndex);
    return found == caches.torpedoCountByLevelIndex->end() ? -1 : found->second;
}

int32_t LevelConfigExtension::GetMaxLevelIndex(const LevelsConfiguration& config) {
    return static_cast<int32_t>(Split(config.LevelOrder).size()) + 1;
}

Game::LevelIdentifier LevelConfigExtension::GetLevelIdentifierForPlayerLevel(const LevelsConfiguration& config,
                                                                             int32_t playerLevel) {
    const std::vector<std::string> order = Split(config.LevelOrder);
    const auto count = static_cast<int32_t>(order.size());
    // Player levels count from 1. With five entries, level 3 plays index 2, while level 8 gives
    // index 7, past the end, and draws one of the indices 1 to 4, as the upper bound is excluded.
    int32_t index = playerLevel - 1;
    if (index < 0) {
        kit::Log::Error("There is no level for player level " + std::to_string(playerLevel) +
                        "; the first level of the order is played");
        index = 0;
    } else if (index >= count) {
        // An order of one entry has nothing past its first to draw from.
        index = count > 1 ? kit::SeededRandom(playerLevel).Next(1, count) : 0;
    }
    int32_t designId = 0;
    // The index is valid even for an empty order text, because Split returns at least one entry;
    // that entry fails to parse and the default order's first design is played.
    if (!kit::InvariantParse::TryParse(order[static_cast<size_t>(index)], designId)) {
        const std::vector<std::string> defaults = Split(LevelsConfiguration::DefaultLevelOrder);
        kit::InvariantParse::TryParse(defaults.front(), designId);
        kit::Log::Error("Level order entry " + std::to_string(index + 1) + " (\"" + order[static_cast<size_t>(index)] +
                        "\") is not a design id; design " + std::to_string(designId) + " is played");
    }
    return Game::LevelIdentifier(designId, Game::LevelType::Regular);
}

Game::LevelIdentifier LevelConfigExtension::GetBonusConfigInfo(int32_t bonusIndex, BonusLevelType type) {
    int32_t designId = 0;
    switch (type) {
    case BonusLevelType::TimeLimitedPlaneHunt:
    case BonusLevelType::ParatrooperHunt:
    case BonusLevelType::CargoShipHunt:
        // The level files of the hunts are listed by the battle flow's level
        // container; the identifier itself does not depend on that list.
        designId = bonusIndex;
        break;
    // Index 5 gives design 6, the last fixed one; index 6 gives 7 and is drawn instead. The draw
    // uses the shared generator, so unlike a regular level the same index can give another design
    // next time.
    default:
        // Six airplane bonus levels ship; later indices play one of them.
        designId = bonusIndex + 1;
        if (designId >= 7) {
            designId = kit::EngineRandom::Shared().Range(1, 7);
        }
        break;
    }
    return Game::LevelIdentifier(designId, BonusLevelUtility::ToLevelType(type));
}

bool LevelConfigExtension::IsHardLevel(const LevelsConfiguration& config, int32_t designId) {
    LevelConfigCaches& caches = Caches(config);
    if (!caches.hardLevels) {
        // Emplaced before parsing, so a list without a readable id is stored as empty and not
        // parsed again.
        auto& hard = caches.hardLevels.emplace();
        for (const std::string& entry : Split(config.HardLevels)) {
            int32_t id = 0;
            // An empty text yields one empty entry. Storing the initial 0 for it would make design
            // 0 a hard level.
            if (kit::InvariantParse::TryParse(entry, id)) {
                hard.push_back(id);
            }
        }
    }
    for (int32_t id : *caches.hardLevels) {
        if (id == designId) {
            return true;
        }
    }
    return false;
}

} // namespace Pellan::PellanKeltaIntegration::Load
