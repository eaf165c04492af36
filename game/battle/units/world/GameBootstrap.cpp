#include "game/battle/units/world/GameBootstrap.h"

#include "kit/ecs/World.h"

namespace Game::Units {

GameBootstrap::GameBootstrap() = default;
GameBootstrap::GameBootstrap(const GameBootstrap& other) = default;
GameBootstrap::~GameBootstrap() = default;

void GameBootstrap::SetWorld(std::unique_ptr<kit::ecs::World> world) {
    *_world = std::move(world);
}

} // namespace Game::Units
