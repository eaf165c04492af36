#pragma once

#include "engine/core/CoreFwd.h"
#include "engine/scene/SceneFwd.h"

namespace Game::Units {
struct UnitModelData;
}

namespace Game::Weapons {

// The guns of the ship models whose files list "Guns": the units lay out
// the ship, and these add the turrets with their nozzles and the controller
// that fires them (the diving one on a submarine that dives), which need the
// player's vehicle and the shells, so the units cannot name them.
class EnemyGunKinds {
public:
    // The kinds of naval unit a model file may give guns.
    static constexpr const char* GunnedKinds[] = {"Ship", "DestroyerShootBack", "DestroyerRam", "Submarine"};
    static constexpr float MuzzleFlashDuration = 0.3f;

    // Extends those kinds of the engine; the composition root does it
    // before the first level (a second call changes nothing).
    static void Register(engine::Engine& engine);

    // Nothing for a model without guns.
    static void AddGuns(engine::GameObject& root, const Units::UnitModelData& data);
};

} // namespace Game::Weapons
