#pragma once

#include "engine/math/MathTypes.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"

namespace Game::Weapons {

// What turns a gun towards a point, with one set of limits per environment.
class IAimHelper {
public:
    virtual ~IAimHelper() = default;
    virtual Game::LevelEnvironmentType LevelEnvironmentType() const = 0;
    virtual void SetLevelEnvironmentType(Game::LevelEnvironmentType environmentType) = 0;
    virtual void AimAt(engine::Vector3 position, bool isInstant) = 0;

protected:
    IAimHelper() = default;
    IAimHelper(const IAimHelper&) = default;
    IAimHelper& operator=(const IAimHelper&) = default;
};

} // namespace Game::Weapons
