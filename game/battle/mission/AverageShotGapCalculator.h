#pragma once

#include <vector>

#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {
class OwnershipHandler;
}

// The player's average time between shots in a level: every shot of
// ammunition that leads up to the player's owner is noted with the game's
// scaled time. The game controller clears the list when a level starts, so
// the average of a level counts that level's shots only.
class AverageShotGapCalculator {
public:
    explicit AverageShotGapCalculator(kit::DiContainer& container);
    // Without an ownership handler no shot is the player's.
    AverageShotGapCalculator(kit::SignalBus& signalBus, const Game::Weapons::OwnershipHandler* ownershipHandler);
    ~AverageShotGapCalculator();
    AverageShotGapCalculator(const AverageShotGapCalculator&) = delete;
    AverageShotGapCalculator& operator=(const AverageShotGapCalculator&) = delete;

    void AddShotTime(float time);
    // The mean of the gaps between consecutive shots; 0 with fewer than two.
    float GetAverage() const;
    void Clear() { _shotTimes.clear(); }

private:
    std::vector<float> _shotTimes;
    kit::Disposable _playerFireHandle;
};
