#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine
namespace Game::Data {
class DataManager;
}

namespace Game::Meta {

class LootboxAssetsProvider;
class TrophyProgressRewardsManager;
class TrophyRoadRewardPairView;

// The trophy road: one pair a level from LastLevelsRewardsAvailable levels
// behind the player (never before the road's start) to
// NextLevelsRewardsPreview levels ahead, rebuilt at every opening, scrolled
// to the player's level. Reached boxes still listed are claimed here.
class TrophyRoadScreen final : public Lumarth::UIFramework::UIScreen<>,
                               public ITrophyRoadScreen,
                               public kit::IInjectable {
public:
    static constexpr std::string_view TemplateName = "TrophyRoadScreen";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    // Builds the screen onto that object (a template's root).
    static TrophyRoadScreen* Build(engine::RectTransform& root);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }

    void Inject(kit::DiContainer& container) override;
    void Use(TrophyProgressRewardsManager* rewards, Data::DataManager* dataManager);

    Core::ObservableEvent<int32_t>& OnRewardClaimed() override { return *_onRewardClaimed; }

    // Claims the box of that kind at the level; false when it stays listed.
    bool RemoveLootbox(int32_t level, bool isRv);
    // Claims the box the pair was last given (its rewarded one when it has both).
    bool CollectLootbox(TrophyRoadRewardPairView& pair);

    const std::vector<TrophyRoadRewardPairView*>& Pairs() const { return *_pairs; }

    engine::Ref<TrophyRoadRewardPairView> pairTemplate;
    engine::Ref<engine::Transform> pairsParent;
    engine::Ref<engine::ScrollRect> scrollView;
    std::shared_ptr<LootboxAssetsProvider> lootboxAssets;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    void ClearPairs();
    void Claim(TrophyRoadRewardPairView& pair, bool isRv);

    TrophyProgressRewardsManager* _rewards = nullptr;
    Data::DataManager* _dataManager = nullptr;
    engine::Transient<std::vector<TrophyRoadRewardPairView*>> _pairs;
    engine::Transient<Core::ObservableEvent<int32_t>> _onRewardClaimed;
};

} // namespace Game::Meta
