// The live-ops shop screen over the local live-ops service, the local SDK's
// store and ads, the economy's spending and the reward corner: each click
// goes through the slot's buy button, as the player's does.

#include "game/meta/shop/liveops/LiveOpsShopScreen.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIFrame.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"
#include "game/data/config/sections/offers/ZeradovConfiguration.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/player/LocalData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/menus/common/IZeradovOfferController.h"
#include "game/meta/shop/CurrencyResupplyScreen.h"
#include "game/meta/shop/ICurrencyResupplyScreen.h"
#include "game/meta/shop/liveops/BuyButton.h"
#include "game/meta/shop/categories/ShopCategoryBarLiveOps.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"
#include "game/meta/shop/liveops/PageViewBase.h"
#include "game/meta/shop/liveops/ShopWindow.h"
#include "game/meta/shop/liveops/SlotView.h"
#include "game/meta/shop/liveops/testing/ShopViewRig.h"
#include "game/meta/shop/liveops/types/LiveOpsShopSignals.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/meta/shop/zeradov/IZeradovOfferScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferController.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreen.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/purchase/types/ILiveOpsProductConverter.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Shop::LiveOpsShopScreen_test {
namespace {

using Data::CurrencyType;
using Json = nlohmann::ordered_json;
using Pellan::PellanKeltaIntegration::AdRewardGrantedSignal;
using Pellan::PellanKeltaIntegration::PKAdsManager;

// A missing or empty file gives an empty string, which makes parse throw, so a wrong path fails
// the test at once.
Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}
// The temporary stream is closed at the end of the statement, so the file is complete before it is
// read again; trunc drops the old content.
void WriteJson(const std::filesystem::path& path, const Json& json) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << json.dump(2);
}
// Changes one record of a content file of the copy.
void EditRecord(const std::filesystem::path& file, const std::string& id, const std::function<void(Json&)>& edit) {
    // Keys keep their file order through ordered_json. When no record has the id, the edit is not
    // called and the same data is written back.
    Json json = ReadJson(file);
    for (Json& record : json["Records"]) {
        if (record["Id"] == id) {
            edit(record);
        }
    }
    WriteJson(file, json);
}
Json Reward(const std::string& item, int amount) {
    return Json{{"Item", item}, {"Amount", amount}};
}

// Containers the rig's player data needs before the rig is built.
// A random reward whose table has nothing to draw: its grant fails whole.
const char* const BrokenItem =
    R"({"Id": "item.random.none", "Model": "MyItem", "Name": "none", "Morsk": "reward.random.none"},)";
// The chain is held together by names: the Morsk of BrokenItem is this record's Id, and the
// Identifier here is the table made by NothingToDraw. The comma at the end lets the text stand in
// front of other records.
const char* const BrokenReward =
    R"({"Id": "reward.random.none", "Model": "MorskRewardRandom", "Identifier": "nothing"},)";
// The key of the draw table has to match the Identifier in BrokenReward. Its list holds a single 0
// for the single multiplier, so there is nothing a draw could land on.
Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData NothingToDraw() {
    Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData tables;
    tables.RewardIds = {"Currency-GoldHammers"};
    tables.Multipliers = {1};
    tables.DrawConfigs = {{"nothing", {0}}};
    return tables;
}

// The navigation's two ends, so that the shop opens as a section of it.
class MenuDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
};
class TopPanelDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// Gives a bare screen of type T a template with a rect and the component, nothing else. The name
// is registered once per engine, so a second call with the same name reuses the template.
template <class T> Lumarth::UIFramework::ScreenInfo Plain(engine::Engine& engine, const std::string& name) {
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<T>();
        });
    }
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

// The converter is made here and told of the start-up once it runs, as the
// start-up is made after the project container.
struct Device {
    Data::LocalData local;
    Pellan::Morsk::DB::DataBaseService db;
    LiveOpsProductConverter converter;
};

