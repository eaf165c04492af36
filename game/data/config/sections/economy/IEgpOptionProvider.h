#pragma once

#include <cstdint>

#include "game/battle/flow/types/LoseType.h"
#include "game/data/config/sections/economy/EgpOptionConfig.h"
#include "game/data/config/sections/economy/EgpOptionType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Where the lose screen takes its continue offers from: the economy section
// in regular, 4X and fleet missions, the raid event's section in a raid.
class IEgpOptionProvider {
public:
    virtual ~IEgpOptionProvider() = default;

    // The offer for the player's losing streak and the loss reason; a new
    // record the caller may change.
    virtual EgpOptionConfig GetOption(EgpOptionType optionType, int32_t loseCount, Game::LoseType loseType) = 0;

protected:
    IEgpOptionProvider() = default;
    IEgpOptionProvider(const IEgpOptionProvider&) = default;
    IEgpOptionProvider& operator=(const IEgpOptionProvider&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load
