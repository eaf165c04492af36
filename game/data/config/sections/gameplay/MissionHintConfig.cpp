/*
 * Describes how a mission hint is read from and written to JSON and keeps its members consistent.
 * ClearUnusedMembers runs after reading and before writing, so values that the trigger or the
 * override flag makes meaningless neither reach the lookups from a file nor get saved.
 */
#include "game/data/config/sections/gameplay/MissionHintConfig.h"

#include "game/battle/flow/types/LevelSelectorAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool MissionHintConfig::HasKnownTriggerType() const {
    // A new trigger has to be added here, in the switch below, in the enum's names and in the
    // lookup by run.
    return TriggerType == HintTriggerType::WithLevelAndChunkIndex || TriggerType == HintTriggerType::WithLevelId;
}

void MissionHintConfig::ClearUnusedMembers() {
    switch (TriggerType) {
    case HintTriggerType::WithLevelId:
        // With level and chunk at 0 they count as defaults and are left out when the hint is
        // written.
        Level = 0;
        ChunkIndex = 0;
        break;
    case HintTriggerType::WithLevelAndChunkIndex:
        LevelIdentifier = Game::LevelIdentifier();
        break;
    default:
        // Only reports: the level, chunk and design stay as they were. As this also runs before
        // writing, saving such a hint logs the error again.
        kit::Log::Error("The mission hint \"" + LocKey + "\" has the unknown trigger type " +
                        std::to_string(static_cast<int32_t>(TriggerType)) + "; it never shows");
        break;
    }
    // Independent of the trigger: a speaker named without the override flag is reset to None, so
    // "Radio1" alone has no effect.
    if (!OverrideCharacterType) {
        CharacterType = Game::CharacterType::None;
    }
}

void MissionHintConfig::Describe(kit::TypeBuilder<MissionHintConfig>& type) {
    // Running the clean-up twice does no harm, because it only resets members to fixed values.
    type.Name("Pellan.PellanKeltaIntegration.Load.MissionHintConfig")
        .OnAfterRead([](MissionHintConfig& hint) { hint.ClearUnusedMembers(); })
        .OnBeforeWrite([](MissionHintConfig& hint) { hint.ClearUnusedMembers(); });
    type.Field("Prio", &MissionHintConfig::Prio).Json("prio").OmitDefault();
    // Trigger, text key and placement have no OmitDefault, so they are written even at their
    // defaults; a plain hint still shows what it is and where it appears.
    type.Field("TriggerType", &MissionHintConfig::TriggerType).Json("trigger_type");
    type.Field("LocKey", &MissionHintConfig::LocKey).Json("loc_key");
    type.Field("Level", &MissionHintConfig::Level).Json("level").OmitDefault();
    type.Field("ChunkIndex", &MissionHintConfig::ChunkIndex).Json("chunk").OmitDefault();
    type.Field("LevelIdentifier", &MissionHintConfig::LevelIdentifier)
        .Json("level_id")
        .OmitDefault()
        .Attribute(Game::LevelSelectorAttribute());
    type.Field("Delay", &MissionHintConfig::Delay).Json("delay").OmitDefault();
    type.Field("Placement", &MissionHintConfig::Placement).Json("placement");
    type.Field("UnitType", &MissionHintConfig::UnitType).Json("unit").OmitDefault();
    type.Field("AmmoId", &MissionHintConfig::AmmoId).Json("ammo").OmitDefault();
    type.Field("BoosterType", &MissionHintConfig::BoosterType).Json("booster_type").OmitDefault();
    type.Field("SecondaryLocKey", &MissionHintConfig::SecondaryLocKey).Json("secondary_loc_key").OmitDefault();
    // Has to be read together with the speaker: the clean-up runs once the whole hint is read, so
    // the order of the two keys in the text does not matter.
    type.Field("OverrideCharacterType", &MissionHintConfig::OverrideCharacterType)
        .Json("has_character_override")
        .OmitDefault();
    type.Field("CharacterType", &MissionHintConfig::CharacterType).Json("character_type").OmitDefault();
    type.Field("Rewards", &MissionHintConfig::Rewards).Json("rewards").OmitDefault();
}

void Describe(kit::EnumBuilder<MissionHintConfig::HintTriggerType>& e) {
    using Trigger = MissionHintConfig::HintTriggerType;
    // The plus sign joins the outer type's name to that of the nested enum.
    e.Name("Pellan.PellanKeltaIntegration.Load.MissionHintConfig+HintTriggerType");
    e.Values({{Trigger::WithLevelAndChunkIndex, "WithLevelAndChunkIndex"}, {Trigger::WithLevelId, "WithLevelId"}});
}

void Describe(kit::EnumBuilder<MissionHintConfig::PlacementType>& e) {
    using Placement = MissionHintConfig::PlacementType;
    e.Name("Pellan.PellanKeltaIntegration.Load.MissionHintConfig+PlacementType");
    // These names are the text form in JSON, so renaming one changes what is written and which
    // files can be read.
    e.Values({{Placement::LevelStart, "LevelStart"},
              {Placement::Booster, "Booster"},
              {Placement::GameUnit, "GameUnit"},
              {Placement::UnitAttack, "UnitAttack"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
