/*
 * Gives each profile record its registered type name and ties its fields to their JSON keys. The
 * keys are the same strings the setters in the header pass to SetField, so a renamed key has to
 * change in both places.
 */
#include "game/meta/shop/liveops/LiveOpsShopData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace Game::Meta::Shop {

void Currencies::Describe(kit::TypeBuilder<Currencies>& type) {
    type.Name("Game.Meta.Shop.LiveOpsCurrencies");
    type.Json("Keys", &Currencies::Keys);
    type.Json("UpgradePoints", &Currencies::UpgradePoints);
    type.Json("GoldHammers", &Currencies::GoldHammers);
    type.Json("Zeradov", &Currencies::Zeradov);
    type.Json("RankPoints", &Currencies::RankPoints);
    type.Json("MapFuel", &Currencies::MapFuel);
}

void LiveOpsShopGeneralInfo::Describe(kit::TypeBuilder<LiveOpsShopGeneralInfo>& type) {
    type.Name("Game.Meta.Shop.LiveOpsShopGeneralInfo");
    type.Json("ShopOpened", &LiveOpsShopGeneralInfo::ShopOpened);
    type.Json("UseLiveOpsShop", &LiveOpsShopGeneralInfo::UseLiveOpsShop);
}

void PlayerData::Describe(kit::TypeBuilder<PlayerData>& type) {
    // The registered name differs from the C++ class name, so renaming the class leaves it as it
    // is.
    type.Name("Game.Meta.Shop.LiveOpsPlayerData");
    type.Json("Rank", &PlayerData::Rank);
    type.Json("Level", &PlayerData::Level);
    type.Json("Chapter", &PlayerData::Chapter);
    type.Json("League", &PlayerData::League);
    type.Json("FleetUnlocked", &PlayerData::FleetUnlocked);
}

} // namespace Game::Meta::Shop
