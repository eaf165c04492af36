#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// One reward card: its main reward and the rewards shown on it with it
// (none: nothing attached).
using RewardCardEntry =
    std::pair<std::shared_ptr<RewardData>, std::optional<std::vector<std::shared_ptr<RewardData>>>>;
using RewardCardList = std::vector<RewardCardEntry>;

// The screen that reveals granted rewards as cards.
class IRewardCardsView : public virtual Lumarth::UIFramework::IScreen {
protected:
    IRewardCardsView() = default;
};

// One card per entry, in order; the opener waits for OnClosed, which comes
// once the cards were claimed and have gone.
struct RewardCardsViewProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    RewardCardList Rewards;
    // Darkens the screen behind the cards.
    bool ShowDimmer = true;

    RewardCardsViewProperties() = default;
    RewardCardsViewProperties(RewardCardList rewards, bool showDimmer)
        : Rewards(std::move(rewards)), ShowDimmer(showDimmer) {}
};

} // namespace Game::Meta::Shop
