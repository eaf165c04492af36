/*
 * Answers questions about feature requirements from the deserialized entry list. Lookups by kind
 * and value go through Find and add their own answer for a missing entry; lookups by league or
 * level go through CollectCached, which refills one static list. Apart from GetAmmoUnlock, which
 * returns a copy, the results that carry requirements point into the entry list and are good only
 * while that list stays unchanged.
 */
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"

#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Static, so it is shared by all instances of the class too; the pointers in it own nothing.
std::vector<const FeatureUnlockConfig*> FeaturesUnlockConfiguration::_configsCached;

const FeatureUnlockConfig* FeaturesUnlockConfiguration::Find(FeatureType featureType, const std::string& featureValue) {
    for (const FeatureUnlockConfig& config : GetDeserialized().FeatureUnlockConfigs) {
        if (config.FeatureType == featureType && config.FeatureValue == featureValue) {
            // Returning at the first match is what makes an earlier entry hide a later one with
            // the same kind and value.
            return &config;
        }
    }
    return nullptr;
}

bool FeaturesUnlockConfiguration::IsUnlocked(FeatureType featureType, const std::string& featureValue,
                                             bool defaultValue) {
    const FeatureUnlockConfig* config = Find(featureType, featureValue);
    // The default stands in for a missing entry only: an entry with no requirements gives true
    // even if defaultValue is false.
    return config ? config->IsUnlocked() : defaultValue;
}

const std::vector<UnlockConfiguration>* FeaturesUnlockConfiguration::GetUnlocks(FeatureType featureType,
                                                                                const std::string& featureValue) {
    const FeatureUnlockConfig* config = Find(featureType, featureValue);
    return config ? &config->UnlockConfigurations : nullptr;
}

UnlockConfiguration FeaturesUnlockConfiguration::GetAmmoUnlock(const std::string& ammoType) {
    const FeatureUnlockConfig* config = Find(FeatureType::Ammo, ammoType);
    // The test for an empty list must come before front(), which is undefined on an empty vector.
    if (!config || config->UnlockConfigurations.empty()) {
        return UnlockConfiguration{};
    }
    return config->UnlockConfigurations.front();
}

const std::vector<const FeatureUnlockConfig*>& FeaturesUnlockConfiguration::GetForLeaguesCached(uint32_t leagueIndex) {
    return CollectCached(UnlockType::League, leagueIndex);
}

const std::vector<const FeatureUnlockConfig*>& FeaturesUnlockConfiguration::GetForLevelCached(uint32_t level) {
    return CollectCached(UnlockType::Level, level);
}

const std::vector<const FeatureUnlockConfig*>& FeaturesUnlockConfiguration::CollectCached(UnlockType kind,
                                                                                          uint32_t value) {
    _configsCached.clear();
    for (const FeatureUnlockConfig& config : GetDeserialized().FeatureUnlockConfigs) {
        for (const UnlockConfiguration& requirement : config.UnlockConfigurations) {
            // Only League and Level are passed in; another kind would be compared with
            // UnlockLevel.
            const uint32_t asked = kind == UnlockType::League ? requirement.UnlockLeague : requirement.UnlockLevel;
            // The kind is tested as well as the number, since a requirement of another kind has
            // these fields too and could hold the same number.
            if (requirement.UnlockType == kind && asked == value) {
                _configsCached.push_back(&config);
                break;
            }
        }
    }
    return _configsCached;
}

void FeaturesUnlockConfiguration::Describe(kit::TypeBuilder<FeaturesUnlockConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FeaturesUnlockConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<FeaturesUnlockConfigurationDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