// Bases are built in the order written and torn down in reverse, so the Device's data, database
// and converter exist before the shop rig is built and go after it. The binding functions in the
// constructor rely on this, as they hand out the converter's address.
class ScreenRig : Device, public testing::ShopViewRig {
public:
    explicit ScreenRig(std::function<void(const std::filesystem::path&)> edit = {})
        : ShopViewRig(
              std::move(edit),
              [this](kit::DiContainer& c) {
                  // The ads manager is made along with the container and not at the first request,
                  // so it can be at work before a test asks for a video.
                  c.BindInterfacesAndSelfTo<PKAdsManager>().AsSingle().NonLazy();
                  c.BindInterfacesAndSelfTo<ZeradovOfferController, Menus::IZeradovOfferController>().AsSingle();
                  // Both bindings give the same converter object, once as itself and once as the
                  // interface.
                  c.Bind<LiveOpsProductConverter>().FromMethod([this] { return &converter; });
                  c.Bind<Online::ILiveOpsProductConverter>().FromMethod(
                      [this] { return static_cast<Online::ILiveOpsProductConverter*>(&converter); });
              },
              {&local},
              [](Lumarth::UIFramework::UISettings& ui, engine::Engine& engine) {
                  for (Lumarth::UIFramework::LayerInfo& layer : ui.layers) {
                      if (layer.Name == Core::GameUISettings::PanelLayer) {
                          layer.Screens.push_back(Plain<MenuDouble>(engine, "MenuDouble"));
                          layer.Screens.push_back(Plain<TopPanelDouble>(engine, "TopPanelDouble"));
                          layer.Screens.push_back(LiveOpsShopScreen::RegisterTemplate(engine));
                      }
                  }
              }) {
        db.Init({});
        local.UseDatabase(&db);
        // The boxes' draws, the same in every run.
        draws.InitState(5);
        Rig().randomRewards->UseRandom(draws);
        auto& config = live.rig->bed.Config();
        // No free skipits are given and no skipit offer is due, so the skipit balance starts at 0
        // and the counts come from the tests' own steps. The offer test puts an offer back in.
        config.Get<Pellan::PellanKeltaIntegration::Load::EconomyConfiguration>().InitialFreeZeradov = 0;
        config.Get<Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration>().FreeAmount = 0;
        config.Get<Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration>().GetDeserialized().Offers = {};
        // A video takes 40 frames to load and 10 to show, so a test that needs one ready calls
        // WaitForVideo first.
        Rig().Sdk().Settings().rewardedShowFrames = 10;
        Rig().Sdk().Settings().rewardedLoadFrames = 40;
        kit::DiContainer& project = Rig().Project();
        converter.Inject(project);
        project.Resolve<ZeradovOfferController>().OnAllInitFinished();
        ads = &project.Resolve<PKAdsManager>();
        // These listeners write into the same event list as the rig's currency notes, which lets a
        // test compare the order of payment, ad, box and slot events.
        _heard.push_back(Rig().bus->Subscribe<AdRewardGrantedSignal>(
            [this](const AdRewardGrantedSignal& s) { Rig().Note(s.UsedSkipit ? "ad skipit" : "ad video"); }));
        _heard.push_back(Rig().bus->Subscribe<ShopSlotPurchasedSignal>([this](const ShopSlotPurchasedSignal& s) {
            Rig().Note("slot " + (s.Slot ? s.Slot->Id() : std::string("none")));
        }));
        _heard.push_back(Rig().bus->Subscribe<Core::OpenLootboxSignal>(
            [this](const Core::OpenLootboxSignal&) { Rig().Note("box opened"); }));
        // The switch is turned on before the menu opens, so that a later request for the shop
        // finds the live-ops screen.
        live.Section().Enabled = true;
        Rig().ui->Open<Core::IMenuScreen>();
        Rig().Step(2);
    }

    testing::RewardRig& Rig() { return *live.rig; }

