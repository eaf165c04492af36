#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/core/services/quality/QualitySettingType.h"

namespace kit::ecs {
class World;
}

namespace Game::Units {

// The battle world of the mission scene: the entity world of the level
// being played, which exists from the level's load to the start of its
// unload and is null in between. Units wait for it before they enter it.
//
// For now only the world itself; the level's load and unload steps come
// with the level lifecycle.
class GameBootstrap : public engine::MonoBehaviour {
public:
    GameBootstrap();
    GameBootstrap(const GameBootstrap& other);
    ~GameBootstrap() override;

    kit::ecs::World* World() const { return _world->get(); }
    // The level load makes the world; null ends it.
    void SetWorld(std::unique_ptr<kit::ecs::World> world);

    // Which look presets a level gets on this device: Default is the level
    // used while the device-based choice is switched off remotely, and it
    // looks like the top levels.
    static bool IsHighQuality(Core::QualitySettingType quality);

private:
    engine::Transient<std::unique_ptr<kit::ecs::World>> _world;
};

} // namespace Game::Units
