#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace Game::Meta::Shop {

// The popup in which a loot box is shown and opened. A box is never kept:
// every source of one opens this screen.
class ILootBoxView : public virtual Lumarth::UIFramework::IScreen {
public:
    // The open and the video buttons, for whoever holds the screen.
    virtual void SetButtonsEnabled(bool enabled) = 0;
    // Called as the screen starts closing, whether the box was opened or not.
    virtual void SetOnLootBoxClosed(std::function<void()> callback) = 0;

protected:
    ILootBoxView() = default;
};

// One opening. OnClosed fires once the screen has closed, opened or not.
struct LootBoxViewProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    // The box to open, amount 1.
    LootBoxReward LootBox;
    // Added after the drawn rewards.
    std::vector<std::shared_ptr<RewardData>> GuaranteedRewards;
    // Of every grant of this opening; its type also picks the header.
    Pellan::PellanKeltaIntegration::AnalyticsPlacement Placement;
    // Right after OnRewardsSaved, as the box's claim animation starts.
    std::function<void()> OnRewardClaimAnimationsAreDone;
    // Once the rewards are saved and their cards were dismissed.
    std::function<void()> OnRewardsSaved;
    // Opened only by a rewarded video, or closed unopened.
    bool RewardedOnly = false;
    bool UseHeader = false;

    LootBoxViewProperties() = default;
    LootBoxViewProperties(LootBoxReward lootBox, Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                          std::function<void()> onClosed, std::function<void()> onRewardClaimAnimationsAreDone,
                          std::function<void()> onRewardsSaved, bool useHeader)
        : LootBox(std::move(lootBox)), Placement(std::move(placement)),
          OnRewardClaimAnimationsAreDone(std::move(onRewardClaimAnimationsAreDone)),
          OnRewardsSaved(std::move(onRewardsSaved)), UseHeader(useHeader) {
        OnClosed = std::move(onClosed);
    }

    // Only a plain rank-up box other than the big ammunition box.
    bool IsUpgradeable() const {
        return !RewardedOnly && Placement.PlacementType == Pellan::PellanKeltaIntegration::Placement::new_rank &&
               LootBox.Identifier() != LootBoxReward::AmmoBig().StringIdentifier();
    }
};

} // namespace Game::Meta::Shop
