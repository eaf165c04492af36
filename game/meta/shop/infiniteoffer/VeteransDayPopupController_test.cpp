/*
 * Runs the controller, the real popup and the project's action queue together on a rig with a
 * settable clock. The fixture replaces the purchase answer and records which bundle was asked
 * about. The tests follow the popup from check to queue, opening and close, then cover the cases
 * where it must not appear or must not hold the queue.
 */
#include "game/meta/shop/infiniteoffer/VeteransDayPopupController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ActionQueue.h"
#include "game/meta/shop/infiniteoffer/IVeteransDayPopup.h"
#include "game/meta/shop/infiniteoffer/VeteransDayPopup.h"
#include "game/meta/shop/infiniteoffer/testing/InfiniteOfferRig.h"
#include "kit/core/Log.h"

namespace Game::Shop::VeteransDayPopupController_test {
namespace {

using testing::Calendar;
using testing::CalendarEntry;

// The clock stands on 1 June 2024; the special event runs from 31 May to 5 June.
class SpecialPopup : public ::testing::Test {
protected:
    // Starts the rig with a regular event and the special one in the calendar. Passing false for
    // special switches the latter off, which leaves the regular event in force.
    bool Start(int popupDelay, bool special = true) {
        rig.realPopup = true;
        rig.calendar = Calendar({CalendarEntry("regular", true, "", "", false, 60, 30),
                                 CalendarEntry("veterans_day", special, "31.05", "05.06", false, 10000, 30, popupDelay)});
        // The first check runs inside rig.Start, so the purchase answer has to be replaced from
        // this hook; after Start it would be too late.
        rig.beforeFirstCheck = [this](kit::DiContainer& meta) {
            controller = &meta.Resolve<VeteransDayPopupController>();
            controller->UseCanPurchase([this](const std::string& bundleId) {
                asked.push_back(bundleId);
                return canPurchase;
            });
        };
        if (!rig.Start()) {
            return false;
        }
        queue = &Core::PKSceneContext::ResolveUsingDi<Core::ActionQueue>(Core::SceneContextType::Project);
        return true;
    }
    bool Open() { return rig.ui->IsOpen<IVeteransDayPopup>(); }
    VeteransDayPopup* Popup() {
        IVeteransDayPopup* popup = nullptr;
        return rig.ui->TryGetScreen(popup) ? dynamic_cast<VeteransDayPopup*>(popup) : nullptr;
    }
    // Needs an open popup, since Popup() is null otherwise. The steps give the close and the
    // waiting action time to finish.
    void PressClose() {
        Popup()->closeButton->onClick.Invoke();
        rig.Step(30);
    }

