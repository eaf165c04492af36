#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/shop/lootbox/LootBoxView.h"

namespace engine {
class GameObject;
}

namespace Game::Meta::Shop {

// An ammunition crate: a closed crate while it waits, swapped for the open
// one when opened, which shrinks away once the rewards are claimed.
class AmmoLootBoxView final : public LootBoxView {
public:
    static constexpr float ClaimShrinkSeconds = 0.1f;

    engine::Ref<engine::GameObject> _lootboxIdle;
    engine::Ref<engine::GameObject> _lootBoxOpening;

    void SetIdle() override;
    kit::Task<> Open() override;
    void RewardClaimed() override;

protected:
    void OnDestroy() override;
};

} // namespace Game::Meta::Shop
