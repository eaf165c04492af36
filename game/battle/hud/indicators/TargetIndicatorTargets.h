#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/core/MainLoop.h"

namespace Game::Units {
class Ship;
}

// The enemy ships every off-screen arrow of one engine points among, shared
// as the arrows of all HUD instances share them, but per engine, so two
// games in one process never see each other's ships. Held as Refs: a ship
// sunk and taken down reads as gone. None until a level gives the list.
class TargetIndicatorTargets : public kit::LoopService {
public:
    struct Target {
        engine::Ref<engine::GameObject> object;
        // Its ship, looked up once: a stopped liner is passed over.
        engine::Ref<Game::Units::Ship> liner;
    };

    explicit TargetIndicatorTargets(kit::MainLoop&) {}

    bool present = false;
    std::vector<Target> objects;

    void Set(const std::vector<engine::Ref<engine::GameObject>>& ships);
    // Empty, but present: the arrows keep what they show.
    void Clear() {
        objects.clear();
        present = true;
    }
};
