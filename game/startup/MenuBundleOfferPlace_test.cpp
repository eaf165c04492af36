// Where the timed bundle offer shows in the game: its badge in the main
// menu's column of event widgets, hidden until an offer runs, then counting
// down and opening the offer's popup when tapped.

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/common/CountdownView.h"
#include "game/menus/main/MenuRightPanelRegular.h"
#include "game/menus/types/IMenuRightPanelRegular.h"
#include "game/meta/shop/bundleoffers/BundleOfferBadge.h"
#include "game/meta/shop/bundleoffers/BundleOfferBadgeController.h"
#include "game/meta/shop/bundleoffers/BundleOfferController.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreenProperties.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/dotnet/DateTime.h"

namespace Game::MenuBundleOfferPlace_test {
namespace {

using testing::MissionPlayRig;

// The device clock a day and more ahead, past the shipped offer's delay.
class MovedClock final : public Online::ITimeProvider {
public:
    // Adds the offset to the real time, so the clock keeps running between calls. At 0 it equals
    // the device clock.
    kit::DateTime UtcNow() const override { return kit::DateTime::UtcNow().AddHours(hoursAhead); }
    double hoursAhead = 0.0;
};

TEST(MenuBundleOfferPlace, TheMenuColumnShowsTheRunningOffersBadgeWhichOpensItsPopup) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(ui, nullptr);
    Menus::IMenuRightPanelRegular* open = nullptr;
    ASSERT_TRUE(ui->TryGetScreen(open));
    auto* panel = dynamic_cast<Menus::MenuRightPanelRegular*>(open);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->_widgetsContainer.Get(), nullptr);
    // The search has to reach inactive objects too, because the badges' holder is expected to be
    // hidden at this point.
    auto* badges = panel->_widgetsContainer->GetComponentInChildren<Meta::Shop::BundleOfferBadgeController>(true);
    ASSERT_NE(badges, nullptr) << "the menu panel's column holds the offer badges";
    // Skips empty entries in the list and returns null when no badge has the wanted type.
    auto badgeOf = [badges](Meta::Shop::BundleOfferType type) -> Meta::Shop::BundleOfferBadge* {
        for (const auto& badge : badges->_badges) {
            if (badge && badge->OfferType == type) {
                return badge.Get();
            }
        }
        return nullptr;
    };
    Meta::Shop::BundleOfferBadge* supply = badgeOf(Meta::Shop::BundleOfferType::Supply);
    ASSERT_NE(supply, nullptr);
    EXPECT_FALSE(badges->gameObject()->activeInHierarchy()) << "no offer runs for a new player";

    auto* offers = MissionPlayRig::Find<Meta::Shop::BundleOfferController>(Core::SceneContextType::Meta);
    ASSERT_NE(offers, nullptr);
    auto* data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
    ASSERT_NE(data, nullptr);
    MovedClock clock;
    // The controller goes on reading this same object, so raising hoursAhead further down moves
    // its time without another call here.
    offers->UseClock(clock);
    // The shipped offer waits for level 3 and a day on the device clock.
    data->Find<Data::ProgressData>()->SetLevel(3);
    // Past the first mission, when the menu shows its column.
    ui->TryClose<Menus::IMenuRightPanelRegular>();
    // Closing and reopening makes the panel look at the player's level again, now 3. The steps
    // after each call let the transition finish.
    rig.Step(30);
    ui->TryOpen<Menus::IMenuRightPanelRegular>();
    rig.Step(30);
    ASSERT_TRUE(ui->IsOpen<Menus::IMenuRightPanelRegular>());
    ASSERT_TRUE(panel->_widgetsContainer->gameObject()->activeInHierarchy());
    const Meta::Shop::BundleOfferController::Offer* offer = nullptr;
    std::optional<kit::DateTime> expiresAt;
    // The level condition is met, but with an offset of 0 the day has not passed, so the delay
    // alone holds the offer back.
    EXPECT_FALSE(offers->TryGetActiveOffer(offer, expiresAt));
    // Looks at the holder's own switch. The column around it was just asserted to be active, so a
    // hidden holder can no longer be explained by a hidden parent, as it could in the first check.
    EXPECT_FALSE(badges->gameObject()->activeSelf()) << "the offer still waits its delay";

    // 25 hours clears the one day delay with an hour to spare.
    clock.hoursAhead = 25.0;
    // More than a question: asking when an offer is due also starts it and notifies the badges. It
    // therefore has to come before the steps and the badge checks below, and it fills in the offer
    // and its end time for them.
    ASSERT_TRUE(offers->TryGetActiveOffer(offer, expiresAt)) << "activating tells the badges";
    ASSERT_EQ(offer->OfferType, Meta::Shop::BundleOfferType::Supply);
    rig.Step(2);
    EXPECT_TRUE(badges->gameObject()->activeInHierarchy());
    EXPECT_TRUE(supply->gameObject()->activeSelf());
    // The holder is shared by the badges, so turning it on must not bring up those of offers that
    // are not running.
    for (auto type : {Meta::Shop::BundleOfferType::ThreeInOne, Meta::Shop::BundleOfferType::Balao}) {
        EXPECT_FALSE(badgeOf(type)->gameObject()->activeSelf()) << static_cast<int>(type);
    }
    ASSERT_NE(supply->_countdownView.Get(), nullptr);
    // Compares with the end time that the controller handed out above, so the badge and the offer
    // cannot drift apart unnoticed.
    EXPECT_EQ(supply->_countdownView->ExpireTime(), expiresAt) << "the badge counts down to the offer's end";

    ASSERT_NE(supply->_button.Get(), nullptr);
    // Invokes the click event directly, so this checks what the button is wired to and not whether
    // a tap could reach it.
    supply->_button->onClick.Invoke();
    rig.Step(30);
    EXPECT_TRUE(ui->IsOpen<Meta::Shop::ISupplyOfferScreen>()) << "a tap on the badge opens the offer";
}

} // namespace
} // namespace Game::MenuBundleOfferPlace_test
