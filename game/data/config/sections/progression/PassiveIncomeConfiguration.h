#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The ports' passive income.
class PassiveIncomeConfiguration {
public:
    bool IsEnabled = true;
    // Multiplier of the boosted collection offered on the storage screen.
    float CollectMultiplier = 2.0f;
    // Income is added per whole tick: (this / 3600) x the current port's
    // income per hour.
    float IncomeTickRateSeconds = 120.0f;
    // The storage widget hides while nothing is stored.
    bool HideIfNoStorage = false;
    // Carried for the A/B configuration; nothing reads it.
    bool UseLocalTimeInsteadOfTrusted = false;

    static void Describe(kit::TypeBuilder<PassiveIncomeConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
