#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/rewardcards/RewardCard.h"

namespace Game::Events {
class IEventIdProvider;
class IRewardCalendarAssets;
} // namespace Game::Events

namespace Game::Meta::Shop {

// A reward calendar pass on a card: its description, and the running
// event's own picture and name where the calendar's art has them.
class CalendaPassRewardCard final : public RewardCard {
public:
    engine::Ref<engine::Text> descriptionText;

    void InitializeCard(const RewardPtr& reward, const IRewardable* rewardable, const RewardList& bundle) override;

    // Where the services come from; by default the project's.
    void Use(const Events::IRewardCalendarAssets* assets, const Events::IEventIdProvider* eventIds) {
        _assetsContainer = assets;
        _eventIdProvider = eventIds;
    }

private:
    const Events::IRewardCalendarAssets* _assetsContainer = nullptr;
    const Events::IEventIdProvider* _eventIdProvider = nullptr;
};

} // namespace Game::Meta::Shop
