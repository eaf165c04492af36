#pragma once

#include <string>

#include "engine/math/Bounds.h"
#include "engine/scene/SceneFwd.h"

namespace Game::Core {

// The surfaces a mission scene adds for shots to meet: the sea and the land,
// each a trigger box on its layer of the table (PhysicsLayers) with the tag
// the battle code compares ("Ocean", "Land"). Projectiles find them through
// their trigger contacts; nothing is pushed by them.
class TriggerSurfaces {
public:
    static constexpr const char* OceanTag = "Ocean";
    static constexpr const char* LandTag = "Land";

    // A box whose top face is the water at `waterHeight`, `extent` wide on x
    // and z around the origin and `depth` deep.
    static engine::GameObject* AddOcean(float waterHeight, float extent = 20000.0f, float depth = 50.0f,
                                        engine::Transform* parent = nullptr);
    // A box over the given world bounds (an island, a coast).
    static engine::GameObject* AddLand(std::string name, const engine::Bounds& area,
                                       engine::Transform* parent = nullptr);
};

} // namespace Game::Core
