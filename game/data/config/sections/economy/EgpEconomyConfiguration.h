#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/economy/EgpEconomyDeserialized.h"
#include "game/data/config/sections/economy/IEgpOptionProvider.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The continue offers of the lose screen outside a raid: the switch here,
// the option table in the typed part.
class EgpEconomyConfiguration final : public RemoteConfig::DeserializedConfiguration<EgpEconomyDeserialized>,
                                      public IEgpOptionProvider {
public:
    // The lose screen offers continues in the regular progression.
    bool EgpEconomyEnabled = true;

    EgpOptionConfig GetOption(EgpOptionType optionType, int32_t loseCount, Game::LoseType loseType) override {
        return GetDeserialized().GetOption(optionType, loseCount, loseType);
    }

    static void Describe(kit::TypeBuilder<EgpEconomyConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
