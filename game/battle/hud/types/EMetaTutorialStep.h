#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

// The steps of the menu tutorials. Saved by member name, so the names stay.
enum class EMetaTutorialStep : int32_t {
    Undefined = 0,
    OpenArmory = 20,
    OpenShardedArmory = 21,
    SelectTorpedoSpeedUpgrade = 32,
    DoTorpedoSpeedUpgrade = 34,
    SelectTorpedoReloadUpgrade = 36,
    DoTorpedoReloadUpgrade = 38,
    BackToMenu = 45,
    TapToUpgradeVehicle = 60,
    OpenPorts = 100,
    PortInfo = 110,
    BuildPort = 120,
    SelectLeaguesButton = 200,
};
void Describe(kit::EnumBuilder<EMetaTutorialStep>& e);
