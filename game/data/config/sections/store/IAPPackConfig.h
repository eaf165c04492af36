#pragma once

#include "game/data/config/sections/store/IAPPackType.h"
#include "game/data/config/sections/store/IAPProductConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// A store product that is an offer pack (the welcome pack, a vehicle pack).
class IAPPackConfig final : public IAPProductConfig {
public:
    // An object with this key is read as a pack.
    static constexpr const char* PackTypeKey = "pack_type";

    IAPPackType PackType = IAPPackType::Welcome;

    IAPPackConfig() = default;

    static void Describe(kit::TypeBuilder<IAPPackConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