    // Opens the shop by its interface, so the result is null when another shop was chosen. The
    // wait covers the frames in which the pages are laid out and the bar is told.
    LiveOpsShopScreen* Open() {
        Rig().ui->Open<IShopScreen>();
        auto* screen = dynamic_cast<LiveOpsShopScreen*>(Rig().ui->GetScreen<IShopScreen>());
        if (screen) {
            live.PumpUntil([screen] { return screen->LayoutSettled(); });
            Step(2);
        }
        return screen;
    }
    SlotView* View(LiveOpsShopScreen& screen, const std::string& slotId) {
        // Pages and slots are held by Refs that may have gone empty, so each is tested. An offer's
        // view has no slot and cannot be found by id; the offer test takes it from its page.
        for (const auto& page : screen._shopWindow->ActivePages) {
            for (const auto& slot : page ? page->allSlots : std::vector<engine::Ref<SlotView>>{}) {
                if (slot && slot->Slot() && slot->Slot()->Id() == slotId) {
                    return slot.Get();
                }
            }
        }
        return nullptr;
    }
    // A tap on the slot's buy button; true when the route answered in time.
    bool Tap(LiveOpsShopScreen& screen, const std::string& slotId) {
        SlotView* view = View(screen, slotId);
        if (!view) {
            ADD_FAILURE() << "no view of " << slotId;
            return false;
        }
        return Tap(*view);
    }
    bool Tap(SlotView& view) {
        // The refresh after a purchase may destroy the button, so it is held by a Ref, and a
        // button that is gone counts as answered. Reward cards are closed along the way, because
        // the route can wait on them and the click would stay pending.
        engine::Ref<BuyButton> button(view.buyButton.Get());
        button->buyButton->onClick.Invoke();
        return live.PumpUntil([&] {
            if (Rig().CardsOpen()) {
                Rig().CloseCards();
            }
            return !button || !button->ClickPending();
        });
    }
    bool WaitForVideo() {
        return live.PumpUntil([this] { return ads->RewardedAvailable().Value(); });
    }
    // The service's records of purchases reported of a store item.
    int Reports(const std::string& storeItem) {
        // Settle comes first so that reports still under way are in the state file before it is
        // read.
        live.Settle();
        int count = 0;
        // Searches the whole state tree for arrays named Reports, so the count does not depend on
        // how the service nests them. With entries for the store items A, B and A, a search for A
        // gives 2.
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object()) {
                for (auto it = node.begin(); it != node.end(); ++it) {
                    if (it.key() == "Reports" && it->is_array()) {
                        for (const Json& report : *it) {
                            count += report.value("StoreItem", std::string()) == storeItem ? 1 : 0;
                        }
                    } else {
                        walk(*it);
                    }
                }
            } else if (node.is_array()) {
                for (const Json& child : node) {
                    walk(child);
                }
            }
        };
        walk(ReadJson(live._folder.Path() / "liveops_state.json"));
        return count;
    }
    // The placements of the grants' item transactions since the mark.
    std::vector<std::string> GrantPlacements() {
        std::vector<std::string> placements;
        const auto& records = Rig().Sdk().LocalAnalytics().Records();
        // Reads just the records added since Mark. Type and placement may come in either order
        // among the parameters, so both are gathered before the record is judged; a transaction of
        // type In adds its placement.
        for (size_t i = _mark; i < records.size(); ++i) {
            std::string type;
            std::string placement;
            for (const auto& [key, value] : records[i].Parameters) {
                const auto* text = std::get_if<std::string>(&value);
                if (text && key == "transaction_type") {
                    type = *text;
                } else if (text && key == "placement") {
                    placement = *text;
                }
            }
            if (type == "In") {
                placements.push_back(placement);
            }
        }
        return placements;
    }
    // Sets the starting line for later counts: analytics records and ad requests are remembered by
    // number, and the events are cleared. It comes after a test's setup, so currency given or
    // videos played there do not count. With 1 request before the mark and 2 now, Videos gives 1.
    void Mark() {
        _mark = Rig().Sdk().LocalAnalytics().Records().size();
        _videoMark = Rig().Sdk().LocalAds().RewardedRequests().size();
        Rig().events.clear();
    }
    size_t Videos() { return Rig().Sdk().LocalAds().RewardedRequests().size() - _videoMark; }

    PKAdsManager* ads = nullptr;
    kit::EngineRandom draws;
    // A member and not a local of the setup step, so the tables are still there when the draw is
    // made later in the test.
    Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData tables = NothingToDraw();

private:
    size_t _mark = 0;
    size_t _videoMark = 0;
    // Declared last, so the subscriptions are dropped first, while the rig and the bus still
    // exist.
    std::vector<kit::Disposable> _heard;
};

