#include "game/menus/armory/ArmoryShardedVehicleSelectionPanel.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/menus/armory/QualityStarsView.h"
#include "game/menus/armory/testing/ShardedArmoryRig.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Menus::ArmoryShardedVehicleSelectionPanel_test {
namespace {

using Testing::ShardedArmoryRig;

// Reads the displayed names in row order, so one comparison covers which vehicles are shown, their
// order and their labels.
std::vector<std::string> Names(const ArmoryShardedVehicleSelectionPanel& panel) {
    std::vector<std::string> names;
    for (ShardedVehicleSelector* selector : panel.Selectors()) {
        names.push_back(selector->vehicleNameTMP->text());
    }
    return names;
}

// Counts the stars that are lit, which is apart from how many there are: a view can show two stars
// with one lit.
int LitStars(const QualityStarsView& stars) {
    int lit = 0;
    for (const auto& star : stars.Stars()) {
        lit += star->IsLit() ? 1 : 0;
    }
    return lit;
}

TEST(ArmoryShardedVehicleSelectionPanel, ShowsTheVisibleVehiclesInTypeOrderWithTheirLevelStarsAndLockedLook) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // Stored before the row opens, so these values reach the selector through its Initialize call.
    // The later changes in this test arrive through the subscriptions.
    rig.progress.SetVehicleLevel("VIISubmarine", 0);
    rig.progress.SetVehicleQualityLevel("VIISubmarine", 1);
    ArmoryShardedVehicleSelectionPanel* panel = rig.OpenRow();
    ASSERT_NE(panel, nullptr);

    // The handler's order is its own; the Zeppelin has no unlock entry.
    EXPECT_EQ(Names(*panel),
              (std::vector<std::string>{"Type VII", "Gato", "Hipper", "I-58"}));
    // The two selectors stand for the two looks: the player's own unlocked vehicle, and a locked
    // one that is visible all the same.
    ShardedVehicleSelector* own = panel->FindSelector("VIISubmarine");
    ShardedVehicleSelector* locked = panel->FindSelector("GatoSubmarine");
    ASSERT_TRUE(own && locked);
    EXPECT_TRUE(own->IsSelected());
    EXPECT_FALSE(locked->IsSelected());
    EXPECT_EQ(own->_unitLevel->_levelLabel->text(), "1") << "stored from 0, shown from 1";
    EXPECT_FALSE(own->_lockedIcon->activeSelf());
    EXPECT_TRUE(own->_unitQuality->gameObject()->activeSelf());
    EXPECT_EQ(own->_unitQuality->StarCount(), 2u);
    EXPECT_EQ(LitStars(*own->_unitQuality), 1);
    EXPECT_FLOAT_EQ(own->_vehicleImage->color().a, 1.0f);
    EXPECT_EQ(own->_vehicleImage->sprite()->name(), "Boat_VIISubmarine");

    EXPECT_TRUE(locked->_lockedIcon->activeSelf());
    EXPECT_FALSE(locked->_unitQuality->gameObject()->activeSelf());
    const engine::Color tint = locked->_vehicleImage->color();
    EXPECT_FLOAT_EQ(tint.r, 0.85f);
    EXPECT_FLOAT_EQ(tint.a, 0.85f) << "the opacity too";

    // The row follows the stored level and stars.
    rig.progress.SetVehicleLevel("VIISubmarine", 2);
    // The stored level 2 reads as "3", one more than stored, and the second star lights up. No
    // signal is fired and the row is not rebuilt; the reactive properties alone carry the change.
    rig.progress.SetVehicleQualityLevel("VIISubmarine", 2);
    EXPECT_EQ(own->_unitLevel->_levelLabel->text(), "3");
    EXPECT_EQ(LitStars(*own->_unitQuality), 2);

