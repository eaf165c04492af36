/*
 * Scales the ammunition of a continue offer without leaving the int32_t range, and binds the
 * offer's four fields to their JSON keys.
 */
#include "game/data/config/sections/economy/EgpOptionConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EgpOptionConfig::MultiplyReward(float m) {
    // In single precision, as the lose screen has always multiplied.
    const float product = static_cast<float>(TorpedoReward) * m;
    // NaN is tested first because std::clamp would pass it through and converting it to int32_t is
    // undefined. The limits are compared as double, since a float can't hold 2147483647 exactly
    // and would round it up out of range.
    TorpedoReward = std::isnan(product) ? 0
                                        : static_cast<int32_t>(std::clamp<double>(
                                              product, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
}

void EgpOptionConfig::Describe(kit::TypeBuilder<EgpOptionConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EgpOptionConfig");
    type.Field("Price", &EgpOptionConfig::Price).Json("price");
    type.Field("TorpedoReward", &EgpOptionConfig::TorpedoReward).Json("torpedo_reward");
    type.Field("RvEnabled", &EgpOptionConfig::RvEnabled).Json("rv_enabled");
    type.Field("HealPercent", &EgpOptionConfig::HealPercent).Json("heal_percent");
}

} // namespace Pellan::PellanKeltaIntegration::Load
