#pragma once

#include <functional>
#include <memory>

#include "kit/core/Disposable.h"

namespace backends {
struct ProductReceivedInfo;
} // namespace backends
namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Online {

// How the purchase service reaches the live-ops shop's products, which sit
// above it: the live-ops product converter answers it.
class ILiveOpsProductConverter {
public:
    virtual ~ILiveOpsProductConverter() = default;

    // Whether the live-ops content is there to resolve store products.
    virtual bool IsContentLoaded() const = 0;
    // Hears each time the content has loaded: after the start and after a
    // new deploy.
    [[nodiscard]] virtual kit::Disposable SubscribeContentLoaded(std::function<void()> listener) = 0;
    // The product configuration of a completed store purchase, the purchase
    // reported to the live-ops service; null when no live-ops store item
    // sells the product (nothing is reported then).
    virtual std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>
    ResolveStorePurchase(const backends::ProductReceivedInfo& product) = 0;

protected:
    ILiveOpsProductConverter() = default;
    ILiveOpsProductConverter(const ILiveOpsProductConverter&) = default;
    ILiveOpsProductConverter& operator=(const ILiveOpsProductConverter&) = default;
};

} // namespace Game::Online
