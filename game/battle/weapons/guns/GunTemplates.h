#pragma once

#include <string>

#include "engine/scene/SceneFwd.h"

namespace Game::Weapons {

// The scene objects the shipped gun blueprints are pooled copies of
// ("Guns/<identifier>", the `Template` of each gun's file): the gun's
// component, its turret and barrels with their aim constraints and rest
// angles, and the virtual camera that looks along it.
class GunTemplates {
public:
    // Registers each template once; a name already registered is kept.
    static void Register(engine::PrefabRegistry& prefabs);
    // Only the one named, when it is one of these; false for another name.
    static bool Register(engine::PrefabRegistry& prefabs, const std::string& templateName);
};

} // namespace Game::Weapons