    // A swap moves the mark; a swap to a vehicle not in the row leaves none.
    rig.bus->Fire(Core::MetaSignals::VehicleSwappedSignal("GatoSubmarine", true));
    EXPECT_TRUE(locked->IsSelected());
    EXPECT_FALSE(own->IsSelected());
    // SetSelected unmarks the Gato before it looks for the Zeppelin, and since that has no
    // selector, no mark is set.
    rig.bus->Fire(Core::MetaSignals::VehicleSwappedSignal("Zeppelin", true));
    for (ShardedVehicleSelector* selector : panel->Selectors()) {
        EXPECT_FALSE(selector->IsSelected());
    }

    // Closing takes the row down.
    rig.ui->TryClose<IArmoryShardedVehicleSelectionPanel>();
    rig.Step(30);
    EXPECT_TRUE(panel->Selectors().empty());
}

TEST(ArmoryShardedVehicleSelectionPanel, AnUnlockLightsItsSelectorOrAddsTheVehicleAtTheEnd) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedVehicleSelectionPanel* panel = rig.OpenRow();
    ASSERT_NE(panel, nullptr);
    // Built again without the cruiser.
    IArmoryShardedVehicleSelectionPanel::Blueprints some;
    for (const auto& blueprint : rig.vehicleHandler->Blueprints()) {
        if (blueprint->Identifier() != "HipperCruiser") {
            some.push_back(blueprint);
        }
    }
    // The second Initialize replaces the four selectors of the opened row with three. Had the old
    // ones stayed, the count would still be four and the cruiser would be found.
    panel->Initialize(some, "VIISubmarine");
    ASSERT_EQ(panel->Selectors().size(), 3u);

    rig.vehicles.SetUnlocked("GatoSubmarine");
    // The signal is what changes the look of a selector already in the row, so it is fired by hand
    // after the data is set.
    rig.bus->Fire(Core::VehicleUnlockedSignal("GatoSubmarine"));
    ShardedVehicleSelector* gato = panel->FindSelector("GatoSubmarine");
    EXPECT_FALSE(gato->_lockedIcon->activeSelf());
    EXPECT_FLOAT_EQ(gato->_vehicleImage->color().a, 1.0f);

    // By type the cruiser stands third, between the Gato and the I-58. Added after the row was
    // built, it must come fourth.
    rig.bus->Fire(Core::VehicleUnlockedSignal("HipperCruiser"));
    ASSERT_EQ(panel->Selectors().size(), 4u);
    // Checks the end of the row twice: in the panel's own order, and as the last child on screen.
    // The two are kept separately and could drift apart.
    EXPECT_EQ(panel->Selectors().back(), panel->FindSelector("HipperCruiser"));
    EXPECT_EQ(panel->Selectors().back()->transform()->GetSiblingIndex(),
              panel->Selectors().back()->transform()->parent()->childCount() - 1);
}

TEST(ArmoryShardedVehicleSelectionPanel, ATapShowsTheVehicleOrLeadsToWhereItIsObtained) {
    // For each vehicle, the id expected in the swap request (empty for none), the expected state
    // of the shop, and a piece of the expected error (empty when no error may be logged).
    struct Case {
        std::string vehicle;
        std::string swapRequested;
        std::string shop;
        std::string logged;
    };
    // One vehicle for each way out of OnSelectorClicked that the plain rig offers: unlocked,
    // locked but sold in the armory, obtained from the shop, and unlocked by access alone.
    const std::vector<Case> cases = {
        {"VIISubmarine", "VIISubmarine", "closed", ""},
        {"GatoSubmarine", "GatoSubmarine", "closed", ""},      // locked, sold in the armory
        {"HipperCruiser", "", "5/0", ""},                     // the shop's vehicle section
        {"i58Submarine", "", "closed", "by its access alone"}, // nothing to offer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        ShardedArmoryRig rig;
        ASSERT_TRUE(rig.started);
        ArmoryShardedVehicleSelectionPanel* panel = rig.OpenRow();
        ASSERT_NE(panel, nullptr);
        std::string requested;
        kit::Disposable heard = rig.bus->Subscribe<Core::MetaSignals::SwapVehicleRequestSignal>(
            [&requested](const Core::MetaSignals::SwapVehicleRequestSignal& s) { requested = s.Identifier; });
        // Capturing starts once the row is open, so the error count covers the tap and nothing
        // from the setup.
        kit::LogCapture log;
        ShardedVehicleSelector* selector = panel->FindSelector(c.vehicle);
        ASSERT_NE(selector, nullptr);
        // Presses the real button and does not call OnSelectorClicked, so the path from the button
        // through OnClicked to the panel is tested as well.
        selector->_button->onClick.Invoke();
        rig.Step(10);
        EXPECT_EQ(requested, c.swapRequested);
        EXPECT_EQ(rig.Shop(), c.shop);
        if (c.logged.empty()) {
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.logged));
        }
        // The rest of the row is still there.
        EXPECT_EQ(panel->Selectors().size(), 4u);
    }
}

