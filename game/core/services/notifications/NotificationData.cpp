/*
 * Maps reminders and their delays to the JSON keys of the configuration, which NotificationManager
 * later turns into scheduled notifications.
 */
#include "game/core/services/notifications/NotificationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

// Nothing is checked here; negative or oversized parts are turned down later by ReminderDelay.
void NotificationDelayData::Describe(kit::TypeBuilder<NotificationDelayData>& type) {
    type.Name("Game.Core.NotificationDelayData");
    type.Field("days", &NotificationDelayData::days).Json("days");
    type.Field("hours", &NotificationDelayData::hours).Json("hours");
    type.Field("minutes", &NotificationDelayData::minutes).Json("minutes");
}

void NotificationData::Describe(kit::TypeBuilder<NotificationData>& type) {
    type.Name("Game.Core.NotificationData");
    // The JSON key is "id", not the member's name. The id and the texts are optional and left out
    // when unset, whereas the delay has no such rule.
    type.Field("notificationId", &NotificationData::notificationId).Json("id").OmitNull();
    type.Field("title", &NotificationData::title).Json("title").OmitNull();
    type.Field("titleLocaKey", &NotificationData::titleLocaKey).Json("title_loca_key").OmitNull();
    type.Field("body", &NotificationData::body).Json("body").OmitNull();
    type.Field("bodyLocaKey", &NotificationData::bodyLocaKey).Json("body_loca_key").OmitNull();
    type.Field("delayData", &NotificationData::delayData).Json("delay");
}

} // namespace Game::Core
