/*
 * Fills a card for shard rewards and drives its reveal. InitializeCard sets the name, count and
 * images, then collects the player's shard balance, fleet and remote configuration. NeededShards
 * turns these into the price of the next step, and ShowProgress turns balance and price into a
 * slider. A source that can't be found doesn't stop the card: it only changes the balance or price
 * used.
 */
#include "game/meta/shop/rewardcards/ShardRewardCard.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/Haptics.h"
#include "engine/render/Animation.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ShardsData.h"
#include "game/meta/shop/rewardables/ShardRewardable.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/modes/fleet/types/IFleetDataContainer.h"
#include "game/modes/fleet/types/FleetUnitData.h"
#include "game/modes/fleet/types/FleetUnitType.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

using Pellan::PellanKeltaIntegration::Load::FleetConfiguration;
using Pellan::PellanKeltaIntegration::Load::FleetConfigurationDeserialized;

namespace {

// Returns null both when there is no manager and when reading the section throws a std::exception.
// NeededShards answers 0 for null, so the slider is hidden and the rest of the card is still
// filled. The caller borrows the result and must not delete it.
const FleetConfigurationDeserialized* FleetConfig() {
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    if (!config) {
        return nullptr;
    }
    try {
        return &config->Get<FleetConfiguration>().GetDeserialized();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

int32_t ShardRewardCard::NeededShards(const std::string& shardId, const Fleet::IFleetDataContainer* fleet,
                                      const FleetConfigurationDeserialized* config) {
    Fleet::FleetUnitType unit = Fleet::FleetUnitType::None;
    if (!config || !Fleet::TryGetFleetUnitByName(shardId, unit) || unit == Fleet::FleetUnitType::None) {
        return 0;
    }
    // An owned unit is priced one level up: at quality level 2 the price of level 3 is asked for.
    // A unit not owned, or a null fleet, falls through to the unlock price.
    if (fleet && fleet->IsPlayerHasUnit(unit)) {
        const Fleet::FleetUnitData* owned = fleet->GetPlayerUnit(unit);
        return owned ? config->GetQualityPrice(unit, owned->QualityLevel + 1) : 0;
    }
    return config->GetBaseUnitStats(unit).ShardsUnlock;
}

void ShardRewardCard::ShowProgress(int32_t balance, int32_t needed) {
    if (!_progressSlider) {
        return;
    }
    // The slider is switched off before the early return, which also keeps a zero from reaching
    // the division below.
    _progressSlider->gameObject()->SetActive(needed > 0);
    if (needed <= 0) {
        return;
    }
    _progressSlider->SetMinValue(0.0f);
    _progressSlider->SetMaxValue(1.0f);
    // The casts avoid integer division: 30 of 40 gives 0.75, not 0. With 50 of 40 the bar stops at
    // 1 while the text still reads 50/40.
    _progressSlider->SetValueWithoutNotify(
        std::clamp(static_cast<float>(balance) / static_cast<float>(needed), 0.0f, 1.0f));
    if (_progressText) {
        _progressText->SetText(kit::StringFormat::Format("{0}/{1}", balance, needed));
    }
}

void ShardRewardCard::InitializeCard(const RewardPtr& reward, const IRewardable* rewardable, const RewardList& bundle) {
    static_cast<void>(bundle);
    // This check comes before the one for a null reward, so a wrong or null rewardable throws even
    // when there is no reward to show.
    const auto* shard = dynamic_cast<const ShardRewardable*>(rewardable);
    if (!shard) {
        throw std::invalid_argument("Trying to initialize shard reward card with incorrect rewardable");
    }
    if (!reward) {
        return;
    }
    FillNameAndCount(*reward, rewardable);
    // The lookups serve the slider alone and are skipped without one. A missing container, data
    // manager or shards record counts as a balance of 0.
    if (_progressSlider) {
        kit::DiContainer* project = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Project);
        Data::DataManager* data = project ? project->TryResolve<Data::DataManager>() : nullptr;
        const Data::ShardsData* shards = data ? data->Find<Data::ShardsData>() : nullptr;
        const int32_t balance = shards ? shards->GetShardBalance(shard->Identifier) : 0;
        const Fleet::IFleetDataContainer* fleet =
            project ? project->TryResolve<Fleet::IFleetDataContainer>() : nullptr;
        ShowProgress(balance, NeededShards(shard->Identifier, fleet, FleetConfig()));
    }
    if (_rewardImage) {
        ShowSprite(_rewardImage.Get(), shard->RewardsSprites().RewardCardSprite);
    }
    if (_flagImage) {
        ShowSprite(_flagImage.Get(), shard->Flag);
    }
    if (_particle) {
        _particle->SetActive(false);
    }
}

void ShardRewardCard::PlayClaimParticle() {
    RewardCard::PlayClaimParticle();
}

void ShardRewardCard::OnRevealStarted() {
    gameObject()->SetActive(false);
}

void ShardRewardCard::OnRevealCompleted(float delay) {
    static_cast<void>(delay);
    // Switching off first makes the next call a real activation even if the card was already
    // active. The animation starts only after that.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (_animation) {
        _animation->Play();
    }
}

void ShardRewardCard::PlayHaptic() const {
    engine::Haptics::PlayEmphasis(_hapticIntensity, 1.0f);
}

} // namespace Game::Meta::Shop
