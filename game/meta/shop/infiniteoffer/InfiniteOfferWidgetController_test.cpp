/*
 * Drives the widget controller inside a rig of the game: the tests open and close the left panel,
 * move the clock, and read back the widget, the log and the saved countdown text. The fixture
 * starts the rig and then fetches the controller, so a test begins after the first check, which
 * met a closed panel. The last two tests need no rig and check the template mapping and the
 * countdown's text by themselves.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/shop/infiniteoffer/EventWidgetMappingContainer.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetSpawner.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersWidgetView.h"
#include "game/meta/shop/infiniteoffer/InfinityOfferCountdownView.h"
#include "game/meta/shop/infiniteoffer/testing/InfiniteOfferRig.h"
#include "kit/core/Log.h"
#include "kit/dotnet/TimeSpan.h"

namespace Game::Shop::InfiniteOfferWidgetController_test {
namespace {

using testing::Calendar;
using testing::CalendarEntry;

// Built anew for each test, so the clock, the run and the panel of one test do not carry over into
// the next.
class OfferWidget : public ::testing::Test {
protected:
    void SetUp() override {
        rig.realWidget = true;
        // The tests count on the regular event's last two numbers: a run of 60 minutes and a
        // cooldown of 30.
        rig.calendar = Calendar({CalendarEntry("regular", true, "", "", false, 60, 30),
                                 CalendarEntry("veterans_day", false, "08.11", "12.11")});
        ASSERT_TRUE(rig.Start());
        controller = &rig.meta->Resolve<InfiniteOfferWidgetController>();
    }
    // The widgets under the panel's spawner, destroyed ones gone.
    size_t WidgetsInPanel() {
        Menus::IMenuLeftPanel* panel = nullptr;
        if (!rig.ui->TryGetScreen(panel)) {
            return 0;
        }
        auto* spawner = dynamic_cast<engine::Component*>(panel)->GetComponentInChildren<InfiniteOfferWidgetSpawner>(true);
        // Zero also when no spawner exists yet, as before the first check in an open panel.
        return spawner ? spawner->transform()->childCount() : 0;
    }
    // Opening the panel sets off a check; the steps let frames end, so that widgets marked for
    // destruction are gone before the test looks.
    void OpenPanel() {
        rig.ui->Open<Menus::IMenuLeftPanel>();
        rig.Step(2);
    }
    void ClosePanel() {
        rig.ui->Close<Menus::IMenuLeftPanel>();
        rig.Step(2);
    }

    testing::InfiniteOfferRig rig;
    // Belongs to rig.meta and must not be used once a test has reset that.
    InfiniteOfferWidgetController* controller = nullptr;
};

TEST_F(OfferWidget, EachCheckShowsOrHidesOneWidgetThatReplacesTheLast) {
    EXPECT_EQ(controller->Widget(), nullptr) << "the first check came with the panel closed";
    struct Visit {
        double minutes;
        bool shown;
        const char* said;
    };
    // The minutes add up from visit to visit: 0, 10, 61, 90.5, 91. The run of 60 is found over at
    // 61, and the cooldown of 30 counts from that visit to 91, so 0.5 is left at 90.5 and the last
    // visit starts a new run.
    const Visit visits[] = {
        {0, true, "Event is On going. Showing Widget"},
        {10, true, "Event is On going. Showing Widget"},
        {51, false, "Event was on going.Current Time has exceeded ending time. Hiding Widget"},
        {29.5, false, "Cooldown is not over. 0.5 mins left. Hiding widget"},
        {0.5, true, "Cool down is over. Showing widget again"},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.said);
        rig.Minutes(visit.minutes);
        // A new capture for each visit: the first two expect the same line, and the first one's
        // must not count for the second.
        kit::LogCapture log;
        OpenPanel();
        EXPECT_TRUE(log.Contains(visit.said));
        ASSERT_NE(controller->Widget(), nullptr);
        EXPECT_EQ(controller->Widget()->gameObject()->activeSelf(), visit.shown);
        EXPECT_EQ(WidgetsInPanel(), 1u) << "the widget of the last check is gone";
        if (visit.shown) {
            // Only a shown widget is given an end time, so a hidden one has none to compare.
            EXPECT_EQ(controller->Widget()->countdownView->EndTime(), rig.Run().StoppingTime);
        }
        ClosePanel();
    }

    // Pressing the shown widget opens the offer screen.
    OpenPanel();
    controller->Widget()->offerButton->onClick.Invoke();
    // One entry means one opening; a press handled twice would add a second.
    EXPECT_EQ(rig.screen.opens, std::vector<bool>{false});
}

// No step runs between the checks. If the old widgets were only marked for destruction, the panel
// would still hold four here: one from opening and three from the loop.
TEST_F(OfferWidget, ChecksWithinOneFrameLeaveOneWidget) {
    OpenPanel();
    for (int check = 0; check < 3; ++check) {
        // Ended never asks the scheduler for an end time, so the id need not belong to a run.
        controller->ConfigureWidget(1, Core::EventStatus::Ended, 0.0);
    }
    EXPECT_EQ(WidgetsInPanel(), 1u) << "no frame has ended since the first check";
    ASSERT_NE(controller->Widget(), nullptr);
    EXPECT_FALSE(controller->Widget()->gameObject()->activeSelf());
}

TEST_F(OfferWidget, TheCountdownReachingZeroEndsTheRunAndHidesTheWidget) {
    OpenPanel();
    InfiniteOffersWidgetView* widget = controller->Widget();
    ASSERT_NE(widget, nullptr);
    // Frames alone do not move the clock, so the full hour is still shown after them.
    rig.Step(30);
    EXPECT_EQ(widget->countdownView->ShownText(), "01:00:00");
    // A sixtieth of a minute is one second, which takes 01:00:00 to 00:59:59.
    rig.Minutes(1.0 / 60.0);
    rig.Step();
    EXPECT_EQ(widget->countdownView->ShownText(), "00:59:59") << "it follows the trusted clock";
    EXPECT_GE(widget->countdownView->transform()->localScale().x, 1.0f) << "it grew into view";
    kit::LogCapture log;
    // 59 minutes and 59 seconds, with the second already passed, make the full 60 minutes of the
    // run.
    rig.Minutes(59.0 + 59.0 / 60.0);
    // The second step gives a repeated finish the chance to show up in the count below.
    rig.Step(2);
    EXPECT_TRUE(log.Contains("Countdown Finished. Stopping event"));
    EXPECT_FALSE(rig.Run().IsOngoing);
    EXPECT_FALSE(widget->gameObject()->activeSelf());
    EXPECT_EQ(widget->countdownView->ShownText(), "00:00:00");
    EXPECT_EQ(log.CountContaining("Countdown Finished"), 1u) << "once";

    // The widget goes with the meta scene, whose services it calls; its
    // shown text outlives it, for the next menu.
    ClosePanel();
    // A Ref can tell that its object is gone, which the plain pointer cannot.
    const engine::Ref<InfiniteOffersWidgetView> kept = widget;
    rig.meta.reset();
    rig.Step();
    EXPECT_FALSE(kept) << "the panel keeps no widget of a scene that is gone";
    Menus::IMenuLeftPanel* panel = nullptr;
    rig.ui->TryGetScreen(panel);
    // The panel goes too before the text is read, so the text can only come from the player prefs.
    engine::Object::Destroy(dynamic_cast<engine::Component*>(panel)->gameObject());
    rig.Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetString(InfinityOfferCountdownView::CacheKeyName), "00:00:00");
}

TEST(EventWidgetMappingContainer, ATypeWithoutAWidgetTakesTheDefaultAndALaterMappingWins) {
    EventWidgetMappingContainer mappings;
    mappings.defaultWidget = "Default";
    // One type is mapped twice and regular not at all, so the same container covers both the
    // duplicate and the missing entry.
    mappings.eventWidgetMappings = {{InfiniteOffersEventType::veterans_day, "First"},
                                    {InfiniteOffersEventType::veterans_day, "Second"}};
    kit::LogCapture log;
    EXPECT_EQ(mappings.GetWidgetTemplate(InfiniteOffersEventType::veterans_day), "Second");
    EXPECT_EQ(mappings.GetWidgetTemplate(InfiniteOffersEventType::regular), "Default");
    EXPECT_TRUE(log.Contains("regular has no widget in the container. Falling back to default widget"));
}

TEST(CountdownViewBase, WritesTheClockBelowADayAndDaysAndHoursFromADayOn) {
    struct Case {
        kit::TimeSpan left;
        const char* text;
    };
    // The cases sit at the borders: a negative time is written as zero, 23:59:59 is the last in
    // clock form, and one second more gives "1d 0h". From a day on the minutes are dropped, so 2
    // days, 5 hours and 30 minutes give "2d 5h".
    const Case cases[] = {
        {kit::TimeSpan::FromSeconds(0), "00:00:00"},
        {kit::TimeSpan::FromSeconds(-5), "00:00:00"},
        {kit::TimeSpan::FromSeconds(59), "00:00:59"},
        {kit::TimeSpan(23, 59, 59), "23:59:59"},
        {kit::TimeSpan(1, 0, 0, 0), "1d 0h"},
        {kit::TimeSpan(2, 5, 30, 0), "2d 5h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Menus::CountdownViewBase::RemainingText(c.left), c.text);
    }
}

} // namespace
} // namespace Game::Shop::InfiniteOfferWidgetController_test
