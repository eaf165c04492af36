/*
 * Follows one regular offer run through the coordinator: ongoing after start-up, visible to the
 * vehicle unlocks once the meta scene's container is registered, and over when its time has
 * passed.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"

#include <gtest/gtest.h>

#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/meta/shop/infiniteoffer/testing/InfiniteOfferRig.h"
#include "game/meta/shop/types/IInfiniteOfferEventState.h"

namespace Game::Shop::InfiniteOfferEventCoordinator_test {
namespace {

using testing::Calendar;
using testing::CalendarEntry;

TEST(InfiniteOfferEventCoordinator, AnOfferIsOnWhileItsTypeIsInForceItsRunGoesOnAndItsEntryIsActive) {
    testing::InfiniteOfferRig rig;
    // The regular run lasts 60 minutes, which the 61-minute step below exceeds.
    rig.calendar = Calendar({CalendarEntry("regular", true, "", "", false, 60, 30),
                             CalendarEntry("veterans_day", false, "08.11", "12.11")});
    ASSERT_TRUE(rig.Start());
    EXPECT_TRUE(rig.coordinator->IsEventOngoing(InfiniteOffersEventType::regular));
    EXPECT_FALSE(rig.coordinator->IsEventOngoing(InfiniteOffersEventType::veterans_day)) << "not the type in force";

    // The vehicle unlocks find it in the meta scene's container.
    EXPECT_EQ(Meta::UnlockSources::Current().infiniteOffers, nullptr) << "no meta scene yet";
    Core::PKSceneContext::InitSceneContext(*rig.meta, Core::SceneContextType::Meta);
    EXPECT_EQ(Meta::UnlockSources::Current().infiniteOffers,
              static_cast<const IInfiniteOfferEventState*>(rig.coordinator));
    // Unregisters the container while the rig still exists, so that the scene context does not
    // keep a container that is gone.
    Core::PKSceneContext::RemoveContainer(*rig.meta);

    // The run's hour is over.
    rig.Minutes(61);
    rig.VisitMenu();
    EXPECT_FALSE(rig.Run().IsOngoing);
    EXPECT_FALSE(rig.coordinator->IsEventOngoing(InfiniteOffersEventType::regular));
}

} // namespace
} // namespace Game::Shop::InfiniteOfferEventCoordinator_test
