/*
 * Builds loot box cards on a reward rig with a key-value store and a clock the tests move, and
 * checks which way a card offers its box, what a tap charges and when the card locks or hides. A
 * test configures a box, sets balances and last opening times, makes the card and joins it to the
 * rig's container, in that order. Taps go through the card's own buttons, and the opened box is
 * followed on its screen until it closes. The ledger is told each expected balance change and
 * compares them with the rig's balances.
 */
#include "game/meta/shop/lootboxcards/ShopLootBoxCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/player/LocalData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/events/leagues/types/ILeagueIcon.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/CountdownView.h"
#include "game/menus/common/RankBadge.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/meta/shop/lootbox/LootBoxUtil.h"
#include "game/meta/shop/lootboxcards/ShopAmmoLootboxCard.h"
#include "game/meta/shop/lootboxcards/ShopShardLootBoxCard.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/testing/EconomyLedger.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "kit/core/Log.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"

namespace Game::Meta::Shop::ShopLootBoxCard_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;
using Way = ShopLootBoxCard::Way;

// Stands at noon UTC until a test assigns now, so a wait does not drift with the time the test
// takes to run.
class TestClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc};
};

// Keeps the arguments of the last Show; -1 and Undefined mean that it was not called.
class TestLeagueIcon final : public Leagues::ILeagueIcon {
public:
    void Show(int32_t leagueIndex, Leagues::LeaderboardSegment segment) override {
        league = leagueIndex;
        this->segment = segment;
    }
    int32_t league = -1;
    Leagues::LeaderboardSegment segment = Leagues::LeaderboardSegment::Undefined;
};

// Sets a balance as a grant would.
void SetBalance(Data::CurrencyData& currency, CurrencyType type, int64_t amount) {
    // The balance moves by the difference, so a lower target makes a negative add: from 4100 to
    // 100 it adds -4000.
    currency.Add(type, amount - currency.GetAmount(type),
                 Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::shop));
}

// A missing part counts as not shown. Only the object's own flag is read, so a button inside a
// hidden container can still count as shown.
bool Shown(const engine::Component* part) {
    return part && part->gameObject()->activeSelf();
}

// The reward rig with the device's key-value store and a clock the test
// moves; cards are built with their buttons and joined to the project.
class LootBoxCardTest : public ::testing::Test {
protected:
    LootBoxCardTest()
        : rig({}, {&local}, [this](kit::DiContainer& c) { c.Bind<Online::ITimeProvider>().FromInstance(clock); }) {
        // With a zero offset local and UTC times agree, so the stored opening dates and the waits
        // measured from UtcNow do not depend on the machine's time zone.
        kit::DateTime::SetLocalUtcOffset(kit::TimeSpan::Zero());
        db.Init({});
        local.UseDatabase(&db);
    }

