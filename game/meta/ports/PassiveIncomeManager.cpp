/*
 * Credits the time since a saved stamp to a stored amount, in whole ticks, at the rate and cap of
 * the last completed port. ForceStorageUpdate does the crediting, and CollectAll runs it before
 * moving the amount to the currencies. Stamp and amount live in the Storage container, while
 * _sources holds non-owning pointers that are checked for null before use. They are filled in
 * stages: Inject or Use, then OnInitFinishedFor, then OnAllInitFinished, which needs the bus and
 * the notification handler. The notification is recalculated only at startup, after a collection
 * and after a cap change.
 */
#include "game/meta/ports/PassiveIncomeManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/flow/MetaSignals.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PassiveIncomeDataContainer.h"
#include "game/meta/ports/PassiveIncomeNotificationHandler.h"
#include "game/meta/ports/PortsManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::PassiveIncomeConfiguration;
using Pellan::PellanKeltaIntegration::Load::PortsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

PassiveIncomeManager::PassiveIncomeManager() = default;
PassiveIncomeManager::~PassiveIncomeManager() = default;

void PassiveIncomeManager::Inject(kit::DiContainer& container) {
    _sources.Ports = container.TryResolve<PortsManager>();
    _sources.Time = container.TryResolve<Online::ITimeProvider>();
    _sources.Bus = container.TryResolve<kit::SignalBus>();
    _sources.Notifications = container.TryResolve<PassiveIncomeNotificationHandler>();
}

// Replaces the whole set, so a pointer left null here also clears what an earlier stage had filled
// in.
void PassiveIncomeManager::Use(const Sources& sources) {
    _sources = sources;
}

void PassiveIncomeManager::OnInitFinishedFor(Data::DataManager& dataManager) {
    // Until the config is ready both config pointers keep their earlier value; when that is null,
    // IsEnabled answers false and no time is credited.
    if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
        _sources.Passive = &config->Get<PassiveIncomeConfiguration>();
        _sources.PortsConfig = &config->Get<PortsConfiguration>();
    }
    // A missing container reads as an empty storage.
    _sources.Storage = dataManager.Find<Data::PassiveIncomeDataContainer>();
    _sources.Currencies = dataManager.Find<Data::CurrencyData>();
}

void PassiveIncomeManager::OnAllInitFinished() {
    if (_sources.Bus) {
        // The handler captures this, so Dispose must end the subscription before the manager goes
        // away.
        _capSubscription = _sources.Bus->Subscribe<Core::MetaSignals::PassiveIncomeCapChangedSignal>(
            [this](const Core::MetaSignals::PassiveIncomeCapChangedSignal&) { HandleCapUpdate(); });
    }
    UpdateNotifications();
}

void PassiveIncomeManager::Dispose() {
    _capSubscription.Dispose();
}

bool PassiveIncomeManager::IsEnabled() const {
    return _sources.Passive && _sources.Passive->IsEnabled;
}

bool PassiveIncomeManager::HideIfNoStorage() const {
    return _sources.Passive && _sources.Passive->HideIfNoStorage;
}

float PassiveIncomeManager::CollectMultiplier() const {
    return _sources.Passive ? _sources.Passive->CollectMultiplier : 1.0f;
}

kit::DateTime PassiveIncomeManager::GetNow() const {
    return _sources.Time ? _sources.Time->UtcNow() : kit::DateTime::UtcNow();
}

// Rounds down for display only: a stored 123.9 shows as 123 while the fraction stays in the
// container and counts towards later ticks.
int32_t PassiveIncomeManager::GetCurrentStorageValue() const {
    return _sources.Storage ? static_cast<int32_t>(std::floor(_sources.Storage->StorageValue())) : 0;
}

std::optional<IncomeSettings> PassiveIncomeManager::CurrentLevelSettings() const {
    if (!_sources.Ports || !_sources.PortsConfig) {
        return std::nullopt;
    }
    // The active index points at the port being built, so the last completed one is one below it:
    // active index 1 gives level 0, and active index 0 gives -1, which means no settings. Once
    // everything is maxed, the level is taken from the maximum index instead.
    const int32_t level = _sources.Ports->IsMaxedDiorama() ? _sources.Ports->MaxDioramaIndex() - 1
                                                           : _sources.Ports->ActiveDioramaIndex() - 1;
    if (level < 0) {
        return std::nullopt;
    }
    return IncomeSettings{_sources.PortsConfig->GetIncomeCap(level), _sources.PortsConfig->GetIncomePerHour(level)};
}

bool PassiveIncomeManager::Accrues() const {
    return _sources.Ports && _sources.Ports->IsInitialized() && !_sources.Ports->IsLocked() &&
           CurrentLevelSettings().has_value();
}

// Zero here can mean "not known yet" or "locked" as well as a real cap, so code that cuts the
// storage to it must first ask Accrues, as ForceStorageUpdate does.
int32_t PassiveIncomeManager::GetCapValue() const {
    if (!_sources.Ports || !_sources.Ports->IsInitialized() || _sources.Ports->IsLocked()) {
        return 0;
    }
    const std::optional<IncomeSettings> settings = CurrentLevelSettings();
    return settings ? settings->IncomeCap : 0;
}

