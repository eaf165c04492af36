#include "game/battle/mission/MissionLevelReader.h"

#include <limits>
#include <optional>
#include <utility>

#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"

namespace Game {

std::shared_ptr<LevelRuntimeConfig> MissionLevelReader::Read(const LevelIdentifier& identifier) {
    std::shared_ptr<Units::UnitPrefabContainer> units = Units::UnitPrefabContainer::GetInstance();
    if (!units) {
        // The table's absence was logged when it was looked for; an empty one
        // gives every unit the fallback properties, so the level still reads.
        units = std::make_shared<Units::UnitPrefabContainer>();
    }
    std::optional<LevelConfig> level = LevelConfigContainer::GetInstance().GetConfigFor(identifier, *units, true);
    if (!level) {
        return nullptr;
    }
    return std::make_shared<LevelRuntimeConfig>(identifier, std::move(*level));
}

std::shared_ptr<LevelRuntimeConfig> MissionLevelReader::TutorialRecord(int32_t designId) {
    std::shared_ptr<LevelRuntimeConfig> record = Read(LevelIdentifier(designId, LevelType::Tutorial));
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
