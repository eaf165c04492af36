/*
 * Tests the cards view and the card kinds with a rig that steps the engine frame by frame. The
 * fixture opens the view with given rewards, steps until its cards exist and counts the closes;
 * Watch then records when things first happen, for comparison with the timeline's constants. Taps
 * are sent straight to the buttons' click events. Other tests fill cards directly from their
 * templates, without a view, or call the static helpers that work out shard prices and reward
 * lists. The last one runs a whole grant through the view.
 */
#include "game/meta/shop/rewardcards/RewardCardsView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"
#include "game/data/config/sections/fleet/FleetUnitBaseStatsConfig.h"
#include "game/meta/shop/RewardUtil.h"
#include "game/events/timed/types/IEventIdProvider.h"
#include "game/events/timed/types/IRewardCalendarAssets.h"
#include "game/meta/shop/rewardables/CalendarPassRewardable.h"
#include "game/meta/shop/rewardables/CurrencyRewardable.h"
#include "game/meta/shop/rewardables/ShardRewardable.h"
#include "game/meta/shop/rewardcards/CalendaPassRewardCard.h"
#include "game/meta/shop/rewardcards/RewardCardTemplates.h"
#include "game/meta/shop/rewardcards/ShardRewardCard.h"
#include "game/meta/shop/rewardcards/VehicleRewardCardV2.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CalendarPassReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "game/modes/fleet/types/IFleetDataContainer.h"
#include "game/modes/fleet/types/FleetUnitData.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::RewardCardsView_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::Load::FleetConfigurationDeserialized;
using Rig = testing::RewardRig;

// The time of one rig step. The time checks allow a few of these, since an event is noticed at the
// end of a frame.
constexpr double Frame = Rig::Dt;

std::shared_ptr<RewardData> Gold(int32_t amount) {
    return std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, amount);
}

// Amounts run 100, 101, 102 and so on, and no reward brings a bundle.
RewardCardList Cards(size_t count) {
    RewardCardList cards;
    for (size_t i = 0; i < count; ++i) {
        cards.emplace_back(Gold(100 + static_cast<int32_t>(i)), std::nullopt);
    }
    return cards;
}

// A shard look whose card is the shard card; a currency look that asks for
// the shard card by mistake; a currency look with no card template.
std::vector<std::shared_ptr<const IRewardable>> Looks() {
    auto shard = std::make_shared<ShardRewardable>();
    shard->Identifier = "Atlanta";
    shard->Flag = "Flag_US";
    shard->SetLocaKey("shard_Atlanta_name");
    shard->MutableSprites().RewardCardTemplate = "RewardCards/Shard";
    auto misfiled = std::make_shared<CurrencyRewardable>();
    misfiled->CurrencyType = CurrencyType::MapFuel;
    // The template exists, so MakeCard does not reject it by name; the mistake shows when the
    // shard card is filled.
    misfiled->MutableSprites().RewardCardTemplate = "RewardCards/Shard";
    // Its template name stays empty, which takes the other way to the plain card.
    auto bare = std::make_shared<CurrencyRewardable>();
    bare->CurrencyType = CurrencyType::RankPoints;
    return {shard, misfiled, bare};
}

// Frame by frame, from the frame the cards were built: when each card was
// first shown, when the claim button first grew and was first shown.
struct Timeline {
    // -1 marks an event that has not happened. The clock is above 0 at the first recording, so the
    // two cannot be confused.
    std::vector<double> cardShown;
    double claimGrows = -1.0;
    double claimShown = -1.0;
};

