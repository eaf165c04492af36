/*
 * Keeps a forced bonus level's random flag and identifier consistent by settling them after each
 * read and before each write, and maps the struct's fields to their JSON names.
 */
#include "game/data/config/sections/levels/ForcedBonusLevelData.h"

#include "game/battle/flow/types/LevelSelectorAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void ForcedBonusLevelData::SettleLevelChoice() {
    if (UseRandomLevel) {
        ForcedId = Game::LevelIdentifier();
    } else if (ForcedId.IsEmpty()) {
        UseRandomLevel = true;
    }
}

void ForcedBonusLevelData::Describe(kit::TypeBuilder<ForcedBonusLevelData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ForcedBonusLevelData")
        .OnAfterRead([](ForcedBonusLevelData& data) { data.SettleLevelChoice(); })
        .OnBeforeWrite([](ForcedBonusLevelData& data) { data.SettleLevelChoice(); });
    type.Field("Level", &ForcedBonusLevelData::Level).Json("level");
    type.Field("BonusLevelType", &ForcedBonusLevelData::BonusLevelType).Json("level_type");
    type.Field("UseRandomLevel", &ForcedBonusLevelData::UseRandomLevel).Json("use_random");
    // Settling empties ForcedId for a random pick, and OmitDefault then leaves forced_level out of
    // the text. With use_random false the identifier is not empty, so it is written.
    type.Field("ForcedId", &ForcedBonusLevelData::ForcedId)
        .Json("forced_level")
        .OmitDefault()
        .Attribute(Game::LevelSelectorAttribute());
}

} // namespace Pellan::PellanKeltaIntegration::Load
