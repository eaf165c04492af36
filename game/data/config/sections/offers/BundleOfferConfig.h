#pragma once

#include <cstdint>
#include <string>

#include "game/data/config/sections/offers/BundleOfferType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One timed bundle offer: the store product it puts forward, when it comes
// (a delay after its selection, or a repeat time when it was shown before),
// how long it stays, how often its popup may show and when its notification
// fires. Hours are on the device's clock.
class BundleOfferConfig {
public:
    std::string OfferId;
    Game::Meta::Shop::BundleOfferType OfferType = Game::Meta::Shop::BundleOfferType::None;
    std::string ProductId;
    float DelayHours = 0.0f;
    // 0 or less: no time limit.
    float DurationHours = 0.0f;
    float PopupCooldownHours = 1.0f;
    // 0 or less: once shown, it never comes back.
    float RepeatHours = 0.0f;
    int32_t MinLevel = 1;
    int32_t MinRank = 1;
    // 0 or less: no notification.
    float NotifBeforeHours = 0.0f;
    std::string NotifTitleLoc;
    std::string NotifMessageLoc;

    bool LimitedTime() const { return DurationHours > 0.0f; }
    bool Repeats() const { return RepeatHours > 0.0f; }
    bool SendNotification() const { return NotifBeforeHours > 0.0f; }

    static void Describe(kit::TypeBuilder<BundleOfferConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
