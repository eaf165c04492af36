/*
 * Answers the question for a continue offer by passing it on to the regular economy section, and
 * registers the one A/B value. The economy section is looked up through the manager's instance on
 * each call, so no offer is kept here.
 */
#include "game/data/config/sections/events/RaidEventConfiguration.h"

#include "game/core/util/StandInLog.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/economy/EgpEconomyConfiguration.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

EgpOptionConfig RaidEventConfiguration::GetOption(EgpOptionType optionType, int32_t loseCount,
                                                  Game::LoseType loseType) {
    Game::Core::StandInLog::Once("RaidEventConfiguration",
                                 "RaidEventConfiguration is a stand-in: a lost raid level is offered the regular "
                                 "continues of EgpEconomyConfiguration until the raid event's section is built",
                                 true);
    RemoteConfig::ConfigManager* config = RemoteConfig::ConfigManager::Instance();
    // The null test has to come first, since InitFinished is called through the same pointer.
    if (!config || !config->InitFinished()) {
        // The section came from a manager that has gone: the plain offer.
        kit::Log::Error("RaidEventConfiguration: no configuration to take the continue offers from");
        // The caller still gets a usable object, holding the defaults of EgpOptionConfig.
        return EgpOptionConfig{};
    }
    return config->Get<EgpEconomyConfiguration>().GetOption(optionType, loseCount, loseType);
}

void RaidEventConfiguration::Describe(kit::TypeBuilder<RaidEventConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RaidEventConfiguration");
    // The typed form is not registered, so its scores cannot be set through this section's fields.
    type.Field("MenuHealPercent", &RaidEventConfiguration::MenuHealPercent).Json("MenuHealPercent");
}

} // namespace Pellan::PellanKeltaIntegration::Load
