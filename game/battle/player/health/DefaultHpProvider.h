#pragma once

#include "game/battle/player/health/HpProviderBase.h"

namespace Game::Weapons {
class StatHandler;
}

namespace Game {

// The fallback provider: a vehicle starts at its HealthPoints stat with the
// player's effects on it. Provides for no progress type by itself, and keeps
// no damage.
//
// The stat handler belongs to the mission's container: one bound beside the
// provider is used, otherwise the mission scene's. Without a mission there
// are no player effects, and the stat is its base value.
class DefaultHpProvider final : public HpProviderBase {
public:
    void Inject(kit::DiContainer& container) override;

    bool IsDefault() const override { return true; }
    bool ProvidesFor(Core::MissionProgressType type) override;
    int32_t GetCurrentHpFor(const Player::PlayerVehicleBlueprint& bp) override;
    int32_t GetCurrentHpForSelected() override;

private:
    Weapons::StatHandler* _statHandler = nullptr;
};

} // namespace Game
