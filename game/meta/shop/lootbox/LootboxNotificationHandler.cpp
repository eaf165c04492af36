/*
 * Schedules a notification for the moment a box's free way becomes available again. A claim first
 * aborts the box's pending notification and then creates a new one for the time left. Inject must
 * come first and OnAllInitFinished after it, since the notification service is looked up only
 * then; until that point both steps do nothing.
 */
#include "game/meta/shop/lootbox/LootboxNotificationHandler.h"

#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/meta/shop/lootbox/LootBoxUtil.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop {

void LootboxNotificationHandler::Inject(kit::DiContainer& container) {
    // Kept for the later lookup of the notification service. The container must therefore still
    // exist when initialisation finishes.
    _container = &container;
    _timeProvider = container.TryResolve<Online::ITimeProvider>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _rewardables = container.TryResolve<IRewardableContainer>();
}

void LootboxNotificationHandler::OnAllInitFinished() {
    _notificationHandler = _container ? _container->TryResolve<Core::INotificationHandler>() : nullptr;
    // Falls back to the shared instance when nothing is bound in the container.
    if (!_notificationHandler) {
        _notificationHandler = &Core::INotificationHandler::Instance();
    }
}

void LootboxNotificationHandler::FreeLootBoxClaimed(const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config) {
    // Done before the checks below, so the old notification goes even if no new one can be made.
    ClearNotification(config.Identifier);
    Data::LocalData* local = _dataManager ? _dataManager->Find<Data::LocalData>() : nullptr;
    if (!local || !_timeProvider) {
        return;
    }
    // The date of this opening must already be stored when the claim is announced; without one the
    // time left is zero and nothing is scheduled.
    const kit::TimeSpan remaining = LootBoxUtil::GetRemainingTimeFree(*local, config, *_timeProvider);
    if (remaining > kit::TimeSpan::Zero()) {
        CreateNotification(config.Identifier, remaining);
    }
}

void LootboxNotificationHandler::ClearNotification(const std::string& id) {
    if (_notificationHandler) {
        _notificationHandler->AbortNotification(GetNotificationKey(id));
    }
}

void LootboxNotificationHandler::CreateNotification(const std::string& id, kit::TimeSpan remaining) {
    // The text is the box's look's; a box without one is not announced.
    const auto* box = _rewardables ? dynamic_cast<const LootBoxRewardable*>(
                                         _rewardables->GetByIdentifier(RewardIdentifier(RewardType::LootBox, id)))
                                   : nullptr;
    // An unknown id and a reward of another type both end up as null here.
    if (!box || !_notificationHandler) {
        return;
    }
    // Uses the same key as ClearNotification, so a later claim can abort this entry. The text is
    // looked up now, in the language set at scheduling.
    _notificationHandler->CreateNotification(GetNotificationKey(id), Core::LocaHelper::GetText(box->NotificationKey),
                                             "", remaining);
}

} // namespace Game::Meta::Shop
