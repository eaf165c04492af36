/*
 * Loads the shipped list of dark skyboxes and tells whether a skybox is on it. LoadShipped fills
 * the list through the key that Describe binds, and IsLevelDark then looks for an exact match.
 */
#include "game/battle/flow/level/LevelDefinitionConfig.h"

#include <algorithm>

#include "engine/device/Resources.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game {

bool LevelDefinitionConfig::IsLevelDark(std::string_view skybox) const {
    return std::find(darkSkyboxes.begin(), darkSkyboxes.end(), skybox) != darkSkyboxes.end();
}

std::shared_ptr<LevelDefinitionConfig> LevelDefinitionConfig::LoadShipped() {
    auto config = std::make_shared<LevelDefinitionConfig>();
    // The store logs a missing resource itself.
    if (std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(ResourceName)) {
        // Read into a separate object, so a text that fails partway leaves the returned config
        // with its empty list.
        LevelDefinitionConfig read;
        if (kit::Json::Populate(asset->text, read, {asset->path})) {
            *config = std::move(read);
        }
    }
    return config;
}

void LevelDefinitionConfig::Describe(kit::TypeBuilder<LevelDefinitionConfig>& type) {
    type.Name("Game.LevelDefinitionConfig");
    type.Field("darkSkyboxes", &LevelDefinitionConfig::darkSkyboxes).Json("darkSkyboxes");
}

} // namespace Game
