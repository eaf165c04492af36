#include "game/meta/shop/testing/EconomyLedger.h"

#include "game/meta/shop/infiniteoffer/testing/OfferScreenRig.h"
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"
#include "game/meta/shop/liveops/LiveOpsShopScreen.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "backends/liveops/LiveOpsClient.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/meta/shop/liveops/testing/LiveOpsRig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/meta/shop/CurrencyResupplyScreen.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/player/PassiveIncomeDataContainer.h"
#include "game/data/player/PortData.h"
#include "game/meta/ports/PassiveIncomeManager.h"
#include "game/meta/ports/DioramaManager.h"
#include "game/meta/ports/PortsManager.h"
#include "game/meta/shop/RandomRewardHandler.h"
#include "game/meta/shop/RewardUtil.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/zeradov/ZeradovOfferController.h"
#include "game/data/config/sections/offers/ZeradovConfiguration.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/menus/common/AdsButton.h"
#include "engine/scene/GameObject.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "game/meta/shop/ICurrencyResupplyScreen.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/ILiveOpsProductConverter.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::EconomyLedger_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using RewardList = IRewardManager::RewardList;

// The walk's trusted clock, moved by its passive-income steps.
struct WalkClock final : Online::ITimeProvider {
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 1, 12, 0, 0, kit::DateTimeKind::Utc};
};

const std::vector<std::string> AmmoIds = {"BasicTorpedo", "HeavyTorpedo", "HomingTorpedo"};
const std::vector<std::string> ShardIds = {"Yamato", "VIISubmarine", "Atlanta"};

// The walk's draw tables: a chest of currencies, ammunition and shards; a
// table of shards alone, none of them drawable for a new player, so one of
// them is drawn all the same (Yamato's, of a locked fleet, turned into gold
// hammers); a table with nothing to draw; and keys so many that two of them
// pass 32 bits.
Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData WalkTables() {
    Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData tables;
    tables.RewardIds = {"Currency-GoldHammers", "Currency-Zeradov",   "Ammo-BasicTorpedo",
                        "Shard-Yamato",         "Shard-VIISubmarine", "Currency-Key"};
    tables.Multipliers = {10, 3, 2, 1, 1, 1 << 30};
    tables.DrawConfigs = {{"chest", {3, 2, 2, 2, 2, 0}},
                          {"shards", {0, 0, 0, 1, 1, 0}},
                          {"nothing", {0, 0, 0, 0, 0, 0}},
                          {"keys", {0, 0, 0, 0, 0, 1}}};
    return tables;
}
// The live-ops shop sells the large hammers for one hammer more than the
// shipped product, and a keys pack the shipped configuration does not know.
constexpr const char* LiveOpsHammers = "com.navalgame.goldhammers.large";
constexpr int64_t LiveOpsHammersAmount = 601;
constexpr const char* LiveOpsKeys = "com.navalgame.keyspack";
constexpr int64_t LiveOpsKeysAmount = 3;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

void EditLiveOpsContent(const std::filesystem::path& content) {
    std::string text = ReadText(content / "StoreItems.json");
    const size_t at = text.find("\"Amount\": 600");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 13, "\"Amount\": 601");
    text.insert(text.find('[') + 1, R"(
    {"Id": "si.keys_pack", "Model": "MyStoreItem", "Name": "keys",
     "Price": {"Kind": "Store", "ProductId": "com.navalgame.keyspack", "UsdPrice": 1.99},
     "Rewards": [{"Item": "item.keys", "Amount": 3}]},)");
    std::ofstream(content / "StoreItems.json", std::ios::binary | std::ios::trunc) << text;
}

const std::vector<std::string> Products = {"com.navalgame.goldhammers.small", "com.navalgame.goldhammers.large",
                                           "com.navalgame.zeradov.pack"};

