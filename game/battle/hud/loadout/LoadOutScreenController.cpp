/*
 * Decides whether a level gets a load-out popup and sees the popup through to the player's choice.
 * TryOpen passes the gates, opens the screen, subscribes to the bus and then starts one coroutine
 * per choice, all sharing a cancellation token and an `ended` flag. A supply does not touch the
 * level itself: it fires a signal with the new total, and TryOpen's subscription turns that into
 * additional torpedoes. No process may end before a choice is made, because any ending closes the
 * screen.
 */
#include "game/battle/hud/loadout/LoadOutScreenController.h"

#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/loadout/CombinedPurchaseButtonBase.h"
#include "game/battle/hud/loadout/LoadOutScreen.h"
#include "game/battle/hud/types/ILoadOutScreen.h"
#include "game/battle/player/boosters/LoadOutUtil.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/StandInLog.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

using namespace Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Only the signal bus is required; the others may resolve to null. The two sections start as null
// because the configuration may not have finished loading, and ReadConfiguration fetches them
// later. _config is set in the body since a delegating constructor cannot initialise members
// itself.
LoadOutScreenController::LoadOutScreenController(kit::DiContainer& container)
    : LoadOutScreenController(container.Resolve<kit::SignalBus>(), container.TryResolve<UIManager>(),
                              container.TryResolve<::Game::MissionManager>(), container.TryResolve<Data::DataManager>(),
                              nullptr, nullptr) {
    _config = container.TryResolve<ConfigManager>();
}

LoadOutScreenController::LoadOutScreenController(kit::SignalBus& bus, UIManager* uiManager,
                                                 ::Game::MissionManager* missionManager, Data::DataManager* dataManager,
                                                 LoadOutEconomyConfiguration* loadOut, BoostersConfiguration* boosters)
    : _bus(&bus),
      _uiManager(uiManager),
      _missionManager(missionManager),
      _dataManager(dataManager),
      _loadOut(loadOut),
      _boosters(boosters),
      _processes(std::make_unique<kit::TaskGroup>()) {}

LoadOutScreenController::~LoadOutScreenController() { Dispose(); }

void LoadOutScreenController::Dispose() {
    _disposable.Clear();
    if (_processes) {
        _processes->KillAll();
    }
}

// Fills only the sections that are still null, so ones handed to the constructor are kept. Before
// the configuration has finished loading it does nothing, ShouldOpen answers false, and the next
// call tries again.
void LoadOutScreenController::ReadConfiguration() {
    if (_config != nullptr && _config->InitFinished()) {
        if (_loadOut == nullptr) {
            _loadOut = &_config->Get<LoadOutEconomyConfiguration>();
        }
        if (_boosters == nullptr) {
            _boosters = &_config->Get<BoostersConfiguration>();
        }
    }
}

bool LoadOutScreenController::ShouldOpen(const MissionChunkData& chunk) {
    ReadConfiguration();
    if (_loadOut == nullptr) {
        return false;
    }
    const MissionProgressType progress = chunk.MissionConfig().MissionProgressType;
    if (progress == MissionProgressType::RaidEvent) {
        // The raid event's section is not built; its ShowLoadOut is off
        // unless configured, and nothing configures it yet.
        StandInLog::Once("LoadOutScreenController.Raid",
                         "The raid event's ShowLoadOut is a stand-in: raid missions open no load-out until the raid "
                         "event's section is built");
        return false;
    }
    if (!_loadOut->LoadOutScreenEnabled) {
        return false;
    }
    // A FourXMap mission is exempt from the skip list and the bonus rule, but not from the
    // LoadOutScreenEnabled switch above.
    if (progress != MissionProgressType::FourXMap) {
        // The player's stored level takes precedence; the one in the chunk is used only without a
        // data manager.
        const int32_t level = _dataManager != nullptr ? _dataManager->CurrentLevel() : chunk.RuntimeConfig->PlayerLevel;
        if (_loadOut->IsSkippedLevel(level) || chunk.RuntimeConfig->IsBonusLevel()) {
            return false;
        }
    }
    return true;
}

