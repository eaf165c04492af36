#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/core/MainLoop.h"

// The enemy ships every off-screen arrow of one engine points among, shared
// as the arrows of all HUD instances share them, but per engine, so two
// games in one process never see each other's ships. Held as Refs: a ship
// sunk and taken down reads as gone. None until a level gives the list.
class TargetIndicatorTargets : public kit::LoopService {
public:
    explicit TargetIndicatorTargets(kit::MainLoop&) {}

    bool present = false;
    std::vector<engine::Ref<engine::GameObject>> objects;

    void Set(std::vector<engine::Ref<engine::GameObject>> ships) {
        objects = std::move(ships);
        present = true;
    }
    // Empty, but present: the arrows keep what they show.
    void Clear() {
        objects.clear();
        present = true;
    }
};
