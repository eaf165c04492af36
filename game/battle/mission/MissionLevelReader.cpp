/*
 * Turns a level identifier into a new LevelRuntimeConfig, reading either through the level
 * container or from a file named by the caller. Both ways parse with the unit table at hand and
 * report failure as null, which callers must check. The tutorial record takes the container's way
 * and then gets its fixed player level, damage and torpedo settings.
 */
#include "game/battle/mission/MissionLevelReader.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "kit/core/Log.h"

namespace Game {

namespace {

// Never returns null, so callers may dereference the result. They hold the shared pointer while
// the level is parsed.
std::shared_ptr<Units::UnitPrefabContainer> UnitModels() {
    std::shared_ptr<Units::UnitPrefabContainer> units = Units::UnitPrefabContainer::GetInstance();
    if (!units) {
        // The table's absence was logged when it was looked for; an empty one
        // gives every unit the fallback properties, so the level still reads.
        units = std::make_shared<Units::UnitPrefabContainer>();
    }
    return units;
}

} // namespace

std::shared_ptr<LevelRuntimeConfig> MissionLevelReader::ReadFile(const LevelIdentifier& identifier,
                                                                 const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        kit::Log::Error("MissionLevelReader: the level file " + file.string() + " cannot be read");
        return nullptr;
    }
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function named text.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Units::UnitPrefabContainer> units = UnitModels();
    std::optional<LevelConfig> level = LevelConfigContainer::Deserialize(text, *units, file.string());
    if (!level) {
        return nullptr;
    }
    return std::make_shared<LevelRuntimeConfig>(identifier, std::move(*level));
}

std::shared_ptr<LevelRuntimeConfig> MissionLevelReader::Read(const LevelIdentifier& identifier) {
    std::shared_ptr<Units::UnitPrefabContainer> units = UnitModels();
    std::optional<LevelConfig> level = LevelConfigContainer::GetInstance().GetConfigFor(identifier, *units, true);
    if (!level) {
        return nullptr;
    }
    return std::make_shared<LevelRuntimeConfig>(identifier, std::move(*level));
}

std::shared_ptr<LevelRuntimeConfig> MissionLevelReader::TutorialRecord(int32_t designId) {
    std::shared_ptr<LevelRuntimeConfig> record = Read(LevelIdentifier(designId, LevelType::Tutorial));
    // The settings apply only to a level that was read; a failed read is passed on as null. The
    // torpedo counter is off and the count is the largest int, so torpedoes are not limited.
    if (record) {
        record->WithPlayerLevel(0, 1)
            .WithDamageState(true)
            .WithTutorialState(designId)
            .WithUseTorpedoCounter(false)
            .WithBaseTorpedoCount(std::numeric_limits<int32_t>::max());
    }
    return record;
}

} // namespace Game