// Each test gets a fresh rig that knows the looks above. The properties are kept as a member
// because the view shares them while it is open.
class CardsView : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.started); }

    // Opens the view and returns it once its cards are there, or null when the screen is not a
    // RewardCardsView. Callers assert on the result before they use it.
    RewardCardsView* Open(RewardCardList cards, bool dimmer) {
        properties = std::make_shared<RewardCardsViewProperties>(std::move(cards), dimmer);
        // Counts the closes, so a test can tell one close from none or two.
        properties->OnClosed = [this] { ++closed; };
        rig.ui->Open<IRewardCardsView>(properties);
        view = dynamic_cast<RewardCardsView*>(rig.ui->GetScreen<IRewardCardsView>());
        // To the frame the cards are built in.
        for (int i = 0; i < 10 && view && view->Cards().empty(); ++i) {
            rig.Step();
        }
        return view;
    }
    // Steps `seconds`, recording what the reveal did.
    void Watch(Timeline& line, double seconds, double& clock) {
        // Can be called several times on one timeline: the resize keeps times already recorded,
        // and the clock is carried on by reference.
        const std::vector<RewardCard*> cards = view->Cards();
        line.cardShown.resize(cards.size(), -1.0);
        // Rounded, as the division may land just below a whole number of frames.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / Frame)); ++frame) {
            rig.Step();
            clock += Frame;
            for (size_t i = 0; i < cards.size(); ++i) {
                if (line.cardShown[i] < 0.0 && cards[i]->gameObject()->activeSelf()) {
                    line.cardShown[i] = clock;
                }
            }
            engine::Button& claim = *view->_claimButton;
            if (line.claimGrows < 0.0 && claim.transform()->localScale().x > 0.0f) {
                line.claimGrows = clock;
            }
            if (line.claimShown < 0.0 && claim.gameObject()->activeSelf()) {
                line.claimShown = clock;
            }
        }
    }
    // Goes past hit testing and the button's active state, so an early tap reaches even the hidden
    // claim button. What is tested is whether the view is listening.
    void Tap(engine::Button& button) { button.onClick.Invoke(); }

    Rig rig{Looks()};
    std::shared_ptr<RewardCardsViewProperties> properties;
    RewardCardsView* view = nullptr;
    int closed = 0;
};