    LootBoxConfiguration& section() { return rig.bed.Config().Get<LootBoxConfiguration>(); }
    // The boxes' id lookup is built once per typed form: a new form, so the
    // box added is found. Cards made before it must be gone.
    LootBoxConfigData& AddBox(const std::string& id, int32_t keyPrice, int32_t pointPrice, float freeHrs, float rvHrs,
                              std::vector<LootBoxConfigData::RandomDrawRewardConfig> draws = {}) {
        // Works on a copy, because the form that holds the list is replaced below.
        std::vector<LootBoxConfigData> boxes = section().GetDeserialized().LootBoxConfigDatas;
        // An id that is already configured is replaced, not listed twice.
        std::erase_if(boxes, [&id](const LootBoxConfigData& box) { return box.Identifier == id; });
        LootBoxConfigData box(id, std::move(draws));
        box.KeyPrice = keyPrice;
        box.PointPrice = pointPrice;
        // The cases below use 0 free hours for a box with no free way and -1 video hours for one
        // with no video way.
        box.FreeCooldownHrs = freeHrs;
        box.RvCooldownHrs = rvHrs;
        boxes.insert(boxes.begin(), box);
        section().GetDeserialized() = Pellan::PellanKeltaIntegration::Load::LootBoxConfigDeserialized();
        section().GetDeserialized().LootBoxConfigDatas = std::move(boxes);
        // The new box was inserted at the front. The reference lasts only until the next AddBox,
        // which throws this list away.
        return section().GetDeserialized().LootBoxConfigDatas.front();
    }
    void Destroy(ShopLootBoxCard* card) {
        engine::Object::DestroyImmediate(card->gameObject());
    }
    // Fills in the parts by hand before the card is injected. _adsButton stays unset, so tests see
    // the video way through ShownWay alone.
    template <class Card = ShopLootBoxCard> Card* MakeCard(const std::string& id) {
        auto rewardable = std::make_shared<LootBoxRewardable>();
        rewardable->Identifier = id;
        auto* card = engine::GameObject::Create("card-" + id)->AddComponent<Card>();
        card->_lootBoxRewardable = rewardable;
        card->_titleText = engine::GameObject::Create("title")->AddComponent<engine::Text>();
        card->_buttonsContainer = engine::GameObject::Create("buttons");
        card->_freeButton = engine::GameObject::Create("free")->AddComponent<engine::Button>();
        // Loops over pointers to the two fields, so that the assignment at the end sets the card's
        // own references.
        for (auto* price : {&card->_purchaseButtonPoints, &card->_purchaseButtonKey}) {
            auto* button = engine::GameObject::Create("price")->AddComponent<Core::UI::PurchaseButtonCurrency>();
            button->button = button->gameObject()->AddComponent<engine::Button>();
            *price = button;
        }
        card->_countdownView = engine::GameObject::Create("countdown")->AddComponent<Menus::CountdownView>();
        return card;
    }
    void Join(ShopLootBoxCard* card) {
        card->Inject(rig.Project());
        rig.Step(1);
    }
    // No hours means the box was never opened that way. The old key is deleted first so that no
    // earlier date survives; 1.0 with the clock at 12:00 stores 11:00.
    void OpenedAgo(const std::string& key, std::optional<double> hours) {
        local.DeleteKeyDirect(key);
        if (hours) {
            local.SetDateDirect(key, clock.Now().AddHours(-*hours));
        }
    }
    // Null when no box is open, which the tests use as their sign that a tap opened nothing.
    LootBoxScreen* Box() { return dynamic_cast<LootBoxScreen*>(rig.ui->IsOpen<ILootBoxView>() ? rig.ui->GetScreen<ILootBoxView>() : nullptr); }
    // Opens the box on its screen, dismisses the cards and lets it close.
    void OpenAndClose() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        LootBoxScreen* box = Box();
        ASSERT_NE(box, nullptr);
        rig.Step(1);
        box->_openButton->onClick.Invoke();
        rig.Step(3);
        rig.CloseCards();
        // Gives the screen time to close; until it has, the card takes no press and a later tap in
        // the test would be ignored.
        rig.Step(30);
        ASSERT_EQ(Box(), nullptr);
    }
    testing::EconomyLedger Ledger() {
        return testing::EconomyLedger(rig.currency, rig.ammo, rig.vehicles, rig.purchaseData, {}, rig.shards, {});
    }

    Data::LocalData local;
    TestClock clock;
    // Declared after local and clock, which it is given on construction: they exist before it and
    // are destroyed after it.
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
};

