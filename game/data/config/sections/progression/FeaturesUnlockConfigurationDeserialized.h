#pragma once

#include <vector>

#include "game/data/config/sections/progression/FeatureUnlockConfig.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of FeaturesUnlockConfiguration: one entry per feature that
// has requirements; the first entry of a feature counts.
class FeaturesUnlockConfigurationDeserialized {
public:
    std::vector<FeatureUnlockConfig> FeatureUnlockConfigs;

    static void Describe(kit::TypeBuilder<FeaturesUnlockConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