// The reveal slams the cards in one after another from 1 s on, and only
// then grows the claim button; a tap before that is not heard. The hide
// shrinks them one after another, then the view closes.
TEST_F(CardsView, RevealsClaimsAndHidesOnItsTimeline) {
    // The expected times follow the view's constants. With ten cards the last starts at 1.0 + 9 *
    // 0.15 = 2.35 s and ends at 2.7 s; after the tap it starts at 0.15 + 9 * 0.025 = 0.375 s, and
    // the close comes at 0.375 + 0.25 + 0.15 + 0.2 + 0.3 = 1.275 s.
    struct Case {
        size_t cards;
        bool dimmer;
        double revealEnd;   // the last card's start and its 0.35 s
        double lastHide;    // the last card's start after the tap
        double closeAfter;  // the tap to the close
    };
    // Hide: the last card's 0.25 s, the glow's 0.15 s, the background's 0.2 s,
    // and the dimmer's 0.3 s when there is one.
    const Case cases[] = {
        {1, true, 1.35, 0.15, 0.15 + 0.25 + 0.15 + 0.2 + 0.3},
        {1, false, 1.35, 0.15, 0.15 + 0.25 + 0.15 + 0.2},
        {10, true, 2.35 + 0.35, 0.375, 0.375 + 0.25 + 0.15 + 0.2 + 0.3},
    };
    // The cases share one rig, so the second and third also check that an earlier showing leaves
    // nothing behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + (c.dimmer ? " cards, dimmed" : " cards"));
        closed = 0;
        ASSERT_NE(Open(Cards(c.cards), c.dimmer), nullptr);
        ASSERT_EQ(view->Cards().size(), c.cards);
        // Built but not yet revealed: inactive, at three times the size and transparent.
        for (RewardCard* card : view->Cards()) {
            EXPECT_FALSE(card->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(card->transform()->localScale().x, RewardCardsView::CardStartScale);
            EXPECT_FLOAT_EQ(card->canvasGroup->alpha(), 0.0f);
        }
        Timeline line;
        double clock = 0.0;
        // Half a second lies after the dimmer's 0.3 s fade and before the first card at 1.0 s.
        Watch(line, 0.5, clock);
        // Taps during the reveal claim nothing.
        Tap(*view->_claimButton);
        Tap(*view->_bgButton);
        // Without a dimmer the image must stay clear, not merely fade less.
        EXPECT_FLOAT_EQ(view->_dimmer->color().a, c.dimmer ? RewardCardsView::DimmerAlpha : 0.0f);
        // Ends 0.5 s after the last card has landed. The claim button needs 0.1 + 0.25 = 0.35 s of
        // that, so it is full size when checked below.
        Watch(line, c.revealEnd, clock);
        for (size_t i = 0; i < c.cards; ++i) {
            EXPECT_NEAR(line.cardShown[i], 1.0 + 0.15 * static_cast<double>(i), 1.5 * Frame) << "card " << i;
        }
        EXPECT_NEAR(line.claimGrows, c.revealEnd + 0.1, 1.5 * Frame);
        EXPECT_NEAR(line.claimShown, line.claimGrows, 1.5 * Frame) << "shown as it starts to grow";
        for (RewardCard* card : view->Cards()) {
            EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);
            EXPECT_FLOAT_EQ(card->canvasGroup->alpha(), 1.0f);
        }
        EXPECT_FLOAT_EQ(view->_claimButton->transform()->localScale().x, 1.0f);
        ASSERT_TRUE(rig.CardsOpen()) << "the early taps did not claim";

        // A plain pointer to a card that the close destroys. The loop below reads it only until
        // the shrinking has been noticed, which comes before the close.
        RewardCard* last = view->Cards().back();
        Tap(*view->_bgButton);
        double shrinks = -1.0;
        double closedAt = -1.0;
        // Runs half a second past the expected close, so a late close is measured and a second one
        // would be counted.
        for (double t = Frame; t < c.closeAfter + 0.5; t += Frame) {
            rig.Step();
            // Ease in-back first swells a little: any change is the start.
            if (shrinks < 0.0 && last && std::abs(last->transform()->localScale().x - 1.0f) > 1e-4f) {
                shrinks = t;
            }
            if (closedAt < 0.0 && closed > 0) {
                closedAt = t;
            }
        }
        EXPECT_NEAR(shrinks, c.lastHide, 2.5 * Frame);
        EXPECT_NEAR(closedAt, c.closeAfter, 3.5 * Frame);
        // The tap must close the view exactly once.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(rig.CardsOpen());
        // Holds in both kinds of case: faded out again, or not shown at all.
        EXPECT_FLOAT_EQ(view->_dimmer->color().a, 0.0f);
        EXPECT_TRUE(view->Cards().empty()) << "a closed view keeps no cards";
    }
}

// What a card reads: "- " for nothing, no name for a blank key.
TEST_F(CardsView, FillsEachCardFromItsRewardable) {
    auto named = std::make_shared<CurrencyRewardable>();
    named->CurrencyType = CurrencyType::GoldHammers;
    named->SetLocaKey("currency_GoldHammers");
    auto blank = std::make_shared<CurrencyRewardable>();
    blank->CurrencyType = CurrencyType::GoldHammers;
    // Two spaces, not an empty string: the key is set but must still count as blank.
    blank->SetLocaKey("  ");
    struct Case {
        const char* what;
        const IRewardable* rewardable;
        int32_t amount;
        bool nameShown;
        const char* count;
    };
    // The zero case keeps its name and changes only the count. The last case has no rewardable, so
    // the card itself formats the amount.
    const Case cases[] = {
        {"an amount", named.get(), 12500, true, "x12,500"},
        {"nothing", named.get(), 0, true, "- "},
        {"a blank name key", blank.get(), 5, false, "x5"},
        {"no rewardable", nullptr, 7, false, "x7"},
    };
    engine::PrefabRegistry& prefabs = rig.bed.Engine().Prefabs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made straight from the template, with no view around it, so the result depends on
        // InitializeCard alone.
        auto* card = prefabs.Instantiate<RewardCard>(RewardCardTemplates::Plain);
        ASSERT_NE(card, nullptr);
        card->InitializeCard(Gold(c.amount), c.rewardable, {});
        EXPECT_EQ(card->_nameTxt->gameObject()->activeSelf(), c.nameShown);
        EXPECT_EQ(card->_countTxt->text(), c.count);
        EXPECT_FALSE(card->_particle->activeSelf());
        // The streak's image is looked up during the filling; the reveal needs it for the fade.
        EXPECT_EQ(card->FlashImage(), card->_flashTransform->gameObject()->GetComponent<engine::Image>());
        engine::Object::Destroy(card->gameObject());
    }
}