// Seeded walks through the economy: grants silent and with cards (some
// holding rewards that must be refused), grants with random draws (some that
// give, some that must fail whole), loot boxes opened on their screen (some
// whose draw fails), purchases that succeed, are cancelled,
// carry a bad receipt or are replayed, spends of currency and shards the
// balance may or may not cover (some of them refused for their amount),
// spend requests, short requests that open the resupply screen, where a
// pack is bought or the screen is closed, and store purchases through the
// live-ops shop (one of them, now and then, completing before the live-ops
// content has loaded: kept, and granted once when it has) and through its
// screen's own routes (free, skipit and soft slots, refused ones too). After every step each balance is its start
// plus the changes the step should have made, and a step that fails changes
// nothing. What a draw gives is foreseen by a second handler on the same
// tables with a generator in step with the game's.
class EconomyWalk {
public:
    explicit EconomyWalk(int32_t seed)
        : _offerRandom(seed), _liveOpsRandom(seed), _routeRandom(seed), _seed(seed), _random(seed), _ledger(rig.currency, rig.ammo, rig.vehicles, rig.purchaseData, AmmoIds, rig.shards, ShardIds),
          _tables(WalkTables()), _draws(seed), _foreseenDraws(seed) {
        rig.randomRewards->UseConfigData(_tables);
        rig.randomRewards->UseRandom(_draws);
        using Box = Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;
        auto& boxes = rig.bed.Config()
                          .Get<Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration>()
                          .GetDeserialized()
                          .LootBoxConfigDatas;
        boxes.emplace_back("walk-chest", std::vector<Box::RandomDrawRewardConfig>{{"chest", 1, 3, 1.0f},
                                                                                   {"shards", 1, 1, 0.5f}});
        boxes.emplace_back("walk-empty", std::vector<Box::RandomDrawRewardConfig>{{"nothing", 1, 1, 1.0f}});
        _db.Init({});
        _local.UseDatabase(&_db);
        rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration>().FreeAmount = 3;
        const int64_t before = rig.currency.Zeradov();
        _zeradov.Inject(rig.Project());
        _zeradov.OnAllInitFinished();
        // The new player's initial gift, given at the start.
        EXPECT_EQ(rig.currency.Zeradov() - before, 1);
        _ledger.Currency(CurrencyType::Zeradov, rig.currency.Zeradov() - before);
        _videoButton = engine::GameObject::Create("AdsButton")->AddComponent<Core::UI::AdsButton>();
        _videoButton->SetRewardType(Pellan::PellanKeltaIntegration::EAdsPlacementType::ShopAmmoCrate);
        _foresight.Inject(rig.Project());
        _foresight.UseConfigData(_tables);
        _foresight.UseRandom(_foreseenDraws);
        // One port completed, so the storage fills.
        _portData.ActiveDioramaIndex = 1;
        namespace Load = Pellan::PellanKeltaIntegration::Load;
        _ports.OnInitFinishedFor(rig.bed.Config().Get<Load::PortsConfiguration>());
        _ports.UsePlayerData(_portData, rig.currency, [] { return 10; });
        PassiveIncomeManager::Sources income;
        income.Ports = &_ports;
        income.Time = &_clock;
        income.Passive = &rig.bed.Config().Get<Load::PassiveIncomeConfiguration>();
        income.PortsConfig = &rig.bed.Config().Get<Load::PortsConfiguration>();
        income.Storage = &_storage;
        income.Currencies = &rig.currency;
        _income.Use(income);
        engine::GameObject* dioramaObject = engine::GameObject::Create("DioramaManager");
        dioramaObject->SetActive(false);
        _diorama = dioramaObject->AddComponent<DioramaManager>();
        DioramaManager::Services scene;
        scene.Ports = &_ports;
        _diorama->Use(scene);
        dioramaObject->SetActive(true);
        // The infinite offer's chain, claimed and bought between the other steps.
        Game::Shop::testing::OfferScreenRig::ShipCardAssets(rig.bed);
        Game::Shop::testing::OfferScreenRig::FourCards(_offerConfig);
        _offerScheduler = &rig.Project().Resolve<Core::TimedEventScheduler>();
        _offerScheduler->OnAllInitFinished();
        _offerController = &rig.Project().Resolve<Game::Shop::InfiniteOfferScreenController>();
        _offerController->SetConfig(_offerConfig);
        StartOfferRun();
        // The player data is in; the live-ops service starts later, in the walk.
        rig.purchases->OnAllInitFinished();
    }

    void Run(int steps) {
        for (int step = 0; step < steps; ++step) {
            const int kind = _random.Next(0, 13);
            std::string what;
            switch (kind) {
            case 0:
                what = Grant(false);
                break;
            case 1:
                what = Grant(true);
                break;
            case 2:
                what = _random.Next(0, 3) == 0 ? OpenBox() : GrantWithRandom();
                break;
            case 3:
                what = Buy();
                break;
            case 4:
                what = FailedBuy();
                break;
            case 5:
                what = Spend();
                break;
            case 6:
                what = SpendShards();
                break;
            case 7:
                what = _random.Next(0, 3) == 0 ? FreeGift() : SkipitSpend();
                break;
            case 8:
                what = SpendRequest();
                break;
            case 9:
                what = Resupply();
                break;
            case 10:
                what = HammerSpend();
                break;
            case 11:
                what = CollectIncome();
                break;
            case 12:
                what = Hold();
                break;
            default:
                what = Replay();
                break;
            }
            ASSERT_TRUE(_ledger.Check()) << "step " << step << ": " << what;
            ASSERT_FALSE(rig.CardsOpen() || rig.PopupOpen() || rig.ui->IsOpen<ICurrencyResupplyScreen>())
                << "step " << step << ": " << what;
            // A generator of its own, so the walk's other steps stay as they were.
            if (_offerRandom.Next(0, 3) == 0) {
                what = ClaimOfferCard();
                ASSERT_TRUE(_ledger.Check()) << "step " << step << ": " << what;
                ASSERT_FALSE(rig.CardsOpen() || rig.PopupOpen()) << "step " << step << ": " << what;
            }
            // So are the live-ops shop's.
            if (_liveOpsRandom.Next(0, 5) == 0) {
                what = LiveOpsStep();
                ASSERT_TRUE(_ledger.Check()) << "step " << step << ": " << what;
                ASSERT_FALSE(rig.CardsOpen() || rig.PopupOpen()) << "step " << step << ": " << what;
            }
        }
    }

