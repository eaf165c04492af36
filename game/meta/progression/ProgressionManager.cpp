/*
 * Turns two signals into unlocks and screens. A rank update becomes an action on the global queue;
 * when the queue runs it, the handlers do their unlocking and, on a rank-up, a loot box screen is
 * opened and waited for. A league start bypasses the queue and writes to the ammunition inventory
 * straight away. Both paths ask Sources() for configuration and player data when they run, and
 * OnInitFinishedFor has to have subscribed them first. Dispose ends the subscriptions and the
 * updates still running.
 */
#include "game/meta/progression/ProgressionManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/events/leagues/types/LeaguesSignals.h"
#include "game/meta/progression/BonusProgressHandler.h"
#include "game/meta/progression/GunProgressHandler.h"
#include "game/meta/progression/TorpedoProgressHandler.h"
#include "game/meta/progression/UnlockProgressSteps.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
using Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;

// The group exists from construction on, so HandleRankUpdateAsync can start updates in it without
// a null check.
ProgressionManager::ProgressionManager() : _detached(std::make_unique<kit::TaskGroup>()) {}

ProgressionManager::~ProgressionManager() {
    Dispose();
}

// Whatever the container lacks stays null: without a bus nothing is subscribed, without a handler
// its step is skipped, without screens no box opens. _sources is left alone, so Sources() reads
// the game's current state.
void ProgressionManager::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _torpedoes = container.TryResolve<TorpedoProgressHandler>();
    _guns = container.TryResolve<GunProgressHandler>();
    _bonus = container.TryResolve<BonusProgressHandler>();
}

void ProgressionManager::Use(kit::SignalBus* bus, Core::UIManager* uiManager, TorpedoProgressHandler* torpedoes,
                             GunProgressHandler* guns, BonusProgressHandler* bonus,
                             std::optional<UnlockSources> sources) {
    _bus = bus;
    _uiManager = uiManager;
    _torpedoes = torpedoes;
    _guns = guns;
    _bonus = bonus;
    _sources = sources;
}

void ProgressionManager::OnInitFinishedFor(Data::DataManager& /*dataManager*/) {
    if (!_bus) {
        kit::Log::Error("ProgressionManager: no signal bus; rank-ups and league starts unlock nothing");
        return;
    }
    // The callbacks capture this, so the subscriptions are kept in _subscriptions and end with
    // Dispose. A second call of this method would add a second set, and one rank update would then
    // queue two actions.
    _subscriptions.Add(
        _bus->Subscribe<RankUpdatedSignal>([this](const RankUpdatedSignal& signal) { OnRankUpdated(signal); }));
    // Declared by the leagues; a game without them starts no league.
    if (_bus->IsSignalDeclared<Leagues::LeaguesSignals::LeagueStartedSignal>()) {
        // The declaration is looked up once, here, so the signal has to be declared before this
        // method runs.
        _subscriptions.Add(
            _bus->Subscribe<Leagues::LeaguesSignals::LeagueStartedSignal>([this] { UnlockLeagueTorpedoes(); }));
    }
}

void ProgressionManager::Dispose() {
    // Subscriptions go first, so no further signal can start work here once the running updates
    // are killed. The destructor runs this again after an explicit call, so both steps have to
    // stand repetition.
    _subscriptions.Dispose();
    if (_detached) {
        _detached->KillAll();
    }
}

size_t ProgressionManager::DetachedUpdates() const {
    return _detached ? _detached->Count() : 0;
}

void ProgressionManager::OnRankUpdated(const RankUpdatedSignal& signal) {
    // Copied because the action runs later, when the queue gets to it, and the signal passed by
    // reference may be gone by then.
    const RankUpdateData data = signal.Data;
    Core::ActionPair::AsyncAction action = [this, data](kit::CancellationToken) { return HandleRankUpdateAsync(data); };
    _bus->Fire(Core::EnqueueActionRequestSignal(
        std::make_shared<Core::ActionPair>(std::move(action), RankUpActionPriority, Core::InteractionBlockType::None)));
}