// An event's vehicle leads to its event's screen, with input blocked until
// that screen's task has ended (well or not); without the screen nothing
// opens and nothing is blocked.
TEST(ArmoryShardedVehicleSelectionPanel, AnEventsVehicleLeadsToItsScreenWithInputBlockedUntilItIsDone) {
    // The three ways the opened screen's task can end: with a result, with an exception, or
    // cancelled. The block on input has to be lifted after each of them, but just the exception is
    // logged as an error.
    enum class End { Done, Fails, CalledOff };
    struct Case {
        const char* vehicle;
        bool screens;
        End end;
        int calendarOpenings;
        int offerOpenings;
        const char* logged;
    };
    // Both event vehicles go through all three endings. The last two rows have no screens, so
    // their ending has no effect and both counts stay 0.
    const Case cases[] = {
        {"NautilusSubmarine", true, End::Done, 1, 0, nullptr},
        {"NautilusSubmarine", true, End::Fails, 1, 0, "The reward calendar could not be opened: gone"},
        {"NautilusSubmarine", true, End::CalledOff, 1, 0, nullptr},
        {"UssTangSubmarine", true, End::Done, 0, 1, nullptr},
        {"UssTangSubmarine", true, End::Fails, 0, 1, "The infinite offer could not show its final reward: gone"},
        {"UssTangSubmarine", true, End::CalledOff, 0, 1, nullptr},
        {"NautilusSubmarine", false, End::Done, 0, 0, nullptr},
        {"UssTangSubmarine", false, End::Done, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vehicle) + (c.screens ? "" : " without its screen") + " end " +
                     std::to_string(static_cast<int>(c.end)));
        ShardedArmoryRig rig({.eventVehicles = true, .eventScreens = c.screens});
        ASSERT_TRUE(rig.started);
        ArmoryShardedVehicleSelectionPanel* panel = rig.OpenRow();
        ASSERT_NE(panel, nullptr);
        // The four vehicles of the plain rig plus the two event vehicles.
        ASSERT_EQ(panel->Selectors().size(), 6u);
        std::string requested;
        kit::Disposable heard = rig.bus->Subscribe<Core::MetaSignals::SwapVehicleRequestSignal>(
            [&requested](const Core::MetaSignals::SwapVehicleRequestSignal& s) { requested = s.Identifier; });
        kit::LogCapture log;
        panel->FindSelector(c.vehicle)->_button->onClick.Invoke();
        rig.Step(10);
        EXPECT_EQ(requested, "") << "a locked event vehicle is not shown";
        EXPECT_EQ(rig.Shop(), "closed");
        EXPECT_EQ(static_cast<int>(rig.calendarScreen.openings.size()), c.calendarOpenings);
        if (c.calendarOpenings > 0) {
            EXPECT_EQ(rig.calendarScreen.openings.front(), std::nullopt) << "no catalog is known: no focus";
        }
        EXPECT_EQ(static_cast<int>(rig.offerScreen.openings.size()), c.offerOpenings);
        if (c.offerOpenings > 0) {
            EXPECT_EQ(rig.offerScreen.openings.front(), true) << "on the final card";
            EXPECT_EQ(rig.offerScreen.finalRewards, 1);
        }
        // A screen was reached if either count is above 0. Just then may input be blocked; in the
        // cases without screens the panel must hold no request even right after the tap.
        const bool routed = c.calendarOpenings + c.offerOpenings > 0;
        EXPECT_EQ(rig.ui->HasUIInteractionUnblockRequest(panel), routed) << "blocked while the screen is on";
        // Picks the source behind the screen this case opens. Where no screen opens, the offer's
        // source is completed anyway, which must change nothing.
        kit::TaskCompletionSource<>& done =
            c.calendarOpenings > 0 ? rig.calendarScreen.closed : rig.offerScreen.finalRewardShown;
        if (c.end == End::Fails) {
            // The text "gone" comes back at the end of the logged message, which shows that the
            // error's own words are passed on.
            done.TrySetException(std::make_exception_ptr(std::runtime_error("gone")));
        } else if (c.end == End::CalledOff) {
            done.TrySetCanceled();
        } else {
            done.TrySetResult();
        }
        rig.Step(2);
        EXPECT_FALSE(rig.ui->HasUIInteractionUnblockRequest(panel));
        // A null entry asks for no error at all, so a cancelled task has to end as quietly as a
        // finished one.
        if (c.logged) {
            EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.logged));
        } else {
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
        }
    }
}