    bool LiveOpsStarted() const { return live.wrapper != nullptr; }
    int LiveOpsPurchases() const { return _liveOpsBought; }
    int ShopRoutesBought() const { return _routesBought; }
    int ShopRoutesRefused() const { return _routesRefused; }
    bool KeptPurchaseGranted() const { return _keptGranted; }

    Data::LocalData _local;
    Data::InfiniteOffersDataContainer _offer;
    Core::TimedEventDataContainer _offerRuns;
    Game::Shop::testing::OfferScreenRig::Clock _offerClock;
    // The reward corner beside a local live-ops service, whose shop is only
    // used by the walk's live-ops steps: the switch is on during them alone.
    testing::LiveOpsRig live{[this](kit::DiContainer& c) {
                                 Game::Shop::testing::OfferScreenRig::InstallOffer(c, _offerClock,
                                                                                   c.Resolve<Data::DataManager>());
                                 c.BindInterfacesAndSelfTo<LiveOpsProductConverter, Online::ILiveOpsProductConverter>()
                                     .AsSingle()
                                     .NonLazy();
                             },
                             EditLiveOpsContent,
                             {&_local, &_offer, &_offerRuns},
                             [](Lumarth::UIFramework::UISettings& ui, engine::Engine& engine) {
                                 Game::Shop::testing::OfferScreenRig::AddOfferScreens(ui, engine);
                                 for (Lumarth::UIFramework::LayerInfo& layer : ui.layers) {
                                     if (layer.Name == Core::GameUISettings::PanelLayer) {
                                         layer.Screens.push_back(LiveOpsShopScreen::RegisterTemplate(engine));
                                     }
                                 }
                             }};
    testing::RewardRig& rig = *live.rig;

private:
    // A rewarded-video button paid with a skipit: one is spent when the
    // player holds any, and its grant is the button's owner's (none here).
    std::string SkipitSpend() {
        const bool holds = rig.currency.Zeradov() > 0;
        std::vector<bool> answers;
        _videoButton->ClearEvents();
        _videoButton->AddRvRewarded([&answers](bool rewarded) { answers.push_back(rewarded); });
        _videoButton->OnClick();
        rig.Step();
        if (holds) {
            EXPECT_EQ(answers, std::vector<bool>{true});
            _ledger.Currency(CurrencyType::Zeradov, -1);
        } else {
            EXPECT_TRUE(answers.empty()) << "no skipit and no video service: nothing is paid or granted";
        }
        return holds ? "a skipit spent on a video" : "a video button tapped without skipits";
    }

    // The one free gift: given the first time only, whichever way it comes.
    std::string FreeGift() {
        const bool first = !rig.purchaseData.DidGetFreeSkipit();
        const int32_t amount = _random.Next(1, 4);
        _zeradov.AddFreeZeradov(amount);
        if (first) {
            _ledger.Currency(CurrencyType::Zeradov, amount);
        }
        return first ? "the free gift of " + std::to_string(amount) : "a second free gift, refused";
    }