// Converts ticks to income without applying the cap: 3 ticks of 120 s at 300 an hour give 120 /
// 3600 * 3 * 300 = 30.
float PassiveIncomeManager::GetTickStorageValue(int32_t ticks) const {
    const std::optional<IncomeSettings> settings = CurrentLevelSettings();
    if (!settings || !_sources.Passive) {
        return 0.0f;
    }
    if (settings->IncomePerHour <= 0) {
        // The flag is mutable because this const method is reached from each catch-up and each
        // notification update, and would otherwise repeat the error every time.
        if (!_loggedNoRate) {
            _loggedNoRate = true;
            kit::Log::Error("PassiveIncomeManager: the current port's income per hour is " +
                            std::to_string(settings->IncomePerHour) + "; the storage earns nothing");
        }
        return 0.0f;
    }
    return _sources.Passive->IncomeTickRateSeconds / 3600.0f * static_cast<float>(ticks) *
           static_cast<float>(settings->IncomePerHour);
}

// Credits all whole ticks since the stamp and tells the listeners. With softForce they hear only
// when a tick has passed; without it they also hear the unchanged amount, unless one of the early
// returns applies.
void PassiveIncomeManager::ForceStorageUpdate(bool softForce) {
    if (!IsEnabled() || !_sources.Storage) {
        return;
    }
    // Before the ports know the player's progress the cap is unknown, and
    // cutting to it would throw the stored income away.
    if (!_sources.Ports || !_sources.Ports->IsInitialized()) {
        return;
    }
    Data::PassiveIncomeDataContainer& storage = *_sources.Storage;
    const kit::DateTime now = GetNow();
    // A storage that was never stamped starts counting now; measured from MinValue, the first call
    // would credit an enormous span.
    if (storage.LastTickTime() == kit::DateTime::MinValue()) {
        storage.SetLastTickTime(now);
    }
    const double elapsed = (now - storage.LastTickTime()).TotalSeconds();
    const double rate = _sources.Passive->IncomeTickRateSeconds;
    // A rate of zero would divide by zero below. A clock moved back makes elapsed negative, so
    // nothing is paid and the stamp stays put until the clock has passed it by a whole tick.
    if (rate > 0.0 && elapsed >= rate) {
        const auto ticks = static_cast<int32_t>(std::floor(elapsed / rate));
        if (ticks >= 1) {
            // Locked ports, or none completed, let the time pass without
            // income and without cutting what is stored.
            if (Accrues()) {
                const float cap = static_cast<float>(GetCapValue());
                // The cap applies to the sum, so an amount already above it is also cut down at
                // the next paying tick.
                storage.SetStorageValue(std::min(storage.StorageValue() + GetTickStorageValue(ticks), cap));
            }
            // The stamp keeps the unpaid remainder: after 420 s at 120 s a tick, 3 ticks are paid
            // and the stamp is set 60 s before now. Stamping now itself would lose up to a tick at
            // every call.
            storage.SetLastTickTime(now.AddSeconds(-(elapsed - ticks * rate)));
            OnStorageIncomeUpdated.Invoke(GetCurrentStorageValue());
            return;
        }
    }
    if (!softForce) {
        OnStorageIncomeUpdated.Invoke(GetCurrentStorageValue());
    }
}

int64_t PassiveIncomeManager::CollectAll(float multiplier) {
    // Catches up first, so the ticks earned since the last update are part of this collection.
    ForceStorageUpdate(false);
    if (!_sources.Storage) {
        return 0;
    }
    const float stored = _sources.Storage->StorageValue();
    // Restarts the count at now, which drops the partial tick that the catch-up had carried over.
    _sources.Storage->SetLastTickTime(GetNow());
    _sources.Storage->SetStorageValue(0.0f);
    // Rounds once, after multiplying: 123.9 times 2 is 247.8 and adds 247, where rounding first
    // would add 246.
    const auto added = static_cast<int64_t>(std::floor(stored * multiplier));
    if (_sources.Currencies && added > 0) {
        _sources.Currencies->Add(Data::CurrencyType::UpgradePoints, added,
                                 AnalyticsPlacement(Placement::port_building, std::nullopt, "passive_income"));
    }
    OnStorageIncomeUpdated.Invoke(0);
    UpdateNotifications();
    return added;
}

int32_t PassiveIncomeManager::GetIncomeBonus(int32_t index) const {
    if (index < 0 || !_sources.PortsConfig) {
        return 0;
    }
    return _sources.PortsConfig->GetIncomeCap(index);
}

// Uses the rounded-down amount and leaves out the partial tick already running: 485 of 500 at 300
// an hour gives 15 / 300 hours, or 3 minutes. An amount above the cap gives a negative span.
std::optional<kit::TimeSpan> PassiveIncomeManager::GetTimeUntilStorageFull() const {
    if (!IsEnabled()) {
        return std::nullopt;
    }
    const std::optional<IncomeSettings> settings = CurrentLevelSettings();
    if (!settings) {
        return std::nullopt;
    }
    if (settings->IncomePerHour <= 0) {
        GetTickStorageValue(1); // logs the rate once
        return std::nullopt;
    }
    const float hours = static_cast<float>(settings->IncomeCap - GetCurrentStorageValue()) /
                        static_cast<float>(settings->IncomePerHour);
    return kit::TimeSpan::FromHours(hours);
}

void PassiveIncomeManager::HandleCapUpdate() {
    if (_sources.Storage) {
        // Moves the stamp without crediting, so time spent before the change is not paid at the
        // new port's rate.
        _sources.Storage->SetLastTickTime(GetNow());
    }
    OnStorageIncomeUpdated.Invoke(GetCurrentStorageValue());
    UpdateNotifications();
}

void PassiveIncomeManager::UpdateNotifications() {
    if (_sources.Notifications) {
        _sources.Notifications->UpdateNotifications(GetTimeUntilStorageFull());
    }
}

} // namespace Game::Meta
