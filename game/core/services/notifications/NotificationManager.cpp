/*
 * Takes the reminders from the configuration, reports a tap on one of them and schedules them once
 * permission is there. The start runs in a fixed order: configuration, last tap, permission.
 * _notifications points into the configuration's own list and stays null when that list did not
 * read, which the later steps check. The scene subscription waits for the moment to ask, and
 * _alive guards the answer.
 */
#include "game/core/services/notifications/NotificationManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/notifications/AndroidNotificationHandler.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/notifications/NotificationConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core {
namespace {

using Pellan::PellanKeltaIntegration::Load::NotificationConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(),
                                [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The reminder's delay, or nothing (logged) when it cannot be one: a part
// below zero, no time at all, or more than the calendar can hold from now.
std::optional<kit::TimeSpan> ReminderDelay(const NotificationData& notification) {
    const NotificationDelayData& delay = notification.delayData;
    const std::string parts = "(days " + std::to_string(delay.days) + ", hours " + std::to_string(delay.hours) +
                              ", minutes " + std::to_string(delay.minutes) + ")";
    // Reads the id without a check, so ReminderDelay may only be called for a reminder that has
    // one; the scheduling loop skips blank ids first.
    auto reject = [&](const char* why) {
        kit::Log::Error("[NotificationManager] Reminder \"" + *notification.notificationId + "\" skipped: its delay " +
                        parts + " " + why);
        return std::nullopt;
    };
    if (!delay.malformed.empty()) {
        kit::Log::Error("[NotificationManager] Reminder \"" + *notification.notificationId +
                        "\" skipped: its delay " + delay.malformed);
        return std::nullopt;
    }
    // Each part is checked alone, so 1 day and -2 hours is rejected although the sum would be
    // positive.
    if (delay.days < 0 || delay.hours < 0 || delay.minutes < 0) {
        return reject("has a part below zero");
    }
    try {
        const kit::TimeSpan span = delay.TimeDelay();
        if (span <= kit::TimeSpan::Zero()) {
            return reject("is no time at all");
        }
        // The sum is discarded; it is made only because it throws when the date would leave the
        // calendar.
        static_cast<void>(kit::DateTime::Now() + span);
        return span;
    } catch (const std::exception&) {
        return reject("reaches past the calendar");
    }
}

} // namespace

NotificationManager::NotificationManager() = default;

NotificationManager::~NotificationManager() {
    *_alive = false;
}

void NotificationManager::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _handler = &container.Resolve<INotificationHandler>();
    // May be null. OnSceneChanged then returns early each time, so the player is not asked for
    // permission.
    _dataManager = container.TryResolve<Data::DataManager>();
}

void NotificationManager::OnInitFinishedFor(ConfigManager& config) {
    ReadConfiguration(config);
    TrackLastTap();
    HandlePermission();
}

void NotificationManager::ReadConfiguration(ConfigManager& config) {
    _configuration = &config.Get<NotificationConfiguration>();
    try {
        // Not a copy: the configuration must outlive this pointer, and texts set while scheduling
        // are written into its list.
        _notifications = &_configuration->GetDeserialized().Notifications;
    } catch (const std::exception& error) {
        // No reminders this run; the switch still follows the configuration.
        kit::Log::Error(std::string("[NotificationManager] The reminders did not read: ") + error.what());
        _notifications = nullptr;
    }
    // Has to happen before HandlePermission, because CreateNotification drops everything while the
    // switch is off.
    if (_handler) {
        _handler->SetAreNotificationsEnabled(_configuration->Enabled);
    }
}

