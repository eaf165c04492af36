#pragma once

#include <cstdint>

#include "game/data/config/sections/economy/IEgpOptionProvider.h"
#include "game/data/config/sections/events/RaidConfigDeserialized.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The raid event's configuration section, as far as the result screens ask
// it: the menu heal's percentage (a plain A/B value), the continue offers of
// a lost raid level and the score values of its typed form. A stand-in
// until the raid event exists: it carries no raid tables, so a raid level
// is offered the regular continues of EgpEconomyConfiguration and its deeds
// score 0 (each said once per engine).
class RaidEventConfiguration final : public IEgpOptionProvider {
public:
    // Percent of the vehicle's base health the menu heal restores; the win
    // screen's repair offer shows it.
    int32_t MenuHealPercent = 10;

    EgpOptionConfig GetOption(EgpOptionType optionType, int32_t loseCount, Game::LoseType loseType) override;
    const Game::Events::RaidConfigDeserialized& GetDeserialized() const { return _deserialized; }

    static void Describe(kit::TypeBuilder<RaidEventConfiguration>& type);

private:
    Game::Events::RaidConfigDeserialized _deserialized;
};

} // namespace Pellan::PellanKeltaIntegration::Load
