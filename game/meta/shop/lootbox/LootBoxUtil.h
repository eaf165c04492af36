#pragma once

#include <string>
#include <string_view>

#include "kit/dotnet/TimeSpan.h"

namespace Pellan::PellanKeltaIntegration::Load {
class LootBoxConfigData;
}

namespace Game::Data {
class LocalData;
}

namespace Game::Online {
class ITimeProvider;
}

namespace Game::Meta::Shop {

// The cooldowns of a box's free and rewarded-video ways, kept as the local
// date of the last opening in the device's key-value store.
class LootBoxUtil {
public:
    static std::string LastFreeKey(std::string_view id) { return std::string(id) + "_last_free"; }
    static std::string LastRvKey(std::string_view id) { return std::string(id) + "_last_rv"; }

    // What is left of the cooldown that started at the date under key; zero
    // when the way is available. No date counts as no opening; so does a
    // date that cannot be read, which is logged and cleared so that it is
    // reported once.
    static kit::TimeSpan GetRemainingTime(Data::LocalData& localData, std::string_view key, float cooldownHrs,
                                          const Online::ITimeProvider& timeProvider);
    static kit::TimeSpan GetRemainingTimeFree(Data::LocalData& localData,
                                              const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config,
                                              const Online::ITimeProvider& timeProvider);
    static kit::TimeSpan GetRemainingTimeRv(Data::LocalData& localData,
                                            const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config,
                                            const Online::ITimeProvider& timeProvider);
};

} // namespace Game::Meta::Shop
