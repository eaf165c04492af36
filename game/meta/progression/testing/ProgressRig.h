#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/testing/UnlockRig.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/BonusProgressHandler.h"
#include "game/meta/progression/GunProgressHandler.h"
#include "game/meta/progression/RankManager.h"
#include "game/meta/progression/TorpedoProgressHandler.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::testing {

// Premium torpedoes, enabled, each with its requirement as a feature entry:
// Torpedoes({{"A", R"({"unlock_type": "Rank", "unlock_rank": 5})"}}).
struct TorpedoSpec {
    std::string id;
    std::string requirement;
};

inline std::string TorpedoSection(const std::vector<TorpedoSpec>& torpedoes) {
    std::string list;
    for (const TorpedoSpec& t : torpedoes) {
        list += std::string(list.empty() ? "" : ", ") + R"({"type": ")" + t.id +
                R"(", "is_enabled": true, "is_premium": true})";
    }
    return R"({"AmmoConfigDatas": [)" + list + "]}";
}

inline std::string TorpedoFeatures(const std::vector<TorpedoSpec>& torpedoes) {
    std::string list;
    for (const TorpedoSpec& t : torpedoes) {
        list += std::string(list.empty() ? "" : ", ") + R"({"feature_type": "Ammo", "feature_value": ")" + t.id +
                R"(", "unlock_configs": [)" + t.requirement + "]}";
    }
    return R"({"FeatureUnlockConfigs": [)" + list + "]}";
}

// Enabled guns with their requirements: Guns({{"A", R"({"unlock_type": "Level", "unlock_level": 5})"}}).
inline std::string GunSection(const std::vector<TorpedoSpec>& guns) {
    std::string list;
    for (const TorpedoSpec& g : guns) {
        list += std::string(list.empty() ? "" : ", ") + R"({"id": ")" + g.id + R"(", "unlock_config": )" +
                g.requirement + R"(, "is_enabled": true})";
    }
    return R"({"WeaponConfigurations": [)" + list + "]}";
}

// A mission's end for the bonus decision: one chunk of that level type.
inline MissionEndedSignal MissionEnd(LevelType type) {
    auto result = std::make_shared<MissionResultData>();
    result->MissionSuccess = true;
    std::vector<std::shared_ptr<LevelRuntimeConfig>> chunks{
        std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, type), LevelConfig())};
    result->MissionConfig = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 0, chunks);
    return MissionEndedSignal(result);
}

// The progress handlers over the unlock rules' corner of a game (UnlockRig)
// with the real rank table (the configuration's, so the built-in one unless a
// test sets "RankPoint"), the rank records over it, and a signal bus that
// writes down every unlock signal in order: "ammo HeavyTorpedo", "gun Braun",
// "bonus".
class ProgressRig {
public:
    bool Start() {
        unlock.rankManager = &ranks;
        if (!unlock.Start()) {
            return false;
        }
        ranks.UseConfiguration(unlock.Config().Get<Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration>());
        ranks.UseProgress(unlock.progress);
        rankMap.UseRankManager(&ranks);
        bus.DeclareSignal<AmmoUnlockedSignal>();
        bus.DeclareSignal<GunUnlockedSignal>();
        bus.DeclareSignal<BonusMissionUnlockedSignal>();
        bus.DeclareSignal<MissionEndedSignal>();
        bus.DeclareSignal<Core::MenuOpenedSignal>();
        _listening.Add(bus.Subscribe<AmmoUnlockedSignal>([this](const AmmoUnlockedSignal& s) {
            fired.push_back("ammo " + s.AmmoId);
        }));
        _listening.Add(bus.Subscribe<GunUnlockedSignal>([this](const GunUnlockedSignal& s) {
            fired.push_back("gun " + s.GunId);
        }));
        _listening.Add(bus.Subscribe<BonusMissionUnlockedSignal>([this] { fired.push_back("bonus"); }));
        torpedoes.Use(&bus, &rankMap, unlock.Sources());
        guns.Use(&bus, &rankMap, unlock.Sources());
        bonus.Use(&bus, &rankMap, unlock.Sources());
        bonus.OnInitFinishedFor(unlock.data);
        return true;
    }

    // Experience at exactly the start of a rank of the configured table.
    int64_t XpOfRank(int32_t rank) { return ranks.GetRequiredExpForRank(rank); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            unlock.bed.Tick(Dt);
        }
    }

    static constexpr float Dt = 1.0f / 60.0f;

    Data::testing::UnlockRig unlock;
    RankManager ranks;
    Menus::XpToRankIconMap rankMap;
    kit::SignalBus bus;
    TorpedoProgressHandler torpedoes;
    GunProgressHandler guns;
    BonusProgressHandler bonus;
    std::vector<std::string> fired;

private:
    kit::CompositeDisposable _listening;
};

} // namespace Game::Meta::testing
