/*
 * Binds the validation settings to their JSON keys; the entries under "Rules" are read and written
 * through the description of LevelValidationRule::Config.
 */
#include "game/battle/flow/level/LevelValidationConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::LevelSystem {

void LevelValidationConfig::Describe(kit::TypeBuilder<LevelValidationConfig>& type) {
    type.Name("Game.LevelSystem.LevelValidationConfig");
    type.Field("AllowSaveWithErrors", &LevelValidationConfig::AllowSaveWithErrors).Json("AllowSaveWithErrors");
    type.Field("Rules", &LevelValidationConfig::Rules).Json("Rules");
}

} // namespace Game::LevelSystem
