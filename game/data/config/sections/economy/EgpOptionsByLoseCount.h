#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/sections/economy/EgpOptionsByLoseType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The continue offers for one losing streak, by loss reason.
class EgpOptionsByLoseCount {
public:
    int32_t LoseCount = 0;

    EgpOptionsByLoseCount() = default;
    EgpOptionsByLoseCount(int32_t loseCount, std::vector<EgpOptionsByLoseType> options)
        : LoseCount(loseCount), _options(std::move(options)) {}

    // The offer of the first entry of that reason, else of the first entry
    // for All, else of the first entry; null when the list is empty.
    const EgpOptionConfig* GetOption(EgpOptionType optionType, Game::LoseType loseType) const;

    static void Describe(kit::TypeBuilder<EgpOptionsByLoseCount>& type);

private:
    std::vector<EgpOptionsByLoseType> _options;
};

} // namespace Pellan::PellanKeltaIntegration::Load
