/*
 * Checks what the live-ops shop views show and when their buttons can be pressed, against a rig
 * running on content extended with extra slots. A test brings the client, profile or progress into
 * a state, has ViewOf build a view from its look's template, lets frames pass and reads the
 * widgets. The state is set before the view is made, unless the test is about a change reaching a
 * finished view. A rig keeps its state for a whole test, so the rows of a case table build on what
 * earlier rows did. Frames are counted at 60 to the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/AdButtonIndicator.h"
#include "game/menus/common/CountdownView.h"
#include "game/events/leagues/types/ILeagueIcon.h"
#include "game/events/leagues/types/ILeagueIconFactory.h"
#include "game/menus/common/RankBadge.h"
#include "game/menus/common/SkipitButton.h"
#include "game/meta/shop/liveops/BuyButton.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/ItemView.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LockIndicator.h"
#include "game/meta/shop/liveops/SaleView.h"
#include "game/meta/shop/liveops/SlotView.h"
#include "game/meta/shop/liveops/SlotViewLootBox.h"
#include "game/meta/shop/liveops/testing/ShopViewRig.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"
#include "game/core/util/time/ITimeProvider.h"

namespace Game::Meta::Shop::LiveOpsShopViews_test {
namespace {

using testing::AddRecords;
using testing::ShopViewRig;

// A league icon that keeps what it shows.
class TestLeagueIcon final : public Leagues::ILeagueIcon {
public:
    // Stores the arguments and draws nothing, so the lock test can read back which league and
    // segment the view asked for.
    void Show(int32_t leagueIndex, Leagues::LeaderboardSegment segment) override {
        league = leagueIndex;
        shownSegment = segment;
    }
    // No case expects -1 or Undefined, so an icon that was never told to show anything fails the
    // checks instead of passing by chance.
    int32_t league = -1;
    Leagues::LeaderboardSegment shownSegment = Leagues::LeaderboardSegment::Undefined;
};

// Makes the test's icon, as the game hands its own to the templates.
class TestLeagueIconFactory final : public Leagues::ILeagueIconFactory {
public:
    // The icon has to sit on an object of its own under the parent, because the template switches
    // that whole object off until a league lock needs it. The factory keeps no pointer to it.
    Leagues::ILeagueIcon* Create(engine::Transform& parent) const override {
        return engine::GameObject::Create("TestLeagueIcon", &parent)->AddComponent<TestLeagueIcon>();
    }
};

// The game's clock running with the loop's frames, as the service's does.
struct LoopClock final : Online::ITimeProvider {
    // Adds the loop's running time to a fixed start, so stepping 90 s of frames moves this clock
    // on by 90 s and a countdown can run out within a test. A main loop has to be current when it
    // is called.
    kit::DateTime UtcNow() const override {
        return kit::DateTime(2023, 11, 14, 22, 13, 20, kit::DateTimeKind::Utc) +
               kit::TimeSpan::FromSeconds(kit::MainLoop::Current()->GetTime().realtimeSinceStartup);
    }
};

// Slots the shipped content lacks: sales,
// a look with two reward looks for three rewards, a lock of each kind.
void EditContent(const std::filesystem::path& content) {
    // The multipliers sit on both sides of what is worth showing: 1.5 turns 300 into a crossed-out
    // 200 (300 / 1.5), while 1.001 is above 1 and yet is expected to show no crossed-out amount.
    // The third item has one reward more than look.t_plain has reward looks.
    AddRecords(content / "StoreItems.json", R"(
    {"Id": "si.t_sale15", "Model": "MyStoreItem", "Name": "sale {0}", "Sprite": "sprite_hammers_small",
     "Price": {"Kind": "Store", "ProductId": "com.navalgame.goldhammers.small", "UsdPrice": 1.99},
     "Rewards": [{"Item": "item.gold_hammers", "Amount": 300}], "SaleMultiplier": 1.5},
    {"Id": "si.t_sale1001", "Model": "MyStoreItem", "Name": "sale {0}",
     "Price": {"Kind": "Store", "ProductId": "com.navalgame.goldhammers.small", "UsdPrice": 1.99},
     "Rewards": [{"Item": "item.gold_hammers", "Amount": 2500}], "SaleMultiplier": 1.001},
    {"Id": "si.t_three", "Model": "MyStoreItem", "Name": "three",
     "Price": {"Kind": "Free"},
     "Rewards": [{"Item": "item.gold_hammers", "Amount": 1000}, {"Item": "item.keys", "Amount": 2},
                 {"Item": "item.zeradov", "Amount": 3}]},)");
    // look.t_plain gives its two reward looks different texts, so a test can tell which one a
    // reward took. look.t_format leaves the text out of its reward look and brings its own
    // discount and amount formats.
    AddRecords(content / "Looks.json", R"(
    {"Id": "look.t_plain", "Model": "UIStoreItem", "Button": "button.default", "ShowAmount": true, "ShowName": true,
     "Name": "look.t_plain", "Asset": "SlotCurrency", "AmountFormat": "x{0}",
     "Content": [{"Asset": "", "Text": "first_{0}"}, {"Asset": "", "Text": "second_{0}"}]},
    {"Id": "look.t_none", "Model": "UIStoreItem", "Name": "look.t_none", "Asset": ""},
    {"Id": "look.t_format", "Model": "UIStoreItem", "Name": "look.t_format", "Asset": "SlotCurrency",
     "ShowAmount": true, "DiscountFormat": "t_off_{0}", "AmountFormat": "{0} pcs",
     "Content": [{"Asset": "ItemReward"}]},)");
    // The 90 s here is what the loot box test measures: its bounds of 80 and 90 s and its steps of
    // 95 s have to change along with it.
    AddRecords(content / "Logics.json", R"(
    {"Id": "logic.t_cd90", "Model": "CooldownLogic", "Seconds": 90},)");
    // The unlock values pair with the progress set in the lock test, which tries a value below
    // each and then the value itself. In slot.t_box2 the second alternative has no logic, so it
    // can step in while the first cools down.
    AddRecords(content / "Store.json", R"(
    {"Id": "slot.t_box", "Model": "MyCustomSlotWithAlternative", "StoreItem": "si.lootbox_big_hammers",
     "UIData": "look.lootbox",
     "Alternative": [{"Logic": "logic.t_cd90", "Button": "button.ad", "StoreItem": "si.lootbox_small_ad"}]},
    {"Id": "slot.t_box2", "Model": "MyCustomSlotWithAlternative", "StoreItem": "si.lootbox_big_hammers",
     "UIData": "look.lootbox",
     "Alternative": [{"Logic": "logic.t_cd90", "Button": "button.default", "StoreItem": "si.lootbox_small_free"},
                     {"Button": "button.ad", "StoreItem": "si.lootbox_small_ad"}]},
    {"Id": "slot.t_sale15", "Model": "MyCustomSlot", "StoreItem": "si.t_sale15", "UIData": "look.t_plain",
     "Discount": 25},
    {"Id": "slot.t_sale1001", "Model": "MyCustomSlot", "StoreItem": "si.t_sale1001", "UIData": "look.t_plain"},
    {"Id": "slot.t_format", "Model": "MyCustomSlot", "StoreItem": "si.t_sale1001", "UIData": "look.t_format",
     "Discount": 25},
    {"Id": "slot.t_three", "Model": "MyCustomSlot", "StoreItem": "si.t_three", "UIData": "look.t_plain"},
    {"Id": "slot.t_rank", "Model": "MyCustomSlot", "StoreItem": "si.t_three", "UIData": "look.t_plain",
     "UnlockBy": "Rank", "UnlockValue": 5},
    {"Id": "slot.t_level", "Model": "MyCustomSlot", "StoreItem": "si.t_three", "UIData": "look.t_plain",
     "UnlockBy": "Level", "UnlockValue": 30},
    {"Id": "slot.t_chapter", "Model": "MyCustomSlot", "StoreItem": "si.t_three", "UIData": "look.t_plain",
     "UnlockBy": "Chapter", "UnlockValue": 2},
    {"Id": "slot.t_league", "Model": "MyCustomSlot", "StoreItem": "si.t_three", "UIData": "look.t_plain",
     "UnlockBy": "League", "UnlockValue": 3},)");
}

struct ViewsRig : ShopViewRig {
    // The league icon factory has to be bound before a slot view is built, because the template
    // resolves it while building. Without the binding the lock would have no icon for the league
    // case to look at.
    ViewsRig()
        : ShopViewRig(EditContent, [](kit::DiContainer& c) {
              c.Bind<Leagues::ILeagueIconFactory>().To<TestLeagueIconFactory>().AsSingle();
          }) {}

    // Throws on an unknown id, so a mistyped slot fails with its name and callers can use the
    // reference without a check.
    const backends::LiveOpsSlot& SlotOf(const std::string& id) {
        const auto* slot = Client().Find<backends::LiveOpsSlot>(id);
        if (!slot) {
            throw std::runtime_error("no slot " + id);
        }
        return *slot;
    }
    // A slot view of the slot from its look's template, built and settled.
    SlotView* ViewOf(const std::string& id, OnBuyButtonClickedDelegate onBuy = {}, bool withPurchases = true,
                     const Online::ITimeProvider* clock = nullptr) {
        const backends::LiveOpsSlot& slot = SlotOf(id);
        // The look, and with it the template's name, belongs to MyCustomSlot, so the id has to
        // name a slot of that type or one derived from it, with its look set.
        const auto* custom = dynamic_cast<const MyCustomSlot*>(&slot);
        SlotView* view = Make<SlotView>(custom->UIData.Get()->Asset);
        if (!view) {
            return nullptr;
        }
        // The clock is swapped before Init hands over the slot, so that a countdown started from
        // there already measures against the test's time.
        if (clock && view->countdownView) {
            view->countdownView->UseTimeProvider(*clock);
        }
        // A null purchase manager stands for a game without a store, which the price test uses to
        // see an empty price.
        view->Init(withPurchases ? live.rig->purchases : nullptr, slot, std::move(onBuy));
        // A few frames let work that is not done within Init reach the widgets before the caller
        // reads them.
        Step(5);
        return view;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    // Reads the object's own active flag, and counts an unset component as hidden. A hidden parent
    // does not change the result.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

// Runs one slot for each kind of price and compares the text with the three marks around it: free
// badge, ad indicator and price icon.
TEST(LiveOpsBuyButton, PriceTextAndIconFollowThePriceKind) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    const auto* points = rig.Client().Find<MyItem>("item.upgrade_points");
    ASSERT_NE(points, nullptr);
    // Adds just the difference, so the holding ends at 1200 whatever the content grants at the
    // start: with 200 held it adds 1000. The expected "1200/500" relies on that total.
    rig.Client().AddItems(*points, 1200 - rig.Client().InventoryAmount(*points));
    // The expected words come from the same localisation keys and price lookup as the game's, so a
    // changed translation does not break the test.
    const std::string free = Core::LocaHelper::GetText(BuyButton::FreeKey);
    const std::string store = rig.live.rig->purchases
                                  ->GetProductPriceText("com.navalgame.goldhammers.small",
                                                        Core::LocaHelper::GetText("shop_buy"))
                                  .GetText();
    struct Case {
        const char* slot;
        bool withPurchases;
        std::string text;
        bool freeBadge;
        bool adIndicator;
        bool priceIcon;
    };
    // The same store slot is listed with and without a purchase manager: with one it shows the
    // store's price, without one the text stays empty. The loot box shows its bare price of 120,
    // unlike the soft look, which puts the holding in front.
    const std::vector<Case> cases = {
        {"slot.daily_free", true, free, true, false, false},
        {"slot.daily_ad", true, free, false, true, false},
        // The soft look counts what the inventory holds against the price.
        {"slot.daily_soft", true, "1200/500", false, false, true},
        {"slot.lootbox_big", true, "120", false, false, true},
        {"slot.hammers_small", true, store, false, false, false},
        {"slot.hammers_small", false, "", false, false, false},
    };
    for (const Case& c : cases) {
        SlotView* view = rig.ViewOf(c.slot, {}, c.withPurchases);
        ASSERT_NE(view, nullptr) << c.slot;
        BuyButton& button = *view->buyButton;
        EXPECT_EQ(ViewsRig::TextOf(button.buyText), c.text) << c.slot;
        EXPECT_EQ(button.freeBadge->activeSelf(), c.freeBadge) << c.slot;
        EXPECT_EQ(ViewsRig::Shown(button.adButtonIndicator.Get()), c.adIndicator) << c.slot;
        EXPECT_EQ(ViewsRig::Shown(button.buyIcon.Get()), c.priceIcon) << c.slot;
        // The button listens to currency changes in the ad case alone, because that is where the
        // number of zeradov held decides what the indicator shows.
        EXPECT_EQ(button.CurrenciesSubscribed(), c.adIndicator) << c.slot;
    }
}

// Changes the balance under a finished view, from nothing to 3 and back to 0, and expects the
// indicator to follow both ways without a Refresh call.
TEST(LiveOpsBuyButton, AnAdPriceShowsTheZeradovThePlayerHolds) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    SlotView* view = rig.ViewOf("slot.daily_ad");
    ASSERT_NE(view, nullptr);
    Menus::AdButtonIndicator& indicator = *view->buyButton->adButtonIndicator;
    EXPECT_FALSE(indicator.SkipitShown()) << "no zeradov yet";
    rig.live.Profile().Currencies.SetZeradov(3);
    // The new balance is given a few frames to reach the indicator. The same wait follows the
    // change back to 0.
    rig.Step(3);
    EXPECT_TRUE(indicator.SkipitShown());
    EXPECT_EQ(indicator._skipitButton->_ticketsNumber->text(), "3");
    rig.live.Profile().Currencies.SetZeradov(0);
    rig.Step(3);
    EXPECT_FALSE(indicator.SkipitShown());
}

// The handler keeps each click's answer callback instead of calling it, so the test decides when a
// route answers, or that it does not until after the bound.
TEST(LiveOpsBuyButton, AClickWaitsForItsRouteAndTheBoundAtTheLatest) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    std::vector<std::function<void()>> routes;
    std::vector<const backends::LiveOpsSlot*> placements;
    SlotView* view = rig.ViewOf("slot.daily_free", [&](const BuyButtonInfo& info, const backends::LiveOpsSlot* at,
                                                       std::function<void()> answered) {
        // std::get throws if the info holds another alternative, so this also checks that a slot
        // with a plain price hands over a store item, and that it is the slot's own.
        EXPECT_EQ(std::get<const backends::LiveOpsStoreItem*>(info), at->StoreItem.Get());
        placements.push_back(at);
        routes.push_back(std::move(answered));
    });
    ASSERT_NE(view, nullptr);
    BuyButton& button = *view->buyButton;
    ASSERT_TRUE(button.buyButton->interactable());

    button.buyButton->onClick.Invoke();
    // The button is disabled within the click itself, before any frame passes, which leaves no gap
    // for a second click.
    EXPECT_FALSE(button.buyButton->interactable());
    // A slow route: a second click and a refresh a few seconds on start nothing.
    rig.Step(3 * 60);
    button.buyButton->onClick.Invoke();
    view->Refresh();
    // Neither the click on the disabled button nor the refresh has reached the handler: the count
    // is still that of the first click.
    EXPECT_EQ(routes.size(), 1u);
    EXPECT_FALSE(button.buyButton->interactable());
    routes.front()();
    EXPECT_TRUE(button.buyButton->interactable()) << "the route's answer re-arms it";
    // Compares addresses, so the handler must have been given the client's own slot record and not
    // a copy.
    EXPECT_EQ(placements.front(), &rig.SlotOf("slot.daily_free"));

    // A route that never answers: the bound re-arms it, and its late answer
    // does not touch a later click.
    button.buyButton->onClick.Invoke();
    ASSERT_EQ(routes.size(), 2u);
    // Stops 30 frames, half a second, short of the bound, where the button must still be off. The
    // next 40 frames carry it 10 frames past the bound, where it must be on again.
    rig.Step(static_cast<int>(BuyButton::ReArmBoundSeconds * 60) - 30);
    EXPECT_FALSE(button.buyButton->interactable());
    rig.Step(40);
    EXPECT_TRUE(button.buyButton->interactable());
    button.buyButton->onClick.Invoke();
    ASSERT_EQ(routes.size(), 3u);
    // The second click's answer arrives while the third click is waiting. If answers were not tied
    // to their click, this one would enable the button and let the player start the purchase
    // twice.
    routes[1]();
    EXPECT_FALSE(button.buyButton->interactable()) << "an old click's answer is not this click's";
    routes[2]();
    EXPECT_TRUE(button.buyButton->interactable());
}

// Follows a slot from free to buy, through its counted limit, to the wait for its renewal, and
// checks the button, its hint and the countdown together.
TEST(LiveOpsBuyButton, AvailabilityShowsTheLimitHintOrTheWaitingTime) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    struct Case {
        const char* slot;
        // Purchases reported for this row, on top of those of earlier rows. The three
        // slot.daily_ad rows report 0, 1 and 2, so the totals are 0, 1 and 3, and the last row
        // meets the limit of 3. Reordering the rows changes their results.
        int purchases;
        bool pressable;
        std::string hint; // empty: hidden
    };
    const Case cases[] = {
        {"slot.daily_ad", 0, true, "0/3"},
        {"slot.daily_ad", 1, true, "1/3"},
        // The limit renews with the day: the wait is what is left of it.
        {"slot.daily_ad", 2, false, "<wait>"},
        {"slot.daily_soft", 0, true, ""},
        {"slot.daily_free", 1, false, "4h"},
    };
    for (const Case& c : cases) {
        const backends::LiveOpsSlot& slot = rig.SlotOf(c.slot);
        for (int i = 0; i < c.purchases; ++i) {
            rig.Client().ReportPurchase(*slot.StoreItem.Get(), &slot);
        }
        // The service's verdict on every report is in before the view is made.
        ASSERT_TRUE(rig.live.Settle()) << c.slot;
        // The service's clock runs on while the view is made and settled (as
        // many frames as its answers take), so the wait it shows lies between
        // the waits left before and after.
        const int64_t waitBefore = slot.SecondsLeftUntilAvailable();
        SlotView* view = rig.ViewOf(c.slot);
        ASSERT_NE(view, nullptr) << c.slot;
        const int64_t waitAfter = slot.SecondsLeftUntilAvailable();
        BuyButton& button = *view->buyButton;
        EXPECT_EQ(button.buyButton->interactable(), c.pressable) << c.slot;
        EXPECT_EQ(ViewsRig::Shown(button.buyHintText.Get()), !c.hint.empty()) << c.slot;
        // The wait until the day ends depends on the running clock, so it cannot be a fixed text
        // like the "4h" of the free slot.
        if (c.hint == "<wait>") {
            const std::string shown = ViewsRig::TextOf(button.buyHintText);
            bool matches = false;
            // Time only shrinks the wait, so the later reading is the lower end. With 5003 s
            // before and 5000 s after, the texts for 5000 to 5003 are tried and one of them has to
            // match.
            for (int64_t wait = waitAfter; wait <= waitBefore && !matches; ++wait) {
                matches = shown == GameUtils::FormatTime(wait);
            }
            EXPECT_TRUE(matches) << c.slot << ": " << shown << " is not a wait between " << waitAfter << " and "
                                 << waitBefore << " seconds";
        } else if (!c.hint.empty()) {
            EXPECT_EQ(ViewsRig::TextOf(button.buyHintText), c.hint) << c.slot;
        }
        // The countdown view is the counterpart of the button: it shows exactly in the rows where
        // the button cannot be pressed.
        EXPECT_EQ(ViewsRig::Shown(view->countdownView.Get()), !c.pressable) << c.slot;
    }
}

// Compares every amount a slot shows with the multiplier, discount and formats in the records that
// EditContent adds.
TEST(LiveOpsSlotView, AmountsSaleDiscountAndRewardLooks) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    struct Case {
        const char* slot;
        std::string count;
        std::string crossed; // empty: hidden
        std::string discount; // empty: hidden
        std::vector<std::string> rewards;
    };
    // For slot.t_sale15 the player gets 300 at a multiplier of 1.5, so the crossed-out amount is
    // 300 / 1.5 = 200. The 25 percent discount is a separate field of the slot and leaves both
    // amounts alone.
    const Case cases[] = {
        {"slot.t_sale15", "x300", "200", "-25%", {"first_300"}},
        {"slot.t_sale1001", "x2,500", "", "", {"first_2,500"}},
        // The look's own formats; its reward look has no text, so the
        // slot's amount format fills the reward's amount.
        {"slot.t_format", "2,500 pcs", "", "t_off_25", {"2,500 pcs"}},
        // The third reward takes the last reward look.
        {"slot.t_three", "x1,000", "", "", {"first_1,000", "second_2", "second_3"}},
    };
    for (const Case& c : cases) {
        SlotView* view = rig.ViewOf(c.slot);
        ASSERT_NE(view, nullptr) << c.slot;
        EXPECT_EQ(ViewsRig::TextOf(view->count), c.count) << c.slot;
        EXPECT_EQ(ViewsRig::Shown(view->countCrossed.Get()), !c.crossed.empty()) << c.slot;
        if (!c.crossed.empty()) {
            EXPECT_EQ(ViewsRig::TextOf(view->countCrossed), c.crossed) << c.slot;
        }
        EXPECT_EQ(ViewsRig::Shown(view->discount.Get()), !c.discount.empty()) << c.slot;
        if (!c.discount.empty()) {
            EXPECT_EQ(ViewsRig::TextOf(view->discount), c.discount) << c.slot;
        }
        // The texts are gathered into a list and compared as a whole, so a reward too many, too
        // few or out of order fails as well as a wrong text.
        std::vector<std::string> rewards;
        for (const auto& item : view->rewardItems) {
            rewards.push_back(ViewsRig::TextOf(item->text));
        }
        EXPECT_EQ(rewards, c.rewards) << c.slot;
    }
    SlotView* sale = rig.ViewOf("slot.t_sale15");
    EXPECT_TRUE(ViewsRig::Shown(sale->saleView.Get())) << "a sale above 1 shows the sale view";
    // The item's name is "sale {0}", and the slot fills the placeholder with the amount of 300.
    EXPECT_EQ(ViewsRig::TextOf(sale->slotName), "sale 300");
}

// One sale view is reused for all cases, so the rows also check that it hides after having been
// shown, and shows again at 1.01 after having been hidden.
TEST(LiveOpsSaleView, TheMultiplierIsRoundedHalfToEvenAndOneOrLessHides) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    SlotView* view = rig.ViewOf("slot.hammers_small");
    ASSERT_NE(view, nullptr);
    SaleView& sale = *view->saleView;
    struct Case {
        float multiplier;
        const char* text; // null: hidden
    };
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, while 3.5 gives 4. Whether to show
    // is decided on the unrounded value, so 1.01 appears as "x1" although 1.0 is hidden.
    const Case cases[] = {
        {1.5f, "SALE x2"}, {2.5f, "SALE x2"}, {3.5f, "SALE x4"}, {2.4f, "SALE x2"},
        {1.0f, nullptr},   {0.5f, nullptr},   {1.01f, "SALE x1"},
    };
    for (const Case& c : cases) {
        sale.SetMultiplier(c.multiplier);
        EXPECT_EQ(sale.gameObject()->activeSelf(), c.text != nullptr) << c.multiplier;
        if (c.text) {
            EXPECT_EQ(sale.text->text(), c.text) << c.multiplier;
        }
    }
}

// Each unlock kind is tried just locked and then at its exact threshold, which must open the slot:
// rank 4 against 5, for example, and then rank 5.
TEST(LiveOpsSlotView, ALockShowsWhatEachUnlockKindStillNeeds) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    struct Case {
        const char* slot;
        std::function<void()> progress;
        bool locked;
        std::string requirement;
        bool rankBadge;
        bool leagueIcon;
    };
    auto& live = rig.live;
    // Starts capturing before the expected texts are built, so the check at the end covers those
    // lookups as well as the ones the views make.
    kit::LogCapture log;
    // The progress steps are lambdas because building the table must not apply them: each has to
    // run right before its own view is made. An empty requirement in a locked row means that the
    // text is checked merely for not being empty.
    const Case cases[] = {
        {"slot.t_rank", [&] { live.rank.rank = 4; }, true, Core::LocaHelper::GetText("main_menu_rankRequired", 5),
         true, false},
        {"slot.t_rank", [&] { live.rank.rank = 5; }, false, "", false, false},
        {"slot.t_level", [&] { live.progressData.SetLevel(29); }, true,
         Core::LocaHelper::GetText("main_menu_levelRequired", 30), false, false},
        {"slot.t_level", [&] { live.progressData.SetLevel(30); }, false, "", false, false},
        {"slot.t_chapter", [&] { live.progressData.ChapterSaveData.ChapterIndex = 1; }, true,
         Core::LocaHelper::GetText("main_menu_chapterRequired", 2, 1), false, false},
        {"slot.t_chapter", [&] { live.progressData.ChapterSaveData.ChapterIndex = 2; }, false, "", false, false},
        {"slot.t_league", [&] { live.league.league = 0; }, true, "", false, true},
        {"slot.t_league", [&] { live.league.league = 3; }, false, "", false, false},
        {"slot.t_three", [] {}, false, "", false, false},
    };
    for (const Case& c : cases) {
        // Set before ViewOf, so the view meets the new progress when it is first built and needs
        // no refresh.
        c.progress();
        SlotView* view = rig.ViewOf(c.slot);
        ASSERT_NE(view, nullptr) << c.slot;
        LockIndicator& lock = *view->lockIndicator;
        EXPECT_EQ(view->SlotAvailable(), !c.locked) << c.slot;
        EXPECT_EQ(lock.lockedPanel->activeSelf(), c.locked) << c.slot;
        EXPECT_EQ(ViewsRig::Shown(view->buyButton.Get()), !c.locked) << c.slot;
        // A locked slot fades its picture and its first reward's icon to 0.15 instead of hiding
        // them, while the amount and the buy button go away entirely.
        EXPECT_FLOAT_EQ(view->icon->color().a, c.locked ? 0.15f : 1.0f) << c.slot;
        ASSERT_FALSE(view->rewardItems.empty()) << c.slot;
        EXPECT_FLOAT_EQ(view->rewardItems.front()->icon->color().a, c.locked ? 0.15f : 1.0f) << c.slot;
        EXPECT_EQ(ViewsRig::Shown(view->count.Get()), !c.locked) << c.slot;
        if (!c.locked) {
            continue;
        }
        if (!c.requirement.empty()) {
            EXPECT_EQ(ViewsRig::TextOf(lock.requiredRank), c.requirement) << c.slot;
        } else {
            EXPECT_FALSE(ViewsRig::TextOf(lock.requiredRank).empty()) << c.slot;
        }
        // The badge and the icon are checked in all locked rows, so a level or chapter lock that
        // left either of them on would fail.
        EXPECT_EQ(ViewsRig::Shown(lock.rankBadgeV2.Get()), c.rankBadge) << c.slot;
        EXPECT_EQ(ViewsRig::Shown(lock.leagueIconRequirement.Get()), c.leagueIcon) << c.slot;
        if (c.leagueIcon) {
            // The lock knows the icon by its interface, so the cast back to the test's class is
            // needed to read what was recorded. The 3 is the slot's unlock value, not the player's
            // league, which is 0 in this row.
            const auto* icon = dynamic_cast<const TestLeagueIcon*>(lock.leagueIconRequirement.Get());
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->league, 3);
            EXPECT_EQ(icon->shownSegment, Leagues::LeaderboardSegment::Low);
        }
    }
    // Every requirement text is filled: the chapter's names its mission too.
    EXPECT_EQ(log.CountContaining("main_menu_chapterRequired"), 0u);
}

// Goes through the states of a box with alternatives: offered at once, out of reach, cooling down,
// and replaced by the next alternative in the list.
TEST(LiveOpsSlotViewLootBox, AnAffordableOrAdAlternativeIsOfferedElseTheSlotCountsDown) {
    ViewsRig rig;
    ASSERT_TRUE(rig.started);
    // The small box's first alternative is free, so it is offered at once.
    auto* small = dynamic_cast<SlotViewLootBox*>(rig.ViewOf("slot.lootbox_small"));
    ASSERT_NE(small, nullptr);
    ASSERT_TRUE(small->buyButtonAlternative);
    EXPECT_TRUE(ViewsRig::Shown(small->buyButtonAlternative.Get()));
    EXPECT_EQ(small->buyButtonAlternative->Logic()->GetStoreItem(),
              rig.Client().Find<backends::LiveOpsStoreItem>("si.lootbox_small_free"));
    EXPECT_TRUE(small->HasFreePrice());
    EXPECT_FALSE(ViewsRig::Shown(small->countdownView.Get()));

    // The medium box's only alternative costs a key the player lacks, and has
    // no logic to wait for: the slot counts down for good.
    const auto* keys = rig.Client().Find<MyItem>("item.keys");
    // Removes whatever the content grants, so the player surely lacks the key. The single key
    // added further down is then enough to bring the offer.
    rig.Client().RemoveItems(*keys, rig.Client().InventoryAmount(*keys));
    auto* medium = dynamic_cast<SlotViewLootBox*>(rig.ViewOf("slot.lootbox_medium"));
    ASSERT_NE(medium, nullptr);
    EXPECT_FALSE(ViewsRig::Shown(medium->buyButtonAlternative.Get()));
    EXPECT_TRUE(ViewsRig::Shown(medium->countdownView.Get()));
    ASSERT_TRUE(medium->countdownView->ExpireTime().has_value());
    // The bound lies well under 2147483647 s, since some time has passed between the view setting
    // the countdown and this reading.
    EXPECT_GT((*medium->countdownView->ExpireTime() - kit::DateTime::Now()).TotalSeconds(), 2.0e9)
        << "the service's never: 2147483647 s";
    // Waiting means that a logic will free the alternative by itself. A missing key does not
    // count, because time does not bring one.
    EXPECT_FALSE(medium->CooldownWaiting());

    // With a key it is offered on the next refresh.
    rig.Client().AddItems(*keys, 1);
    medium->Refresh();
    rig.Step(2);
    EXPECT_TRUE(ViewsRig::Shown(medium->buyButtonAlternative.Get()));
    EXPECT_FALSE(ViewsRig::Shown(medium->countdownView.Get()));

    // A box whose only alternative waits 90 s after a purchase counts down
    // for that long, then offers it again.
    LoopClock clock;
    const backends::LiveOpsSlot& boxSlot = rig.SlotOf("slot.t_box");
    const auto* adBox = rig.Client().Find<backends::LiveOpsStoreItem>("si.lootbox_small_ad");
    const auto* boxAlternative = dynamic_cast<const MyCustomSlotWithAlternative*>(&boxSlot);
    ASSERT_NE(boxAlternative, nullptr);
    // No view of this slot exists yet, so the test ties the logic to its slot and item itself.
    // This has to come before the report, so that the purchase starts the cooldown the view is
    // meant to find.
    boxAlternative->Alternative.front().Logic.Get()->Initialize(boxSlot, *adBox);
    rig.Client().ReportPurchase(*adBox, &boxSlot);
    ASSERT_TRUE(rig.live.Settle());
    // Stops here if the cooldown did not start, as the checks that follow would then say nothing
    // about waiting.
    ASSERT_FALSE(boxAlternative->Alternative.front().Logic.Get()->IsAvailable());
    auto* box = dynamic_cast<SlotViewLootBox*>(rig.ViewOf("slot.t_box", {}, true, &clock));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(ViewsRig::Shown(box->buyButtonAlternative.Get()));
    EXPECT_TRUE(ViewsRig::Shown(box->countdownView.Get()));
    ASSERT_TRUE(box->countdownView->ExpireTime().has_value());
    const double left = (*box->countdownView->ExpireTime() - clock.Now()).TotalSeconds();
    // The countdown may have lost up to ten seconds to settling and building the view, but can
    // never exceed the logic's 90 s.
    EXPECT_GT(left, 80.0);
    EXPECT_LE(left, 90.0);
    // 95 s of frames outlast the 90 s cooldown with some room. No Refresh is called, so the view
    // has to notice the end by itself.
    rig.Step(95 * 60);
    EXPECT_TRUE(ViewsRig::Shown(box->buyButtonAlternative.Get())) << "offered again once the cooldown ended";
    EXPECT_FALSE(ViewsRig::Shown(box->countdownView.Get()));
    EXPECT_TRUE(box->buyButtonAlternative->IsAdWatchPrice());

    // While the first alternative cools down the second is offered, and the
    // first comes back once its cooldown has passed.
    const backends::LiveOpsSlot& twoSlot = rig.SlotOf("slot.t_box2");
    const auto* freeBox = rig.Client().Find<backends::LiveOpsStoreItem>("si.lootbox_small_free");
    const auto* two = dynamic_cast<const MyCustomSlotWithAlternative*>(&twoSlot);
    two->Alternative.front().Logic.Get()->Initialize(twoSlot, *freeBox);
    rig.Client().ReportPurchase(*freeBox, &twoSlot);
    ASSERT_TRUE(rig.live.Settle());
    auto* pair = dynamic_cast<SlotViewLootBox*>(rig.ViewOf("slot.t_box2", {}, true, &clock));
    ASSERT_NE(pair, nullptr);
    // The free alternative comes first in the list but has just been bought, so the ad one, which
    // has no logic, takes its place.
    EXPECT_EQ(pair->buyButtonAlternative->Logic()->GetStoreItem(), adBox);
    // Both hold at once here: the first alternative is still waited for, yet no countdown shows,
    // because the button has something to offer.
    EXPECT_TRUE(pair->CooldownWaiting());
    EXPECT_FALSE(ViewsRig::Shown(pair->countdownView.Get()));
    rig.Step(95 * 60);
    // The earlier alternative wins again as soon as it is available, although the ad one could
    // still be offered.
    EXPECT_EQ(pair->buyButtonAlternative->Logic()->GetStoreItem(), freeBox);
    EXPECT_FALSE(pair->CooldownWaiting());
    EXPECT_TRUE(pair->HasFreePrice());

    // A plain slot has no alternative.
    auto* big = dynamic_cast<SlotViewLootBox*>(rig.ViewOf("slot.lootbox_big"));
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(ViewsRig::Shown(big->buyButtonAlternative.Get()));
}

} // namespace
} // namespace Game::Meta::Shop::LiveOpsShopViews_test
