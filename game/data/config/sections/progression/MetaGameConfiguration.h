#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The rank table and the meta game's rewards.
class MetaGameConfiguration {
public:
    static const char* const DefaultRankPoint;

    bool BigMoneyRewardEnabled = false;
    // Upgrade points the big-money button adds.
    int32_t BigMoneyRewardAmount = 1000;
    // The port screen offers gold hammers for a rewarded video while a
    // building can be built.
    bool GoldHammerRVEnabled = true;
    // That offer's share of the current port's total price, rounded up to a
    // multiple of 500.
    float GoldHammerRVMultiplier = 0.125f;
    int32_t GoldHammerRVMaxAmount = 10000;
    // Rank points for completing a level, on top of its points and bonus.
    int32_t XpLevelComplete = 100;
    int32_t WinScreenPointMultiplier = 3;
    // Comma list: cumulative rank points of each rank, rank 1 first.
    std::string RankPoint = DefaultRankPoint;
    // Growth of the rank-point step past the end of RankPoint.
    float NextRankPointMultiplier = 2.0f;
    // Points per torpedo left at the end of a mission that counts torpedoes.
    int32_t TorpedoBonus = 20;
    // Gold multiplier step per port index.
    float PortsGoldMultiplier = 0.01f;
    bool UpgradesTutorial = true;
    int32_t UpgradesTutorialLevel = 3;
    bool PortsTutorial = false;

    float GetPortGoldMultiplier(int32_t portIndex) const { return PortsGoldMultiplier * static_cast<float>(portIndex); }

    static void Describe(kit::TypeBuilder<MetaGameConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
