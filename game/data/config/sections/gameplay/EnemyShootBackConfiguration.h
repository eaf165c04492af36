#pragma once

#include <cstdint>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/gameplay/EnemyShootBackDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether enemy ships fire back at the player, when they start and how long
// a hit makes them pause; the settings of each gun model are the typed part.
class EnemyShootBackConfiguration final : public RemoteConfig::DeserializedConfiguration<EnemyShootBackDeserialized> {
public:
    bool IsActive = false;
    // Seconds between a ship's alert and its first firing.
    float InitialReloadDelay = 2.5f;
    // Seconds every gun of a ship rests after the ship was hit.
    float PanicModeDelayInSeconds = 3.0f;
    // The lowest player level of the regular progression that meets return fire.
    int32_t StartingLevel = 10;

    // The strongest enemy gun's damage per shot, which scales the HUD's
    // shake when the player is hit; 1 without any gun settings.
    float GetMaximumGunDamage() const;
    // The settings of the gun id; null when none has it.
    const EnemyGunSettings* GetGunSettings(const std::string& gunId) const;

    static void Describe(kit::TypeBuilder<EnemyShootBackConfiguration>& type);

private:
    // The typed form is built on its first read and kept: reading it is
    // logically const.
    const EnemyShootBackDeserialized& Typed() const;
};

} // namespace Pellan::PellanKeltaIntegration::Load
