#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The mission scene's level-wide settings, a shipped asset bound in the
// mission container: which skyboxes make a level a night level (enemy ships
// light up, the night boosters are offered).
class LevelDefinitionConfig {
public:
    static constexpr const char* ResourceName = "LevelDefinitionConfig";

    std::vector<std::string> darkSkyboxes;

    bool IsLevelDark(std::string_view skybox) const;

    // The shipped asset; a missing or damaged one is logged and reads as no
    // dark skybox at all, so every level is a day level.
    static std::shared_ptr<LevelDefinitionConfig> LoadShipped();

    static void Describe(kit::TypeBuilder<LevelDefinitionConfig>& type);
};

} // namespace Game
