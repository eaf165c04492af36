/*
 * Waits for the level's start, takes the units of the hint's type once, and then looks at them
 * every half second until one stands in the middle of the camera's view. It then waits a little
 * longer, pauses the level, shows the hint screen and runs the forced ammunition step.
 * Cancellation is checked at the head of each look and once more before the pause, and ends the
 * hint quietly.
 */
#include "game/battle/hud/hints/GameUnitHintStrategy.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/tasks/Waits.h"

namespace Game {

bool GameUnitHintStrategy::CanHandle(const Config& config) const {
    return config.Placement == Config::PlacementType::GameUnit;
}

// A point behind the camera can still have x and y within the bounds, so the depth is tested as
// well. At depth 12, (0.5, 0.6) is seen and (0.5, 0.65) is not.
bool GameUnitHintStrategy::IsSeenAt(engine::Vector3 viewportPoint) {
    return viewportPoint.z > 0.0f && viewportPoint.x >= ViewMin && viewportPoint.x <= ViewMax &&
           viewportPoint.y >= ViewMin && viewportPoint.y <= ViewMax;
}

bool GameUnitHintStrategy::IsSeen(const engine::Camera& camera, engine::Vector3 worldPosition) {
    return IsSeenAt(camera.WorldToViewportPoint(worldPosition));
}

kit::Task<> GameUnitHintStrategy::ShowHint(Config config, kit::CancellationToken token,
                                          std::shared_ptr<MissionHintSequence> sequence) {
    kit::Task<> started = WaitForLevelStart(sequence, token);
    co_await started;
    // The units of that moment: one spawned later is not looked for.
    std::vector<engine::Ref<Units::CoreGameUnit>> units;
    if (_unitsContainer) {
        for (Units::CoreGameUnit* unit : _unitsContainer->GetUnitsOfType(config.UnitType)) {
            units.emplace_back(unit);
        }
    }
    if (units.empty() || !IsAmmoSelectable(config)) {
        co_return;
    }
    engine::Camera* camera = _missionSceneController ? _missionSceneController->MissionCamera() : nullptr;
    while (true) {
        if (token.IsCancellationRequested()) {
            co_return;
        }
        bool seen = false;
        // Units may be destroyed between two looks, so each Ref is resolved anew and a dead one is
        // skipped. Without a camera nothing counts as seen.
        for (const engine::Ref<Units::CoreGameUnit>& unit : units) {
            Units::CoreGameUnit* live = unit.Get();
            if (camera && live && live->Transform() && IsSeen(*camera, live->Transform()->position())) {
                seen = true;
                break;
            }
        }
        if (seen) {
            // Not cut short by the level's end: the check after it is.
            auto settle = kit::Delay(std::max(LookSeconds, static_cast<double>(config.Delay)));
            // The longer of the two waits applies: a Delay of 0.2 gives 0.5 seconds, a Delay of 2
            // gives 2.
            co_await settle;
            break;
        }
        // Suppressing the cancellation makes the wait end normally, so the check at the head of
        // the loop ends the hint without an exception.
        auto look = kit::Delay(LookSeconds, token).SuppressCancellationThrow();
        co_await look;
    }
    if (token.IsCancellationRequested()) {
        co_return;
    }
    SetPauseState(true);
    kit::Task<> screen = ShowHintScreen(config);
    co_await screen;
    kit::Task<> tail = ForcedAmmoTail(config, token, false);
    co_await tail;
}

} // namespace Game
