#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

enum class FeatureType : int32_t { Meta = 0, Ammo = 1, PurchaseVehicleWithPoints = 2 };
void Describe(kit::EnumBuilder<FeatureType>& e);

// When one feature becomes available: every requirement must be met.
class FeatureUnlockConfig {
public:
    Load::FeatureType FeatureType = Load::FeatureType::Meta;
    std::string FeatureValue;
    std::vector<UnlockConfiguration> UnlockConfigurations;

    // An empty list is met at once.
    bool IsUnlocked() const;

    static void Describe(kit::TypeBuilder<FeatureUnlockConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
