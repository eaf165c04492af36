/*
 * Measures how long kit::Json takes to write and read a large generated save, next to nlohmann's
 * ordered_json working on the same text. The benchsave structs name their JSON keys in Describe,
 * and MakeSave fills a Save from a fixed seed. The write benchmark serializes such a Save
 * directly; the others start from SaveText, which serializes one once and keeps the text. Set-up
 * stays ahead of the timed loops, so the figures cover the conversion and the objects an iteration
 * makes and destroys.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/json/Json.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reflect/TypeOf.h"

// A save-like document: what the player-data containers hold, scaled up to
// about 500 KB of JSON (purchase history, per-vehicle progress, map tiles).
namespace benchsave {

enum class Currency { UpgradePoints = 0, GoldHammers = 1, Zeradov = 2, RankPoints = 3, MapFuel = 4, Key = 5 };
// An enum cannot carry a static member as the structs below do, so its description is a free
// function in the same namespace. MakeSave casts the integers 0 to 5 to this type, so the values
// have to stay in that range without gaps.
void Describe(kit::EnumBuilder<Currency>& e) {
    e.Name("Bench.Currency")
        .Values({{Currency::UpgradePoints, "UpgradePoints"},
                 {Currency::GoldHammers, "GoldHammers"},
                 {Currency::Zeradov, "Zeradov"},
                 {Currency::RankPoints, "RankPoints"},
                 {Currency::MapFuel, "MapFuel"},
                 {Currency::Key, "Key"}});
}

struct Reward {
    std::string id;
    Currency currency = Currency::UpgradePoints;
    int64_t amount = 0;
    static void Describe(kit::TypeBuilder<Reward>& t) {
        t.Name("Bench.Reward");
        t.Json("id", &Reward::id);
        t.Json("currency_type", &Reward::currency);
        t.Json("amount", &Reward::amount);
    }
};

struct Purchase {
    std::string productId;
    std::string transactionId;
    int64_t timeUtc = 0;
    float price = 0;
    std::vector<Reward> rewards;
    static void Describe(kit::TypeBuilder<Purchase>& t) {
        t.Name("Bench.Purchase");
        t.Json("product", &Purchase::productId);
        t.Json("transaction_id", &Purchase::transactionId);
        t.Json("time_utc", &Purchase::timeUtc);
        t.Json("price", &Purchase::price);
        t.Json("rewards", &Purchase::rewards).OmitDefault();
    }
};

struct VehicleProgress {
    uint32_t level = 0;
    uint32_t quality = 0;
    bool unlocked = false;
    std::map<std::string, int32_t> upgrades;
    std::optional<std::string> skin;
    static void Describe(kit::TypeBuilder<VehicleProgress>& t) {
        t.Name("Bench.VehicleProgress");
        t.Json("level", &VehicleProgress::level);
        t.Json("quality_level", &VehicleProgress::quality);
        t.Json("unlocked", &VehicleProgress::unlocked);
        t.Json("upgrade_levels", &VehicleProgress::upgrades);
        t.Json("skin", &VehicleProgress::skin).OmitNull();
    }
};

struct Tile {
    int32_t q = 0;
    int32_t r = 0;
    uint8_t fog = 0;
    bool captured = false;
    double reward = 0;
    static void Describe(kit::TypeBuilder<Tile>& t) {
        t.Name("Bench.Tile");
        t.Json("q", &Tile::q);
        t.Json("r", &Tile::r);
        t.Json("fog", &Tile::fog);
        t.Json("captured", &Tile::captured).OmitDefault();
        t.Json("reward", &Tile::reward);
    }
};

struct Save {
    std::map<Currency, int64_t> wallet;
    kit::LongReactiveProperty gold;
    kit::LongReactiveProperty upgradePoints;
    kit::IntReactiveProperty level;
    int64_t xp = 0;
    std::string selectedVehicle;
    std::map<std::string, VehicleProgress> vehicles;
    std::map<std::string, int32_t> ammo;
    std::map<std::string, bool> hints;
    std::vector<Purchase> purchases;
    std::vector<Tile> tiles;
    static void Describe(kit::TypeBuilder<Save>& t) {
        t.Name("Bench.Save");
        t.Json("wallet", &Save::wallet);
        t.Json("gold_hammers", &Save::gold);
        t.Json("upgrade_points", &Save::upgradePoints);
        t.Json("level", &Save::level);
        t.Json("xp", &Save::xp);
        t.Json("selected_vehicle_id", &Save::selectedVehicle);
        t.Json("vehicles", &Save::vehicles);
        t.Json("ammo_inventory", &Save::ammo);
        t.Json("torpedo_hint_states", &Save::hints);
        t.Json("purchases", &Save::purchases);
        t.Json("tiles", &Save::tiles);
    }
};

// Fills the save in place and expects a fresh one: a second call would overwrite the map entries
// but append another 1600 purchases and 3400 tiles. The seed is fixed, so the written save and the
// text that is read hold the same data.
void MakeSave(Save& save) {
    std::mt19937 random(7);
    // The remainder gives 0 to n - 1, so pick(5) yields 0 to 4, and n must be above zero. Each
    // call advances the one shared generator: a draw added or removed anywhere changes the values
    // drawn after it, and with them the size of the document.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    for (int c = 0; c < 6; ++c) {
        save.wallet[static_cast<Currency>(c)] = pick(1000000);
    }
    save.gold.SetValue(pick(100000));
    save.upgradePoints.SetValue(pick(100000));
    save.level.SetValue(87);
    save.xp = 123456789;
    save.selectedVehicle = "Submarine_07";
    for (int v = 0; v < 60; ++v) {
        VehicleProgress progress;
        progress.level = static_cast<uint32_t>(pick(40));
        progress.quality = static_cast<uint32_t>(pick(5));
        progress.unlocked = pick(2) == 1;
        for (int u = 0; u < 12; ++u) {
            progress.upgrades["Upgrade_" + std::to_string(u)] = pick(20);
        }
        // Vehicles 0, 3, 6 and so on up to 57 get a skin, 20 of the 60. The other 40 keep an empty
        // optional, the case the OmitNull on that key is for.
        if (v % 3 == 0) {
            progress.skin = "Skin_" + std::to_string(v);
        }
        // std::map orders its keys as strings, so Vehicle_10 comes before Vehicle_2.
        save.vehicles["Vehicle_" + std::to_string(v)] = std::move(progress);
    }
    for (int a = 0; a < 80; ++a) {
        save.ammo["Ammo_" + std::to_string(a) + "_7.62x51mmShell"] = pick(5000);
        save.hints["Ammo_" + std::to_string(a)] = pick(2) == 1;
    }
    for (int p = 0; p < 1600; ++p) {
        Purchase purchase;
        purchase.productId = "com.example.naval.pack_" + std::to_string(pick(40));
        purchase.transactionId = "GPA." + std::to_string(random()) + "-" + std::to_string(random());
        // The purchases lie one hour apart. The sum is worked out in int and still fits: the last
        // one, p = 1599, gives 1705756400.
        purchase.timeUtc = 1700000000 + p * 3600;
        purchase.price = static_cast<float>(pick(10000)) / 100.0f;
        // The limit is drawn anew at each check, so the list ends at the first draw that is not
        // above r. Draws of 2, 3 and 1 give two rewards: 0 < 2, 1 < 3, then 2 < 1 fails. About a
        // quarter of the purchases get none, and none gets more than three, as pick(4) never
        // exceeds 3.
        for (int r = 0; r < pick(4); ++r) {
            purchase.rewards.push_back({"reward_" + std::to_string(pick(100)), static_cast<Currency>(pick(6)), pick(5000)});
        }
        save.purchases.push_back(std::move(purchase));
    }
    for (int i = 0; i < 3400; ++i) {
        // The braces fill Tile by member order, and q and r would swap without a compile error.
        // Both run from -50 to 49, and a pair may repeat. Dividing by 8 keeps the reward exact in
        // binary: 12345 becomes 1543.125.
        save.tiles.push_back({pick(100) - 50, pick(100) - 50, static_cast<uint8_t>(pick(3)), pick(4) == 0,
                              static_cast<double>(pick(100000)) / 8.0});
    }
}

const std::string& SaveText() {
    // A local static is built on the first call only. The reading benchmarks make that call before
    // their loops, so generating the save is not in their times.
    static const std::string text = [] {
        Save save;
        MakeSave(save);
        return kit::Json::Serialize(save);
    }();
    return text;
}

} // namespace benchsave

static void BM_JsonWriteSave(benchmark::State& state) {
    benchsave::Save save;
    benchsave::MakeSave(save);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = kit::Json::Serialize(save);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The save does not change between iterations, so the last size stands for all of them, and
    // the total is that size times the iteration count.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["kB"] = static_cast<double>(bytes) / 1000.0;
}
BENCHMARK(BM_JsonWriteSave)->Unit(benchmark::kMillisecond);

static void BM_JsonReadSave(benchmark::State& state) {
    const std::string& text = benchsave::SaveText();
    for (auto _ : state) {
        // A new Save each time means that its construction, the growth of its maps and vectors and
        // its destruction are part of the measured time.
        benchsave::Save save;
        auto result = kit::Json::Populate(text, save);
        benchmark::DoNotOptimize(result.Ok());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReadSave)->Unit(benchmark::kMillisecond);

// Populating a loaded save again, as a cloud copy does over the device's.
static void BM_JsonPopulateExistingSave(benchmark::State& state) {
    const std::string& text = benchsave::SaveText();
    benchsave::Save save;
    // This untimed pass fills the save, so the first timed iteration already meets existing
    // entries like the later ones.
    kit::Json::Populate(text, save);
    for (auto _ : state) {
        auto result = kit::Json::Populate(text, save);
        benchmark::DoNotOptimize(result.Ok());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonPopulateExistingSave)->Unit(benchmark::kMillisecond);

// The library alone, for scale: parsing to its tree and dumping it.
static void BM_JsonLibraryParseOnly(benchmark::State& state) {
    const std::string& text = benchsave::SaveText();
    for (auto _ : state) {
        // No callback, and false turns exceptions off: text that does not parse would give a
        // discarded value instead of a throw. The tree is also freed inside the iteration.
        auto tree = nlohmann::ordered_json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(tree.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonLibraryParseOnly)->Unit(benchmark::kMillisecond);

static void BM_JsonLibraryDumpOnly(benchmark::State& state) {
    // Parsed once, outside the loop; ordered_json keeps the keys in the order of the text, so the
    // dump follows the order kit::Json wrote.
    auto tree = nlohmann::ordered_json::parse(benchsave::SaveText(), nullptr, false);
    for (auto _ : state) {
        std::string text = tree.dump();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_JsonLibraryDumpOnly)->Unit(benchmark::kMillisecond);
