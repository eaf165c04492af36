/*
 * Works out how long a way of opening a box still has to wait, by comparing the stored date of its
 * last opening with the clock. The free and the video way differ only in their key and their hours
 * and share one calculation.
 */
#include "game/meta/shop/lootbox/LootBoxUtil.h"

#include <optional>

#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"
#include "game/data/player/LocalData.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

kit::TimeSpan LootBoxUtil::GetRemainingTime(Data::LocalData& localData, std::string_view key, float cooldownHrs,
                                            const Online::ITimeProvider& timeProvider) {
    const std::optional<kit::DateTime> last = localData.GetDateDirect(key, kit::DateTimeKind::Local);
    if (!last) {
        // A missing date and an unreadable one both come back empty; the raw text tells them
        // apart, and only the unreadable one is logged and deleted.
        if (!localData.GetStringDirect(key, "").empty()) {
            kit::Log::Error("LootBoxUtil: the last opening under \"" + std::string(key) +
                            "\" cannot be read; it counts as no opening");
            localData.DeleteKeyDirect(key);
        }
        return kit::TimeSpan::Zero();
    }
    // With 4 hours of cooldown, an opening 1 hour ago leaves 3; one 5 hours ago gives -1, which is
    // raised to zero.
    const kit::TimeSpan remaining = kit::TimeSpan::FromHours(cooldownHrs) - (timeProvider.Now() - *last);
    return remaining > kit::TimeSpan::Zero() ? remaining : kit::TimeSpan::Zero();
}

kit::TimeSpan LootBoxUtil::GetRemainingTimeFree(Data::LocalData& localData,
                                                const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config,
                                                const Online::ITimeProvider& timeProvider) {
    return GetRemainingTime(localData, LastFreeKey(config.Identifier), config.FreeCooldownHrs, timeProvider);
}

// Zero does not prove that the way is offered: negative hours also end at zero after a past
// opening.
kit::TimeSpan LootBoxUtil::GetRemainingTimeRv(Data::LocalData& localData,
                                              const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config,
                                              const Online::ITimeProvider& timeProvider) {
    return GetRemainingTime(localData, LastRvKey(config.Identifier), config.RvCooldownHrs, timeProvider);
}

} // namespace Game::Meta::Shop
