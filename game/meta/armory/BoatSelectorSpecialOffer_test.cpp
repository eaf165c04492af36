// The vehicle list's entry for an infinite offer's vehicle: it stays only for
// the live offer of its own type, and says why it goes.

#include "game/meta/armory/BoatSelectorSpecialOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/menus/types/IInfiniteOfferScreenOpener.h"
#include "game/meta/armory/InfiniteOfferScreenOpener.h"
#include "game/meta/shop/infiniteoffer/testing/InfiniteOfferRig.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Armory::BoatSelectorSpecialOffer_test {
namespace {

using Game::Shop::InfiniteOffersEventType;
using Game::Shop::testing::Calendar;
using Game::Shop::testing::CalendarEntry;

// Builds a fresh rig for each case, makes the "Tang" entry and, after one step, checks both that
// the entry is kept or gone and that the matching reason was logged.
TEST(BoatSelectorSpecialOffer, StaysOnlyForTheLiveOfferOfItsTypeAndLogsWhyItGoes) {
    struct Case {
        const char* what;
        bool regularActive;
        // Zero skips the clock change and the extra menu visit. The case of the finished run uses
        // 61, just above the 60 in its calendar entry.
        double minutesLater;
        InfiniteOffersEventType own;
        bool stays;
        const char* line;
    };
    const Case cases[] = {
        {"the live offer of its type", true, 0, InfiniteOffersEventType::regular, true,
         "[BoatSelectorSpecialOffer] Infinite Offer is Live and Active with event type regular. The button Tang will "
         "stay."},
        {"the calendar has the offer off", false, 0, InfiniteOffersEventType::regular, false,
         "[BoatSelectorSpecialOffer] Config of type regular is not active. Hiding BoatSelector for Tang Button"},
        {"the offer's run is over", true, 61, InfiniteOffersEventType::regular, false,
         "[BoatSelectorSpecialOffer] Infinite offer is not active now. the Button will not appear"},
        {"another type's offer", true, 0, InfiniteOffersEventType::veterans_day, false,
         "[BoatSelectorSpecialOffer] Config event type regular does not match with veterans_day. Hiding BoatSelector "
         "for Tang Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::Shop::testing::InfiniteOfferRig rig;
        // Only the regular offer can run here, since veterans_day is off in each case. The last
        // case's entry therefore asks for a type that differs from the live one.
        rig.calendar = Calendar({CalendarEntry("regular", c.regularActive, "", "", false, 60, 30),
                                 CalendarEntry("veterans_day", false, "08.11", "12.11")});
        // Start stands left of the || so that it runs in each case. A false result is accepted
        // only where the calendar has the regular offer off.
        ASSERT_TRUE(rig.Start() || !c.regularActive);
        // Time moves before the entry is made, so the entry meets an offer that is already over,
        // not one that ends while the entry is shown.
        if (c.minutesLater > 0) {
            rig.Minutes(c.minutesLater);
            rig.VisitMenu();
        }
        Core::PKSceneContext::InitSceneContext(*rig.meta, Core::SceneContextType::Meta);
        // Capturing begins after the rig has started, so the counts below cover only what is
        // logged from the entry's creation on.
        kit::LogCapture log;
        engine::GameObject* entry = engine::GameObject::Create("BoatSelectorSpecialOffer");
        // Kept inactive while it is put together, so that the vehicle and the event type are set
        // before the selector wakes.
        entry->SetActive(false);
        entry->AddComponent<engine::RectTransform>();
        auto* selector = entry->AddComponent<BoatSelectorSpecialOffer>();
        selector->_subInfo = std::make_shared<Player::PlayerVehicleBlueprint>("Tang");
        selector->eventType = c.own;
        entry->SetActive(true);
        // A Ref reads as null once its object is destroyed, which lets the check after the step
        // tell a removed entry from a kept one.
        engine::Ref<engine::GameObject> kept = entry;
        rig.Step();
        EXPECT_EQ(kept.Get() != nullptr, c.stays);
        // Exactly one match is wanted, so a reason that is missing or logged twice fails the case.
        EXPECT_EQ(log.CountContaining(c.line), 1u);
        Core::PKSceneContext::RemoveContainer(*rig.meta);
    }
}

// A tap on the live offer's vehicle closes the armory and shows the offer's
// final reward through the menus' opener, with input blocked meanwhile.
TEST(BoatSelectorSpecialOffer, ATapClosesTheArmoryAndShowsTheOffersFinalReward) {
    Game::Shop::testing::InfiniteOfferRig rig;
    rig.calendar = Calendar({CalendarEntry("regular", true, "", "", false, 60, 30)});
    InfiniteOfferScreenOpener opener(&rig.screen);
    // The hook has to be set before Start. The opener already holds the rig's screen, so its
    // Inject is not called here.
    rig.beforeFirstCheck = [&opener](kit::DiContainer& meta) {
        meta.BindInstance<Menus::IInfiniteOfferScreenOpener>(opener);
    };
    ASSERT_TRUE(rig.Start());
    Core::PKSceneContext::InitSceneContext(*rig.meta, Core::SceneContextType::Meta);
    engine::GameObject* entry = engine::GameObject::Create("BoatSelectorSpecialOffer");
    entry->SetActive(false);
    auto* rect = entry->AddComponent<engine::RectTransform>();
    auto* selector = entry->AddComponent<BoatSelectorSpecialOffer>();
    selector->_subInfo = std::make_shared<Player::PlayerVehicleBlueprint>("Tang");
    selector->_button = engine::UiFactory::CreateButton("_button", rect, "");
    selector->eventType = InfiniteOffersEventType::regular;
    entry->SetActive(true);
    engine::Ref<engine::GameObject> kept = entry;
    rig.Step();
    ASSERT_NE(kept.Get(), nullptr);
    int backPresses = 0;
    // The count of back presses is how this test sees the armory being closed.
    kit::Disposable back = rig.meta->Resolve<kit::SignalBus>().Subscribe<Core::TopHudBackButtonPressedSignal>(
        [&backPresses](const Core::TopHudBackButtonPressedSignal&) { ++backPresses; });
    // Openings and finales from before the tap are set aside, so that the checks see the tap's own
    // effects alone.
    const int finalesBefore = rig.screen.finales;
    rig.screen.opens.clear();
    selector->_button->onClick.Invoke();
    rig.Step();
    EXPECT_EQ(backPresses, 1);
    // Comparing the whole vector checks two things: there was one opening, and it asked for the
    // preview of the last reward.
    EXPECT_EQ(rig.screen.opens, std::vector<bool>{true}) << "on the final card";
    EXPECT_EQ(rig.screen.finales - finalesBefore, 1);
    // The selector itself is the key of the request, so this looks at its own block and no one
    // else's.
    EXPECT_FALSE(rig.ui->HasUIInteractionUnblockRequest(selector)) << "lifted once the final reward is shown";
    back.Dispose();
    Core::PKSceneContext::RemoveContainer(*rig.meta);
}

} // namespace
} // namespace Game::Meta::Armory::BoatSelectorSpecialOffer_test
