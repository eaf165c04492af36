/*
 * Starts the live-ops client and keeps its shop profile and inventory in step with the player's
 * game data. Inject supplies the data sources, Initialize attaches to the client, and OnReady
 * records that start-up has ended. OnAllInitFinished then places the player in the shop test and
 * copies progress into the profile. Separately, each initialized event from the client rebuilds
 * the currency mirror, which writes balances to both profile and inventory. Callbacks that may
 * arrive late hold a weak handle and do nothing once the wrapper is gone.
 */
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"

#include <limits>
#include <string>
#include <utility>

#include "backends/liveops/LiveOpsClient.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/meta/shop/liveops/LiveOpsMain.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsShopData.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {
namespace {

using Data::CurrencyType;

// RankPoints are experience, not a balance: never mirrored.
constexpr CurrencyType MirroredCurrencies[] = {CurrencyType::UpgradePoints, CurrencyType::GoldHammers,
                                               CurrencyType::Zeradov, CurrencyType::MapFuel, CurrencyType::Key};

// The amount must already be within 32 bits, as ToServiceAmount makes it. RankPoints has a case
// only so that the switch covers the enum.
void WriteBalance(Shop::Currencies& currencies, CurrencyType type, int32_t amount) {
    switch (type) {
    case CurrencyType::UpgradePoints:
        currencies.SetUpgradePoints(amount);
        break;
    case CurrencyType::GoldHammers:
        currencies.SetGoldHammers(amount);
        break;
    case CurrencyType::Zeradov:
        currencies.SetZeradov(amount);
        break;
    case CurrencyType::MapFuel:
        currencies.SetMapFuel(amount);
        break;
    case CurrencyType::Key:
        currencies.SetKeys(amount);
        break;
    case CurrencyType::RankPoints:
        break;
    }
}

const MyItem* FindItemByType(const backends::LiveOpsClient& client, CurrencyType type) {
    for (const MyItem* item : client.List<MyItem>()) {
        const auto* currency = dynamic_cast<const MorskRewardCurrency*>(item->Morsk.Get());
        // The content uses the live-ops enum and the game its own, so they are compared by number;
        // the two must keep equal values.
        if (currency && static_cast<int32_t>(currency->Type) == static_cast<int32_t>(type)) {
            return item;
        }
    }
    return nullptr;
}

std::string Name(CurrencyType type) {
    const std::string* name = kit::EnumOf<CurrencyType>().NameOf(static_cast<uint64_t>(type));
    // A value without a registered name is logged as its number.
    return name ? *name : std::to_string(static_cast<int32_t>(type));
}

} // namespace

// The shared cell holds a pointer back to this object. Callbacks keep it weakly, so they can find
// out that the wrapper has been destroyed without keeping it alive.
LiveOpsInitWrapper::LiveOpsInitWrapper() : _self(std::make_shared<LiveOpsInitWrapper*>(this)) {}

LiveOpsInitWrapper::~LiveOpsInitWrapper() {
    *_self = nullptr;
    // The balance watchers capture the wrapper by plain reference, so they must end before it
    // does.
    _currencyWatchers.Dispose();
}

// Each source is optional: one that cannot be resolved stays null, and the code that uses it
// checks for that.
void LiveOpsInitWrapper::Inject(kit::DiContainer& container) {
    _dataManager = container.TryResolve<Data::DataManager>();
    _config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    _leagues = container.TryResolve<Leagues::ILeaguesPlayerData>();
}

void LiveOpsInitWrapper::Initialize() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (!loop) {
        kit::Log::Error("LiveOpsInitWrapper: there is no main loop, so no live-ops service; the game runs without it");
        // The flag means that start-up has ended, not that it succeeded, so it is set on this path
        // too.
        _initFinished = true;
        return;
    }
    _client = &loop->Service<backends::LiveOpsClient>();
    _listener = _client->SetListener(_events);
    // Subscribed before Init runs, so an event raised during start-up is not missed.
    _initializedSubscription = _events.onSmartObjectsInitializedEvent.Subscribe([this] { OnSmartObjectsInitializedEvent(); });

    // A client that is already running is not started a second time; only the steps OnReady would
    // do are done here.
    if (_client->IsInitialized()) {
        PreloadAssets();
        _initFinished = true;
        return;
    }

    backends::LiveOpsConfiguration configuration;
    configuration.gameId = _client->Settings().credentials.gameId;
    configuration.publicKey = _client->Settings().credentials.publicKey;
    configuration.environment = backends::LiveOpsEnvironment::Production;
    configuration.updatePeriodSeconds = UpdatePeriodSeconds;
    configuration.onProgress = [](float) {};
    configuration.onContentUpdated = [] {};
    // The ready callback can outlive the wrapper, so it captures the weak handle and not the
    // object.
    std::weak_ptr<LiveOpsInitWrapper*> self = _self;
    configuration.onReady = [self](const backends::LiveOpsReadyResult& result) {
        if (auto alive = self.lock(); alive && *alive) {
            (*alive)->OnReady(result);
        }
    };
    Main::Init(*_client, std::move(configuration));
}

