#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/DateTime.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
struct LevelEndedSignal;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Online {
class ITimeProvider;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Meta {

class ChapterHandler;

// Reports the start and the end of every chapter to analytics
// ("Chapters_Funnel"). A chapter's start is sent at the first mission start
// in it, and the last chapter reported is kept on the device, so quitting
// and coming back within a chapter does not report it again. The end is sent
// when the last chunk of the chapter's last mission is won. Dates are the
// device's local time.
class ChapterFunnelHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    static constexpr const char* FunnelName = "Chapters_Funnel";
    static constexpr const char* StartedChapterKey = "chapter_funnel_started_chapter";

    using Sender = std::function<void(const std::string& funnel, const std::string& step, int32_t position,
                                      const Pellan::PellanKeltaIntegration::AnalyticsDictionary& context)>;

    ChapterFunnelHandler();
    ~ChapterFunnelHandler() override;
    ChapterFunnelHandler(const ChapterFunnelHandler&) = delete;
    ChapterFunnelHandler& operator=(const ChapterFunnelHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // For a handler built by hand; `levelBus` is where the levels end (the
    // mission container's bus, looked up at the first mission otherwise).
    void Use(kit::SignalBus* signalBus, kit::SignalBus* levelBus, ChapterHandler* chapters,
             Data::DataManager* dataManager) {
        _signalBus = signalBus;
        _levelBus = levelBus;
        _chapters = chapters;
        _dataManager = dataManager;
    }
    // The clock the dates are read from (the device's by default).
    void UseClock(const Online::ITimeProvider* clock) { _clock = clock; }
    // Where the steps go (the analytics wrapper by default).
    void UseSender(Sender sender) { _send = std::move(sender); }

    void OnAllInitFinished() override;
    void Dispose() override;

    // "2024-03-05T14:07:09".
    static std::string FormatDate(const kit::DateTime& localTime);

private:
    void OnMissionStarted();
    void OnLevelEnded(const Core::LevelEndedSignal& signal);
    std::string Now() const;

    kit::SignalBus* _signalBus = nullptr;
    kit::SignalBus* _levelBus = nullptr;
    ChapterHandler* _chapters = nullptr;
    Data::DataManager* _dataManager = nullptr;
    const Online::ITimeProvider* _clock = nullptr;
    std::unique_ptr<Online::ITimeProvider> _deviceClock;
    Sender _send;
    kit::Disposable _levelEnded;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Meta