// Takes the chunk by value so that the coroutine's frame shares ownership of it across every wait
// below.
kit::Task<void> LoadOutScreenController::TryOpen(std::shared_ptr<MissionChunkData> chunk) {
    if (!chunk || _uiManager == nullptr || !ShouldOpen(*chunk)) {
        co_return;
    }
    MissionConfig& mission = chunk->MissionConfig();
    LevelRuntimeConfig& runtime = *chunk->RuntimeConfig;
    const bool isTorpedo = mission.VehicleData && mission.VehicleData->IsPrimaryAmmoTorpedoType;
    // The amount before any supply. The same number goes to the popup, labels the free choice and
    // is later subtracted from a supply's total.
    const int32_t initial = runtime.TotalInitialTorpedoes();
    const std::shared_ptr<MissionConfig> current = _missionManager ? _missionManager->CurrentMissionConfig : nullptr;
    // Hard needs both a hard chunk in the current mission and a positive HardLevelTorpedoes;
    // without a mission manager or boosters section the level is shown as regular.
    const bool hard = current && current->HasHardChunk() && _boosters != nullptr && _boosters->HardLevelTorpedoes > 0;
    const int32_t playerLevel = _dataManager != nullptr ? _dataManager->CurrentLevel() : runtime.PlayerLevel;
    auto props = std::make_shared<LoadOutScreenProperties>(playerLevel, initial, hard, isTorpedo,
                                                           mission.MissionProgressType);
    auto closed = std::make_shared<bool>(false);
    props->OnClosed = [closed] { *closed = true; };
    ILoadOutScreen* screen = _uiManager->Open<ILoadOutScreen>(props);
    if (screen == nullptr) {
        co_return;
    }
    if (_dataManager != nullptr) {
        if (Data::CurrencyData* currency = _dataManager->Find<Data::CurrencyData>()) {
            _disposable.Add(currency->GetReactiveAmount(Data::CurrencyType::UpgradePoints)
                                .Subscribe([screen](int64_t points) { screen->SetUpgradePoint(points); }));
        }
    }
    // Held weakly so the subscription does not keep the chunk alive; a signal that arrives after
    // the chunk is gone is dropped. Subscribing comes before the processes start, so no supply can
    // fire unheard.
    std::weak_ptr<MissionChunkData> weakChunk = chunk;
    _disposable.Add(_bus->Subscribe<CoreSignals::AddLoadOutTorpedosSignal>(
        [weakChunk, initial](const CoreSignals::AddLoadOutTorpedosSignal& signal) {
            if (auto taken = weakChunk.lock()) {
                // The signal carries the whole new amount, not the extra: with 10 at the start and
                // a total of 15, this adds 5.
                taken->RuntimeConfig->AddAdditionalTorpedoes(signal.TorpedoCount - initial);
            }
        }));

    kit::CancellationTokenSource source;
    const kit::CancellationToken token = source.Token();
    auto ended = std::make_shared<bool>(false);
    // A coroutine lambda reads its captures from the lambda object, not from its own frame. `end`
    // is therefore a named local, kept in TryOpen's frame across the waits below, and not a
    // temporary.
    auto end = [ended](kit::Task<void> process) -> kit::Task<void> {
        co_await process;
        *ended = true;
    };
    if (CombinedPurchaseButtonBase* free = screen->CombinedFreeLoadOutButton()) {
        _processes->Run(end(free->ConfigureAsync(LoadOutScreen::ButtonText(isTorpedo, initial), token)), "LoadOut.Free");
    }
    // The supply type travels as an int and is cast back in ConfigureSupplyButton. A null button
    // needs no check here, because that method handles it.
    _processes->Run(end(ConfigureSupplyButton(screen->BiggerSupplyButton(), static_cast<int>(LoadOutSupplyType::Bigger),
                                              chunk, isTorpedo, token)),
                    "LoadOut.Bigger");
    _processes->Run(end(ConfigureSupplyButton(screen->GenerousSupplyButton(),
                                              static_cast<int>(LoadOutSupplyType::Generous), chunk, isTorpedo, token)),
                    "LoadOut.Generous");
    auto firstEnded = [ended] { return *ended; };
    co_await kit::WaitUntil(firstEnded);
    kit::Log::Info("[Load Out] One of the processes was completed. The screen will close");
    _uiManager->TryClose<ILoadOutScreen>();
    // Cancelled only after a winner is known. The losing processes then end as well and set
    // `ended` again, which changes nothing.
    source.Cancel();
    // The success signal was fired before the winning process ended; the
    // subscriptions stay a moment longer all the same.
    co_await kit::Delay(0.2);
    // Left subscribed, this handler would also answer the next level's signal and add torpedoes to
    // the old chunk for as long as that lives.
    _disposable.Clear();
}

kit::Task<void> LoadOutScreenController::ConfigureSupplyButton(CombinedModePurchaseButton* button, int supplyType,
                                                               std::shared_ptr<MissionChunkData> chunk, bool isTorpedo,
                                                               kit::CancellationToken token) {
    if (button == nullptr || _loadOut == nullptr) {
        // No button, no supply: this process never ends the screen.
        auto cancelled = [token] { return token.IsCancellationRequested(); };
        co_await kit::WaitUntil(cancelled);
        co_return;
    }
    const auto type = static_cast<LoadOutSupplyType>(supplyType);
    const Player::LoadOutSupplyData supply = Player::LoadOutUtil::GetSupplyConfig(type, *chunk, *_loadOut);
    if (!supply.IsValid) {
        // An invalid supply hides its button, yet the process keeps waiting for cancellation:
        // returning here would count as a finished choice and close the popup at once.
        button->gameObject()->SetActive(false);
        auto cancelled = [token] { return token.IsCancellationRequested(); };
        co_await kit::WaitUntil(cancelled);
        co_return;
    }
    const LevelIdentifier& level = chunk->RuntimeConfig->LevelIdentifier;
    // NameOf takes an unsigned 64-bit value. Going through int32_t and int64_t sign-extends first,
    // so -1 would become all one bits. A value without a name gives a placement without an ad
    // name.
    const std::string* adsName = kit::EnumOf<Pellan::PellanKeltaIntegration::EAdsPlacementType>().NameOf(
        static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(button->AdsPlacement()))));
    button->SetPlacement(AnalyticsPlacement(Placement::level_start, level,
                                            adsName ? std::optional<std::string>(*adsName) : std::nullopt));
    // Copied to a local so the callback holds just the bus pointer and the amount, and not `this`.
    kit::SignalBus* bus = _bus;
    const int32_t finalAmount = supply.FinalAmount;
    // The callback fires the total, the same number the button shows; the subtraction is left to
    // the handler in TryOpen.
    kit::Task<void> configured = button->ConfigureAsync(
        LoadOutScreen::ButtonText(isTorpedo, finalAmount), supply.RvEnabled, supply.RankPointPrice, token,
        [bus, finalAmount] { bus->Fire(CoreSignals::AddLoadOutTorpedosSignal(finalAmount)); });
    co_await configured;
}

} // namespace Game::Core::UI
