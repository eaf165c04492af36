/*
 * Switches between an idle and an opening object and shrinks the latter once the reward is
 * claimed. Open undoes that shrinking, so the view can be used again; either object may be unset.
 */
#include "game/meta/shop/lootbox/AmmoLootBoxView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

void AmmoLootBoxView::SetIdle() {
    if (engine::GameObject* idle = _lootboxIdle.Get()) {
        idle->SetActive(true);
    }
    if (engine::GameObject* opening = _lootBoxOpening.Get()) {
        opening->SetActive(false);
    }
}

kit::Task<> AmmoLootBoxView::Open() {
    if (engine::GameObject* opening = _lootBoxOpening.Get()) {
        // A shrink still running from RewardClaimed would go on overwriting the scale set below.
        kit::Tweens::Kill(opening->transform());
        opening->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (engine::GameObject* idle = _lootboxIdle.Get()) {
        idle->SetActive(false);
    }
    if (engine::GameObject* opening = _lootBoxOpening.Get()) {
        opening->SetActive(true);
    }
    // Finishes without suspending, so awaiting Open does not wait for any animation.
    co_return;
}

void AmmoLootBoxView::RewardClaimed() {
    if (engine::GameObject* opening = _lootBoxOpening.Get()) {
        // The object stays active at scale 0 until SetIdle hides it or Open restores it.
        engine::TransformTweens::DOScale(opening->transform(), 0.0f, ClaimShrinkSeconds).SetEase(kit::Ease::InQuad);
    }
}

void AmmoLootBoxView::OnDestroy() {
    if (engine::GameObject* opening = _lootBoxOpening.Get()) {
        // The shrink works on this transform and must not outlive the view.
        kit::Tweens::Kill(opening->transform());
    }
}

} // namespace Game::Meta::Shop
