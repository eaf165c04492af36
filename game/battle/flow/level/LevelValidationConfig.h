#pragma once

#include <vector>

#include "game/battle/flow/level/LevelValidationRule.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::LevelSystem {

// The level-editing tool's validation settings: the rules' severities and
// whether a level with errors may still be saved.
struct LevelValidationConfig {
    bool AllowSaveWithErrors = false;
    std::vector<LevelValidationRule::Config> Rules;

    static void Describe(kit::TypeBuilder<LevelValidationConfig>& type);
};

} // namespace Game::LevelSystem
