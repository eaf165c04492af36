/*
 * Drives the loot box screen through a test rig with real taps, video results and frame steps, and
 * checks what it shows, grants and reports. The fixture opens the screen with callbacks that write
 * to a journal, each entry stamped with its frame, while a ledger compares the player's holdings
 * with the expected changes. A test takes its ledger before the opening, taps, steps frames,
 * closes the reward cards and then reads journal and ledger. Timing matters throughout: the grant
 * is expected in the tap itself, the callbacks only in later frames.
 */
#include "game/meta/shop/lootbox/LootBoxScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/RankBadge.h"
#include "game/meta/shop/RewardUtil.h"
#include "game/meta/shop/lootbox/AmmoLootBoxView.h"
#include "game/meta/shop/lootbox/LootBoxView.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/testing/EconomyLedger.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/online/purchase/PurchaseResultHandler.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Meta::Shop::LootBoxScreen_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration;
using AdsPlacement = Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Names = std::vector<std::string>;

// Every rank-up in these tests reaches rank 3.
struct RankThree final : Data::IRankManager {
    // The same rank comes back for whatever XP is asked, so the "3" in the header texts needs no
    // progress to be set up.
    int32_t GetRankForXp(int64_t) override { return 3; }
    int64_t GetRequiredExpForRank(int32_t) override { return 0; }
    int32_t GetRankPointsEarn(int32_t, int32_t) override { return 0; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

// Builds the look of a box, not its contents: the second argument names the view template the
// screen shows. What the box holds comes from the loot box configuration, under the same id.
std::shared_ptr<const IRewardable> Box(const std::string& id, const std::string& view) {
    auto box = std::make_shared<LootBoxRewardable>();
    box->Identifier = id;
    box->LootBoxView = view;
    box->MutableSprites().RewardCardTemplate = "RewardCards/LootBox";
    return box;
}

// The rig's reward corner with the shipped loot boxes, a player of rank 3,
// the shipped English texts and a seeded generator for every draw. The box
// "points-box" always holds exactly 300 upgrade points (and, at chance 0,
// nothing else), so what an opening grants is known.
class LootBoxScreenTest : public ::testing::Test {
protected:
    static constexpr const char* PointsBox = "points-box";

    // The rank manager is bound while the rig is being built and also handed to the progress, so
    // both answer with the same rank. The text table goes live only once English is loaded and
    // selected.
    LootBoxScreenTest()
        : rig({Box("ammo-medium", "LootBoxes/Ammo_medium"), Box("ammo-big", "LootBoxes/Ammo_big")}, {&progress},
              [this](kit::DiContainer& c) { c.Bind<Data::IRankManager>().FromInstance(ranks); }) {
        progress.UseRankManager(&ranks);
        rig.randomRewards->UseRandom(random);
        texts.AddLanguage("EN", testing::ShippedTexts(), "EN.json");
        texts.SetLanguage("EN");
        Core::LocaHelper::UseTable(&texts);
        // Equal lower and upper amounts fix the result at 300 whatever the seed gives. The second
        // entry, at chance 0, would show up as 305 in the ledger if it were ever drawn.
        LootBoxConfigData::RandomDrawRewardConfig sure{"upgrade_points_small", 300, 300, 1.0f};
        LootBoxConfigData::RandomDrawRewardConfig never{"upgrade_points_small", 5, 5, 0.0f};
        section().GetDeserialized().LootBoxConfigDatas.emplace_back(PointsBox,
                                                                     std::vector{sure, never});
    }
    // The text table is reached through a global pointer to a member of this fixture. It is
    // cleared here because the destructor's body runs before the members go, so no later code can
    // read a destroyed table.
    ~LootBoxScreenTest() override { Core::LocaHelper::UseTable(nullptr); }

    LootBoxConfiguration& section() { return rig.bed.Config().Get<LootBoxConfiguration>(); }

    // The three callbacks capture the fixture, so the properties must not be used after it is
    // gone. Each one only writes its word to the journal, which lets a test check which were
    // called, how often and in what order.
    std::shared_ptr<LootBoxViewProperties> Props(const std::string& id, Placement placement, bool useHeader,
                                                 bool rewardedOnly = false) {
        auto props = std::make_shared<LootBoxViewProperties>(
            LootBoxReward(id, 1), AnalyticsPlacement(placement), [this] { Note("closed"); },
            [this] { Note("claim"); }, [this] { Note("saved"); }, useHeader);
        props->RewardedOnly = rewardedOnly;
        return props;
    }
    // Returns the screen even when it has closed again during its own opening. The "closing"
    // listener can be attached only after Open returns, so such an early close leaves no "closing"
    // entry, just the "closed" from the properties.
    LootBoxScreen* Open(const std::shared_ptr<LootBoxViewProperties>& props) {
        rig.ui->Open<ILootBoxView>(props);
        auto* screen = dynamic_cast<LootBoxScreen*>(rig.ui->GetScreen<ILootBoxView>());
        if (screen) {
            screen->SetOnLootBoxClosed([this] { Note("closing"); });
        }
        return screen;
    }
    // Stamps an entry with the frames since start. With start at 40, a close in frame 53 is
    // written as "closed @13". A test that leaves start at 0 gets absolute frames and should
    // compare only the word.
    void Note(const std::string& what) { journal.push_back(what + " @" + std::to_string(rig.Frame() - start)); }
    bool BoxOpen() { return rig.ui->IsOpen<ILootBoxView>(); }
    // A missing part counts as not shown. The check reads the object's own flag, so a part under a
    // hidden parent can still count as shown; the header's parts are therefore checked only when a
    // header is expected.
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    // Built on demand, because the ledger measures changes from the moment a test takes it: take
    // it before the action to be measured.
    testing::EconomyLedger Ledger() {
        return testing::EconomyLedger(rig.currency, rig.ammo, rig.vehicles, rig.purchaseData, {}, rig.shards, {});
    }

    // The order of these members matters. The rig is built with the ranks and the progress, so
    // both stand before it: they exist when it is constructed and are still there while it is
    // destroyed.
    kit::EngineRandom random{20261229};
    RankThree ranks;
    Data::ProgressData progress;
    testing::RewardRig rig;
    backends::LocalLocalizationTable texts;
    Names journal;
    int64_t start = 0;
};

// What the screen offers after its opening transition, by opener.
TEST_F(LootBoxScreenTest, OffersTheWaysAndTheHeaderItsOpenerAsksFor) {
    ASSERT_TRUE(rig.started);
    struct Case {
        const char* what;
        const char* id;
        Placement placement;
        bool useHeader;
        bool rewardedOnly;
        bool fused;
        // open, video, upgrade, close buttons; background tap
        bool open, video, upgrade, close, background;
        bool header, rankLine, videoLine, badge;
        const char* rankText;
    };
    // The table shows how the ways exclude each other. The video-only box loses the plain button
    // and the background tap and gains a close button. Where the upgrade is offered, as for both
    // "ammo-medium" rows, the plain button stays but the background tap is off. The first row asks
    // for a header and gets none, since its placement has no header to show.
    const Case cases[] = {
        {"a plain box from the shop, tapped anywhere", "ammo-small", Placement::ammo_box_small, true, false, true,
         true, false, false, false, true, false, false, false, false, ""},
        {"the rank-up box, video only, leagues fused: no badge and no plain way", "ammo-big", Placement::new_rank,
         true, true, true, false, true, false, true, false, true, true, false, false, "You reached Level 3!"},
        {"a plain rank-up box with leagues apart: the badge, and the upgrade offered", "ammo-medium",
         Placement::new_rank, true, false, false, true, false, true, false, false, true, true, false, true,
         "You reached Rank 3!"},
        {"the reward calendar's box never has a header", "ammo-medium", Placement::new_rank, false, false, true,
         true, false, true, false, false, false, false, false, false, ""},
        {"a video box's header", "ammo-medium", Placement::rv, true, false, true, true, false, false, false, true,
         true, false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for every row before the screen opens, because the rows share one rig and the value
        // of the previous row would otherwise carry over.
        rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::LeaguesConfig>().IsFused = c.fused;
        LootBoxScreen* screen = Open(Props(c.id, c.placement, c.useHeader, c.rewardedOnly));
        ASSERT_NE(screen, nullptr);
        // A video-only box is expected to have counted its display by the time Open returns, hence
        // the 1 taken off. If the count then stands at 5, this holds 4 and the check below wants 5
        // - 4 = 1; for other boxes it wants 5 - 5 = 0. Either way the count must not move during
        // the two frames of the transition.
        const int displaysBefore = screen->_rewardedOpenButton->DisplayCount() - (c.rewardedOnly ? 1 : 0);
        rig.Step(2);
        EXPECT_EQ(Shown(screen->_openButton.Get()), c.open);
        EXPECT_EQ(Shown(screen->_rewardedOpenButton.Get()), c.video);
        EXPECT_EQ(Shown(screen->_bigRewardButton.Get()), c.upgrade);
        EXPECT_EQ(Shown(screen->_closeButton.Get()), c.close);
        // The background stays in place for every box, so it is checked for taking taps and not
        // for being shown.
        EXPECT_EQ(screen->_bgButton->interactable(), c.background);
        EXPECT_EQ(screen->HeaderUsed() != nullptr, c.header);
        EXPECT_EQ(screen->_infoHeader->activeSelf(), c.header);
        if (c.header) {
            EXPECT_EQ(Shown(screen->_infoTxtRank.Get()), c.rankLine);
            EXPECT_EQ(Shown(screen->_infoTxtRewarded.Get()), c.videoLine);
            EXPECT_EQ(Shown(screen->_rankBadge.Get()), c.badge);
        }
        // The wording follows the leagues setting, "Level" when fused and "Rank" when apart, while
        // the number comes from the rank manager.
        if (c.rankLine) {
            EXPECT_EQ(screen->_infoTxtRank->text(), c.rankText);
        }
        EXPECT_EQ(screen->_rewardedOpenButton->RewardType(), AdsPlacement::NewRankBigAmmoCrate);
        EXPECT_EQ(screen->_rewardedOpenButton->DisplayCount() - displaysBefore, c.rewardedOnly ? 1 : 0);
        ASSERT_NE(screen->BoxView(), nullptr);
        // Closed before the next row, so that each row checks a fresh opening and not the state
        // left by the one before.
        rig.ui->Close<ILootBoxView>();
        rig.Step(2);
        EXPECT_FALSE(BoxOpen());
    }
}

// A plain box: a tap behind it opens it once; the rewards are granted at
// once, the cards shown, and the opener hears of it only after the cards:
// saved, claimed, and 0.2 s later the close.
TEST_F(LootBoxScreenTest, ABackgroundTapOpensThePlainBoxOnceAndTheCallbacksFollowTheCards) {
    ASSERT_TRUE(rig.started);
    // Taken before the screen opens, so a grant made too early, on opening the screen instead of
    // the box, would show as well.
    testing::EconomyLedger ledger = Ledger();
    auto props = Props(PointsBox, Placement::ammo_box_small, true);
    // Guaranteed rewards come on top of what the box draws, so this opening is worth 300 upgrade
    // points and 100 gold hammers.
    props->GuaranteedRewards = {RewardUtil::GetInstanceWith("Currency-GoldHammers", 100)};
    LootBoxScreen* screen = Open(props);
    ASSERT_NE(screen, nullptr);
    rig.Step(1);
    // Set right before the tap, so the journal counts frames from the opening of the box.
    start = rig.Frame();
    // Two background taps and one on the button within a single frame. Only the first may count; a
    // second grant would bring 600 points instead of 300.
    screen->_bgButton->onClick.Invoke();
    screen->_bgButton->onClick.Invoke();
    screen->_openButton->onClick.Invoke();
    EXPECT_TRUE(screen->OpeningStarted());
    ledger.Currency(CurrencyType::UpgradePoints, 300);
    ledger.Currency(CurrencyType::GoldHammers, 100);
    // Checked with no frame stepped since the tap: the rewards must be written before their cards
    // appear, not when the cards are dismissed.
    EXPECT_TRUE(ledger.Check()) << "granted once, at the opening";
    rig.Step(2);
    ASSERT_TRUE(rig.CardsOpen());
    // The fixture registers no look for "points-box", yet the view is still an ammo crate. It has
    // already swapped its idle part for the open one by the time the cards are up.
    auto* ammoBox = dynamic_cast<AmmoLootBoxView*>(screen->BoxView());
    ASSERT_NE(ammoBox, nullptr);
    EXPECT_TRUE(ammoBox->_lootBoxOpening->activeSelf());
    EXPECT_FALSE(ammoBox->_lootboxIdle->activeSelf());
    EXPECT_TRUE(journal.empty());
    EXPECT_LT(screen->_openButton->transform()->localScale().x, 1.0f) << "the buttons shrink away";

    rig.events.clear();
    rig.ui->Close<IRewardCardsView>();
    // The screen hears of the closed cards one frame later, so both callbacks are expected at this
    // frame plus one, "saved" before "claim".
    const int64_t cardsClosed = rig.Frame() - start;
    rig.Step(1);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "saved @" + std::to_string(cardsClosed + 1));
    EXPECT_EQ(journal[1], "claim @" + std::to_string(cardsClosed + 1));
    EXPECT_TRUE(BoxOpen());
    // 0.2 s is twelve frames of 1/60 s: the close comes on the thirteenth.
    rig.Step(11);
    EXPECT_TRUE(BoxOpen());
    rig.Step(2);
    EXPECT_FALSE(BoxOpen());
    ASSERT_EQ(journal.size(), 4u);
    // Only the words are compared here, since the steps above already bracket the frame. The
    // screen's own listener hears of the close before the opener's callback does.
    EXPECT_EQ(journal[2].substr(0, 7), "closing");
    EXPECT_EQ(journal[3].substr(0, 6), "closed");
    EXPECT_TRUE(ledger.Check()) << "nothing more after the cards";
}

// A video-only box: only a completed video opens it; a failed one leaves it
// waiting; closing it gives nothing and ends the opener's wait.
TEST_F(LootBoxScreenTest, AVideoOnlyBoxOpensOnlyAfterACompletedVideo) {
    ASSERT_TRUE(rig.started);
    testing::EconomyLedger ledger = Ledger();
    {
        LootBoxScreen* screen = Open(Props(PointsBox, Placement::new_rank, true, true));
        ASSERT_NE(screen, nullptr);
        rig.Step(2);
        // The handlers are invoked directly, even though the plain button is hidden for this box,
        // so the screen itself has to refuse them. The failed video must also leave the button
        // able to report again.
        screen->_bgButton->onClick.Invoke();
        screen->_openButton->onClick.Invoke();
        screen->_rewardedOpenButton->ReportResult(false);
        rig.Step(2);
        EXPECT_FALSE(screen->OpeningStarted()) << "no plain way, and a failed video";
        EXPECT_TRUE(ledger.Check());
        screen->_rewardedOpenButton->ReportResult(true);
        EXPECT_TRUE(screen->OpeningStarted());
        ledger.Currency(CurrencyType::UpgradePoints, 300);
        EXPECT_TRUE(ledger.Check());
        rig.Step(2);
        rig.CloseCards();
        // Fifteen frames cover the one until the callbacks and the 0.2 s until the close, with a
        // frame to spare.
        rig.Step(15);
        EXPECT_FALSE(BoxOpen());
    }
    // Drops the entries of the box that was opened, so the comparison below sees only the second
    // screen.
    journal.clear();
    {
        LootBoxScreen* screen = Open(Props(PointsBox, Placement::new_rank, true, true));
        ASSERT_NE(screen, nullptr);
        rig.Step(2);
        start = rig.Frame();
        screen->_closeButton->onClick.Invoke();
        rig.Step(1);
        EXPECT_FALSE(BoxOpen());
        // Both entries fall in the frame of the tap, so closing unopened does not wait. Neither
        // "saved" nor "claim" may appear, as nothing was granted.
        EXPECT_EQ(journal, (Names{"closing @0", "closed @0"}));
        // The ledger still expects the 300 points of the first box, so passing here means the
        // second screen added nothing to them.
        EXPECT_TRUE(ledger.Check()) << "closed unopened";
    }
}

// A box id without a box of its own is refused whole: one error, nothing
// drawn or granted, and the opener's wait ends as the screen closes.
TEST_F(LootBoxScreenTest, AnUnconfiguredBoxIsRefusedWithOneError) {
    ASSERT_TRUE(rig.started);
    testing::EconomyLedger ledger = Ledger();
    // Capturing starts before Open, because the refusal is logged while the screen is still
    // opening.
    kit::LogCapture log;
    LootBoxScreen* screen = Open(Props("event-chest", Placement::lootbox_boat, true));
    rig.Step(2);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no loot box \"event-chest\" is configured"));
    // The pointer is still valid to read after the close, which lets the test confirm that no
    // opening had begun.
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->OpeningStarted());
    // Closed within its own opening, before anyone could listen for the close.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].substr(0, 6), "closed");
    EXPECT_TRUE(ledger.Check());
}

