#pragma once

#include "game/battle/flow/types/LoseType.h"
#include "game/data/config/sections/economy/EgpOptionConfig.h"
#include "game/data/config/sections/economy/EgpOptionType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The two continue offers after a loss of one reason (All: any reason).
class EgpOptionsByLoseType {
public:
    Game::LoseType LoseType = Game::LoseType::None;
    EgpOptionConfig Basic;
    EgpOptionConfig Premium;

    // Premium for Premium, Basic for anything else.
    const EgpOptionConfig& GetOption(EgpOptionType optionType) const {
        return optionType == EgpOptionType::Premium ? Premium : Basic;
    }

    static void Describe(kit::TypeBuilder<EgpOptionsByLoseType>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
