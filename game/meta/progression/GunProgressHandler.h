#pragma once

#include <cstdint>

#include "game/meta/progression/GunProgressUtil.h"
#include "game/meta/progression/ProgressHandler.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Meta {

class GunProgressView;

// The guns' side of a gain of experience, as the torpedoes': unlocks in the
// gun progress what has become reachable (each with its GunUnlockedSignal,
// in order), then waits for the registered view's animation.
class GunProgressHandler final : public ProgressHandler<GunProgressView> {
public:
    void Inject(kit::DiContainer& container);

    kit::Task<> OnRankUpdated(int64_t xp);
};

} // namespace Game::Meta
