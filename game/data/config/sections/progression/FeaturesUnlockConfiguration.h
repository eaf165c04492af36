#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// When the game's features open: the 4X mode, the fleet, the raid event, the
// reward calendar, infinite offers, buying a vehicle with points and each
// ammunition type. A feature without an entry takes the default its caller
// passes.
class FeaturesUnlockConfiguration final
    : public RemoteConfig::DeserializedConfiguration<FeaturesUnlockConfigurationDeserialized> {
public:
    // The first entry of that kind whose value is exactly featureValue
    // decides; defaultValue when there is none.
    bool IsUnlocked(FeatureType featureType, const std::string& featureValue, bool defaultValue);
    // The first matching entry's requirements; null when no entry matches.
    const std::vector<UnlockConfiguration>* GetUnlocks(FeatureType featureType, const std::string& featureValue);
    // The first requirement of the ammunition's entry, or the empty
    // requirement (nothing needed).
    UnlockConfiguration GetAmmoUnlock(const std::string& ammoType);

    // Every entry that asks for exactly this league (or level), in list
    // order, once each. Both queries fill and return one shared list: a
    // result holds until the next call of either (main thread only).
    const std::vector<const FeatureUnlockConfig*>& GetForLeaguesCached(uint32_t leagueIndex);
    const std::vector<const FeatureUnlockConfig*>& GetForLevelCached(uint32_t level);

    static void Describe(kit::TypeBuilder<FeaturesUnlockConfiguration>& type);

private:
    const FeatureUnlockConfig* Find(FeatureType featureType, const std::string& featureValue);
    const std::vector<const FeatureUnlockConfig*>& CollectCached(UnlockType kind, uint32_t value);

    static std::vector<const FeatureUnlockConfig*> _configsCached;
};

} // namespace Pellan::PellanKeltaIntegration::Load
