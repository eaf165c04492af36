#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/startup/IRequireInit.h"
#include "game/core/types/CurrencyType.h"
#include "game/meta/shop/liveops/LiveOpsShopSmartObjectsEvents.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInitializable.h"

namespace backends {
class LiveOpsClient;
struct LiveOpsReadyResult;
} // namespace backends
namespace Game::Data {
class DataManager;
} // namespace Game::Data
namespace Game::Leagues {
class ILeaguesPlayerData;
} // namespace Game::Leagues
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig

namespace Game::Meta::Shop {

class MyItem;

// Starts the live-ops service with the game's models and listener, puts the
// player in the shop's A/B test and keeps the live-ops profile and inventory
// in step with the game's saved state. A start-up source of the project
// container: it finishes when the service's ready callback comes, whatever
// its result (the client always calls it, at the latest after its start's
// time), or at once when the service was running already (it outlives a
// reload of the game).
class LiveOpsInitWrapper final : public Core::IRequireInit,
                                 public kit::IInitializable,
                                 public Core::IInitializableAfterAll {
public:
    static constexpr const char* MAIN_AB_TEST = "1313";
    static constexpr double UpdatePeriodSeconds = 600.0;

    LiveOpsInitWrapper();
    ~LiveOpsInitWrapper() override;
    LiveOpsInitWrapper(const LiveOpsInitWrapper&) = delete;
    LiveOpsInitWrapper& operator=(const LiveOpsInitWrapper&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize() override;
    bool InitFinished() const override { return _initFinished; }
    void OnAllInitFinished() override;

    void LaunchABTest();
    // Copies the player's rank, level, chapter, league and fleet into the
    // profile; the live-ops shop calls it each time it opens.
    void SynchPlayerData();

    // The inventory item standing for each mirrored currency.
    const std::map<Data::CurrencyType, const MyItem*>& Currencies() const { return _currencies; }
    LiveOpsShopSmartObjectsEvents& Events() { return _events; }
    // Null when the game runs without a live-ops client.
    backends::LiveOpsClient* Client() const { return _client; }

private:
    void OnReady(const backends::LiveOpsReadyResult& result);
    void PreloadAssets();
    void OnSmartObjectsInitializedEvent();
    void SynchCurrency(Data::CurrencyType type);
    void SynchCurrency(Data::CurrencyType type, int64_t balance);
    // The profile and the inventory count in 32 bits.
    int32_t ToServiceAmount(int64_t balance);

    backends::LiveOpsClient* _client = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Leagues::ILeaguesPlayerData* _leagues = nullptr;
    LiveOpsShopSmartObjectsEvents _events;
    kit::Disposable _listener;
    kit::Disposable _initializedSubscription;
    kit::CompositeDisposable _currencyWatchers;
    std::map<Data::CurrencyType, const MyItem*> _currencies;
    // Each player-objects callback's run; a profile answer of an older run
    // subscribes nothing.
    uint64_t _mirrorRun = 0;
    bool _initFinished = false;
    bool _clampLogged = false;
    // Answers of the client that come after the wrapper has gone do nothing.
    std::shared_ptr<LiveOpsInitWrapper*> _self;
};

} // namespace Game::Meta::Shop
