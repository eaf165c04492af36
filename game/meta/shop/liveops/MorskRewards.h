#pragma once

#include <string>

#include "backends/liveops/LiveOpsModel.h"
#include "game/meta/shop/liveops/LiveOpsEnums.h"

namespace Game::Meta::Shop {

// The reward models that tie a live-ops item to a game reward: an item's
// `Morsk` links one; each concrete model stands for one reward kind.
class MorskRewardBase : public backends::LiveOpsModel {
public:
    static void Describe(kit::TypeBuilder<MorskRewardBase>& type);
};

class MorskRewardCurrency : public MorskRewardBase {
public:
    LiveOps::CurrencyType Type = LiveOps::CurrencyType::UpgradePoints;
    static void Describe(kit::TypeBuilder<MorskRewardCurrency>& type);
};

class MorskRewardAmmo : public MorskRewardBase {
public:
    std::string Ammo;
    static void Describe(kit::TypeBuilder<MorskRewardAmmo>& type);
};

class MorskRewardSubmarine : public MorskRewardBase {
public:
    std::string Identifier;
    static void Describe(kit::TypeBuilder<MorskRewardSubmarine>& type);
};

class MorskRewardShard : public MorskRewardBase {
public:
    std::string Identifier;
    static void Describe(kit::TypeBuilder<MorskRewardShard>& type);
};

class MorskRewardCalendar : public MorskRewardBase {
public:
    std::string Identifier;
    static void Describe(kit::TypeBuilder<MorskRewardCalendar>& type);
};

class MorskRewardRandom : public MorskRewardBase {
public:
    std::string Identifier;
    static void Describe(kit::TypeBuilder<MorskRewardRandom>& type);
};

class MorskRewardOther : public MorskRewardBase {
public:
    LiveOps::OtherRewardType OtherRewardType = LiveOps::OtherRewardType::None;
    static void Describe(kit::TypeBuilder<MorskRewardOther>& type);
};

// Opened at once when bought, on the loot box screen.
class MorskRewardLootBox : public MorskRewardBase {
public:
    LiveOps::LootBoxType Type = LiveOps::LootBoxType::Small;
    std::string Identifier;
    static void Describe(kit::TypeBuilder<MorskRewardLootBox>& type);
};

} // namespace Game::Meta::Shop
