/*
 * Drives the chest's two clips through one shared Play helper.
 */
#include "game/meta/shop/lootbox/ShardLootBoxView.h"

#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {

void ShardLootBoxView::Play(const engine::Ref<engine::AnimationClip>& clip) {
    engine::Animation* animation = _animationCtrl.Get();
    if (!animation || !clip) {
        return;
    }
    // A clip must be registered under its name before it can be played by it; this happens once
    // per name.
    if (!animation->GetState(clip->name())) {
        animation->AddClip(clip.Get(), clip->name());
    }
    animation->Play(clip->name());
}

void ShardLootBoxView::SetIdle() {
    if (engine::GameObject* particle = _openParticle.Get()) {
        particle->SetActive(false);
    }
    Play(_start);
}

kit::Task<> ShardLootBoxView::Open() {
    Play(_open);
    // The wait is fixed, even when no clip could play.
    co_await kit::Delay(OpenSeconds);
}

} // namespace Game::Meta::Shop
