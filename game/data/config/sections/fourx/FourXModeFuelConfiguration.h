#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Fuel of the 4X mode. Every value is at least 1: the fuel service divides
// by the restore time and counts down the free offer, so a value below 1 is
// logged as it is read and taken as 1.
class FourXModeFuelConfiguration {
public:
    // Fuel restores over time only up to this amount.
    int32_t FuelRestoreCap = 15;
    // Seconds per restored fuel unit.
    int32_t FuelRestoreInSeconds = 600;
    // Waiting time of the free fuel offer, in seconds.
    int32_t FuelFreeSeconds = 600;
    // Fuel given by the free offer.
    int32_t FuelFreeAmount = 5;
    // Fuel of a new player.
    int32_t FuelStartValue = 30;
    // Price of buying fuel on the fuel screen.
    int32_t FuelPrice = 20000;

    void OnAfterDeserialize();

    static void Describe(kit::TypeBuilder<FourXModeFuelConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
