#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/events/BotsConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The simulated players of the leaderboards; only the typed part carries
// anything.
class BotsConfiguration final : public RemoteConfig::DeserializedConfiguration<BotsConfigDeserialized> {
public:
    static void Describe(kit::TypeBuilder<BotsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
