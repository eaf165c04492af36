#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/meta/progression/testing/ScreenStands.h"
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"
#include "game/meta/progression/trophy/TrophySystemAnalyticsHandler.h"
#include "game/meta/progression/types/TrophySignals.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Meta::testing {

// The trophy road's corner of a game: the configuration (a road the test
// lays out with Road, the feature unlocks as the test ships them), the
// player's progress and trophy containers, the project's screens with the
// loot box and road stands, the rewards manager and the analytics handler as
// their installer binds them, and a list of the road's signals as fired:
// "changed", "sum", "lootbox".
class TrophyRig {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    // A feature entry that unlocks at the level: FeatureAtLevel("Ports", 6).
    static std::string FeatureAtLevel(const std::string& value, int level) {
        return R"({"feature_type": "Meta", "feature_value": ")" + value +
               R"(", "unlock_configs": [{"unlock_type": "Level", "unlock_level": )" + std::to_string(level) + "}]}";
    }

    // Feature entries (FeatureAtLevel) shipped before the start.
    std::vector<std::string> features;
    // The project's action queue, for the road's screens.
    bool actionQueue = false;
    // More of the project's bindings.
    std::function<void(kit::DiContainer&)> extraBindings;

    bool Start() {
        namespace Load = Pellan::PellanKeltaIntegration::Load;
        std::string list;
        for (const std::string& feature : features) {
            list += (list.empty() ? "" : ", ") + feature;
        }
        Load::testing::ShipDefault<Load::FeaturesUnlockConfigurationDeserialized>(bed, R"({"FeatureUnlockConfigs": [)" +
                                                                                           list + "]}");
        Load::testing::ShipDefault<Load::TrophyProgressConfigurationDeserialized>(
            bed, R"({"StartSequence": [], "Pattern": []})");
        bed.ExtraBindings = [this](kit::DiContainer& c) {
            screens.Bind(c, bed.Engine());
            c.BindInstance(data);
            kit::DeclareSignal<TrophyRewardChangedSignal>(c);
            kit::DeclareSignal<TrophyRewardsSumUpdatedSignal>(c);
            c.BindInterfacesAndSelfTo<TrophyProgressRewardsManager, ITrophyRewardsProvider>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<TrophySystemAnalyticsHandler>().AsSingle().NonLazy();
            if (actionQueue) {
                c.BindInterfacesAndSelfTo<Core::ActionQueue>().AsSingle().NonLazy();
            }
            if (extraBindings) {
                extraBindings(c);
            }
            project = &c;
        };
        if (!bed.Start()) {
            return false;
        }
        screens.Start();
        Data::DataManager::Services services;
        services.signalBus = screens.bus;
        data.Use({&progress, &trophy}, services);
        rewards = &project->Resolve<TrophyProgressRewardsManager>();
        analytics = &project->Resolve<TrophySystemAnalyticsHandler>();
        _listening.Add(screens.bus->Subscribe<TrophyRewardChangedSignal>([this] { fired.push_back("changed"); }));
        _listening.Add(screens.bus->Subscribe<TrophyRewardsSumUpdatedSignal>([this] { fired.push_back("sum"); }));
        _listening.Add(screens.bus->Subscribe<Core::OpenLootboxSignal>([this] { fired.push_back("lootbox"); }));
        return true;
    }

    ~TrophyRig() {
        _listening.Dispose();
        screens.Release();
        bed.Stop();
    }

    Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration& Section() {
        return bed.Config().Get<Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration>();
    }
    // Lays the road out, one step a level: "standard|rewarded" box ids, each
    // side empty for no box ("trophy-small|", "|ammo-small", "|").
    void Road(const std::vector<std::string>& start, const std::vector<std::string>& pattern) {
        auto& road = Section().GetDeserialized();
        road.StartSequence = Items(start);
        road.Pattern = Items(pattern);
    }
    // The start of the road's services: switched on or not, at a level.
    void StartAt(int32_t level, bool enabled = true) {
        Section().IsEnabled = enabled;
        progress.SetLevel(level);
        rewards->OnAllInitFinished();
    }
    // The main menu opens at a level.
    void MenuOpensAt(int32_t level) {
        progress.SetLevel(level);
        rewards->CheckCurrentLevelReward();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // Closes the loot box screen and lets it finish closing.
    void CloseBox() {
        screens.ui->TryClose<Shop::ILootBoxView>();
        Step(30);
    }
    const std::vector<backends::AnalyticsRecord>& Records() { return bed.Sdk().LocalAnalytics().Records(); }

    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    ProjectScreens screens;
    Data::ProgressData progress;
    Data::TrophyProgressDataContainer trophy;
    Data::DataManager data;
    TrophyProgressRewardsManager* rewards = nullptr;
    TrophySystemAnalyticsHandler* analytics = nullptr;
    std::vector<std::string> fired;

private:
    static std::vector<TrophyProgressItemConfig> Items(const std::vector<std::string>& steps) {
        std::vector<TrophyProgressItemConfig> items;
        for (const std::string& step : steps) {
            const size_t bar = step.find('|');
            TrophyProgressItemConfig item;
            item.Lootbox = step.substr(0, bar);
            item.LootboxRV = bar == std::string::npos ? "" : step.substr(bar + 1);
            items.push_back(item);
        }
        return items;
    }

    kit::CompositeDisposable _listening;

public:
    // The project's container, once started.
    kit::DiContainer* project = nullptr;
};

} // namespace Game::Meta::testing
