/*
 * Gives the notification enums the text names through which kit::EnumOf turns a value into text
 * and back. LocalDeviceNotifications.cpp writes these names into the device's state file, so a
 * name that no longer parses makes its Load reject the whole file and start without the stored
 * channels and notifications.
 */
#include "backends/notifications/IDeviceNotifications.h"

#include "kit/reflect/EnumBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<NotificationPermissionStatus>& e) {
    using S = NotificationPermissionStatus;
    e.Name("Backends.Notifications.NotificationPermissionStatus")
        .Values({{S::NotRequested, "NotRequested"},
                 {S::Allowed, "Allowed"},
                 {S::Denied, "Denied"},
                 {S::DeniedDontAskAgain, "DeniedDontAskAgain"},
                 {S::Pending, "Pending"}});
}

void Describe(kit::EnumBuilder<NotificationImportance>& e) {
    using I = NotificationImportance;
    e.Name("Backends.Notifications.NotificationImportance")
        .Values({{I::None, "None"}, {I::Low, "Low"}, {I::Default, "Default"}, {I::High, "High"}});
}

void Describe(kit::EnumBuilder<NotificationLockScreenVisibility>& e) {
    using V = NotificationLockScreenVisibility;
    e.Name("Backends.Notifications.NotificationLockScreenVisibility")
        .Values({{V::Secret, "Secret"}, {V::Private, "Private"}, {V::Public, "Public"}});
}

} // namespace backends
