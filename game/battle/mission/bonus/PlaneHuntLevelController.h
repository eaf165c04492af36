#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/mission/bonus/BonusLevelControllerBase.h"
#include "game/battle/mission/bonus/IPlaneHuntLevelComponent.h"
#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace Game::Data {
class LocalData;
}
namespace Game::Units {
class PlaneCoordinationHandler;
}

namespace Game {

// The time-limited plane hunt: waves of aircraft from behind the player
// against a clock that the player's hits shorten, won when the clock runs
// out. Each level gets its own spawn handler and clock (in that order),
// ticked late in every frame while the level runs, made at its load and
// disposed at its end. The hunt's values are the configuration's for the
// player's count of bonus levels played (LocalData::BonusIndex).
class PlaneHuntLevelController final
    : public BonusLevelControllerBase<Pellan::PellanKeltaIntegration::Load::PlaneHuntConfiguration> {
public:
    PlaneHuntLevelController();
    ~PlaneHuntLevelController() override;

    Pellan::PellanKeltaIntegration::Load::BonusLevelType BonusLevelType() const override {
        return Pellan::PellanKeltaIntegration::Load::BonusLevelType::TimeLimitedPlaneHunt;
    }

    // The late per-frame callback: every component of the running level, in order.
    void LateTick();
    // The running level's components, the spawn handler first; none between levels.
    const std::vector<std::unique_ptr<IPlaneHuntLevelComponent>>& Components() const { return _bonusLevelComponents; }
    // The values the running (or last) level plays with.
    const Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData& LevelScaledData() const {
        return _levelScaledData;
    }

protected:
    void OnInitFinished() override;
    void OnLevelStarted() override {}
    void OnLevelLoadRequested() override;
    void OnLevelEnded() override;
    void OnDisposed() override;

private:
    template <class TComponent> void AddComponent();
    void DisposeComponents();

    Units::PlaneCoordinationHandler* _planeCoordinationHandler = nullptr;
    Data::LocalData* _localData = nullptr;
    kit::Disposable _finishRequestHandle;
    kit::PhaseHook _lateTick;
    Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData _levelScaledData;
    std::vector<std::unique_ptr<IPlaneHuntLevelComponent>> _bonusLevelComponents;
    // The components of the level that ended, kept until the next frame: the
    // level mostly ends inside one of their own ticks or hooks.
    std::vector<std::unique_ptr<IPlaneHuntLevelComponent>> _endedComponents;
    // Counts the levels' ends, so that a tick loop stops at the end.
    uint64_t _levelsEnded = 0;
    bool _saidNoConfiguration = false;
};

} // namespace Game
