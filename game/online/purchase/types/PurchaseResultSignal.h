#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}

namespace Game::Online {

// How one purchase or restore ended.
struct PurchaseResult {
    bool Success = false;
    bool IsRestore = false;
    // The bought product's bundle id.
    std::string BundleId;
    // The product as configured; none when the configuration lacks it.
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> Product;
    // Why it failed, by the store's name of the reason ("UserCancelled");
    // empty on success.
    std::string FailureReason;
};

// Fired on the project bus after each purchase or restore, whatever its
// result; the player data is saved one frame later.
struct PurchaseResultSignal {
    PurchaseResult Result;

    PurchaseResultSignal() = default;
    explicit PurchaseResultSignal(PurchaseResult result) : Result(std::move(result)) {}
};

// A purchase flow has ended: after the reward cards of a success, or after a
// failure.
struct PurchaseFlowEndedSignal {
    PurchaseResult Result;
    bool Success = false;

    PurchaseFlowEndedSignal() = default;
    explicit PurchaseFlowEndedSignal(PurchaseResult result) : Result(std::move(result)), Success(Result.Success) {}
};

} // namespace Game::Online