// A fleet of one warship, Atlanta, at quality 3.
class OneShip final : public Fleet::IFleetDataContainer {
public:
    bool IsPlayerHasUnit(Fleet::FleetUnitType type) const override { return type == Fleet::FleetUnitType::Atlanta; }
    const Fleet::FleetUnitData* GetPlayerUnit(Fleet::FleetUnitType type) const override {
        // Points into this object, so the fleet must outlive whoever holds the unit.
        return IsPlayerHasUnit(type) ? &_unit : nullptr;
    }

private:
    Fleet::FleetUnitData _unit{Fleet::FleetUnitType::Atlanta, 1, 3};
};

TEST_F(CardsView, TheShardSliderShowsTheWayToTheNextStep) {
    // Holds just what the cases read: an unlock price for Fubuki and level prices for Atlanta.
    FleetConfigurationDeserialized config;
    Pellan::PellanKeltaIntegration::Load::FleetUnitBaseStatsConfig fubuki;
    fubuki.UnitType = Fleet::FleetUnitType::Fubuki;
    fubuki.ShardsUnlock = 40;
    config.UnitBaseStats.push_back(fubuki);
    // Atlanta's quality 2, 3 and 4 prices; 5 is past its last level.
    config.ShardLevelsConfigs.push_back({Fleet::FleetUnitType::Atlanta, {{10, 0}, {20, 0}, {30, 0}}});
    OneShip fleet;
    struct Case {
        const char* what;
        const char* shard;
        int32_t needed;
    };
    // Atlanta has quality 3, so its next level is 4, the third price: 30. Fubuki is not in the
    // fleet, so its unlock price of 40 counts. The submarine has no entry in this config and needs
    // 0.
    const Case cases[] = {
        {"an owned unit: its next quality level", "Atlanta", 30},
        {"a unit not owned: its unlock", "Fubuki", 40},
        {"a vehicle's shards: nothing to show", "GatoSubmarine", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShardRewardCard::NeededShards(c.shard, &fleet, &config), c.needed);
    }
    // At its last quality level an owned unit needs nothing more.
    config.ShardLevelsConfigs.front().ShardLevels.pop_back();
    // With the third price removed, 10 and 20 remain, and quality 3 is the last level.
    EXPECT_EQ(ShardRewardCard::NeededShards("Atlanta", &fleet, &config), 0);
    EXPECT_EQ(ShardRewardCard::NeededShards("Fubuki", nullptr, &config), 40) << "no fleet bound: nothing is owned";

    auto* card = rig.bed.Engine().Prefabs().Instantiate<ShardRewardCard>("RewardCards/Shard");
    ASSERT_NE(card, nullptr);
    struct Fill {
        int32_t balance;
        int32_t needed;
        bool shown;
        float value;
        const char* text;
    };
    // 15 of 30 fills half the slider. With 45 of 30 the slider stops at 1 while the text keeps the
    // real balance. A need of 0 hides the slider, so its value and text are not checked.
    for (const Fill& f : {Fill{15, 30, true, 0.5f, "15/30"}, Fill{45, 30, true, 1.0f, "45/30"},
                          Fill{15, 0, false, 0.0f, nullptr}}) {
        SCOPED_TRACE(f.balance);
        card->ShowProgress(f.balance, f.needed);
        EXPECT_EQ(card->_progressSlider->gameObject()->activeSelf(), f.shown);
        if (f.shown) {
            EXPECT_FLOAT_EQ(card->_progressSlider->value(), f.value);
            EXPECT_EQ(card->_progressText->text(), f.text);
        }
    }
    engine::Object::Destroy(card->gameObject());
}

