/*
 * Ties the fields of a notification asset to fixed JSON keys, so renaming a member in code need
 * not change the keys in existing assets.
 */
#include "game/core/services/notifications/NotificationSo.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

void NotificationSo::Describe(kit::TypeBuilder<NotificationSo>& type) {
    type.Name("Game.Core.NotificationSo");
    type.Field("Enabled", &NotificationSo::Enabled).Json("Enabled");
    type.Field("Notification", &NotificationSo::Notification).Json("Notification");
    type.Field("AndroidId", &NotificationSo::AndroidId).Json("AndroidId");
}

} // namespace Game::Core
