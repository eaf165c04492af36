#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/battle/flow/types/LevelConfig.h"
#include "game/meta/progression/types/ChapterData.h"
#include "game/meta/progression/types/ChapterSaveData.h"
#include "kit/core/MainLoop.h"

namespace Pellan::PellanKeltaIntegration::Load {
class ChapterConfiguration;
}

namespace Game::Meta {

// The chapters of the regular progression and the mapping between the
// player's overall level number (level 1 is the first mission of chapter 0)
// and a chapter position. The first chapters are the configured ones; every
// chapter past them is generated from its index alone, so it is the same on
// every run and every device.
//
// Every question that reads the configured list logs "NO CHAPTER DATA!" once
// when that list is empty. The fetched chapters and the level lists live per
// engine (ChapterUtilities::Cache), for the whole run.
class ChapterUtilities {
public:
    static constexpr uint32_t ChapterMissionCount = 5;

    enum class MissionCategory : int32_t { Regular = 0, Special = 1, Boss = 2 };
    // The missions of a generated chapter, in play order.
    static constexpr std::array<MissionCategory, ChapterMissionCount> ChapterStructure = {
        MissionCategory::Regular, MissionCategory::Regular, MissionCategory::Regular, MissionCategory::Special,
        MissionCategory::Boss};

    // Where generated chapters take their levels from: the level catalogue in
    // catalogue order, and the base health of a unit type's template (none
    // when the template has no health). The running engine's own catalogue
    // and unit templates unless a test gives others.
    // What the authoring checks read of a ship's template.
    struct ShipFacts {
        float ForwardForce = 0.0f;
        float Length = 0.0f;
    };
    struct Catalogue {
        std::function<std::vector<LevelConfig>()> LoadLevels;
        std::function<std::optional<int32_t>(UnitType)> BaseHealth;
        // None for a unit type whose template is no ship.
        std::function<std::optional<ShipFacts>(UnitType)> Ship;
    };

    // One engine's chapters and level lists, never cleared: a change of the
    // configuration during the run does not replace a chapter already fetched.
    class Cache final : public kit::LoopService {
    public:
        explicit Cache(kit::MainLoop&) {}
        // The running engine's.
        static Cache& Current();

        void UseCatalogue(Catalogue catalogue);

    private:
        friend class ChapterUtilities;

        std::map<int64_t, ChapterData> _existingChapters;
        std::optional<std::vector<LevelConfig>> _allLevels;
        std::map<MissionCategory, std::vector<LevelConfig>> _levels;
        std::optional<Catalogue> _catalogue;
        // Generated chapters that could not be made, each reported once.
        std::map<int64_t, bool> _missing;
    };

    // The configured chapter at the index, else the generated one; none
    // without a readable configuration, for a negative index, when the
    // configured list is missing, or when the catalogue has no level for a
    // generated mission.
    static std::optional<ChapterData> TryGetChapter(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration* config,
                                                    int64_t index);
    // The chapter past the configured ones at `index`: five missions drawn
    // from a generator seeded with the index. None, with one logged error,
    // when a category and the Regular category have no levels at all.
    static std::optional<ChapterData>
    GenerateNewChapter(const Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& config, uint32_t index);

    // `selected` with the flags that follow from the level's units and
    // environment set or cleared; the other bits are kept.
    static MissionType DetermineMissionType(const LevelConfig& level, MissionType selected);
    static MissionCategory CategoryOf(const LevelConfig& level);
    // Builds the level lists by category when they are empty.
    static void CheckLevelParsing();
    static void ParseLevels();
    // The levels of a category in catalogue order (empty when it has none).
    static std::vector<LevelConfig> LevelsOf(MissionCategory category);

    // The torpedoes a generated chunk starts with: per unit, its template's
    // base health times 0.001 rounded up, in single precision (1 for a unit
    // without health).
    static int32_t InitialTorpedoCount(const LevelConfig& level);

    // The lengths of the chapters before the position's, plus its mission
    // index + 1 (held to the 32-bit range).
    static uint32_t ReturnLevelForSaveData(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& chapters,
                                           uint32_t chapterIndex, uint32_t missionIndex);
    static uint32_t ReturnLevelForSaveData(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& chapters,
                                           const ChapterSaveData& position) {
        return ReturnLevelForSaveData(chapters, position.ChapterIndex, position.MissionIndex);
    }
    // The position an overall level lies in; (0, 0) while chapters are off
    // and for levels below 1. A configured chapter without missions ends the
    // walk at the next chapter's start.
    static ChapterSaveData
    ReturnChapterSaveDataForLevel(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& chapters, int64_t level);

    // The overall level of the first configured mission that plays the
    // design; -1 when none does (generated chapters are not searched).
    static int32_t FindLevelForDesignId(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& chapters,
                                        int32_t designId);
    // The design ids of the chunks of the mission at that overall level; the
    // single id -1 when its chapter cannot be fetched or is invalid.
    static std::vector<int32_t> ReturnDesignIdsForLevel(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& chapters,
                                                        int64_t level);
    // The catalogue's level whose file is that of the mission's first chunk.
    static std::optional<LevelConfig> TryGetConfig(const MissionData& mission);
    static bool IsHardLevel(const ChunkData& chunk) { return chunk.IsHardLevel; }

    // Authoring checks for the content tools; the game flow does not ask them.
    // The torpedo's speed and damage when no player stats are at hand.
    static constexpr float DefaultTorpedoSpeed = 50.0f;
    static constexpr float DefaultTorpedoDamage = 1000.0f;
    // The weight of the unit types that attack the player.
    static std::optional<float> AttackingWeight(UnitType type);
    // Hard when the attacking units weigh 6 or more, or the ships that the
    // torpedo reaches late (beyond 2 s) are dangerous enough together.
    static bool IsUnitConfigHard(const LevelConfig& level, float torpedoSpeed = DefaultTorpedoSpeed);
    // Enough torpedoes to sink every hostile surface unit (health scaled by
    // `healthScale`), plus one.
    static bool IsTorpedoCountSufficient(const ChunkData& chunk, const LevelConfig& level,
                                         float torpedoDamage = DefaultTorpedoDamage, float healthScale = 1.0f);
};

} // namespace Game::Meta
