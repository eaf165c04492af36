/*
 * Gives live-ops tests their own model and profile types and a small content folder to run
 * against. The models extend the live-ops bases through Describe, while the profile is put
 * together from two records whose setters go through SetField. WriteTestContent writes the files
 * through WriteFile; its records refer to each other by id, so an id must change everywhere at
 * once.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "backends/liveops/LiveOpsModel.h"
#include "backends/liveops/LiveOpsProfile.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "kit/json/JsonCodec.h"

namespace backends::testing {

// Models a game registers over the service's kinds, in the shape the game's
// own take: a look record and a slot that links one.
struct TestLook : LiveOpsModel {
    std::string Asset;
    static void Describe(kit::TypeBuilder<TestLook>& type) {
        type.Name("LiveOpsTest.Look").Base<LiveOpsModel>();
        type.Json("Asset", &TestLook::Asset);
    }
};

struct TestCustomSlot : LiveOpsSlot {
    LiveOpsLink<TestLook> UIData;
    int32_t Discount = 0;
    static void Describe(kit::TypeBuilder<TestCustomSlot>& type) {
        type.Name("LiveOpsTest.CustomSlot").Base<LiveOpsSlot>();
        // The content gives a link as the id of its target: slot.soft has "look.a" here.
        type.Json("UIData", &TestCustomSlot::UIData);
        type.Json("Discount", &TestCustomSlot::Discount);
    }
};

// A profile of two parts, as the game's is.
struct TestInfo : LiveOpsProfileRecord {
    TestInfo() : LiveOpsProfileRecord("Info") {}
    bool ShopOpened = false;
    // The name passed to SetField is the same as the JSON key described below; keep the two equal
    // when renaming.
    void SetShopOpened(bool value) { SetField(ShopOpened, value, "ShopOpened"); }
    static void Describe(kit::TypeBuilder<TestInfo>& type) {
        type.Name("LiveOpsTest.Info");
        type.Json("ShopOpened", &TestInfo::ShopOpened);
    }
};

struct TestData : LiveOpsProfileRecord {
    TestData() : LiveOpsProfileRecord("Data") {}
    int32_t Level = 0;
    void SetLevel(int32_t value) { SetField(Level, value, "Level"); }
    static void Describe(kit::TypeBuilder<TestData>& type) {
        type.Name("LiveOpsTest.Data");
        type.Json("Level", &TestData::Level);
    }
};

struct TestProfile : LiveOpsProfile {
    TestInfo Info;
    TestData Data;
    // Info and Data are members, so both are fully built before this body adds them, and they live
    // as long as the profile.
    TestProfile() {
        AddPart(Info);
        AddPart(Data);
    }
};

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // An ofstream does not create missing folders, so this must come first; the Templates file
    // below depends on it.
    std::filesystem::create_directories(path.parent_path());
    // An existing file is replaced. The temporary stream closes at the end of the statement, so
    // the text is flushed before the function returns. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

// A small content with one of each rule: a limit per cycle, a cooldown, an
// alternative under a lifetime limit, each price kind, an offer and a test.
inline void WriteTestContent(const std::filesystem::path& folder) {
    // Models ties the content's own model names to service kinds, so Coin, Look and LookSlot can
    // be used as "Model" in the records. Records must name the file written next.
    WriteFile(folder / "Content.json", R"({"DeployVersion": 1,
        "Models": {"Coin": "InventoryItem", "Look": "Record", "LookSlot": "StoreSlot"},
        "Records": ["Records.json"]})");
    // Links may point forward: slot.soft names look.a, which comes later. slot.limited carries its
    // own limit of 2 per 3600 seconds, while slot.cooldown has none and gets its 90 seconds from
    // logic.cooldown. The alternative of slot.soft takes its limit of 2 from logic.twice, which
    // gives no period. One si.free grants 5 coins, enough for one si.soft at 3.
    WriteFile(folder / "Records.json", R"({"Records": [
        {"Id": "coin", "Model": "Coin", "Name": "hello"},
        {"Id": "gem", "Model": "InventoryItem", "StackLimit": 10},
        {"Id": "si.free", "Model": "StoreItem", "Price": {"Kind": "Free"}, "Rewards": [{"Item": "coin", "Amount": 5}]},
        {"Id": "si.ad", "Model": "StoreItem", "Price": {"Kind": "Ad"}},
        {"Id": "si.soft", "Model": "StoreItem", "Price": {"Kind": "Soft", "Items": [{"Item": "coin", "Amount": 3}]}},
        {"Id": "si.store", "Model": "StoreItem", "Price": {"Kind": "Store", "ProductId": "com.test.gems", "UsdPrice": 0.99}},
        {"Id": "si.alt", "Model": "StoreItem", "Price": {"Kind": "Ad"}},
        {"Id": "logic.cooldown", "Model": "CooldownLogic", "Seconds": 90},
        {"Id": "logic.twice", "Model": "LimitPerPeriodLogic", "Limit": 2},
        {"Id": "slot.limited", "Model": "StoreSlot", "StoreItem": "si.ad", "Limit": {"Count": 2, "PeriodSeconds": 3600}},
        {"Id": "slot.cooldown", "Model": "StoreSlot", "StoreItem": "si.free", "Logic": "logic.cooldown"},
        {"Id": "slot.soft", "Model": "LookSlot", "StoreItem": "si.soft", "UIData": "look.a",
         "Alternative": [{"StoreItem": "si.alt", "Logic": "logic.twice"}]},
        {"Id": "slot.store", "Model": "StoreSlot", "StoreItem": "si.store"},
        {"Id": "page.main", "Model": "StorePage", "Slots": ["slot.limited", "slot.cooldown", "slot.soft", "slot.store"]},
        {"Id": "store.main", "Model": "Store", "Pages": ["page.main"], "Default": true},
        {"Id": "look.a", "Model": "Look", "Asset": "SlotA"},
        {"Id": "offer.once", "Model": "GameOffer", "StoreItem": "si.soft", "Name": "hello", "DurationSeconds": 600,
         "Once": true},
        {"Id": "test.shop", "Model": "AbTest", "Name": "Shop", "Variants": [{"Name": "A"}, {"Name": "B"}]}
    ]})");
    // The key "hello" is the Name of both the coin and offer.once, so changing it here affects
    // both.
    WriteFile(folder / "Texts.json", R"({"hello": {"en": "Hello", "de": "Hallo"}})");
    WriteFile(folder / "Sprites.json", R"({"coin_icon": {"Width": 64, "Height": 32}})");
    // The file name matches the Asset of look.a, "SlotA"; rename them together.
    WriteFile(folder / "Templates" / "SlotA.json", R"({"Width": 100})");
}

} // namespace backends::testing
