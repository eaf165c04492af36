#pragma once

#include <functional>
#include <string>

#include "kit/di/IDisposable.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"

namespace Game::Core {

// Local notifications, scheduled on the device (no server). Ids are free
// strings chosen by the callers ("fourx_notif_fuel"); the device knows each by
// the stable hash of its id, so a later run cancels what an earlier one
// scheduled. Callers cancel an id before they schedule it again.
class INotificationHandler : public kit::IDisposable {
public:
    // The switch; setting it also stores "AreNotificationsEnabled".
    virtual bool AreNotificationsEnabled() const = 0;
    virtual void SetAreNotificationsEnabled(bool enabled) = 0;
    // Whether the player lets the game post notifications.
    virtual bool HasAuthorization() const = 0;
    // The numeric id, as decimal text, of the notification the player tapped
    // to open the game, or the empty text; also clears the tray.
    virtual std::string GetLastRespondedNotification() = 0;
    // Cancels every scheduled notification.
    virtual void ClearAll() = 0;
    // Both do nothing while the switch is off or permission is missing
    // (nothing is kept for later). A local date and time that is not in the
    // future schedules nothing.
    virtual void CreateNotification(const std::string& id, const std::string& title, const std::string& body,
                                    kit::DateTime targetDate) = 0;
    virtual void CreateNotification(const std::string& id, const std::string& title, const std::string& body,
                                    kit::TimeSpan delay) = 0;
    // Cancels the scheduled or shown notification, whatever the switch and
    // permission say.
    virtual void AbortNotification(const std::string& id) = 0;
    // Asks the player for permission; onComplete runs once they answered
    // (allowed or not), never when permission was given already.
    virtual void RequestAuthorization(std::function<void()> onComplete) = 0;
    void Dispose() override = 0;

    // The running engine's one handler, made on first use: the Android
    // handler on the device's notifications, as this build is the phone's.
    // The project container binds this same object, so injected code and
    // code the container did not build share it; it lives as long as the
    // engine, across reloads of the game.
    static INotificationHandler& Instance();
};

} // namespace Game::Core
