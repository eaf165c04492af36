/*
 * Gives the reflection system the full type name of each live-ops enum and the text name of each
 * of its values. The tables are written by hand, so a new enumerator in the header needs its entry
 * here as well.
 */
#include "game/meta/shop/liveops/LiveOpsEnums.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta::Shop::LiveOps {

void Describe(kit::EnumBuilder<CurrencyType>& e) {
    // The LiveOps part of the name keeps this enum apart from the game's own CurrencyType.
    e.Name("Game.Meta.Shop.LiveOps.CurrencyType");
    e.Values({{CurrencyType::UpgradePoints, "UpgradePoints"},
              {CurrencyType::GoldHammers, "GoldHammers"},
              {CurrencyType::Zeradov, "Zeradov"},
              {CurrencyType::RankPoints, "RankPoints"},
              {CurrencyType::MapFuel, "MapFuel"},
              {CurrencyType::Key, "Key"}});
}

void Describe(kit::EnumBuilder<LootBoxType>& e) {
    e.Name("Game.Meta.Shop.LiveOps.LootBoxType");
    e.Values({{LootBoxType::Small, "Small"}, {LootBoxType::Medium, "Medium"}, {LootBoxType::Big, "Big"}});
}

void Describe(kit::EnumBuilder<OtherRewardType>& e) {
    e.Name("Game.Meta.Shop.LiveOps.OtherRewardType");
    e.Values({{OtherRewardType::None, "None"}, {OtherRewardType::AdditionalTorpedoes, "AdditionalTorpedoes"}});
}

void Describe(kit::EnumBuilder<UnlockType>& e) {
    e.Name("Game.Meta.Shop.LiveOps.UnlockType");
    // None is 999 here, not 0, so a zeroed value reads as Rank; in OtherRewardType zero does mean
    // None.
    e.Values({{UnlockType::Rank, "Rank"},
              {UnlockType::Level, "Level"},
              {UnlockType::Chapter, "Chapter"},
              {UnlockType::League, "League"},
              {UnlockType::None, "None"}});
}

} // namespace Game::Meta::Shop::LiveOps
