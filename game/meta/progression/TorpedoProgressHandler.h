#pragma once

#include <cstdint>

#include "game/meta/progression/ProgressHandler.h"
#include "game/meta/progression/TorpedoProgressUtil.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Meta {

class TorpedosProgressView;

// After a gain of experience: works out the premium torpedoes' progress,
// unlocks in the inventory what has become reachable (each with its
// AmmoUnlockedSignal, in order), and hands the state to the registered view,
// waiting for its animation. With no view the unlocks and signals still
// happen.
class TorpedoProgressHandler final : public ProgressHandler<TorpedosProgressView> {
public:
    void Inject(kit::DiContainer& container);

    kit::Task<TorpedoProgressState> OnRankUpdated(int64_t xp);
};

} // namespace Game::Meta
