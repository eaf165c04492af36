#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/shop/lootbox/LootBoxView.h"

namespace engine {
class Animation;
class AnimationClip;
class GameObject;
} // namespace engine

namespace Game::Meta::Shop {

// A shard chest: its start clip plays while it waits, its open clip when it
// is opened; the opening is over half a second into that clip.
class ShardLootBoxView final : public LootBoxView {
public:
    static constexpr float OpenSeconds = 0.5f;

    engine::Ref<engine::GameObject> _openParticle;
    engine::Ref<engine::Animation> _animationCtrl;
    engine::Ref<engine::AnimationClip> _start;
    engine::Ref<engine::AnimationClip> _open;

    void SetIdle() override;
    kit::Task<> Open() override;

private:
    void Play(const engine::Ref<engine::AnimationClip>& clip);
};

} // namespace Game::Meta::Shop