// The fault: a shard card given another kind of look threw and ended the
// showing, so the view never closed and the grant waited for ever. Now that
// card, and a reward with no card template, is shown on the plain card,
// logged, and the view closes as usual.
TEST_F(CardsView, ACardThatCannotBeFilledIsShownPlainAndTheViewStillCloses) {
    // Starts before the view opens, because the messages are logged while the cards are built.
    kit::LogCapture log;
    RewardCardList cards;
    // One reward for each of the three looks: one that fits its card, one with the wrong card and
    // one without a template.
    cards.emplace_back(std::make_shared<ShardReward>("Atlanta", 3), std::nullopt);
    cards.emplace_back(std::make_shared<CurrencyReward>(CurrencyType::MapFuel, 2), std::nullopt);
    cards.emplace_back(std::make_shared<CurrencyReward>(CurrencyType::RankPoints, 9), std::nullopt);
    ASSERT_NE(Open(std::move(cards), true), nullptr);
    const std::vector<RewardCard*> shown = view->Cards();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(dynamic_cast<ShardRewardCard*>(shown[0]), nullptr);
    EXPECT_EQ(dynamic_cast<ShardRewardCard*>(shown[1]), nullptr) << "the misfiled look gets the plain card";
    // The plain card is filled from the same reward and look, so the amount is not lost in the
    // fallback.
    EXPECT_EQ(shown[1]->_countTxt->text(), "x2");
    EXPECT_EQ(shown[2]->_countTxt->text(), "x9");
    // Exactly one: the card that fits logs nothing, and the one without a template is reported by
    // the other message.
    EXPECT_EQ(log.CountContaining("could not be filled"), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Trying to initialize shard reward card with incorrect rewardable"));
    EXPECT_EQ(log.CountContaining("has no card template"), 1u);
    // Covers the reveal. Three cards have landed by 1.65 s and the claim button follows at 1.75 s;
    // only then does the tap count.
    rig.Step(200);
    Tap(*view->_claimButton);
    // Long enough for the hide of three cards and the dimmer, 1.1 s together.
    rig.Step(120);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rig.CardsOpen());
}

// The calendar's art for event 7 only.
class Calendar final : public Events::IRewardCalendarAssets, public Events::IEventIdProvider {
public:
    // Changed by the test to switch the running event.
    int32_t current = 7;
    std::optional<Events::RewardCalendarEventResource> GetResource(int32_t eventId) const override {
        // No art for other events, which sends the card back to the pass's own picture and name.
        if (eventId != 7) {
            return std::nullopt;
        }
        return Events::RewardCalendarEventResource{"Pass_Winter", "calendar_pass_winter"};
    }
    int32_t CurrentEventId() const override { return current; }
};

// A pass card reads its description, and the running event's art replaces
// its picture and name where the calendar has art for it.
TEST_F(CardsView, APassCardTakesTheRunningEventsArt) {
    auto pass = std::make_shared<CalendarPassRewardable>();
    pass->id = "winter";
    pass->DescriptionLocaKey = "calendar_pass_description";
    pass->SetLocaKey("calendar_pass_name");
    // The picture to expect when the event brings none of its own.
    pass->MutableSprites().RewardCardSprite = "Pass_Default";
    Calendar calendar;
    auto reward = std::make_shared<CalendarPassReward>("winter", 1);
    struct Case {
        int32_t event;
        const char* sprite;
        const char* name;
    };
    // Event 7 has art and event 3 has none, so the same pass must give two different cards.
    for (const Case& c : {Case{7, "Pass_Winter", "calendar_pass_winter"}, Case{3, "Pass_Default", "calendar_pass_name"}}) {
        SCOPED_TRACE(c.event);
        calendar.current = c.event;
        auto* card = rig.bed.Engine().Prefabs().Instantiate<CalendaPassRewardCard>("RewardCards/CalendarPass");
        ASSERT_NE(card, nullptr);
        // One object serves as both the source of the art and the source of the event id. It is
        // handed over before the filling, which is when picture and name are chosen.
        card->Use(&calendar, &calendar);
        card->InitializeCard(reward, pass.get(), {});
        EXPECT_EQ(card->descriptionText->text(), "calendar_pass_description");
        EXPECT_EQ(card->_rewardImage->sprite()->name(), c.sprite);
        EXPECT_EQ(card->_nameTxt->text(), c.name);
        engine::Object::Destroy(card->gameObject());
    }
    // Another kind of look is logged and shown as a plain card would be.
    kit::LogCapture log;
    // Filled after the log capture begins, so the message checked below comes from this card and
    // not from the loop.
    auto* card = rig.bed.Engine().Prefabs().Instantiate<CalendaPassRewardCard>("RewardCards/CalendarPass");
    card->Use(&calendar, &calendar);
    auto gold = std::make_shared<CurrencyRewardable>();
    gold->CurrencyType = CurrencyType::GoldHammers;
    card->InitializeCard(Gold(5), gold.get(), {});
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Rewardable object be casted as Calendar Pass rewardable"));
    // The error does not stop the filling: the amount is still written.
    EXPECT_EQ(card->_countTxt->text(), "x5");
}

