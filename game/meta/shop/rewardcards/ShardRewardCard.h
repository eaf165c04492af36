#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Animation.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "game/meta/shop/rewardcards/RewardCard.h"

namespace Pellan::PellanKeltaIntegration::Load {
class FleetConfigurationDeserialized;
}
namespace Game::Fleet {
class IFleetDataContainer;
}

namespace Game::Meta::Shop {

// A card of shards: the flag of their nation and, for a warship's shards,
// how far the player's balance goes toward the next step (the unit itself
// when it is not owned, else its next quality level). It pops in with its
// own animation once it has landed.
class ShardRewardCard final : public RewardCard {
public:
    engine::Ref<engine::GameObject> _newBadge;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::Image> _flagImage;
    float _hapticIntensity = 1.0f;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _progressText;

    // Throws std::invalid_argument for a rewardable that is not a shard look.
    void InitializeCard(const RewardPtr& reward, const IRewardable* rewardable, const RewardList& bundle) override;
    void PlayClaimParticle() override;
    void OnRevealStarted() override;
    void OnRevealCompleted(float delay) override;
    void PlayHaptic() const;

    // The shards the next step of a shard id takes: 0 for a shard that is no
    // warship's, or for a warship at its last quality level. Without a fleet
    // the player owns no warship.
    static int32_t NeededShards(const std::string& shardId, const Fleet::IFleetDataContainer* fleet,
                                const Pellan::PellanKeltaIntegration::Load::FleetConfigurationDeserialized* config);
    // Shows the slider when anything is needed, filled by balance over needed.
    void ShowProgress(int32_t balance, int32_t needed);
};

} // namespace Game::Meta::Shop
