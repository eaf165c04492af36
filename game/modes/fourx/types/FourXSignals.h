#pragma once

#include <cstdint>
#include <utility>

#include "game/core/flow/types/IMissionStartRequest.h"
#include "game/core/flow/types/MissionGameplayType.h"
#include "game/core/flow/types/SceneType.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace Game::FourX {

// The map asks the game flow to open the 4X mode. The flow does not read
// Introduction; the map's own screens do.
struct FourXModeOpenRequestSignal {
    bool Introduction = false;

    FourXModeOpenRequestSignal() = default;
    explicit FourXModeOpenRequestSignal(bool introduction) : Introduction(introduction) {}
};

// A mission started from a map tile. Heard by the game flow through
// IMissionStartRequest, which reads only the gameplay type.
struct MapMissionLoadRequestSignal final : Core::IMissionStartRequest {
    float Delay = 0.0f;
    Core::SceneType OriginScene = Core::SceneType::FourXMode;

    MapMissionLoadRequestSignal() = default;
    MapMissionLoadRequestSignal(float delay, Core::SceneType originScene, Core::MissionGameplayType missionType)
        : Delay(delay), OriginScene(originScene), _missionType(missionType) {}

    Core::MissionGameplayType MissionType() const override { return _missionType; }

private:
    Core::MissionGameplayType _missionType = Core::MissionGameplayType::FirstPersonBattle;
};

// The map asks the game flow to close the 4X mode.
struct FourXModeUnloadSignal {};

// Spends map fuel; declared by the project installer, heard by the fuel
// controller.
struct FourXModeFuelSpendRequestSignal {
    int32_t SpendAmount = 0;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement Placement;

    FourXModeFuelSpendRequestSignal() = default;
    FourXModeFuelSpendRequestSignal(int32_t spendAmount, Pellan::PellanKeltaIntegration::AnalyticsPlacement placement)
        : SpendAmount(spendAmount), Placement(std::move(placement)) {}
};

} // namespace Game::FourX