// Runs for success and failure alike. The log tells only whether a user id exists, not the id
// itself.
void LiveOpsInitWrapper::OnReady(const backends::LiveOpsReadyResult& result) {
    kit::Log::Info(std::string("LiveOps ready: success = ") + (result.success ? "True" : "False") +
                   ", deploy version = " + std::to_string(result.deployVersion) +
                   ", user = " + (_client->UserId().empty() ? "none" : "known"));
    if (!result.success) {
        // A game run with no live-ops service set (a test, a build without
        // one) has nothing that failed: the line is only information then.
        const std::string line =
            "ERR " + std::string(backends::LiveOpsErrorCodeName(result.error)) + " - " + result.message;
        if (result.error == backends::LiveOpsErrorCode::NotConfigured) {
            kit::Log::Info(line);
        } else {
            kit::Log::Error(line);
        }
    }
    _initFinished = true;
    PreloadAssets();
}

void LiveOpsInitWrapper::PreloadAssets() {
    if (!_client) {
        return;
    }
    // The slot templates load now, so the shop does not wait for them when it
    // first opens; the client keeps them.
    for (const UIStoreItem* look : _client->List<UIStoreItem>()) {
        if (!look->Asset.empty()) {
            // The result is ignored because the call is made only to have the asset loaded.
            _client->LoadAsset(look->Asset, [](const std::string*) {});
        }
    }
}

void LiveOpsInitWrapper::OnAllInitFinished() {
    LaunchABTest();
    SynchPlayerData();
}

// A player already in the shop test keeps their variant, whatever the configuration says now.
// Otherwise the configuration picks one, the player is entered in the test, and the choice is
// stored in the profile.
void LiveOpsInitWrapper::LaunchABTest() {
    // A service that did not start has said so already; it has no tests.
    if (!_client || !_client->IsInitialized()) {
        return;
    }
    const auto* test = _client->Find<backends::LiveOpsAbTest>(MAIN_AB_TEST);
    for (const backends::LiveOpsPlayerTest& playing : _client->PlayerAbTests()) {
        if (playing.test && playing.test->Id() == MAIN_AB_TEST) {
            const auto& variants = playing.test->Variants;
            // The stored index is checked against the current variants, since it is used to read a
            // name; outside the range the number itself is logged.
            const bool known = playing.variantIndex >= 0 && static_cast<size_t>(playing.variantIndex) < variants.size();
            kit::Log::Info("LiveOps: the player keeps the shop test's variant " +
                           (known ? variants[static_cast<size_t>(playing.variantIndex)].Name
                                  : std::to_string(playing.variantIndex)));
            return;
        }
    }
    const bool enabled = _config && _config->Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>().Enabled;
    // Variant 1 is the live-ops shop turned on and variant 0 is off, so the order of variants in
    // the test matters. An enabled player needs at least two variants; with only one, the warning
    // below is logged and no test starts. Without a configuration the choice is 0.
    const size_t variant = enabled ? 1 : 0;
    if (!test || variant >= test->Variants.size()) {
        kit::Log::Warning("LiveOps: the shop test or its variant is missing; the player is in no test");
        return;
    }
    _client->StartAbTest(*test, static_cast<int>(variant));
    std::weak_ptr<LiveOpsInitWrapper*> self = _self;
    _client->LoadProfile<LiveOpsShopData>([self, enabled](LiveOpsShopData& profile) {
        if (auto alive = self.lock(); alive && *alive) {
            profile.Info.SetUseLiveOpsShop(enabled);
        }
    });
}

