#pragma once

#include <vector>

#include "game/data/config/sections/progression/PortConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of PortsConfiguration: the configured ports, in the order
// the player builds them (ports past them are extrapolated). Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.PortsConfigDeserialized"; the
// content-server file replaces the list under "ports".
class PortsConfigDeserialized {
public:
    std::vector<PortConfig> Ports;

    static void Describe(kit::TypeBuilder<PortsConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
