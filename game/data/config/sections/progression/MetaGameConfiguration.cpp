/*
 * Holds the built-in rank table as one string and registers the section's settings for JSON, each
 * under its member's own name. The string is the initial value of RankPoint, which stands until
 * another is set.
 */
#include "game/data/config/sections/progression/MetaGameConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// These are running totals, not steps: rank 2 stands at 1500 and rank 3 at 3500, a step of 2000.
// The compiler joins the literals, so each line but the last needs its closing comma; without the
// first one, 76000 and 83500 would become 7600083500. The pointer is constant-initialized, so it
// is already set for a MetaGameConfiguration built during static initialization.
const char* const MetaGameConfiguration::DefaultRankPoint =
    "0,1500,3500,5500,8000,10500,13500,17000,20500,24500,29000,33500,38500,44000,49500,55500,62000,69000,76000,"
    "83500,91500,100000,109000,118500,128000,138000,148500,159500,171000,183000,195500,208500,222000,236000,250500,"
    "265500,281000,297500,314500,332000,350000,368500,388000,408000,428500,450000,472000,494500,518000,542000,567000,"
    "592500,619000,646000,674000,703000,732500,763000,794500,826500";

void MetaGameConfiguration::Describe(kit::TypeBuilder<MetaGameConfiguration>& type) {
    using C = MetaGameConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.MetaGameConfiguration");
    type.Field("BigMoneyRewardEnabled", &C::BigMoneyRewardEnabled).Json("BigMoneyRewardEnabled");
    type.Field("BigMoneyRewardAmount", &C::BigMoneyRewardAmount).Json("BigMoneyRewardAmount");
    type.Field("GoldHammerRVEnabled", &C::GoldHammerRVEnabled).Json("GoldHammerRVEnabled");
    type.Field("GoldHammerRVMultiplier", &C::GoldHammerRVMultiplier).Json("GoldHammerRVMultiplier");
    type.Field("GoldHammerRVMaxAmount", &C::GoldHammerRVMaxAmount).Json("GoldHammerRVMaxAmount");
    type.Field("XpLevelComplete", &C::XpLevelComplete).Json("XpLevelComplete");
    type.Field("WinScreenPointMultiplier", &C::WinScreenPointMultiplier).Json("WinScreenPointMultiplier");
    // The table is registered as text, not as a list of numbers, so a replacement must keep the
    // comma-separated form.
    type.Field("RankPoint", &C::RankPoint).Json("RankPoint");
    type.Field("NextRankPointMultiplier", &C::NextRankPointMultiplier).Json("NextRankPointMultiplier");
    type.Field("TorpedoBonus", &C::TorpedoBonus).Json("TorpedoBonus");
    type.Field("PortsGoldMultiplier", &C::PortsGoldMultiplier).Json("PortsGoldMultiplier");
    type.Field("UpgradesTutorial", &C::UpgradesTutorial).Json("UpgradesTutorial");
    type.Field("UpgradesTutorialLevel", &C::UpgradesTutorialLevel).Json("UpgradesTutorialLevel");
    type.Field("PortsTutorial", &C::PortsTutorial).Json("PortsTutorial");
}

} // namespace Pellan::PellanKeltaIntegration::Load