// A fault inside the opening (here a guaranteed draw from a table with
// nothing to draw): logged and reported, nothing of the grant written, the
// callbacks run once and the screen closes.
TEST_F(LootBoxScreenTest, AFailedDrawClosesTheScreenAndEndsTheOpenersWait) {
    ASSERT_TRUE(rig.started);
    testing::EconomyLedger ledger = Ledger();
    Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData tables;
    tables.RewardIds = {"Currency-UpgradePoints"};
    tables.Multipliers = {1};
    // The only weight in the row "nothing" is 0, so a draw from it has no candidate. The other row
    // keeps a weight of 1, which leaves the box's own draw able to succeed.
    tables.DrawConfigs = {{"upgrade_points_small", {1}}, {"nothing", {0}}};
    rig.randomRewards->UseConfigData(tables);
    auto props = Props(PointsBox, Placement::ammo_box_small, true);
    props->GuaranteedRewards = {std::make_shared<RandomReward>("nothing", 2)};
    LootBoxScreen* screen = Open(props);
    // The screen opens normally with the empty table in place; the fault comes only when the tap
    // makes the draw.
    ASSERT_NE(screen, nullptr);
    rig.Step(1);
    start = rig.Frame();
    kit::LogCapture log;
    screen->_bgButton->onClick.Invoke();
    rig.Step(2);
    EXPECT_FALSE(BoxOpen());
    EXPECT_FALSE(rig.CardsOpen());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the opening of the loot box points-box failed"));
    ASSERT_EQ(rig.Sdk().ReportedExceptions().size(), 1u);
    EXPECT_NE(rig.Sdk().ReportedExceptions()[0].find("has nothing to draw"), std::string::npos);
    // All four fall in the frame of the tap: without cards there is nothing to wait for, and the
    // 0.2 s pause is left out too. The order is the same as after a successful opening.
    EXPECT_EQ(journal, (Names{"saved @0", "claim @0", "closing @0", "closed @0"}));
    // No change was entered in the ledger, so even the certain 300 points of the box must be
    // absent. The draws have to be complete before the first reward is written.
    EXPECT_TRUE(ledger.Check()) << "a failed draw grants nothing";
}

