/*
 * Defines three groups of player values and the profile that joins them. Each group names itself
 * to its base class, and its setters pass the field, the new value and the field's key to
 * SetField. The profile owns the groups as plain members and registers them with AddPart when it
 * is constructed.
 */
#pragma once

#include <cstdint>

#include "backends/liveops/LiveOpsProfile.h"

namespace Game::Meta::Shop {

// The game's currency balances as the live-ops profile keeps them.
class Currencies final : public backends::LiveOpsProfileRecord {
public:
    Currencies() : LiveOpsProfileRecord("Currencies") {}
    int32_t Keys = 0;
    int32_t UpgradePoints = 0;
    int32_t GoldHammers = 0;
    int32_t Zeradov = 0;
    int32_t RankPoints = 0;
    int32_t MapFuel = 0;
    // Change values through the setters: the fields are public, but a direct assignment bypasses
    // SetField.
    void SetKeys(int32_t value) { SetField(Keys, value, "Keys"); }
    void SetUpgradePoints(int32_t value) { SetField(UpgradePoints, value, "UpgradePoints"); }
    void SetGoldHammers(int32_t value) { SetField(GoldHammers, value, "GoldHammers"); }
    void SetZeradov(int32_t value) { SetField(Zeradov, value, "Zeradov"); }
    void SetRankPoints(int32_t value) { SetField(RankPoints, value, "RankPoints"); }
    void SetMapFuel(int32_t value) { SetField(MapFuel, value, "MapFuel"); }
    static void Describe(kit::TypeBuilder<Currencies>& type);
};

class LiveOpsShopGeneralInfo final : public backends::LiveOpsProfileRecord {
public:
    LiveOpsShopGeneralInfo() : LiveOpsProfileRecord("Info") {}
    bool ShopOpened = false;
    bool UseLiveOpsShop = false;
    void SetShopOpened(bool value) { SetField(ShopOpened, value, "ShopOpened"); }
    void SetUseLiveOpsShop(bool value) { SetField(UseLiveOpsShop, value, "UseLiveOpsShop"); }
    static void Describe(kit::TypeBuilder<LiveOpsShopGeneralInfo>& type);
};

class PlayerData final : public backends::LiveOpsProfileRecord {
public:
    // The record names "Currencies", "Info" and "Data" follow the profile's member names, not the
    // class names.
    PlayerData() : LiveOpsProfileRecord("Data") {}
    int32_t Rank = 0;
    int32_t Level = 0;
    int32_t Chapter = 0;
    int32_t League = 0;
    bool FleetUnlocked = false;
    void SetRank(int32_t value) { SetField(Rank, value, "Rank"); }
    void SetLevel(int32_t value) { SetField(Level, value, "Level"); }
    void SetChapter(int32_t value) { SetField(Chapter, value, "Chapter"); }
    void SetLeague(int32_t value) { SetField(League, value, "League"); }
    void SetFleetUnlocked(bool value) { SetField(FleetUnlocked, value, "FleetUnlocked"); }
    static void Describe(kit::TypeBuilder<PlayerData>& type);
};

// The player's live-ops profile: kept by the service on the device and in
// its cloud.
class LiveOpsShopData final : public backends::LiveOpsProfile {
public:
    // The member has the same name as its type, so the type is qualified with its namespace to
    // keep the two apart.
    Shop::Currencies Currencies;
    LiveOpsShopGeneralInfo Info;
    PlayerData Data;

    LiveOpsShopData() {
        // A new group needs its own AddPart call here, as declaring the member does not register
        // it.
        AddPart(Currencies);
        AddPart(Info);
        AddPart(Data);
    }
};

} // namespace Game::Meta::Shop
