#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/weapons/aim/AimConstraint.h"
#include "game/battle/weapons/aim/IAimHelper.h"

namespace Game::Weapons {

// The aim constraints of a gun's template, per environment. An environment
// without its own constraints aims with the Regular ones.
class AimHelper : public engine::MonoBehaviour, public IAimHelper {
public:
    std::map<Game::LevelEnvironmentType, std::vector<AimConstraint>> aimConstraints;

    Game::LevelEnvironmentType LevelEnvironmentType() const override { return _levelEnvironmentType; }
    // Resets the constraints of the environment it leaves, then switches.
    void SetLevelEnvironmentType(Game::LevelEnvironmentType environmentType) override;
    void AimAt(engine::Vector3 position, bool isInstant) override;
    void ResetRotationValues(Game::LevelEnvironmentType environmentType);

private:
    // None chosen yet: aims with the Regular constraints.
    Game::LevelEnvironmentType _levelEnvironmentType = static_cast<Game::LevelEnvironmentType>(0);
};

} // namespace Game::Weapons
