#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/sections/economy/EgpOptionsByLoseCount.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of EgpEconomyConfiguration: the continue offers by losing
// streak and loss reason. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.EgpEconomyDeserialized"; the
// content-server file replaces "egp_options".
class EgpEconomyDeserialized {
public:
    std::vector<EgpOptionsByLoseCount> Options;

    // The entry of that losing streak, else the last entry; in it the offer
    // of the loss reason, else of All, else the first; returned as a new
    // record with that offer's price, ammunition and video flag. A loss by
    // NoHealthPoints restores the offer's configured HealPercent, every other
    // reason none. Empty tables (a configuration error, logged) give the
    // record's defaults with that heal rule.
    EgpOptionConfig GetOption(EgpOptionType optionType, int32_t loseCount, Game::LoseType loseType) const;

    static void Describe(kit::TypeBuilder<EgpEconomyDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
