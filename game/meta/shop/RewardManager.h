#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/meta/shop/types/IRewardCardsView.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace backends {
class IPublisherSdk;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Meta::Shop {

class RandomRewardHandler;

// Grants every reward list of the game: random rewards are drawn first (a
// draw that fails writes nothing), the reward icons are announced, each
// reward is written into the container that holds it, the cards or the
// purchase-success popup are shown and awaited, the first new vehicle is
// announced, and the icons are sent.
//
// Rules that keep the balances honest: a reward that is invalid or carries a
// non-positive amount is refused (logged) and the rest are granted; a random
// or loot box reward is never stored. Presentations take turns: a call grants
// at once, but its cards wait until the cards or popup of an earlier call
// have closed, and a view that refuses to open ends its wait at once
// (logged), so no flow waits for a close that never comes.
class RewardManager final : public IRewardManager {
public:
    RewardManager();
    ~RewardManager() override;

    void Inject(kit::DiContainer& container);

    kit::Task<> SaveRewardsWithCardView(RewardList rawRewards,
                                        Pellan::PellanKeltaIntegration::AnalyticsPlacement placement, bool showDimmer,
                                        bool sendDoobers, bool showCards) override;
    // Shows rewards granted elsewhere: drawn, announced, cards, icons; writes
    // nothing and announces no vehicle.
    kit::Task<> ShowRewardsWithCardView(RewardList rawRewards, bool showDimmer, bool sendDoobers, bool showCards);
    // Draws random rewards as the card path does, then grants.
    bool SaveRewardsSilently(const RewardList& rewards,
                             const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement) override;

    // The cards of a granted list: none for two or more vehicles; one vehicle
    // card carrying every other reward; else one card per reward whose
    // rewardable wants one (ammunition only when it is enabled).
    RewardCardList GetCardRewards(const RewardList& rewards) const;
    // Presentations waiting for their turn, and the one on screen.
    int32_t PendingPresentations() const { return static_cast<int32_t>(_nextTicket - _servingTicket); }

private:
    struct Turn;

    // The list with its random rewards drawn; a draw that fails is logged
    // and rethrown.
    RewardList Draw(const RewardList& rewards) const;
    void SaveRewards(const RewardList& rewards, const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    void SaveReward(const std::shared_ptr<RewardData>& reward,
                    const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    void FireUnlockSignals(const RewardList& rewards);
    void WillSendDoobers(const RewardList& rewards);
    void SendDoobers(const RewardList& rewards);
    bool ShowsDoober(const RewardData& reward) const;
    // Cards (or, with popup, the purchase-success popup when there are none),
    // in turn with every other presentation.
    kit::Task<> Present(RewardCardList cards, bool showDimmer, bool showCards, bool popup);
    template <class TScreen, class TProperties> kit::Task<> OpenAndAwaitClose(std::shared_ptr<TProperties> properties);

    kit::SignalBus* _bus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Core::UIManager* _uiManager = nullptr;
    const IRewardableContainer* _rewardables = nullptr;
    const RandomRewardHandler* _randomRewardHandler = nullptr;
    backends::IPublisherSdk* _sdk = nullptr;
    uint64_t _nextTicket = 0;
    uint64_t _servingTicket = 0;
};

} // namespace Game::Meta::Shop
