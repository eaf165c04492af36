#pragma once

#include <string>
#include <utility>

namespace Game::Online {

// How one purchase or restore ended.
struct PurchaseResult {
    bool Success = false;
    bool IsRestore = false;
    // The bought product's bundle id.
    std::string BundleId;
};

// Fired on the project bus after each purchase or restore, whatever its
// result; the player data is saved one frame later.
struct PurchaseResultSignal {
    PurchaseResult Result;

    PurchaseResultSignal() = default;
    explicit PurchaseResultSignal(PurchaseResult result) : Result(std::move(result)) {}
};

} // namespace Game::Online