// A bought product's loot boxes open one after another once its own cards
// have closed; the purchase flow ends after the last.
TEST_F(LootBoxScreenTest, ABoughtProductOpensEachOfItsLootBoxesInTurn) {
    ASSERT_TRUE(rig.started);
    testing::EconomyLedger ledger = Ledger();
    // One currency reward and the same box twice. The boxes are separate entries, so each must get
    // its own screen and its own draw.
    auto product = std::make_shared<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>(
        "com.navalgame.test.boxes",
        Pellan::PellanKeltaIntegration::Load::IAPProductConfig::RewardList{RewardUtil::GetInstanceWith("Currency-GoldHammers", 500),
                                std::make_shared<LootBoxReward>(PointsBox, 1),
                                std::make_shared<LootBoxReward>(PointsBox, 1)});
    backends::ProductReceivedInfo received;
    received.ProductId = product->BundleId;
    received.TransactionID = "t-boxes";
    rig.Project().Resolve<Online::PurchaseResultHandler>().HandleSuccess(product, received);
    rig.Step(3);
    // Only the currency is expected at this point; the contents of the boxes are granted as each
    // one is opened.
    ledger.Currency(CurrencyType::GoldHammers, 500);
    EXPECT_TRUE(ledger.Check());
    ASSERT_TRUE(rig.CardsOpen());
    EXPECT_FALSE(BoxOpen()) << "the boxes wait for the product's cards";
    rig.CloseCards();
    for (int box = 0; box < 2; ++box) {
        SCOPED_TRACE(box);
        rig.Step(2);
        ASSERT_TRUE(BoxOpen());
        auto* screen = dynamic_cast<LootBoxScreen*>(rig.ui->GetScreen<ILootBoxView>());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Properties->Placement.PlacementType, Placement::iap);
        const Names sofar = rig.Names();
        // The end of the flow must not be reported while a box is still waiting, neither before
        // the first nor between the two.
        EXPECT_TRUE(std::find(sofar.begin(), sofar.end(), "flow ended") == sofar.end());
        screen->_bgButton->onClick.Invoke();
        // Expected changes add up in the ledger: 500 hammers and 300 points after the first box,
        // 600 points after the second.
        ledger.Currency(CurrencyType::UpgradePoints, 300);
        EXPECT_TRUE(ledger.Check());
        rig.Step(2);
        rig.CloseCards();
        rig.Step(15);
        // After the first box the second may already have opened within these fifteen frames, so a
        // closed screen is required only after the last one.
        EXPECT_FALSE(BoxOpen() && box == 1);
    }
    rig.Step(2);
    EXPECT_FALSE(BoxOpen());
    const Names names = rig.Names();
    // The last event of all, so nothing may follow the end of the flow.
    EXPECT_EQ(names.back(), "flow ended");
    EXPECT_TRUE(ledger.Check());
}

} // namespace
} // namespace Game::Meta::Shop::LootBoxScreen_test