TEST_F(LootBoxCardTest, OffersKeysThenFreeThenVideoThenTheNearerCountdown) {
    struct Case {
        const char* name;
        int32_t keyPrice, pointPrice;
        float freeHrs, rvHrs;
        int64_t keys;
        std::optional<double> freeAgo, rvAgo;
        Way way;
        double countdownHours;
        bool points;
    };
    // A countdown is the cooldown less the hours since the last opening, and the shorter one wins.
    // Free 4 - 1 = 3 against video 2 - 1 = 1 gives 1; free 4 - 3 = 1 against video 6 - 1 = 5 also
    // gives 1, this time from the free way.
    const std::vector<Case> cases = {
        {"the keys cover the key price: keys even with the free way open", 2, 1500, 4, 1, 2, {}, {}, Way::Key, 0, true},
        {"one key short: the free way", 2, 0, 4, 1, 1, {}, {}, Way::Free, 0, false},
        {"the free way cooling, the video ready", 0, 0, 4, 1, 0, 1.0, {}, Way::Video, 0, false},
        {"both cooling: the video's shorter wait", 0, 0, 4, 2, 0, 1.0, 1.0, Way::Countdown, 1, false},
        {"both cooling: the free way's shorter wait", 0, 0, 4, 6, 0, 3.0, 1.0, Way::Countdown, 1, false},
        {"no video way: the free way's wait", 0, 0, 4, -1, 0, 2.0, {}, Way::Countdown, 2, false},
        {"no free way: the video's wait", 0, 0, 0, 6, 0, {}, 1.0, Way::Countdown, 5, false},
        {"neither way: only the points price", 0, 1500, 0, -1, 0, {}, {}, Way::None, 0, true},
    };
    ASSERT_TRUE(rig.started);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own id, so its box and stored dates cannot mix with those of another
        // case.
        const std::string id = "box-" + std::to_string(n++);
        AddBox(id, c.keyPrice, c.pointPrice, c.freeHrs, c.rvHrs);
        SetBalance(rig.currency, CurrencyType::Key, c.keys);
        OpenedAgo(LootBoxUtil::LastFreeKey(id), c.freeAgo);
        OpenedAgo(LootBoxUtil::LastRvKey(id), c.rvAgo);
        ShopLootBoxCard* card = MakeCard(id);
        Join(card);
        EXPECT_EQ(card->ShownWay(), c.way);
        EXPECT_EQ(Shown(card->_purchaseButtonPoints.Get()), c.points);
        EXPECT_EQ(Shown(card->_purchaseButtonKey.Get()), c.way == Way::Key);
        EXPECT_EQ(Shown(card->_freeButton.Get()), c.way == Way::Free);
        EXPECT_EQ(Shown(card->_countdownView.Get()), c.way == Way::Countdown);
        if (c.way == Way::Countdown) {
            ASSERT_TRUE(card->_countdownView->ExpireTime().has_value());
            // The tolerance of 0.01 hours is 36 seconds.
            EXPECT_NEAR((*card->_countdownView->ExpireTime() - clock.UtcNow()).TotalHours(), c.countdownHours, 0.01);
        }
        if (c.way == Way::Key) {
            EXPECT_EQ(card->_purchaseButtonKey->Price(), c.keyPrice);
            EXPECT_EQ(card->_purchaseButtonKey->Placement().SubPlacement, "shop");
        }
        // The card points into the configuration that the next AddBox replaces, so it has to go
        // first.
        Destroy(card);
    }
}

TEST_F(LootBoxCardTest, TheCountdownsEndHandsTheCardToTheWayThatCameFree) {
    ASSERT_TRUE(rig.started);
    AddBox("cooling", 0, 0, 4, 2);
    OpenedAgo(LootBoxUtil::LastFreeKey("cooling"), 1.0);
    OpenedAgo(LootBoxUtil::LastRvKey("cooling"), 1.0);
    ShopLootBoxCard* card = MakeCard("cooling");
    Join(card);
    ASSERT_EQ(card->ShownWay(), Way::Countdown);
    // The video was used at 11:00 with a 2 hour cooldown, so 13:00 is exactly its end and must
    // already count as ready. The free way still has 2 hours to wait.
    clock.now = clock.now.AddHours(1.0);
    // UpdateState is not called here: the card has to notice the end of the wait by itself.
    rig.Step(30);
    EXPECT_EQ(card->ShownWay(), Way::Video);
}