// Chosen by the switch; once its pages have settled, the shop sits at the
// row's start and its bar holds a button per navigable section.
TEST(LiveOpsShopScreen, IsTheShopOnlyWhileTheLiveOpsSwitchIsOnAndTellsItsBarOfEachOpening) {
    ScreenRig rig;
    ASSERT_TRUE(rig.started);
    LiveOpsShopScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    // The layout task jumps to the start without animation, so the position is exact once the
    // layout has settled.
    EXPECT_EQ(screen->_scrollRect->normalizedPosition().x, 0.0f);
    ASSERT_NE(screen->_categoryBar.Get(), nullptr);
    EXPECT_TRUE(screen->_categoryBar->Initialized());
    size_t navigable = 0;
    for (const auto& page : screen->_shopWindow->ActivePages) {
        navigable += page && page->ShouldShowNavigation() && page->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(screen->_categoryBar->Buttons().size(), navigable);
    EXPECT_EQ(navigable, 4u) << "the offers, daily, loot box and currency pages; the fleet page hides its own";
    for (bool enabled : {false, true}) {
        // Changing the setting under a live screen is enough, since TestActive reads the
        // configuration at each call.
        rig.live.Section().Enabled = enabled;
        EXPECT_EQ(screen->TestActive(), enabled);
    }
}

// The free daily slot's store item given other rewards.
std::function<void(const std::filesystem::path&)> FreeSlotGives(Json rewards, std::string extraItems = {},
                                                                std::string extraRewards = {}) {
    // The arguments are moved into the returned function, because it runs later, when the rig
    // prepares its content. Extra items and rewards are added only when given; the case of the
    // failing grant needs both, as the item points to the reward.
    return [rewards = std::move(rewards), extraItems = std::move(extraItems),
            extraRewards = std::move(extraRewards)](const std::filesystem::path& content) {
        EditRecord(content / "StoreItems.json", "si.daily_free_hammers",
                   [&rewards](Json& record) { record["Rewards"] = rewards; });
        if (!extraItems.empty()) {
            testing::AddRecords(content / "Items.json", extraItems);
        }
        if (!extraRewards.empty()) {
            testing::AddRecords(content / "Rewards.json", extraRewards);
        }
    };
}

// Every route, each from a fresh shop: what is paid, what is granted with
// which placement, and what the service hears, in order.
TEST(LiveOpsShopScreen, EachPriceGoesItsWayAndIsReportedOnlyOnceItsGrantSucceeded) {
    // One click and what has to follow from it. Fields left out of a case keep their empty or zero
    // values, and for the expected ones this means that nothing of the kind may happen.
    struct Case {
        const char* name;
        const char* slot;
        const char* storeItem;
        std::function<void(const std::filesystem::path&)> edit;
        std::function<void(ScreenRig&)> setup;
        int64_t zeradov = 0;
        int64_t points = 0;
        bool videoReady = false;
        std::optional<backends::RewardedOutcome> video;
        // Expected payments, currency grants, ad and slot events in order; names of other kinds
        // are filtered out before the comparison.
        std::vector<std::string> changes;
        std::vector<std::string> placements;
        size_t videos = 0;
        int reports = 0;
    };
    // The lists show the order of steps: with a skipit, 1 is taken, the ad signal follows, 300
    // points are granted, and the slot signal ends it. The failing grant asks for 5 hammers and an
    // empty draw, and even the hammers must not arrive. The store price has no slot event, as the
    // screen does not grant it, yet it has one report, made on the purchase service's side.
    const std::vector<Case> cases = {
        {.name = "a free slot", .slot = "slot.daily_free", .storeItem = "si.daily_free_hammers",
         .changes = {"currency Currency GoldHammers 5", "slot slot.daily_free"}, .placements = {"free"}, .reports = 1},
        {.name = "a free slot whose grant fails", .slot = "slot.daily_free", .storeItem = "si.daily_free_hammers",
         .edit = FreeSlotGives(Json::array({Reward("item.gold_hammers", 5), Reward("item.random.none", 1)}),
                               BrokenItem, BrokenReward),
         .setup = [](ScreenRig& rig) { rig.Rig().randomRewards->UseConfigData(rig.tables); }},
        {.name = "an ad price paid with a skipit", .slot = "slot.daily_ad", .storeItem = "si.daily_ad_points",
         .zeradov = 1, .videoReady = true,
         .changes = {"currency Currency Zeradov -1", "ad skipit", "currency Currency UpgradePoints 300", "slot slot.daily_ad"},
         .placements = {"rv"}, .reports = 1},
        {.name = "an ad price paid with a video", .slot = "slot.daily_ad", .storeItem = "si.daily_ad_points",
         .videoReady = true, .video = backends::RewardedOutcome::Completed,
         .changes = {"ad video", "currency Currency UpgradePoints 300", "slot slot.daily_ad"}, .placements = {"rv"},
         .videos = 1, .reports = 1},
        {.name = "a skipped video", .slot = "slot.daily_ad", .storeItem = "si.daily_ad_points", .videoReady = true,
         .video = backends::RewardedOutcome::Skipped, .videos = 1},
        {.name = "a failed video", .slot = "slot.daily_ad", .storeItem = "si.daily_ad_points", .videoReady = true,
         .video = backends::RewardedOutcome::Failed, .videos = 1},
        {.name = "an ad price without a video ready", .slot = "slot.daily_ad", .storeItem = "si.daily_ad_points",
         .setup = [](ScreenRig& rig) {
             // The loaded video is played away and no other comes.
             rig.Rig().Sdk().Settings().rewardedFill = false;
             // One video has to arrive first, or there would be nothing to play away.
             ASSERT_TRUE(rig.WaitForVideo());
             kit::Task<Pellan::PellanKeltaIntegration::AdResultSignal> played =
                 rig.ads->ShowRewardedAsync(Pellan::PellanKeltaIntegration::EAdsPlacementType::ShopAmmoCrate);
             // Once this video has ended nothing is ready, so the later click finds
             // RewardedAvailable false and ends with no request for a video.
             ASSERT_TRUE(rig.live.PumpUntil([&played] { return played.IsCompleted(); }));
         }},
        {.name = "a soft price covered", .slot = "slot.daily_soft", .storeItem = "si.daily_soft_homing",
         .points = 800, .changes = {"currency Currency UpgradePoints -500", "slot slot.daily_soft"},
         .placements = {"shop"}, .reports = 1},
        {.name = "a store price", .slot = "slot.hammers_small", .storeItem = "si.hammers_small",
         .changes = {"currency Currency GoldHammers 100"}, .placements = {"iap"}, .reports = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig(c.edit);
        ASSERT_TRUE(rig.started);
        testing::RewardRig& r = rig.Rig();
        if (c.setup) {
            c.setup(rig);
        }
        // Currency is given before Mark, so the gift shows up in neither the events nor the
        // placements.
        if (c.zeradov > 0) {
            r.currency.Add(CurrencyType::Zeradov, c.zeradov, {});
        }
        if (c.points > 0) {
            r.currency.Add(CurrencyType::UpgradePoints, c.points, {});
        }
        if (c.video) {
            r.Sdk().Settings().rewardedOutcome = *c.video;
        }
        if (c.videoReady) {
            ASSERT_TRUE(rig.WaitForVideo());
        }
        LiveOpsShopScreen* screen = rig.Open();
        ASSERT_NE(screen, nullptr);
        rig.Mark();
        kit::LogCapture log;
        // Checks the case's own ground: the ad routes prove something only if a video is ready, or
        // is not, as the case says.
        if (std::string(c.slot) == "slot.daily_ad") {
            EXPECT_EQ(rig.ads->RewardedAvailable().Value(), c.videoReady);
        }
        ASSERT_TRUE(rig.Tap(*screen, c.slot));
        r.Step(3);
        std::vector<std::string> changes;
        for (const std::string& name : r.Names()) {
            if (name.rfind("currency", 0) == 0 || name.rfind("ad ", 0) == 0 || name.rfind("slot", 0) == 0) {
                changes.push_back(name);
            }
        }
        EXPECT_EQ(changes, c.changes);
        // Ammo is no currency and is filtered out of the changes, so the bought torpedoes are
        // looked up in the inventory.
        if (std::string(c.slot) == "slot.daily_soft") {
            EXPECT_EQ(r.ammo.GetInventoryFor("HomingTorpedo"), 5);
        }
        EXPECT_EQ(rig.GrantPlacements(), c.placements);
        EXPECT_EQ(rig.Videos(), c.videos);
        EXPECT_EQ(rig.Reports(c.storeItem), c.reports);
        EXPECT_TRUE(r.Project().Resolve<Lumarth::UIFramework::UIFrame>().IsInteractable())
            << "every route lets go of the input";
    }
}

// The skipit is spent only after its delay; one gone by then pays nothing,
// grants nothing and is told to no one.
TEST(LiveOpsShopScreen, ASkipitIsSpentAfterItsDelayAndOneGoneByThenBuysNothing) {
    for (bool spentElsewhere : {false, true}) {
        SCOPED_TRACE(spentElsewhere ? "spent elsewhere during the delay" : "held");
        ScreenRig rig;
        ASSERT_TRUE(rig.started);
        testing::RewardRig& r = rig.Rig();
        r.currency.Add(CurrencyType::Zeradov, 1, {});
        LiveOpsShopScreen* screen = rig.Open();
        ASSERT_NE(screen, nullptr);
        rig.Mark();
        SlotView* view = rig.View(*screen, "slot.daily_ad");
        ASSERT_NE(view, nullptr);
        // The button is clicked directly and not through Tap, which would run on to the answer,
        // because this test has to look in during the delay.
        engine::Ref<BuyButton> button(view->buyButton.Get());
        kit::LogCapture log;
        button->buyButton->onClick.Invoke();
        // At 60 frames a second the delay of 0.25 seconds is 15 frames, so 15 - 3 = 12 frames stop
        // a little short of it.
        r.Step(static_cast<int>(LiveOpsShopScreen::SkipitDelaySeconds * 60.0) - 3);
        EXPECT_EQ(r.currency.Zeradov(), 1) << "not yet";
        EXPECT_FALSE(r.Project().Resolve<Lumarth::UIFramework::UIFrame>().IsInteractable()) << "the input waits";
        // Takes the last skipit while the route waits, so the spend in SpendZeradov fails although
        // AdRoute had seen one.
        if (spentElsewhere) {
            r.currency.Spend(CurrencyType::Zeradov, 1, {});
        }
        ASSERT_TRUE(rig.live.PumpUntil([&] {
            if (r.CardsOpen()) {
                r.CloseCards();
            }
            return !button || !button->ClickPending();
        }));
        // The balance is 0 either way, spent by the route or by the test; the points, the reports
        // and the log line below tell the two apart.
        EXPECT_EQ(r.currency.Zeradov(), 0);
        EXPECT_EQ(r.currency.GetAmount(CurrencyType::UpgradePoints), spentElsewhere ? 0 : 300);
        EXPECT_EQ(rig.Reports("si.daily_ad_points"), spentElsewhere ? 0 : 1);
        EXPECT_EQ(log.CountContaining("no skipit was spent"), spentElsewhere ? 1u : 0u);
        EXPECT_EQ(rig.Videos(), 0u);
        EXPECT_TRUE(r.Project().Resolve<Lumarth::UIFramework::UIFrame>().IsInteractable());
    }
}

// A skipit offer due before the video: bought, the ad price is paid with
// one of the skipits bought, and no video plays.
TEST(LiveOpsShopScreen, ASkipitOfferBoughtBeforeTheVideoPaysTheAdPrice) {
    ScreenRig rig;
    ASSERT_TRUE(rig.started);
    testing::RewardRig& r = rig.Rig();
    // With an offer due and no skipit held, the click goes through ShowRewarded, which asks for
    // the offer before it plays a video.
    Pellan::PellanKeltaIntegration::Load::ZeradovOfferConfig offer;
    offer.Sequence = {1};
    offer.Repeats = true;
    offer.ProductIds = {"com.navalgame.zeradov.pack"};
    r.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration>().GetDeserialized().Offers = {offer};
    // ShowRewarded gives up before the offer when no video is ready, so one has to be loaded even
    // though none will play.
    ASSERT_TRUE(rig.WaitForVideo());
    LiveOpsShopScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    rig.Mark();
    SlotView* view = rig.View(*screen, "slot.daily_ad");
    ASSERT_NE(view, nullptr);
    engine::Ref<BuyButton> button(view->buyButton.Get());
    button->buyButton->onClick.Invoke();
    ASSERT_TRUE(rig.live.PumpUntil([&r] { return r.ui->IsOpen<IZeradovOfferScreen>(); }));
    IZeradovOfferScreen* open = nullptr;
    ASSERT_TRUE(r.ui->TryGetScreen(open));
    auto* popup = dynamic_cast<ZeradovOfferScreen*>(open);
    ASSERT_NE(popup, nullptr);
    // The first card's button buys the pack, and with skipits then held the popup's answer sends
    // the waiting route on to SpendZeradov.
    popup->_skipitCards[0]->_button->onClick.Invoke();
    // Cards and popups that come up on the way are closed, or the route could wait on them without
    // end.
    ASSERT_TRUE(rig.live.PumpUntil([&] {
        if (r.CardsOpen() || r.PopupOpen()) {
            r.CloseCards();
        }
        return !button || !button->ClickPending();
    }));
    EXPECT_EQ(r.currency.Zeradov(), 9) << "the pack's ten, one of them paid";
    EXPECT_EQ(r.currency.GetAmount(CurrencyType::UpgradePoints), 300);
    EXPECT_EQ(rig.Videos(), 0u);
    EXPECT_EQ(rig.Reports("si.zeradov_pack"), 1) << "the pack, by the purchase service";
    EXPECT_EQ(rig.Reports("si.daily_ad_points"), 1);
    EXPECT_TRUE(r.Project().Resolve<Lumarth::UIFramework::UIFrame>().IsInteractable());
}

// A short soft price offers the resupply; closed, nothing is paid, granted
// or told.
TEST(LiveOpsShopScreen, AShortSoftPriceOffersTheResupplyAndClosedBuysNothing) {
    // No points are given in this test, so a balance of 0 meets a price of 500.
    ScreenRig rig;
    ASSERT_TRUE(rig.started);
    testing::RewardRig& r = rig.Rig();
    LiveOpsShopScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    SlotView* view = rig.View(*screen, "slot.daily_soft");
    ASSERT_NE(view, nullptr);
    engine::Ref<BuyButton> button(view->buyButton.Get());
    button->buyButton->onClick.Invoke();
    r.Step(2);
    ICurrencyResupplyScreen* open = nullptr;
    auto* resupply = r.ui->TryGetScreen(open) ? dynamic_cast<CurrencyResupplyScreen*>(open) : nullptr;
    ASSERT_NE(resupply, nullptr) << "the short price offers packs";
    EXPECT_TRUE(button->ClickPending()) << "the route waits for the answer";
    // Closing the packs answers the spend request with false, which reaches the button through the
    // soft route's callback.
    resupply->_closeButtons[0]->onClick.Invoke();
    ASSERT_TRUE(rig.live.PumpUntil([&] { return !button || !button->ClickPending(); }));
    EXPECT_EQ(r.ammo.GetInventoryFor("HomingTorpedo"), 0);
    EXPECT_EQ(r.currency.GetAmount(CurrencyType::UpgradePoints), 0);
    EXPECT_EQ(rig.Reports("si.daily_soft_homing"), 0);
}

// A store item with a currency and two boxes: its cards first, then each box
// once the one before has closed, then the slot's refresh.
TEST(LiveOpsShopScreen, EveryBoxOfABoughtStoreItemOpensInTurnAfterItsCards) {
    // A currency and the same box as two entries of amount 1: one grant with cards, then two
    // separate openings.
    ScreenRig rig(FreeSlotGives(Json::array({Reward("item.gold_hammers", 50), Reward("item.lootbox.ammo-small", 1),
                                             Reward("item.lootbox.ammo-small", 1)})));
    ASSERT_TRUE(rig.started);
    testing::RewardRig& r = rig.Rig();
    LiveOpsShopScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    rig.Mark();
    SlotView* view = rig.View(*screen, "slot.daily_free");
    ASSERT_NE(view, nullptr);
    engine::Ref<BuyButton> button(view->buyButton.Get());
    button->buyButton->onClick.Invoke();
    std::vector<std::string> seen;
    // Each opening makes its own properties object, so its address tells a new box from the one
    // still open while the loop passes many times.
    const void* lastBox = nullptr;
    ASSERT_TRUE(rig.live.PumpUntil([&] {
        if (r.CardsOpen() || r.PopupOpen()) {
            // Cards that show while a box is open are closed but not noted, so the list holds just
            // the cards of the store item itself.
            if (!r.ui->IsOpen<ILootBoxView>()) {
                seen.push_back("cards");
            }
            r.CloseCards();
        } else if (r.ui->IsOpen<ILootBoxView>()) {
            // Tapped until it opens; each box counted once.
            auto* box = dynamic_cast<LootBoxScreen*>(r.ui->GetScreen<ILootBoxView>());
            if (box && box->PropertiesBase().get() != lastBox) {
                lastBox = box->PropertiesBase().get();
                seen.push_back("box");
            }
            if (box) {
                box->_bgButton->onClick.Invoke();
            }
        }
        return !button || !button->ClickPending();
    }));
    // One box screen at a time: the second is a new opening, after the first closed.
    EXPECT_EQ(seen, (std::vector<std::string>{"cards", "box", "box"}));
    // The boxes can grant currency of their own, so the hammers are matched by their full text and
    // other grants are left out.
    std::vector<std::string> order;
    for (const std::string& name : r.Names()) {
        if (name == "box opened" || name.rfind("slot", 0) == 0 || name == "currency Currency GoldHammers 50") {
            order.push_back(name);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"currency Currency GoldHammers 50", "box opened", "box opened",
                                               "slot slot.daily_free"}));
    EXPECT_EQ(rig.Reports("si.daily_free_hammers"), 1);
}

// A running offer bought without a payment is granted, then told to the
// service as the offer, which ends it.
TEST(LiveOpsShopScreen, AnOfferBoughtWithoutAPaymentIsToldAsTheOfferAndEnds) {
    // The offer's store item is made free, which sends the click down the free route while the
    // window still hands it over as an offer.
    ScreenRig rig([](const std::filesystem::path& content) {
        EditRecord(content / "StoreItems.json", "si.offer_hammers",
                   [](Json& record) { record["Price"] = Json{{"Kind", "Free"}}; });
    });
    ASSERT_TRUE(rig.started);
    testing::RewardRig& r = rig.Rig();
    LiveOpsShopScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(rig.Client().ActiveOffers().size(), 1u);
    PageViewBase* offers = screen->_shopWindow->ActivePages.front().Get();
    ASSERT_TRUE(offers && !offers->allSlots.empty() && offers->allSlots.front());
    // The empty slot is why the tap below takes the view itself and not a slot id.
    EXPECT_EQ(offers->allSlots.front()->Slot(), nullptr);
    rig.Mark();
    ASSERT_TRUE(rig.Tap(*offers->allSlots.front().Get()));
    EXPECT_EQ(r.currency.GetAmount(CurrencyType::GoldHammers), 150);
    EXPECT_EQ(rig.GrantPlacements(), std::vector<std::string>{"free"});
    EXPECT_EQ(rig.Reports("si.offer_hammers"), 1);
    EXPECT_TRUE(rig.Client().ActiveOffers().empty()) << "bought once, the offer ends";
    EXPECT_EQ(r.Names().back(), "slot none") << "an offer has no slot";
}

// The service's vehicle items follow ownership: one for an owned vehicle,
// none for a locked one, synced at each opening and on a purchase while open.
TEST(LiveOpsShopScreen, VehicleItemsFollowOwnershipAtEachOpeningAndPurchase) {
    // The free slot gives the vehicle's own item, so one click can unlock it without a payment.
    ScreenRig rig(FreeSlotGives(Json::array({Reward("ship.VIISubmarine", 1)})));
    ASSERT_TRUE(rig.started);
    testing::RewardRig& r = rig.Rig();
    const Ship* ship = LiveOpsProductConverter::GetSubmarineByIdentifier(rig.Client(), "VIISubmarine");
    ASSERT_NE(ship, nullptr);
    ASSERT_FALSE(r.vehicles.IsUnlocked("VIISubmarine"));
    LiveOpsShopScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(rig.Client().InventoryAmount(*ship), 0);
    // The grant unlocks the vehicle in the game's data; the sync at the end of the purchase then
    // sees an unlocked vehicle with 0 items and adds 1.
    ASSERT_TRUE(rig.Tap(*screen, "slot.daily_free"));
    EXPECT_TRUE(r.vehicles.IsUnlocked("VIISubmarine"));
    EXPECT_EQ(rig.Client().InventoryAmount(*ship), 1) << "added at the end of the purchase";

    // Closed, a reported purchase syncs nothing; the next opening does.
    r.ui->Close<IShopScreen>();
    r.Step(2);
    // Locked again while the shop is closed, so the two sides disagree: locked in the game, 1 item
    // at the service.
    r.vehicles.SetLocked("VIISubmarine");
    // The signal is fired by hand. The closed screen has dropped its subscription, so the count
    // stays at 1.
    rig.Client().NewPurchase().Invoke();
    EXPECT_EQ(rig.Client().InventoryAmount(*ship), 1);
    screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(rig.Client().InventoryAmount(*ship), 0) << "all of a locked vehicle's items go";

    // Open, a reported purchase syncs.
    r.vehicles.SetUnlocked("VIISubmarine");
    // With the screen open its subscription is live again, so the same signal now adds the item
    // without a new opening.
    rig.Client().NewPurchase().Invoke();
    EXPECT_EQ(rig.Client().InventoryAmount(*ship), 1);
    EXPECT_TRUE(rig.live.Settle());
}

} // namespace
} // namespace Game::Meta::Shop::LiveOpsShopScreen_test