// Copies the values once, when the profile has loaded; unlike the currencies, later changes to
// them are not watched here.
void LiveOpsInitWrapper::SynchPlayerData() {
    if (!_client) {
        return;
    }
    std::weak_ptr<LiveOpsInitWrapper*> self = _self;
    _client->LoadProfile<LiveOpsShopData>([self](LiveOpsShopData& profile) {
        auto alive = self.lock();
        if (!alive || !*alive) {
            return;
        }
        LiveOpsInitWrapper& wrapper = **alive;
        // Without a data manager, rank, level and chapter keep what the profile already holds,
        // while a missing league source writes 0.
        if (wrapper._dataManager) {
            const Data::ProgressData& progress = wrapper._dataManager->Get<Data::ProgressData>();
            profile.Data.SetRank(progress.GetCurrentRank());
            profile.Data.SetLevel(progress.Level());
            profile.Data.SetChapter(static_cast<int32_t>(progress.ChapterSaveData.ChapterIndex));
        }
        profile.Data.SetLeague(wrapper._leagues ? wrapper._leagues->CurrentLeagueIndex() : 0);
        if (wrapper._config) {
            profile.Data.SetFleetUnlocked(
                wrapper._config->Get<Pellan::PellanKeltaIntegration::Load::FleetConfiguration>().IsUnlocked());
        }
    });
}

// The event can come more than once, so the old watchers are dropped first and every currency's
// item is looked up again. The inventory is brought level at once; the profile part waits until
// the profile has loaded.
void LiveOpsInitWrapper::OnSmartObjectsInitializedEvent() {
    _currencyWatchers.Clear();
    // Numbers this round of mirroring. If a second event comes while the first profile load is
    // pending, the count goes from 1 to 2, and the first callback sees that its 1 is out of date
    // and adds no watchers. Without this each balance could be watched twice.
    const uint64_t run = ++_mirrorRun;
    for (CurrencyType type : MirroredCurrencies) {
        SynchCurrency(type);
    }
    std::weak_ptr<LiveOpsInitWrapper*> self = _self;
    _client->LoadProfile<LiveOpsShopData>([self, run](LiveOpsShopData& profile) {
        auto alive = self.lock();
        if (!alive || !*alive || (*alive)->_mirrorRun != run || !(*alive)->_dataManager) {
            return;
        }
        LiveOpsInitWrapper& wrapper = **alive;
        const Data::CurrencyData& currencies = wrapper._dataManager->Get<Data::CurrencyData>();
        for (CurrencyType type : MirroredCurrencies) {
            LiveOpsShopData* target = &profile;
            wrapper._currencyWatchers.Add(
                currencies.GetReactiveAmount(type).Subscribe([&wrapper, target, type](int64_t balance) {
                    WriteBalance(target->Currencies, type, wrapper.ToServiceAmount(balance));
                    wrapper.SynchCurrency(type, balance);
                }));
        }
    });
}

// Refreshes the item that stands for the currency, then mirrors the present balance. An item no
// longer in the content is erased, so no pointer to it is kept.
void LiveOpsInitWrapper::SynchCurrency(CurrencyType type) {
    if (const MyItem* item = FindItemByType(*_client, type)) {
        _currencies[type] = item;
    } else {
        _currencies.erase(type);
    }
    if (_dataManager) {
        SynchCurrency(type, _dataManager->Get<Data::CurrencyData>().GetAmount(type));
    }
}

// Changes the inventory by the difference, so repeating the call with the same balance does
// nothing. With 100 in the inventory, a balance of 120 adds 20 and one of 70 removes 30. The
// game's balance is the source and is never changed here.
void LiveOpsInitWrapper::SynchCurrency(CurrencyType type, int64_t balance) {
    const auto found = _currencies.find(type);
    if (found == _currencies.end() || !found->second) {
        kit::Log::Warning("No item was found by type " + Name(type));
        return;
    }
    const MyItem& item = *found->second;
    const int32_t wanted = ToServiceAmount(balance);
    const int32_t total = _client->InventoryAmount(item);
    if (wanted < total) {
        _client->RemoveItems(item, total - wanted);
    } else if (wanted > total) {
        _client->AddItems(item, wanted - total);
    }
}

int32_t LiveOpsInitWrapper::ToServiceAmount(int64_t balance) {
    // The low 32 bits of a balance above the 32-bit range would show a rich
    // player as poor (or negative): such a balance stands at the maximum.
    constexpr int64_t Max = std::numeric_limits<int32_t>::max();
    if (balance <= Max && balance >= 0) {
        return static_cast<int32_t>(balance);
    }
    // Warned about once per wrapper, since a balance that stays out of range would otherwise log
    // on every change.
    if (!_clampLogged) {
        _clampLogged = true;
        kit::Log::Warning("LiveOps: a balance outside the 32-bit range of the profile and the inventory is "
                          "mirrored as the nearest value it can hold");
    }
    // A balance of 3000000000 becomes 2147483647, and -5 becomes 0.
    return balance > Max ? static_cast<int32_t>(Max) : 0;
}

} // namespace Game::Meta::Shop