TEST(VehicleCardV2, ListsTheVehicleAndEachBundleRewardOnce) {
    auto vehicle = std::make_shared<VehicleReward>("GatoSubmarine", 1);
    auto gold = Gold(500);
    auto fuel = std::make_shared<CurrencyReward>(CurrencyType::MapFuel, 3);
    using List = RewardCard::RewardList;
    struct Case {
        const char* what;
        RewardCard::RewardPtr reward;
        List bundle;
        bool additional;
        List listed;
    };
    // The lists are compared by pointer and order. The vehicle comes first, then the bundle in its
    // own order; a vehicle that is also in the bundle is listed once. A currency is listed only
    // with the additional flag set.
    const Case cases[] = {
        {"a vehicle alone: the vehicle", vehicle, {}, false, {vehicle}},
        {"a vehicle with its pack", vehicle, {gold, fuel}, false, {vehicle, gold, fuel}},
        {"a pack holding the vehicle again", vehicle, {vehicle, gold}, false, {vehicle, gold}},
        {"a currency alone: nothing", gold, {}, false, {}},
        {"a currency with extras", gold, {}, true, {gold}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VehicleRewardCardV2::ListedRewards(c.reward, c.bundle, c.additional), c.listed);
    }
}

// A grant with cards opens this view, and the icons fly only once it closed.
TEST_F(CardsView, AGrantsIconsFlyOnlyAfterItsCardsAreClaimed) {
    // The task is kept so that the test can ask, while the cards are up, whether the grant is
    // still waiting.
    kit::Task<> grant = rig.rewards->SaveRewardsWithCardView(
        {Gold(1000)}, Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::shop),
        true, true, true);
    rig.Step(2);
    ASSERT_TRUE(rig.CardsOpen());
    // The grant opens the view itself, so the fixture's Open is not used and the view is fetched
    // by hand.
    view = dynamic_cast<RewardCardsView*>(rig.ui->GetScreen<IRewardCardsView>());
    ASSERT_NE(view, nullptr);
    // Takes the single card past its reveal, so that the tap below is heard.
    rig.Step(150);
    // Searches the names the rig has recorded so far, anew at each call.
    const auto sent = [this] {
        for (const std::string& name : rig.Names()) {
            if (name == "send Currency GoldHammers") {
                return true;
            }
        }
        return false;
    };
    // With the cards still up, no icon has been sent and the grant has not finished.
    EXPECT_FALSE(sent());
    EXPECT_FALSE(grant.IsCompleted());
    Tap(*view->_claimButton);
    // One card with the dimmer needs 1.05 s from the tap to the close, and the icons follow it.
    rig.Step(90);
    EXPECT_FALSE(rig.CardsOpen());
    EXPECT_TRUE(sent());
    // The grant ends some time after the icons were sent, so it gets more steps before it is
    // checked.
    rig.Step(60);
    EXPECT_TRUE(grant.IsCompleted());
}

} // namespace
} // namespace Game::Meta::Shop::RewardCardsView_test