kit::Task<> ProgressionManager::HandleRankUpdateAsync(RankUpdateData data) {
    // The gun and bonus views may still be playing while the torpedoes and
    // the box go on; their failures stay their own.
    if (_guns) {
        _detached->Run(_guns->OnRankUpdated(data.CurrentXp), "gun progress");
    }
    if (_bonus) {
        _detached->Run(_bonus->OnRankUpdated(data), "bonus progress");
    }
    std::vector<AmmoConfigData> unlocked;
    if (_torpedoes) {
        kit::Task<TorpedoProgressState> torpedoUpdate = _torpedoes->OnRankUpdated(data.CurrentXp);
        TorpedoProgressState state = co_await torpedoUpdate;
        // Without an unlock the list stays empty. That does not rule out the box; it just opens
        // without guaranteed rewards.
        if (state.IsTorpedoUnlocked) {
            unlocked = std::move(state.UnlockedTorpedoes);
        }
    }
    const UnlockSources sources = Sources();
    // OpenRankUpLootBox uses sources.config without testing it, so this check has to stay ahead of
    // that call.
    if (!sources.config || !sources.config->InitFinished()) {
        kit::Log::Error("ProgressionManager: no configuration yet; no rank-up loot box");
        co_return;
    }
    AmmoConfiguration& ammo = sources.config->Get<AmmoConfiguration>();
    const std::string boxId = sources.config->Get<LootBoxConfiguration>().RankUpLootboxIdentifier;
    // Four things can each rule the box out: premium torpedoes switched off, no enabled premium
    // ammunition, no rank crossed, or an empty box id. A gain of 5 XP inside rank 2 may unlock a
    // torpedo by level, for example, but the action ends here.
    if (!ammo.PremiumTorpedoesActive || ammo.GetDeserialized().GetEnabledPremiumAmmos().empty() || !data.RankedUp() ||
        boxId.empty()) {
        co_return;
    }
    kit::Task<> box = OpenRankUpLootBox(std::move(unlocked));
    co_await box;
}

kit::Task<> ProgressionManager::OpenRankUpLootBox(std::vector<AmmoConfigData> torpedoes) {
    const UnlockSources sources = Sources();
    const std::string boxId = sources.config->Get<LootBoxConfiguration>().RankUpLootboxIdentifier;
    if (!_uiManager) {
        kit::Log::Error("ProgressionManager: no screens; the rank-up loot box " + boxId + " is not opened");
        co_return;
    }
    if (_uiManager->IsOpen<Shop::ILootBoxView>()) {
        // Its close would answer the other opening, never this one.
        kit::Log::Error("ProgressionManager: a loot box screen is already open; the rank-up loot box " + boxId +
                        " is not opened");
        co_return;
    }
    // The callback below holds a copy of this source while the coroutine waits on the original's
    // task, so a result set on the copy has to complete that same task.
    kit::TaskCompletionSource<void> closed;
    auto props = std::make_shared<Shop::LootBoxViewProperties>(
        Shop::LootBoxReward(Shop::RewardIdentifier(Shop::RewardType::LootBox, boxId), 1),
        Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::new_rank),
        [closed]() mutable { closed.TrySetResult(); }, nullptr, nullptr, true);
    for (const AmmoConfigData& torpedo : torpedoes) {
        props->GuaranteedRewards.push_back(std::make_shared<Shop::AmmoReward>(torpedo.AmmoType, 1));
    }
    props->RewardedOnly = true;
    Shop::ILootBoxView* screen = nullptr;
    // An invalid_argument from Open leaves screen null, so the check below ends the action instead
    // of the exception leaving through the task.
    try {
        screen = _uiManager->Open<Shop::ILootBoxView>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
    // Comparing the properties pointer tells whether the screen really took this box. A screen
    // holding other properties would not run this callback on closing, and the wait below would
    // hold up the queue.
    if (!screen || screen->PropertiesBase() != props) {
        kit::Log::Error("ProgressionManager: the rank-up loot box " + boxId + " could not be opened");
        co_return;
    }
    kit::Task<> closing = closed.Task();
    co_await closing;
}

void ProgressionManager::UnlockLeagueTorpedoes() {
    const UnlockSources sources = Sources();
    auto* inventory = sources.data ? sources.data->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    if (!sources.config || !sources.config->InitFinished() || !inventory) {
        kit::Log::Error("ProgressionManager: no configuration or ammunition inventory; a league start unlocks nothing");
        return;
    }
    const std::vector<const AmmoConfigData*> candidates =
        sources.config->Get<AmmoConfiguration>().GetDeserialized().GetEnabledPremiumAmmos();
    auto& features = sources.config->Get<FeaturesUnlockConfiguration>();
    std::vector<UnlockConfiguration> requirements;
    requirements.reserve(candidates.size());
    for (const AmmoConfigData* ammo : candidates) {
        // requirements[i] belongs to candidates[i]. The lists must keep the same length and order,
        // because the sort returns positions that are used in both.
        requirements.push_back(features.GetAmmoUnlock(ammo->AmmoType));
    }
    // With requirements of league 2, 3 and 1 at positions 0, 1 and 2, the positions come back as
    // 2, 0, 1. In league 2 the torpedoes at 2 and 0 are unlocked in that order and the one at 1 is
    // skipped.
    for (size_t i : UnlockProgressSteps::SortByRequirement(requirements)) {
        const std::string& type = candidates[i]->AmmoType;
        if (inventory->IsUnlocked(type) || !ItemUnlockUtility::CanBeUnlocked(&requirements[i], sources)) {
            continue;
        }
        // Stored before the signal goes out, so a listener that looks in the inventory finds the
        // torpedo unlocked.
        inventory->SetUnlocked(type);
        if (_bus) {
            _bus->Fire(AmmoUnlockedSignal{type});
        }
    }
}

} // namespace Game::Meta
