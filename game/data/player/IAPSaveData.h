#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/dotnet/DateTime.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}

namespace Game::Data {

// One recorded store purchase: the product as configured when it was bought,
// when (UTC Unix seconds) and the store's transaction id.
struct IAPSaveData {
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> ProductConfig;
    int64_t PurchaseTimeUtcSecs = 0;
    std::string TransactionId;

    IAPSaveData() = default;
    // A purchase the store has just reported: now, with its transaction id.
    IAPSaveData(std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product,
                std::string transactionId);
    IAPSaveData(std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product, int64_t timeUtcSecs);

    kit::DateTime PurchaseTimeUtc() const { return kit::DateTime::FromUnixTimeSeconds(PurchaseTimeUtcSecs); }

    static void Describe(kit::TypeBuilder<IAPSaveData>& t);
};

} // namespace Game::Data
