/*
 * Builds the three funnel steps, sends each through a replaceable sender and then logs it. All
 * steps meet in Send, and the level and event name are read from the player data at the moment of
 * each step. Only the claim step catches what the sender throws.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferAnalytics.h"

#include <exception>
#include <utility>

#include "backends/publisher/IPublisherSdk.h"
#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Shop {

namespace {

using Pellan::PellanKeltaIntegration::AnalyticsDictionaries;
using Pellan::PellanKeltaIntegration::AnalyticsDictionary;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType;

// Joins the entries in their order, so Level 12 and event veterans_day become "Level: 12, event:
// veterans_day".
std::string ContextText(const AnalyticsDictionary& context) {
    std::string text;
    for (const auto& [key, value] : context) {
        text += (text.empty() ? "" : ", ") + key + ": " + AnalyticsDictionaries::ToText(value);
    }
    return text;
}

} // namespace

// The publisher's sender is set here, so steps have a destination even before Inject or Use
// supplies the data.
InfiniteOfferAnalytics::InfiniteOfferAnalytics()
    : _sender([](const std::string& funnel, const std::string& step, int32_t position,
                 const AnalyticsDictionary& context) {
          Pellan::PellanKeltaIntegration::PKAnalytics::TrackFunnel(funnel, step, position, context);
      }) {}

void InfiniteOfferAnalytics::Inject(kit::DiContainer& container) {
    Use(&container.Resolve<Data::DataManager>(), container.TryResolve<backends::IPublisherSdk>());
}

void InfiniteOfferAnalytics::Use(Data::DataManager* data, backends::IPublisherSdk* sdk) {
    _data = data;
    _sdk = sdk;
}

void InfiniteOfferAnalytics::UseSender(Sender sender) { _sender = std::move(sender); }

// Falls back to the regular type when there is no data manager or it holds no offer container.
std::string InfiniteOfferAnalytics::EventName() const {
    const Data::InfiniteOffersDataContainer* saved =
        _data ? _data->Find<Data::InfiniteOffersDataContainer>() : nullptr;
    return InfiniteOffersDebugUtils::EventTypeName(saved ? saved->CurrentEventType()
                                                         : InfiniteOffersEventType::regular);
}

int32_t InfiniteOfferAnalytics::Level() const { return _data ? static_cast<int32_t>(_data->CurrentLevel()) : 0; }

// Sending comes before logging, so a sender that throws leaves no log line for its step. With an
// empty sender the step is only logged. The format's {0} takes the joined context.
void InfiniteOfferAnalytics::Send(const std::string& step, int32_t position, const AnalyticsDictionary& context,
                                  const char* logFormat) {
    if (_sender) {
        _sender(FunnelName, step, position, context);
    }
    InfiniteOffersDebugUtils::Log(kit::StringFormat::Format(logFormat, ContextText(context)));
}

void InfiniteOfferAnalytics::OfferOpen() {
    Send("Offer_open", 1, {{"Level", Level()}, {"event", EventName()}}, "Offer_open: {0}");
}

void InfiniteOfferAnalytics::OfferRewardClaim(const Pellan::PellanKeltaIntegration::Load::OfferProductConfig& product) {
    // The try covers building the context as well as sending it, so a standard exception from
    // either stays out of the caller's claim.
    try {
        const bool iap = product.PriceType == InfiniteOfferPriceType::Iap;
        AnalyticsDictionary context{{"Position", product.Place}, {"iap", iap}};
        if (iap) {
            // The product id is added only for store products and sits between "iap" and "event";
            // the context keeps this order.
            context.emplace_back("iap_product_id", product.BundleId);
        }
        context.emplace_back("event", EventName());
        Send("Offer_reward_claim", 2, context, "Offer_reward_claim: {0}");
    } catch (const std::exception& error) {
        // The true argument logs this as an error instead of an ordinary message.
        InfiniteOffersDebugUtils::Log(error.what(), true);
        if (_sdk) {
            _sdk->ReportException(error.what());
        }
    }
}

void InfiniteOfferAnalytics::OfferChainCompletion() {
    Send("Offer_chain_completion", 3, {{"Level", Level()}, {"event", EventName()}}, "Offer_chain_completion: {0}");
}

} // namespace Game::Shop
