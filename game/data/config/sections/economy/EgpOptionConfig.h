#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One continue offer of the lose screen: its price, the ammunition it gives
// and the health it restores.
class EgpOptionConfig {
public:
    int32_t Price = 0;
    int32_t TorpedoReward = 0;
    // The offer can be taken by watching a rewarded video.
    bool RvEnabled = false;
    // Health restored, in percent.
    int32_t HealPercent = 100;

    EgpOptionConfig() = default;
    EgpOptionConfig(int32_t price, int32_t torpedoReward, bool rvEnabled, int32_t healPercent)
        : Price(price), TorpedoReward(torpedoReward), RvEnabled(rvEnabled), HealPercent(healPercent) {}

    // TorpedoReward times m, truncated toward zero (a product beyond the
    // integers is held at their end).
    void MultiplyReward(float m);
    // n, or 0 for a negative n.
    void SetTorpedoReward(int32_t n) { TorpedoReward = n < 0 ? 0 : n; }
    void SetHealPercent(int32_t h) { HealPercent = h; }

    bool operator==(const EgpOptionConfig&) const = default;

    static void Describe(kit::TypeBuilder<EgpOptionConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