    testing::InfiniteOfferRig rig;
    VeteransDayPopupController* controller = nullptr;
    Core::ActionQueue* queue = nullptr;
    bool canPurchase = true;
    std::vector<std::string> asked;
};

TEST_F(SpecialPopup, ShowsAtTheFirstCheckThenOnlyOnceItsDelayHasPassed) {
    ASSERT_TRUE(Start(1440));
    EXPECT_TRUE(Open()) << "a fresh save has never shown it";
    EXPECT_EQ(rig.offer.VeteransDayPopupShowTime(), rig.clock.now);
    EXPECT_EQ(asked, std::vector<std::string>{"com.navalgame.goldhammers.large"}) << "the second-to-last product";
    kit::LogCapture log;
    rig.VisitMenu();
    EXPECT_TRUE(log.Contains("The special event's popup is already queued or open. Not queueing it again"));
    PressClose();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(controller->IsQueuedOrOpen());
    EXPECT_FALSE(queue->IsActive()) << "the queue moved on at the close";

    struct Later {
        double minutes;
        bool shown;
    };
    // The waits add up from the first showing: 1380, then 1439, then 1440 minutes. Only the last
    // reaches the delay of 1440, which pins the boundary to the minute.
    for (const Later& later : {Later{60 * 23, false}, Later{59, false}, Later{1, true}}) {
        SCOPED_TRACE(later.minutes);
        rig.Minutes(later.minutes);
        rig.VisitMenu();
        EXPECT_EQ(Open(), later.shown);
    }
}

TEST_F(SpecialPopup, ChecksBeforeItsShowTimeIsWrittenQueueItOnce) {
    // A delay of zero means time refuses nothing, so the queued flag alone has to stop the second
    // check.
    ASSERT_TRUE(Start(0));
    PressClose();
    // No step comes between the two calls, so the first action is still waiting when the second
    // check is made.
    controller->TryShowPopup();
    controller->TryShowPopup();
    EXPECT_EQ(queue->WaitingCount(), 1u);
    rig.Step(3);
    EXPECT_TRUE(Open());
    EXPECT_EQ(queue->WaitingCount(), 0u);
    PressClose();
    EXPECT_FALSE(queue->IsActive());
}

TEST_F(SpecialPopup, AShowingThatFindsThePopupOpenEndsAtOnce) {
    ASSERT_TRUE(Start(0));
    PressClose();
    // Opened past the controller and without its properties, so its flag is still off and no close
    // of this popup would reach its OnClosed.
    rig.ui->Open<IVeteransDayPopup>();
    rig.Step();
    kit::LogCapture log;
    controller->TryShowPopup();
    rig.Step(3);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The special event's popup is already open. This showing ends at once"));
    EXPECT_FALSE(queue->IsActive()) << "nothing waits for a close that belongs to another showing";
    EXPECT_FALSE(controller->IsQueuedOrOpen());
}

TEST_F(SpecialPopup, AQueuedShowingWhoseSceneWentShowsNothing) {
    ASSERT_TRUE(Start(0));
    PressClose();
    controller->TryShowPopup();
    EXPECT_EQ(queue->WaitingCount(), 1u);
    // Takes the scene's controller away while its action still waits in the project's queue. The
    // action must then find its weak pointer expired and end, or the queue would stay active.
    rig.meta.reset();
    rig.Step(5);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(queue->IsActive());
}

TEST_F(SpecialPopup, TheGetButtonClosesItAndPreviewsTheChainsEnd) {
    ASSERT_TRUE(Start(1440));
    ASSERT_TRUE(Open());
    Popup()->getButton->onClick.Invoke();
    rig.Step(30);
    EXPECT_FALSE(Open());
    // The recorded value is the argument of Open: one opening, made with true.
    EXPECT_EQ(rig.screen.opens, std::vector<bool>{true});
    EXPECT_EQ(rig.screen.finales, 1);
    EXPECT_FALSE(queue->IsActive());
}

// One reason for refusal: the fixture's two settings and the log line expected from them.
struct Refusal {
    bool special;
    bool canPurchase;
    const char* said;
};

class SpecialPopupRefused : public SpecialPopup, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SpecialPopupRefused, AtEveryCheck) {
    // Set before Start, like the log capture, because the first check already happens in there.
    canPurchase = GetParam().canPurchase;
    kit::LogCapture log;
    ASSERT_TRUE(Start(0, GetParam().special));
    rig.VisitMenu();
    EXPECT_FALSE(Open());
    // One line from the check at the start and one from the menu visit: a refusal leaves nothing
    // behind that would silence the next check.
    EXPECT_EQ(log.CountContaining(GetParam().said), 2u);
}

// Each row spoils one condition and keeps the other good, so the logged reason can come only from
// that one.
INSTANTIATE_TEST_SUITE_P(
    BoughtBundleOrRegularEvent, SpecialPopupRefused,
    ::testing::Values(Refusal{true, false,
                              "The special reward bundle com.navalgame.goldhammers.large is already purchased. Not "
                              "showing popup."},
                      Refusal{false, true, "Event type is regular. Cant show popup"}));

} // namespace
} // namespace Game::Shop::VeteransDayPopupController_test
