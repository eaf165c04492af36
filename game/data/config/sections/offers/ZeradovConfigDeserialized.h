#pragma once

#include <vector>

#include "game/data/config/sections/offers/ZeradovOfferConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of ZeradovConfiguration: the skipit sales offers. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.ZeradovConfigDeserialized"; the
// content-server file replaces "offers".
class ZeradovConfigDeserialized {
public:
    std::vector<ZeradovOfferConfig> Offers;

    static void Describe(kit::TypeBuilder<ZeradovConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
