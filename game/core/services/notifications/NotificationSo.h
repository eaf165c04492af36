#pragma once

#include <cstdint>

#include "game/core/services/notifications/Notification.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// A notification shipped as a data asset, with the number the Android build
// knows it by.
struct NotificationSo {
    bool Enabled = true;
    Core::Notification Notification;
    int32_t AndroidId = 0;

    static void Describe(kit::TypeBuilder<NotificationSo>& type);
};

} // namespace Game::Core