void NotificationManager::TrackLastTap() {
    if (!_handler) {
        return;
    }
    // Called even when there are no reminders to compare with, as it also clears the tray.
    const std::string tapped = _handler->GetLastRespondedNotification();
    int32_t numericId = 0;
    if (tapped.empty() || !kit::InvariantParse::TryParse(tapped, numericId) || !_notifications) {
        return;
    }
    // The device returns only the hash, so each configured id is hashed and compared; the first
    // match is reported. A tap on some other notification matches none and goes unreported.
    for (const NotificationData& notification : *_notifications) {
        if (notification.notificationId &&
            AndroidNotificationHandler::NumericId(*notification.notificationId) == numericId) {
            Pellan::PellanKeltaIntegration::PKAnalytics::TrackCustomEvent(
                TappedEvent, {{"id", *notification.notificationId}}, std::nullopt);
            return;
        }
    }
}

void NotificationManager::HandlePermission() {
    if (!_handler) {
        return;
    }
    if (_handler->HasAuthorization()) {
        ScheduleConfiguredNotifications();
        return;
    }
    // The Active() check keeps a repeated start from subscribing twice.
    if (_signalBus && !_sceneChanged.Active()) {
        _sceneChanged = _signalBus->Subscribe<SceneChangedSignal>(
            [this](const SceneChangedSignal& signal) { OnSceneChanged(signal); });
    }
}

void NotificationManager::OnSceneChanged(const SceneChangedSignal& signal) {
    const bool backFromBattle =
        signal.ActivatedScene == SceneType::Menu && signal.DeactivatedScene == SceneType::Mission;
    // The subscription stays in place here, so a return at level 4 is passed over and a later one
    // at level 5 still asks.
    if (!backFromBattle || !_dataManager || _dataManager->CurrentLevel() < PromptLevel) {
        return;
    }
    // Ended before asking, so further returns to the menu do not prompt again.
    _sceneChanged.Dispose();
    // Permission may have been granted since the start. RequestAuthorization would then return
    // without running its callback, so the reminders are scheduled directly.
    if (_handler->HasAuthorization()) {
        ScheduleConfiguredNotifications();
        return;
    }
    // The shared handler can outlive this manager, so the callback tests the flag before it
    // touches this. It also runs after a refusal, which ScheduleConfiguredNotifications catches
    // with its own permission check.
    std::weak_ptr<bool> alive = _alive;
    _handler->RequestAuthorization([this, alive] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) {
            ScheduleConfiguredNotifications();
        }
    });
}

void NotificationManager::ScheduleConfiguredNotifications() {
    if (!_handler || !_handler->HasAuthorization() || !_notifications) {
        return;
    }
    for (NotificationData& notification : *_notifications) {
        if (IsBlank(notification.notificationId)) {
            kit::Log::Error("[NotificationManager] A configured reminder without an id skipped");
            continue;
        }
        const std::optional<kit::TimeSpan> delay = ReminderDelay(notification);
        if (!delay) {
            continue;
        }
        // A translated text replaces the literal title; a missing key or a blank translation
        // leaves the literal in place. The body follows the same rule.
        if (!IsBlank(notification.titleLocaKey)) {
            std::string text = LocaHelper::GetText(*notification.titleLocaKey);
            if (!IsBlank(text)) {
                notification.title = std::move(text);
            }
        }
        if (!IsBlank(notification.bodyLocaKey)) {
            std::string text = LocaHelper::GetText(*notification.bodyLocaKey);
            if (!IsBlank(text)) {
                notification.body = std::move(text);
            }
        }
        const std::string& id = *notification.notificationId;
        // Aborting ignores the switch while creating obeys it, so with the switch off this loop
        // removes a reminder from an earlier run and adds nothing.
        _handler->AbortNotification(id);
        _handler->CreateNotification(id, notification.title.value_or(""), notification.body.value_or(""), *delay);
    }
}

// Clearing the flag stops a pending answer from scheduling, even if this object still exists. The
// handler is not owned here, only told to drop its pending callbacks.
void NotificationManager::Dispose() {
    *_alive = false;
    if (_handler) {
        _handler->Dispose();
    }
    _sceneChanged.Dispose();
}

int NotificationManager::ReturnIOSVersion() {
    // This build is the phone's Android one.
    kit::Log::Error("[NotificationManager] Non iOS device! Shouldn't be happening!");
    return -1;
}

} // namespace Game::Core