// Keys, points and the free way each open the box once; a second tap while
// a price waits for its spend or while the box is on its screen charges
// nothing, so every charged box opens.
TEST_F(LootBoxCardTest, EveryChargedBoxOpensOnceAndASecondTapChargesNothing) {
    ASSERT_TRUE(rig.started);
    // Both amounts are 300, so an opened box adds exactly 300 points and the ledger can name the
    // sum.
    LootBoxConfigData::RandomDrawRewardConfig sure{"upgrade_points_small", 300, 300, 1.0f};
    AddBox("ammo-small", 1, 1500, 4, -1, {sure});
    SetBalance(rig.currency, CurrencyType::Key, 1);
    SetBalance(rig.currency, CurrencyType::UpgradePoints, 5000);
    int opened = 0;
    // The handler writes to opened by reference, so opened is declared before the subscription
    // that heard holds until the test ends.
    kit::Disposable heard = rig.bus->Subscribe<Core::OpenLootboxSignal>([&opened](const Core::OpenLootboxSignal&) { ++opened; });
    // Made after the starting balances are set, so the entries below are only the changes from 1
    // key and 5000 points.
    testing::EconomyLedger ledger = Ledger();
    ShopLootBoxCard* card = MakeCard("ammo-small");
    Join(card);
    ASSERT_EQ(card->ShownWay(), Way::Key);

    card->_purchaseButtonKey->OnClick();
    ledger.Currency(CurrencyType::Key, -1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Properties->Placement.SubPlacement, "Shop");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(card->AcceptsPresses());
    // Tries all three ways while the screen is open. The points balance still covers the price, so
    // only the card's gate keeps this tap from charging.
    card->_purchaseButtonPoints->OnClick();
    card->_purchaseButtonKey->OnClick();
    card->_freeButton->onClick.Invoke();
    rig.Step(1);
    EXPECT_TRUE(ledger.Check()) << "taps while the box is on its screen charge nothing";
    OpenAndClose();
    // The reward is entered only now, after the box has been opened and its cards dismissed.
    ledger.Currency(CurrencyType::UpgradePoints, 300);
    EXPECT_TRUE(ledger.Check());
    EXPECT_TRUE(card->AcceptsPresses());
    EXPECT_EQ(card->ShownWay(), Way::Free) << "no key left";

    card->_purchaseButtonPoints->OnClick();
    // The balance is 5300 before the first tap and 3800 after it, enough for a second 1500. An
    // unchanged balance therefore proves that the tap was ignored, not that the points ran out.
    card->_purchaseButtonPoints->OnClick();
    ledger.Currency(CurrencyType::UpgradePoints, -1500);
    EXPECT_TRUE(ledger.Check()) << "the second tap is ignored";
    EXPECT_EQ(opened, 2);
    OpenAndClose();
    ledger.Currency(CurrencyType::UpgradePoints, 300);
    EXPECT_TRUE(ledger.Check());
    EXPECT_EQ(local.GetStringDirect(LootBoxUtil::LastFreeKey("ammo-small"), ""), "")
        << "a bought box leaves the cooldowns alone";

    SetBalance(rig.currency, CurrencyType::UpgradePoints, 100);
    // SetBalance changes the currency behind the ledger's back, so the ledger is told too: 5000 -
    // 1500 + 300 + 300 = 4100, and 100 - 4100 = -4000.
    ledger.Currency(CurrencyType::UpgradePoints, 100 - (5000 - 1500 + 300 + 300));
    // 100 points do not cover 1500, so nothing is charged and the request stays pending.
    card->_purchaseButtonPoints->OnClick();
    EXPECT_TRUE(card->_purchaseButtonPoints->IsRequestPending()) << "short: the resupply offer is open";
    EXPECT_FALSE(card->AcceptsPresses());
    card->_freeButton->onClick.Invoke();
    EXPECT_EQ(Box(), nullptr) << "no free box while a price waits";
    EXPECT_TRUE(ledger.Check());
}

TEST_F(LootBoxCardTest, TheFreeWayOpensTheBoxAndStartsItsCooldown) {
    ASSERT_TRUE(rig.started);
    LootBoxConfigData::RandomDrawRewardConfig sure{"upgrade_points_small", 300, 300, 1.0f};
    AddBox("ammo-small", 0, 0, 4, -1, {sure});
    ShopLootBoxCard* card = MakeCard("ammo-small");
    Join(card);
    ASSERT_EQ(card->ShownWay(), Way::Free);
    card->_freeButton->onClick.Invoke();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Properties->Placement.SubPlacement, "Shop-free");
    // The cooldown starts when the box opens, not when its screen closes. With no video way and no
    // key price, the countdown is all that is left.
    EXPECT_EQ(card->ShownWay(), Way::Countdown);
    EXPECT_TRUE(local.GetDateDirect(LootBoxUtil::LastFreeKey("ammo-small"), kit::DateTimeKind::Local).has_value());
    OpenAndClose();
}

