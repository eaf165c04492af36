/*
 * Writes the default amount text of a reward card, such as "x950" for an Amount of 950.
 */
#include "game/meta/shop/types/IRewardable.h"

#include "game/meta/shop/types/RewardData.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Meta::Shop {

std::string IRewardable::GetRewardCardAmountText(const RewardData& reward) const {
    return "x" + kit::NumberFormat::Format(reward.Amount, "N0");
}

} // namespace Game::Meta::Shop
