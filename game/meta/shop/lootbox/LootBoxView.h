#pragma once

#include "engine/scene/Component.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop {

// The box on the loot box screen, one template per kind of box. The screen
// calls SetIdle while the box waits, awaits Open when the player opens it and
// calls RewardClaimed once the rewards' cards were dismissed. The plain box
// does nothing and opens at once.
class LootBoxView : public engine::MonoBehaviour {
public:
    virtual void SetIdle() {}
    virtual kit::Task<> Open();
    virtual void RewardClaimed() {}
};

} // namespace Game::Meta::Shop