TEST_F(LootBoxCardTest, TheAmmoCardIsLockedUntilAPremiumTorpedoWithARequirementIsUnlocked) {
    ASSERT_TRUE(rig.started);
    auto& features = rig.bed.Config()
                         .Get<Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration>()
                         .GetDeserialized()
                         .FeatureUnlockConfigs;
    // Taken by reference, so the league requirement is written into the live configuration. It has
    // to be there before the card is joined.
    for (auto& feature : features) {
        if (feature.FeatureValue == "HomingTorpedo") {
            feature.UnlockConfigurations = {UnlockConfiguration::Create(UnlockType::League, 2)};
        }
    }
    AddBox("ammo-small", 0, 1500, 4, -1);
    auto* card = MakeCard<ShopAmmoLootboxCard>("ammo-small");
    card->_lockedPanel = engine::GameObject::Create("locked");
    card->_requiredRank = engine::GameObject::Create("required")->AddComponent<engine::Text>();
    auto* league = engine::GameObject::Create("league")->AddComponent<TestLeagueIcon>();
    card->_leagueIconRequirement = league;
    Join(card);
    EXPECT_TRUE(card->IsLocked());
    ASSERT_TRUE(card->ShownRequirement().has_value());
    EXPECT_EQ(card->ShownRequirement()->UnlockType, UnlockType::League) << "a league before the ranks";
    EXPECT_EQ(league->league, 2);
    EXPECT_EQ(league->segment, Leagues::LeaderboardSegment::Low);
    EXPECT_FALSE(card->_buttonsContainer->activeSelf());
    EXPECT_TRUE(card->_lockedPanel->activeSelf());

    // The unlock alone is not relied on to refresh the card; UpdateState is called by hand to read
    // it.
    rig.ammo.SetUnlocked("HomingTorpedo");
    card->UpdateState();
    EXPECT_FALSE(card->IsLocked());
    EXPECT_TRUE(card->_buttonsContainer->activeSelf());
    EXPECT_FALSE(card->_lockedPanel->activeSelf());
    EXPECT_FALSE(league->gameObject()->activeSelf());
}

TEST_F(LootBoxCardTest, TheShardCardStaysHiddenUntilTheFleetUnlocks) {
    ASSERT_TRUE(rig.started);
    AddBox("shard-small", 0, 1500, 4, -1);
    auto* card = MakeCard<ShopShardLootBoxCard>("shard-small");
    // The level is set before the join, because the card decides whether to show itself as it is
    // created.
    rig.progress.Level = 1;
    Join(card);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    rig.progress.Level = 10;
    card->UpdateState();
    EXPECT_TRUE(card->gameObject()->activeSelf());
    // The box was never opened for free, so a card that has just appeared must already offer that
    // way.
    EXPECT_EQ(card->ShownWay(), Way::Free);
}

TEST_F(LootBoxCardTest, ACardWithoutItsBoxHidesItself) {
    ASSERT_TRUE(rig.started);
    ShopLootBoxCard* bare = MakeCard("ammo-small");
    bare->_lootBoxRewardable = nullptr;
    Join(bare);
    EXPECT_FALSE(bare->gameObject()->activeSelf()) << "no rewardable";
    // Capturing starts after the bare card is done, so the error found below comes from the
    // unknown id.
    kit::LogCapture log;
    ShopLootBoxCard* unknown = MakeCard("no-such-box");
    Join(unknown);
    EXPECT_FALSE(unknown->gameObject()->activeSelf()) << "not another box under its name";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no loot box \"no-such-box\" is configured"));
}

} // namespace
} // namespace Game::Meta::Shop::ShopLootBoxCard_test