TEST(ArmoryShardedVehicleSelectionPanel, AnIdThatIsNoVehicleTypeIsLoggedAndLeftOut) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedVehicleSelectionPanel* panel = rig.OpenRow();
    ASSERT_NE(panel, nullptr);
    // A copy, so that the insertion leaves the handler's own list alone.
    IArmoryShardedVehicleSelectionPanel::Blueprints list = rig.vehicleHandler->Blueprints();
    // Placed second, not last: if the row stopped at the unknown id, the vehicles after it would
    // be missing and the count of four would fail.
    list.insert(list.begin() + 1, std::make_shared<Player::PlayerVehicleBlueprint>("Dinghy"));
    kit::LogCapture log;
    panel->Initialize(list, "VIISubmarine");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "\"Dinghy\" is no vehicle type"));
    EXPECT_EQ(panel->Selectors().size(), 4u);
    EXPECT_EQ(panel->Selectors().front(), panel->FindSelector("VIISubmarine"));
}

TEST(QualityStarsView, GrowsPastTheRowAndPlaysTheEffectOnlyOnARise) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedVehicleSelectionPanel* panel = rig.OpenRow();
    ASSERT_NE(panel, nullptr);
    QualityStarsView& stars = *panel->FindSelector("VIISubmarine")->_unitQuality;
    // Starts with three stars, one of them lit. The steps below run on this one view in turn, each
    // from where the last one ended.
    stars.SetUp(3, 1);
    // The level to set, then the state expected after it. The effects are a running total since
    // the baseline, not a count for the single step.
    struct Step {
        uint32_t level;
        uint32_t starCount;
        int lit;
        int effects;
    };
    // Taken after SetUp, so an effect played during setup or while the row opened does not count.
    const int before = stars.UpgradeVfxPlays();
    // From level 1, a rise to 2 fits the three stars and plays once. Level 5 does not fit, so the
    // view grows to 5 + 1 = 6 stars. Falling to 1 leaves the six stars and lights just one; the
    // view does not shrink again.
    const std::vector<Step> steps = {
        {2, 3, 2, 1}, // a rise plays the effect on the second star
        {5, 6, 5, 1}, // past the row: it grows to one star more, without the effect
        {1, 6, 1, 1}, // a fall plays nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        stars.SetStarLevel(step.level);
        EXPECT_EQ(stars.StarCount(), step.starCount);
        EXPECT_EQ(stars.Stars().size(), step.starCount);
        EXPECT_EQ(LitStars(stars), step.lit);
        EXPECT_EQ(stars.UpgradeVfxPlays() - before, step.effects);
    }
}

} // namespace
} // namespace Game::Menus::ArmoryShardedVehicleSelectionPanel_test
