#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/online/analytics/AnalyticsDictionary.h"

namespace backends {
class IPublisherSdk;
}
namespace kit {
class DiContainer;
}
namespace Game::Data {
class DataManager;
}
namespace Pellan::PellanKeltaIntegration::Load {
class OfferProductConfig;
}

namespace Game::Shop {

// The infinite offer's funnel ("Infinite Offer Funnel"): the screen opened,
// a card claimed, the chain completed. Each step names the event type in
// force ("event").
class InfiniteOfferAnalytics {
public:
    static constexpr const char* FunnelName = "Infinite Offer Funnel";

    using Sender = std::function<void(const std::string& funnel, const std::string& step, int32_t position,
                                      const Pellan::PellanKeltaIntegration::AnalyticsDictionary& context)>;

    InfiniteOfferAnalytics();
    // The data manager and, when bound, the publisher SDK.
    void Inject(kit::DiContainer& container);
    // The player's level and the saved event type; the SDK reports a step
    // that could not be sent.
    void Use(Data::DataManager* data, backends::IPublisherSdk* sdk);
    // Where the steps go; the publisher's funnel unless a test says otherwise.
    void UseSender(Sender sender);

    void OfferOpen();
    // A failure to send is logged and reported; the claim goes on.
    void OfferRewardClaim(const Pellan::PellanKeltaIntegration::Load::OfferProductConfig& product);
    void OfferChainCompletion();

private:
    std::string EventName() const;
    int32_t Level() const;
    void Send(const std::string& step, int32_t position,
              const Pellan::PellanKeltaIntegration::AnalyticsDictionary& context, const char* logFormat);

    Data::DataManager* _data = nullptr;
    backends::IPublisherSdk* _sdk = nullptr;
    Sender _sender;
};

} // namespace Game::Shop
