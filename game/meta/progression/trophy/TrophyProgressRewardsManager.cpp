/*
 * Decides which trophy road boxes a player has earned and hands them over one claim at a time.
 * GetTrophyReward reads one level from the configuration, and both searches, the validation, the
 * grant and the claim build on it. The state lives in the data container: FeatureUnlockLevel is
 * the road's floor, LastRewardLevel the highest level examined, and two lists hold the levels
 * whose boxes wait. Only levels are saved, never box ids, so a claim opens whatever the
 * configuration gives that level at that moment. RecordStart has to run before anything is
 * validated or granted.
 */
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/FeatureUnlockConfig.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"
#include "game/meta/progression/types/TrophySignals.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::FeatureUnlockConfig;
using Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration;

namespace {

// Takes the first occurrence of the level off the list; false when it is not there.
bool RemoveFirst(std::vector<int32_t>& list, int32_t level) {
    // Erases a single entry, so a level listed twice needs two calls.
    auto found = std::find(list.begin(), list.end(), level);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace

void TrophyProgressRewardsManager::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
}

void TrophyProgressRewardsManager::Use(kit::SignalBus* bus, Core::UIManager* uiManager, Data::DataManager* dataManager,
                                       Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config) {
    _bus = bus;
    _uiManager = uiManager;
    _dataManager = dataManager;
    _config = config;
}

// Null covers both a missing manager and one that is still loading. Callers treat either as a road
// without rewards, so early calls return empty results.
TrophyProgressConfiguration* TrophyProgressRewardsManager::Configuration() const {
    if (!_config || !_config->InitFinished()) {
        return nullptr;
    }
    return &_config->Get<TrophyProgressConfiguration>();
}

Data::TrophyProgressDataContainer* TrophyProgressRewardsManager::Container() const {
    return _dataManager ? _dataManager->Find<Data::TrophyProgressDataContainer>() : nullptr;
}

bool TrophyProgressRewardsManager::IsEnabled() const {
    const TrophyProgressConfiguration* configuration = Configuration();
    return configuration && configuration->IsEnabled;
}

// Merges the road step and the feature unlock of one level. Without a configuration it returns
// early, which also guarantees that _config can be used further down.
TrophyReward TrophyProgressRewardsManager::GetTrophyReward(int32_t level) {
    TrophyReward reward = TrophyReward::Empty(level);
    TrophyProgressConfiguration* configuration = Configuration();
    if (!configuration) {
        return reward;
    }
    if (const TrophyProgressItemConfig* item = configuration->GetItem(level)) {
        // An empty id in the step means no box, so the optional stays unset and has_value() can be
        // relied on elsewhere.
        if (!item->Lootbox.empty()) {
            reward.Lootbox = item->Lootbox;
        }
        if (!item->LootboxRV.empty()) {
            reward.LootboxRV = item->LootboxRV;
        }
    }
    // A negative level would wrap in the cast to uint32_t, -1 becoming 4294967295, so it is kept
    // away from the feature lookup.
    if (level >= 0) {
        const std::vector<const FeatureUnlockConfig*>& features =
            _config->Get<FeaturesUnlockConfiguration>().GetForLevelCached(static_cast<uint32_t>(level));
        if (!features.empty() && features.front()) {
            // The record gets its own copy of the first feature, so it does not depend on how long
            // the configuration's list lives. Further features of the same level are not reported.
            reward.UnlockFeature = std::make_shared<const FeatureUnlockConfig>(*features.front());
        }
    }
    return reward;
}

// One start sequence plus one pattern is enough to meet every kind of step ahead, since later
// levels repeat the pattern. Ten start steps and a pattern of three give 13. An empty or unloaded
// road gives 0, and the searches then look at nothing.
int32_t TrophyProgressRewardsManager::GetMaxLevelsCheck() {
    TrophyProgressConfiguration* configuration = Configuration();
    if (!configuration) {
        return 0;
    }
    const auto& road = configuration->GetDeserialized();
    return static_cast<int32_t>(road.StartSequence.size() + road.Pattern.size());
}

TrophyReward TrophyProgressRewardsManager::GetNextReward(int32_t currentLevel) {
    const int32_t horizon = GetMaxLevelsCheck();
    // Starts at 1, so the current level is never its own next reward. With a horizon of 13, level
    // 8 looks at 9 to 21.
    for (int32_t i = 1; i <= horizon; ++i) {
        TrophyReward reward = GetTrophyReward(currentLevel + i);
        if (reward.HasReward()) {
            return reward;
        }
    }
    // The empty record carries the level asked about, not a marker value, so callers must test
    // HasReward() and not the level.
    return TrophyReward::Empty(currentLevel);
}

TrophyReward TrophyProgressRewardsManager::GetLastReward(int32_t currentLevel) {
    const Data::TrophyProgressDataContainer* container = Container();
    // The road's start is its floor, and no level lies below 0.
    const int32_t floor = std::max(0, container ? container->FeatureUnlockLevel : 0);
    const int32_t horizon = GetMaxLevelsCheck();
    // Starts at 0, so a rewarded level is its own last reward. ValidateSaved depends on this.
    for (int32_t i = 0; i < horizon; ++i) {
        const int32_t level = currentLevel - i;
        if (level < floor) {
            break;
        }
        TrophyReward reward = GetTrophyReward(level);
        if (reward.HasReward()) {
            return reward;
        }
    }
    return TrophyReward::Empty(currentLevel);
}

// IsFeatureUnlocked makes this a one-time step. Setting LastRewardLevel to the start level is what
// keeps that level's boxes from being granted, as the grant wants a level above it. _dataManager
// is used unchecked: a container can only have come from it.
bool TrophyProgressRewardsManager::RecordStart(Data::TrophyProgressDataContainer& container) {
    if (container.IsFeatureUnlocked) {
        return false;
    }
    const int32_t level = _dataManager->CurrentLevel();
    container.FeatureUnlockLevel = level;
    container.LastRewardLevel = level;
    container.IsFeatureUnlocked = true;
    container.SetDirty();
    return true;
}

void TrophyProgressRewardsManager::ValidateSaved(Data::TrophyProgressDataContainer& container) {
    bool removed = false;
    // A listed level survives if the backward search stops at that very level and finds a box of
    // the list's kind there. Level 12 with only a standard box stays in the standard list but
    // leaves the rewarded one. Levels below the road's start are dropped too, as the search does
    // not reach them.
    const auto validate = [&](std::vector<int32_t>& list, bool rewarded) {
        std::vector<int32_t> dropped;
        for (int32_t level : list) {
            const TrophyReward last = GetLastReward(level);
            // The level check alone is not enough, because an empty record also carries the level
            // asked about.
            const bool kept = last.level == level && (rewarded ? last.LootboxRV : last.Lootbox).has_value();
            if (!kept) {
                // Collected first and erased afterwards, since erasing from the list during its
                // own loop would invalidate the iteration.
                dropped.push_back(level);
            }
        }
        for (int32_t level : dropped) {
            // RemoveFirst stands on the left so that it runs each time; the other way round, the
            // first removal would short-circuit the rest.
            removed = RemoveFirst(list, level) || removed;
        }
    };
    validate(container.Lootboxes(), false);
    validate(container.LootboxesRV(), true);
    if (removed) {
        container.SetDirty();
    }
}

void TrophyProgressRewardsManager::OnAllInitFinished() {
    // Also protects the saved lists: with no configuration each level would look empty and
    // validation would drop every box.
    if (!IsEnabled()) {
        return;
    }
    Data::TrophyProgressDataContainer* container = Container();
    if (!container) {
        kit::Log::Error("TrophyProgressRewardsManager: no trophy road data; the trophy road gives nothing");
        return;
    }
    // The start comes first because validation uses FeatureUnlockLevel as its floor.
    RecordStart(*container);
    ValidateSaved(*container);
}

void TrophyProgressRewardsManager::CheckCurrentLevelReward() {
    Data::TrophyProgressDataContainer* container = Container();
    if (!container || !IsEnabled()) {
        return;
    }
    // A road switched on after the start begins here, as at a start.
    if (RecordStart(*container)) {
        return;
    }
    const int32_t level = _dataManager->CurrentLevel();
    // Covers a second opening at the same level as well as a level that has gone back, so no box
    // is granted twice.
    if (container->LastRewardLevel >= level) {
        return;
    }
    const TrophyReward reward = GetTrophyReward(level);
    // Moves even when the level has no box. This method does not mark the container itself; that
    // is left to the additions below.
    container->LastRewardLevel = level;
    bool added = false;
    if (reward.Lootbox) {
        container->AddLootbox(level);
        added = true;
    }
    if (reward.LootboxRV) {
        container->AddLootboxRV(level);
        added = true;
    }
    if (added && _bus) {
        _bus->Fire(TrophyRewardChangedSignal{});
    }
}

// Works in two halves: up to the screen check every failure returns with the list untouched, and
// after it the claim is final. IsEnabled() is not asked, so a box already earned can be claimed
// while the road is switched off.
bool TrophyProgressRewardsManager::ClaimLootbox(int32_t level, bool rewarded) {
    Data::TrophyProgressDataContainer* container = Container();
    const std::string kind = rewarded ? "rewarded-video" : "standard";
    const std::string what = "the " + kind + " trophy box of level " + std::to_string(level);
    if (!container) {
        kit::Log::Error("TrophyProgressRewardsManager: no trophy road data; " + what + " is not claimed");
        return false;
    }
    // A reference into the container, so the removal below changes the saved list itself.
    std::vector<int32_t>& list = rewarded ? container->LootboxesRV() : container->Lootboxes();
    if (std::find(list.begin(), list.end(), level) == list.end()) {
        kit::Log::Error("TrophyProgressRewardsManager: " + what + " is not earned or was claimed; nothing opens");
        return false;
    }
    const TrophyReward reward = GetTrophyReward(level);
    const std::optional<std::string>& boxId = rewarded ? reward.LootboxRV : reward.Lootbox;
    if (!boxId) {
        kit::Log::Error("TrophyProgressRewardsManager: the configuration gives no box for " + what +
                        "; it stays listed");
        return false;
    }
    if (!_uiManager) {
        kit::Log::Error("TrophyProgressRewardsManager: no screens; " + what + " stays listed");
        return false;
    }
    auto props = std::make_shared<Shop::LootBoxViewProperties>(
        Shop::LootBoxReward(*boxId, 1),
        Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::lootbox_boat,
                                                           std::nullopt, ClaimSubPlacement),
        nullptr, nullptr, nullptr, true);
    Shop::ILootBoxView* screen = nullptr;
    // A box showing already would keep the screen; the new box would be lost.
    if (!_uiManager->IsOpen<Shop::ILootBoxView>()) {
        try {
            // A throw leaves screen null and ends in the same refusal as a box already showing.
            screen = _uiManager->Open<Shop::ILootBoxView>(props);
        } catch (const std::invalid_argument& error) {
            kit::Log::Error(error.what());
        }
    }
    // Compares pointers, not contents: only a screen holding exactly these properties has taken
    // this box.
    if (!screen || screen->PropertiesBase() != props) {
        kit::Log::Error("TrophyProgressRewardsManager: the loot box screen did not open for " + what +
                        "; it stays listed");
        return false;
    }
    // The order matters: the box leaves the list, then the sum is taken, then the signals go out.
    // With level 8 in both lists, claiming one box stores 1, and listeners already see that state.
    RemoveFirst(list, level);
    container->LastShownSum = container->AvailableRewardsSum();
    container->SetDirty();
    if (_bus) {
        _bus->Fire(TrophyRewardsSumUpdatedSignal{});
        _bus->Fire(Core::OpenLootboxSignal{});
    }
    ITrophyRoadScreen* road = nullptr;
    // The claim is complete by now, so a missing road screen does not change the result.
    try {
        _uiManager->TryGetScreen(road);
    } catch (const std::invalid_argument&) {
        // A game whose screens do not include the road: nobody to tell.
    }
    if (road) {
        road->OnRewardClaimed().SafeInvoke(level);
    }
    return true;
}

} // namespace Game::Meta
