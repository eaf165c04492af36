/*
 * Joins one switch to the typed hint list of the base class; the list can be read and queried even
 * while the switch is off.
 */
#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/gameplay/HintConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Mission hints: whether they show, and which.
class HintConfiguration final : public RemoteConfig::DeserializedConfiguration<HintConfigurationDeserialized> {
public:
    bool MissionHintsActive = false;

    static void Describe(kit::TypeBuilder<HintConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
