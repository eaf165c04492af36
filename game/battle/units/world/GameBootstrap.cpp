#include "game/battle/units/world/GameBootstrap.h"

#include "kit/ecs/World.h"

namespace Game::Units {

GameBootstrap::GameBootstrap() = default;
GameBootstrap::GameBootstrap(const GameBootstrap& other) = default;
GameBootstrap::~GameBootstrap() = default;

void GameBootstrap::SetWorld(std::unique_ptr<kit::ecs::World> world) {
    *_world = std::move(world);
}

bool GameBootstrap::IsHighQuality(Core::QualitySettingType quality) {
    switch (quality) {
    case Core::QualitySettingType::High:
    case Core::QualitySettingType::VeryHigh:
    case Core::QualitySettingType::Ultra:
    case Core::QualitySettingType::Default:
        return true;
    case Core::QualitySettingType::VeryLow:
    case Core::QualitySettingType::Low:
    case Core::QualitySettingType::Medium:
        break;
    }
    return false;
}

} // namespace Game::Units
