#pragma once

#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"
#include "kit/di/IDisposable.h"

namespace Game {

// One part of a plane-hunt level, made for every level and ticked every
// frame while the level runs. It reads the scaled data of the configuration,
// so it stays with the hunt instead of the vocabulary.
class IPlaneHuntLevelComponent : public kit::IDisposable {
public:
    ~IPlaneHuntLevelComponent() override = default;

    virtual void Initialize(Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData levelScaledData) = 0;
    virtual void Tick(float deltaTime) = 0;

protected:
    IPlaneHuntLevelComponent() = default;
    IPlaneHuntLevelComponent(const IPlaneHuntLevelComponent&) = default;
    IPlaneHuntLevelComponent& operator=(const IPlaneHuntLevelComponent&) = default;
};

} // namespace Game
