#pragma once

#include "engine/scene/SceneFwd.h"

#include <string>

namespace Game::Weapons {

// The enemy shell templates a curve projectile blueprint names
// ("CurveProjectiles/<identifier>"): a trigger ball on a kinematic body on the
// enemy shots' layer, so that the sea and the land feel it, with its sounds
// and its splash. Registered on first use.
class CurveProjectileTemplates {
public:
    static constexpr float SplashDuration = 0.6f;

    // Every shipped one.
    static void Register(engine::PrefabRegistry& prefabs);
    // The named one, when it is ours; whether it was.
    static bool Register(engine::PrefabRegistry& prefabs, const std::string& templateName);
};

} // namespace Game::Weapons
