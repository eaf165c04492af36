/*
 * Presents a calendar pass, with the reward identity derived from its id, and shows both flying
 * icons and a reward card.
 */
#pragma once

#include <string>

#include "game/meta/shop/rewardables/Rewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The look of one reward calendar pass.
class CalendarPassRewardable final : public Rewardable {
public:
    std::string id;
    std::string DescriptionLocaKey;

    // The method hides the type of the same name inside the class, so the type needs the Shop::
    // prefix.
    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(Shop::RewardType::CalendarPass, id); }
    bool ShowDoober() const override { return true; }
    bool ShowRewardCard() const override { return true; }

    static void Describe(kit::TypeBuilder<CalendarPassRewardable>& type);
};

} // namespace Game::Meta::Shop