    std::shared_ptr<RewardData> SomeReward(bool allowInvalid) {
        const int pick = _random.Next(0, allowInvalid ? 7 : 5);
        const int32_t amount = _random.Next(1, 500);
        switch (pick) {
        case 0:
            return RewardUtil::GetInstanceWith("Currency-GoldHammers", amount);
        case 1:
            return RewardUtil::GetInstanceWith("Currency-Zeradov", amount);
        case 2:
            return RewardUtil::GetInstanceWith("Ammo-" + AmmoIds[_random.Next(0, 3)], amount);
        case 3:
            return RewardUtil::GetInstanceWith("Currency-Key", amount);
        case 4:
            return RewardUtil::GetInstanceWith("Shard-" + ShardIds[_random.Next(0, 3)], amount % 5 + 1);
        case 5:
            return std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, -amount);
        default:
            return RewardUtil::GetInstanceWith("Ammo-BasicTorpedo", 0);
        }
    }
    RewardList SomeRewards(bool allowInvalid) {
        RewardList list;
        for (int i = _random.Next(1, 4); i > 0; --i) {
            list.push_back(SomeReward(allowInvalid));
        }
        return list;
    }

    std::string Grant(bool withCards) {
        const RewardList rewards = SomeRewards(true);
        _ledger.Granted(rewards);
        if (!withCards) {
            EXPECT_TRUE(rig.rewards->SaveRewardsSilently(rewards, AnalyticsPlacement(Placement::shop)));
            return "a silent grant";
        }
        kit::Task<> grant =
            rig.rewards->SaveRewardsWithCardView(rewards, AnalyticsPlacement(Placement::shop), true, true, true);
        rig.Step(2);
        rig.CloseCards();
        EXPECT_TRUE(grant.IsCompletedSuccessfully());
        return "a grant with cards";
    }

    std::string GrantWithRandom() {
        static const char* const draws[] = {"Random-chest", "Random-shards", "Random-nothing", "Random-keys",
                                            "Random-unknown"};
        RewardList rewards = SomeRewards(false);
        const std::string draw = draws[_random.Next(0, 5)];
        rewards.insert(rewards.begin() + _random.Next(0, static_cast<int32_t>(rewards.size()) + 1),
                       RewardUtil::GetInstanceWith(draw, _random.Next(1, 4)));
        RewardList foreseen;
        bool gives = true;
        try {
            foreseen = _foresight.GetConcreteRewards(rewards);
        } catch (const std::exception&) {
            gives = false;
        }
        if (gives) {
            _ledger.Granted(foreseen);
        }
        if (_random.Next(0, 2) == 0) {
            EXPECT_EQ(rig.rewards->SaveRewardsSilently(rewards, AnalyticsPlacement(Placement::shop)), gives);
        } else {
            kit::Task<> grant =
                rig.rewards->SaveRewardsWithCardView(rewards, AnalyticsPlacement(Placement::shop), true, true, true);
            rig.Step(2);
            rig.CloseCards();
            EXPECT_TRUE(grant.IsCompleted());
            EXPECT_EQ(grant.IsCompletedSuccessfully(), gives);
        }
        rig.Step();
        return std::string("a grant drawing ") + draw + (gives ? "" : ", which cannot give");
    }

    // A loot box opened on its screen: its entries and then their tables are
    // drawn as the foresight draws them; a box whose table has nothing to draw
    // grants nothing and its screen still closes.
    std::string OpenBox() {
        const std::string id = _random.Next(0, 3) == 0 ? "walk-empty" : "walk-chest";
        const auto* config =
            rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration>().FindConfigFor(id);
        EXPECT_NE(config, nullptr);
        if (!config) {
            return "a missing box";
        }
        RewardList drawn;
        for (auto& entry : config->GetRandomRewards(_foreseenDraws)) {
            drawn.push_back(entry);
        }
        bool gives = true;
        try {
            _ledger.Granted(_foresight.GetConcreteRewards(drawn));
        } catch (const std::exception&) {
            gives = false;
        }
        rig.ui->Open<ILootBoxView>(std::make_shared<LootBoxViewProperties>(
            LootBoxReward(id, 1), AnalyticsPlacement(Placement::ammo_box_small), nullptr, nullptr, nullptr, true));
        auto* screen = dynamic_cast<LootBoxScreen*>(rig.ui->GetScreen<ILootBoxView>());
        EXPECT_NE(screen, nullptr);
        if (screen) {
            screen->_bgButton->onClick.Invoke();
        }
        rig.Step(2);
        rig.CloseCards();
        rig.Step(15);
        EXPECT_FALSE(rig.ui->IsOpen<ILootBoxView>());
        return "a loot box " + id + " opened" + (gives ? "" : ", which cannot give");
    }

    Online::PKPurchaseManager::ProductPtr SomeProduct() {
        return rig.bed.Config()
            .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
            .GetDeserialized()
            .GetByBundleId(Products[_random.Next(0, static_cast<int32_t>(Products.size()))]);
    }

    void Purchase(const Online::PKPurchaseManager::ProductPtr& product) {
        rig.purchases->Purchase(product, {Online::PurchaseRequestSource::Shop, "walk"});
        rig.Step(6);
        rig.CloseCards();
    }

    std::string Buy() {
        const auto product = SomeProduct();
        _ledger.Granted(product->AllRewards());
        Purchase(product);
        return "a purchase of " + product->BundleId;
    }

    std::string FailedBuy() {
        const bool cancel = _random.Next(0, 2) == 0;
        if (cancel) {
            rig.Sdk().Settings().purchaseFailure = backends::PellanPurchaseFailureReason::UserCancelled;
        } else {
            rig.Sdk().Settings().purchaseReceiptValid = false;
        }
        const auto product = SomeProduct();
        Purchase(product);
        rig.Sdk().Settings().purchaseFailure.reset();
        rig.Sdk().Settings().purchaseReceiptValid = true;
        return std::string(cancel ? "a cancelled" : "a badly receipted") + " purchase of " + product->BundleId;
    }

    std::string Spend() {
        const CurrencyType type = _random.Next(0, 2) == 0 ? CurrencyType::GoldHammers : CurrencyType::Zeradov;
        const int64_t amount = _random.Next(1, 800);
        const bool covered = rig.currency.GetAmount(type) >= amount;
        EXPECT_EQ(rig.currency.Spend(type, amount, AnalyticsPlacement(Placement::shop)), covered);
        if (covered) {
            _ledger.Currency(type, -amount);
        }
        return "a spend of " + std::to_string(amount);
    }

    std::string SpendShards() {
        const std::string& id = ShardIds[static_cast<size_t>(_random.Next(0, static_cast<int32_t>(ShardIds.size())))];
        const int32_t amount = _random.Next(-1, 4);
        const bool covered = amount >= 0 && rig.shards.CanSpend(id, amount);
        EXPECT_EQ(
            rig.shards.Spend(id, amount, AnalyticsPlacement(Placement::shards), Core::MissionProgressType::FleetBattle),
            covered);
        if (covered) {
            _ledger.Shard(id, -amount);
        }
        return "a spend of " + std::to_string(amount) + " " + id + " shards";
    }

    std::string SpendRequest() {
        const CurrencyType type = _random.Next(0, 2) == 0 ? CurrencyType::GoldHammers : CurrencyType::Key;
        const int32_t amount = _random.Next(-2, 800);
        const bool covered = amount == 0 || (amount > 0 && rig.currency.GetAmount(type) >= amount);
        std::vector<bool> answers;
        CurrencySpendRequestSignal request(type, amount, AnalyticsPlacement(Placement::shop, std::nullopt, "walk"),
                                           [&answers](bool success) { answers.push_back(success); });
        request.UseResupply = false;
        rig.bus->Fire(request);
        EXPECT_EQ(answers, std::vector<bool>{covered});
        if (covered) {
            _ledger.Currency(type, -amount);
        }
        return "a spend request of " + std::to_string(amount);
    }

    std::string Resupply() {
        const int64_t balance = rig.currency.GetAmount(CurrencyType::GoldHammers);
        if (balance > 1000000) {
            return "no resupply: the balance is past any price";
        }
        const int32_t amount = static_cast<int32_t>(balance) + _random.Next(1, 7000);
        const bool buy = _random.Next(0, 3) != 0;
        std::vector<bool> answers;
        rig.bus->Fire(CurrencySpendRequestSignal(CurrencyType::GoldHammers, amount,
                                                 AnalyticsPlacement(Placement::shop, std::nullopt, "walk"),
                                                 [&answers](bool success) { answers.push_back(success); }));
        rig.Step(2);
        ICurrencyResupplyScreen* open = nullptr;
        auto* screen = rig.ui->TryGetScreen(open) ? dynamic_cast<CurrencyResupplyScreen*>(open) : nullptr;
        EXPECT_NE(screen, nullptr);
        if (!screen) {
            return "a resupply whose screen did not open";
        }
        int64_t bought = 0;
        if (buy) {
            // Large card 2 always holds a pack: the largest one shown.
            const auto& rewards = screen->Chosen().back().Product->AllRewards();
            _ledger.Granted(rewards);
            for (const auto& reward : rewards) {
                bought += reward->Amount;
            }
            screen->_largeCards[1]->_button->onClick.Invoke();
            rig.Step(6);
            rig.CloseCards();
            rig.Step(testing::RewardRig::ResupplyCloseFrames);
        } else {
            screen->_closeButtons[0]->onClick.Invoke();
            rig.Step(2);
        }
        // Paid only when the pack made up the difference.
        const bool paid = balance + bought >= amount;
        EXPECT_EQ(answers, std::vector<bool>{paid});
        if (paid) {
            _ledger.Currency(CurrencyType::GoldHammers, -amount);
        }
        return std::string(buy ? "a resupply purchase" : "a resupply closed") + " for " + std::to_string(amount);
    }

    // A building paid with gold hammers; one the balance does not cover is
    // refused and costs nothing.
    std::string HammerSpend() {
        const int64_t balance = rig.currency.GetAmount(CurrencyType::GoldHammers);
        const int32_t amount = _random.Next(1, 2000);
        const bool paid = _ports.UseCurrency(amount);
        EXPECT_EQ(paid, balance >= amount);
        if (paid) {
            _ledger.Currency(CurrencyType::GoldHammers, -amount);
        }
        return std::string(paid ? "a building paid with " : "a building refused for ") + std::to_string(amount);
    }

    // How far the port under construction is built, in hammers of its
    // prices.
    float BuiltWorth() const {
        const std::vector<int32_t>& prices = _ports.LevelPrices();
        float worth = 0.0f;
        for (int32_t i = 0; i < _ports.CurrentBuildingIndex() && i < static_cast<int32_t>(prices.size()); ++i) {
            worth += static_cast<float>(prices[static_cast<size_t>(i)]);
        }
        return worth + _ports.ActiveBuildingCompletionVal() * _ports.GetBuildingPrice();
    }

    // The build button held for some frames and let go: the hammers
    // committed never pass the balance, the fill never passes what they pay
    // for, and the release spends exactly what was committed.
    std::string Hold() {
        if (!_diorama->IsShown()) {
            _diorama->OnShow();
        }
        const int64_t balance = rig.currency.GetAmount(CurrencyType::GoldHammers);
        const int32_t port = _ports.ActiveDioramaIndex();
        const float worth = BuiltWorth();
        const int frames = _random.Next(1, 300);
        for (int frame = 0; frame < frames; ++frame) {
            _diorama->ProgressBuilding();
            EXPECT_LE(_diorama->HammerSpentInProgress(), balance) << "frame " << frame;
        }
        const int32_t committed = _diorama->HammerSpentInProgress();
        if (_ports.ActiveDioramaIndex() == port) {
            // A hammer a building for the rounding of a building finished at
            // the last thousandth.
            EXPECT_LE(BuiltWorth() - worth, static_cast<float>(committed) + 1.0f + 1e-3f * worth);
        }
        _diorama->StopProgressBuilding();
        EXPECT_EQ(balance - rig.currency.GetAmount(CurrencyType::GoldHammers), committed);
        _ledger.Currency(CurrencyType::GoldHammers, -committed);
        // The next hold starts where the port scene shows it.
        _diorama->OnShow();
        return "a hold of " + std::to_string(frames) + " frames committing " + std::to_string(committed);
    }

    // Time passes (now and then backwards) and the storage is collected,
    // plain or multiplied, rounded down.
    std::string CollectIncome() {
        _clock.now = _clock.now.AddMinutes(_random.Next(-30, 600));
        _income.ForceStorageUpdate(true);
        const float stored = _storage.StorageValue();
        const float multiplier = static_cast<float>(_random.Next(1, 3));
        const int64_t added = _income.CollectAll(multiplier);
        EXPECT_EQ(added, static_cast<int64_t>(std::floor(stored * multiplier)));
        _ledger.Currency(CurrencyType::UpgradePoints, added);
        return "a storage of " + std::to_string(stored) + " collected x" + std::to_string(multiplier);
    }

    void StartOfferRun() {
        double left = 0.0;
        _offerScheduler->StopEvent(3, true);
        _offerScheduler->CheckEventStatus(3, 600, 30, left);
        _offer.SetCurrentCard(1);
        _offer.SetPlayIntroAnimation(true);
    }

    // The offer's current card claimed (free) or bought (store) with one or
    // two quick taps, some purchases cancelled; the last card ends the chain
    // and a new run starts at card 1.
    std::string ClaimOfferCard() {
        auto* screen = dynamic_cast<Game::Shop::InfiniteOffersScreenBase*>(_offerController->Screen());
        if (!screen || !rig.ui->IsOpen<Game::Shop::IInfiniteOffersScreen>()) {
            _offerController->Open(_offerRandom.Next(0, 2) == 0);
            rig.Step(2);
            screen = dynamic_cast<Game::Shop::InfiniteOffersScreenBase*>(_offerController->Screen());
        }
        if (!screen) {
            ADD_FAILURE() << "the offer screen did not open";
            return "no offer screen";
        }
        const auto& product = _offerConfig.products[static_cast<size_t>(_offer.CurrentCard() - 1)];
        const bool store = product.PriceType == Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType::Iap;
        const bool cancel = store && _offerRandom.Next(0, 3) == 0;
        if (cancel) {
            rig.Sdk().Settings().purchaseFailure = backends::PellanPurchaseFailureReason::UserCancelled;
        }
        const auto card = screen->Cards().find(product.Place);
        const int taps = _offerRandom.Next(1, 3);
        for (int tap = 0; tap < taps && card != screen->Cards().end() && card->second; ++tap) {
            card->second->_button->onClick.Invoke();
        }
        rig.Step(20);
        if (!cancel) {
            _ledger.Granted(store ? rig.bed.Config()
                                        .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
                                        .GetDeserialized()
                                        .GetByBundleId(product.BundleId)
                                        ->AllRewards()
                                  : product.GetRewards());
        }
        rig.Step(6);
        rig.CloseCards();
        rig.Step(180);
        rig.Sdk().Settings().purchaseFailure.reset();
        const bool last = !cancel && product.Place == _offerConfig.products.back().Place;
        if (last) {
            StartOfferRun();
        }
        return "offer card " + std::to_string(product.Place) + (cancel ? " cancelled" : " claimed") +
               (last ? ", the chain's end" : "");
    }

    // A store purchase through the live-ops shop. Before the service has
    // started, a completion of a product only the live-ops shop sells is
    // kept and grants nothing; the first step after starts the service, and
    // the kept purchase is granted then, once. Once started: the live-ops
    // product is granted, reported to the service once, and every mirrored
    // inventory stands at its balance.
    std::string LiveOpsStep() {
        auto& purchases = rig.purchaseData;
        if (!LiveOpsStarted()) {
            if (!_keptOrder.empty() || _liveOpsRandom.Next(0, 2) != 0) {
                return StartLiveOps();
            }
            backends::ProductReceivedInfo received;
            received.ProductId = LiveOpsKeys;
            received.TransactionID = "walk-keys-" + std::to_string(_seed);
            received.Receipt = "receipt";
            received.IsoCurrencyCode = "USD";
            received.LocalizedPrice = 1.99;
            live.Section().Enabled = true;
            rig.purchases->OnPurchaseComplete(received, backends::PurchaseValidation{true});
            rig.purchases->OnPurchaseComplete(received, backends::PurchaseValidation{true});
            live.Section().Enabled = false;
            rig.Step(3);
            rig.CloseCards();
            EXPECT_EQ(purchases.PendingPurchases().size(), 1u) << "kept, and once";
            _keptOrder = received.TransactionID;
            return "a live-ops purchase before the content loaded, kept";
        }
        if (const int route = _routeRandom.Next(0, 4); route > 0) {
            return ShopRoute(route);
        }
        const auto product = rig.bed.Config()
                                 .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
                                 .GetDeserialized()
                                 .GetByBundleId(LiveOpsHammers);
        EXPECT_NE(product, nullptr);
        if (!product) {
            return "no live-ops product";
        }
        const size_t before = purchases.Purchases().size();
        live.Section().Enabled = true;
        kit::Task<Online::PurchaseResultSignal> bought =
            rig.purchases->PurchaseAsync(product, {Online::PurchaseRequestSource::Shop, "walk"});
        EXPECT_TRUE(live.PumpUntil([&] { return bought.IsCompleted(); }));
        live.Section().Enabled = false;
        EXPECT_TRUE(bought.IsCompleted() && bought.Result().Result.Success);
        rig.Step(6);
        rig.CloseCards();
        EXPECT_TRUE(live.Settle());
        EXPECT_EQ(purchases.Purchases().size(), before + 1);
        if (purchases.Purchases().size() == before + 1) {
            _ledger.Currency(CurrencyType::GoldHammers, LiveOpsHammersAmount);
            ++_liveOpsBought;
            const std::string& order = purchases.Purchases().back().TransactionId;
            EXPECT_EQ(Occurrences(ReadText(live._folder.Path() / "liveops_state.json"), order), 1u)
                << "reported once";
        }
        ExpectMirrored();
        return "a live-ops purchase of " + std::string(LiveOpsHammers);
    }

    // The service's reports of a store item.
    int Reports(const std::string& storeItem) {
        int count = 0;
        const nlohmann::json state = nlohmann::json::parse(ReadText(live._folder.Path() / "liveops_state.json"));
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                for (auto it = node.begin(); it != node.end(); ++it) {
                    if (it.key() == "Reports" && it->is_array()) {
                        for (const nlohmann::json& report : *it) {
                            count += report.value("StoreItem", std::string()) == storeItem ? 1 : 0;
                        }
                    } else {
                        walk(*it);
                    }
                }
            } else if (node.is_array()) {
                for (const nlohmann::json& child : node) {
                    walk(child);
                }
            }
        };
        walk(state);
        return count;
    }

    // A daily slot of the live-ops shop bought on its screen: free, paid with
    // a skipit (the walk has no video service, so without one nothing is
    // bought), or with upgrade points (a short balance is refused, without
    // the resupply). A purchase grants its rewards and is reported once; a
    // refused one changes nothing and is not reported.
    std::string ShopRoute(int route) {
        struct Route {
            const char* slot;
            const char* storeItem;
        };
        static const Route routes[] = {{"slot.daily_free", "si.daily_free_hammers"},
                                       {"slot.daily_ad", "si.daily_ad_points"},
                                       {"slot.daily_soft", "si.daily_soft_homing"}};
        const Route& r = routes[route - 1];
        backends::LiveOpsClient& client = live.Client();
        const auto* slot = client.Find<MyCustomSlot>(r.slot);
        EXPECT_NE(slot, nullptr);
        if (!slot || !slot->IsAvailable()) {
            return std::string("the live-ops slot ") + r.slot + " not available";
        }
        rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::EconomyConfiguration>().PointResupplyFlowEnabled =
            false;
        live.Section().Enabled = true;
        // The shop takes the offer screen's place in the navigation: the
        // offer's next step opens it again.
        if (rig.ui->IsOpen<Game::Shop::IInfiniteOffersScreen>()) {
            rig.ui->Close<Game::Shop::IInfiniteOffersScreen>();
            rig.Step(2);
        }
        rig.ui->Open<IShopScreen>();
        auto* screen = dynamic_cast<LiveOpsShopScreen*>(rig.ui->GetScreen<IShopScreen>());
        EXPECT_NE(screen, nullptr);
        if (!screen) {
            live.Section().Enabled = false;
            return "no live-ops shop";
        }
        bool bought = false;
        switch (route) {
        case 1:
            bought = true;
            break;
        case 2:
            bought = rig.currency.Zeradov() > 0;
            break;
        default:
            bought = rig.currency.GetAmount(CurrencyType::UpgradePoints) >= 500;
            break;
        }
        const int reportsBefore = Reports(r.storeItem);
        bool answered = false;
        screen->OnLiveOpsBuyClicked(slot->StoreItem.Get(), slot, [&answered] { answered = true; });
        EXPECT_TRUE(live.PumpUntil([&] {
            if (rig.CardsOpen() || rig.PopupOpen()) {
                rig.CloseCards();
            }
            return answered;
        }));
        EXPECT_TRUE(live.Settle());
        rig.ui->Close<IShopScreen>();
        rig.Step(2);
        live.Section().Enabled = false;
        if (bought) {
            switch (route) {
            case 1:
                _ledger.Currency(CurrencyType::GoldHammers, 5);
                break;
            case 2:
                _ledger.Currency(CurrencyType::Zeradov, -1);
                _ledger.Currency(CurrencyType::UpgradePoints, 300);
                break;
            default:
                _ledger.Currency(CurrencyType::UpgradePoints, -500);
                _ledger.Ammo("HomingTorpedo", 5);
                break;
            }
            ++_routesBought;
        } else {
            ++_routesRefused;
        }
        EXPECT_EQ(Reports(r.storeItem) - reportsBefore, bought ? 1 : 0) << r.storeItem;
        ExpectMirrored();
        return std::string("the live-ops slot ") + r.slot + (bought ? " bought" : " refused");
    }

    std::string StartLiveOps() {
        live.Start();
        rig.Project().Resolve<LiveOpsProductConverter>().Use(*live.wrapper);
        EXPECT_TRUE(live.PumpUntil([this] { return live.wrapper->InitFinished(); }) && live.Settle());
        std::string what = "the live-ops service started";
        if (!_keptOrder.empty()) {
            EXPECT_TRUE(live.PumpUntil([this] { return rig.purchaseData.PendingPurchases().empty(); }));
            rig.Step(6);
            rig.CloseCards();
            EXPECT_TRUE(live.Settle());
            EXPECT_TRUE(rig.purchaseData.HasPurchaseWithTransactionId(_keptOrder));
            _ledger.Currency(CurrencyType::Key, LiveOpsKeysAmount);
            _keptGranted = true;
            EXPECT_EQ(Occurrences(ReadText(live._folder.Path() / "liveops_state.json"), _keptOrder), 1u)
                << "reported once";
            // The content loading again grants nothing more.
            live.wrapper->Events().onSmartObjectsInitializedEvent.Invoke();
            rig.purchases->OnAllInitFinished();
            EXPECT_TRUE(live.Settle());
            what += ", granting the kept purchase";
        }
        ExpectMirrored();
        return what;
    }

    // The service's inventory mirrors each balance, held at the 32-bit
    // maximum past it.
    void ExpectMirrored() {
        for (CurrencyType type : {CurrencyType::GoldHammers, CurrencyType::Key}) {
            const int64_t balance =
                std::min<int64_t>(rig.currency.GetAmount(type), std::numeric_limits<int32_t>::max());
            EXPECT_EQ(live.Inventory(type), balance) << "mirrored currency " << static_cast<int>(type);
        }
    }

    std::string Replay() {
        if (rig.purchaseData.Purchases().empty()) {
            return "no purchase to replay yet";
        }
        const auto& bought =
            rig.purchaseData.Purchases()[_random.Next(0, static_cast<int32_t>(rig.purchaseData.Purchases().size()))];
        backends::ProductReceivedInfo replay;
        replay.ProductId = bought.ProductConfig ? bought.ProductConfig->BundleId : std::string();
        replay.TransactionID = bought.TransactionId;
        rig.purchases->OnPurchaseComplete(replay, backends::PurchaseValidation{true});
        rig.Step(2);
        rig.CloseCards();
        return "a replay of " + replay.TransactionID;
    }

    kit::SeededRandom _offerRandom;
    kit::SeededRandom _liveOpsRandom;
    // Which way a started live-ops shop sells, on a generator of its own.
    kit::SeededRandom _routeRandom;
    int _routesBought = 0;
    int _routesRefused = 0;
    int32_t _seed;
    std::string _keptOrder;
    bool _keptGranted = false;
    int _liveOpsBought = 0;
    kit::SeededRandom _random;
    testing::EconomyLedger _ledger;
    Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData _tables;
    kit::EngineRandom _draws;
    kit::EngineRandom _foreseenDraws;
    RandomRewardHandler _foresight;
    Pellan::Morsk::DB::DataBaseService _db;
    ZeradovOfferController _zeradov;
    Core::UI::AdsButton* _videoButton = nullptr;
    WalkClock _clock;
    Data::PortData _portData;
    Data::PassiveIncomeDataContainer _storage;
    PortsManager _ports{DioramaTemplateContainer::FromJson(
        R"({"_dioramas": [{"TemplateId": 0, "Buildings": [{"Name": "A"}, {"Name": "B"}]}]})")};
    PassiveIncomeManager _income;
    DioramaManager* _diorama = nullptr;
    Game::Shop::testing::OfferConfig _offerConfig;
    Core::TimedEventScheduler* _offerScheduler = nullptr;
    Game::Shop::InfiniteOfferScreenController* _offerController = nullptr;
};

TEST(EconomyLedger, EveryBalanceIsItsStartPlusTheRecordedChanges) {
    int liveOpsPurchases = 0;
    int keptGranted = 0;
    int routesBought = 0;
    int routesRefused = 0;
    for (int32_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EconomyWalk walk(seed);
        ASSERT_TRUE(walk.rig.started);
        kit::LogCapture quiet;
        walk.Run(60);
        EXPECT_TRUE(walk.LiveOpsStarted()) << "the walk reached the live-ops service";
        liveOpsPurchases += walk.LiveOpsPurchases();
        keptGranted += walk.KeptPurchaseGranted() ? 1 : 0;
        routesBought += walk.ShopRoutesBought();
        routesRefused += walk.ShopRoutesRefused();
    }
    // The seeds reach both kinds of live-ops purchase.
    EXPECT_GT(liveOpsPurchases, 0);
    EXPECT_GT(keptGranted, 0);
    // And the shop's own routes, bought and refused.
    EXPECT_GT(routesBought, 0);
    EXPECT_GT(routesRefused, 0);
}

} // namespace
} // namespace Game::Meta::Shop::EconomyLedger_test
