/*
 * Tests three small effect components by driving an engine or a ship rig through time and checking
 * which objects are shown, destroyed or reported. The fire and demolition tests build bare objects
 * in their own engine, while the torpedo test needs the rig's ship, its health and its torpedo.
 * Results are read from active flags, from references that turn empty on destruction, and from the
 * feedback journal and the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/destruction/DestructibleBody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/FeedbackJournal.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/ColliderCount.h"
#include "game/battle/units/behaviours/DamageFireView.h"
#include "game/battle/units/behaviours/DemolitionEvent.h"
#include "game/battle/units/behaviours/testing/HitReactionRig.h"
#include "kit/core/Log.h"

namespace Game::Units::HitFeedbackHelpers_test {
namespace {

using testing::HitReactionRig;

// On its first frame the fire's old smoke is swapped for the new.
TEST(DamageFireView, SwapsTheOldSmokeForTheNewWhenItFirstShows) {
    engine::Engine engine;
    engine::GameObject* fire = engine::GameObject::Create("Fire");
    // The parent is inactive before the component is added, so Start cannot run until the test
    // shows it.
    fire->SetActive(false);
    engine::GameObject* old = engine::GameObject::Create("Old", fire->transform());
    engine::GameObject* fresh = engine::GameObject::Create("New", fire->transform());
    fresh->SetActive(false);
    fire->AddComponent<DamageFireView>()->SetParts(old, fresh);
    // A frame passes with the fire hidden, and the old smoke must still be on: the swap waits for
    // the first showing, not for the component's creation.
    engine.Tick(0.1f);
    EXPECT_TRUE(old->activeSelf());
    fire->SetActive(true);
    engine.Tick(0.1f);
    EXPECT_FALSE(old->activeSelf());
    EXPECT_TRUE(fresh->activeSelf());
}

// A torpedo through the trigger looks again 10 s later: the object goes if
// the ship above it has no health left by then, and stays while it lives.
TEST(ColliderCount, GoesTenSecondsAfterATorpedoThatFinishedItsShip) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the ship was sunk" : "the ship still floats");
        HitReactionRig rig;
        engine::GameObject* effect = engine::GameObject::Create("SinkingEffect", rig.root->transform());
        // The trigger has to lie in the path of the rig's torpedo. If it were missed, no check
        // would start and the round with the sunk ship would fail.
        effect->transform()->SetLocalPosition({11.5f, 2.0f, 30.0f});
        auto* trigger = effect->AddComponent<engine::BoxCollider>();
        trigger->SetSize(engine::Vector3(4.0f));
        trigger->SetIsTrigger(true);
        effect->AddComponent<ColliderCount>();
        // This reference does not keep the object alive; it turns false once the object is
        // destroyed.
        const engine::Ref<engine::GameObject> alive(effect);
        rig.Torpedo();
        rig.Seconds(1.0f);
        // The ship is sunk after the torpedo has been sent, which shows that the health is read at
        // the end of the wait and not at the moment of entry.
        if (killed) {
            rig.Kill();
        }
        // This makes 1.0 + 8.5 = 9.5 s since the torpedo was sent, so the 10 s check is still
        // pending even for a sunk ship. The further second below brings it to 10.5 s, past the
        // check.
        rig.Seconds(8.5f);
        EXPECT_TRUE(alive);
        rig.Seconds(1.0f);
        EXPECT_EQ(static_cast<bool>(alive), !killed);
    }
}

// While enabled it hears its own body's demolition (smoke and fire at the
// blow) and, asked to, every demolition of the engine (logged); disabled it
// hears neither.
TEST(DemolitionEvent, HearsItsBodyAndTheEngineWhileEnabled) {
    engine::Engine engine;
    kit::LogCapture log;
    engine::GameObject* wreck = engine::GameObject::Create("Wreck");
    auto* body = wreck->AddComponent<engine::DestructibleBody>();
    body->fragments = {engine::GameObject::Create("Shard1"), engine::GameObject::Create("Shard2")};
    engine::GameObject* other = engine::GameObject::Create("Buoy");
    auto* otherBody = other->AddComponent<engine::DestructibleBody>();
    auto* events = engine::GameObject::Create("Events")->AddComponent<DemolitionEvent>();
    // OnEnable reads the fields once, so they are filled in while the component is disabled and
    // take effect when it is enabled again.
    events->SetEnabled(false);
    events->globalSubscription = true;
    events->localSubscription = true;
    events->localRigidComponent = body;
    events->smokefireFeedback = engine::GameObject::Create("SmokeFire")->AddComponent<engine::FeedbackPlayer>();
    events->SetEnabled(true);

    // One blow reaches both subscriptions: the local one plays the feedback at this point, and the
    // global one logs the name, the two fragments and the point.
    body->Demolish(engine::Vector3(1.5f, 2.0f, -3.25f));
    const auto& journal = engine.Service<engine::FeedbackJournal>();
    ASSERT_EQ(journal.Count(engine::FeedbackJournal::Kind::Play), 1u);
    EXPECT_EQ(journal.Entries().back().position, engine::Vector3(1.5f, 2.0f, -3.25f));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info,
                             "Global demolition: Wreck was just demolished and created 2 fragments"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "Contact point: (1.50, 2.00, -3.25)"));
    // The second body is heard only through the global subscription, so it adds log lines while
    // the play count stays at 1.
    otherBody->Demolish(engine::Vector3(0.0f));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "Global demolition: Buoy was just demolished and created 0 fragments"));
    EXPECT_EQ(journal.Count(engine::FeedbackJournal::Kind::Play), 1u) << "not its own body";

    events->SetEnabled(false);
    // The number of log entries is compared, so any line at all written for the late demolition
    // would fail the test.
    const size_t lines = log.Entries().size();
    auto* late = engine::GameObject::Create("Late")->AddComponent<engine::DestructibleBody>();
    late->Demolish(engine::Vector3(0.0f));
    EXPECT_EQ(log.Entries().size(), lines);
}

} // namespace
} // namespace Game::Units::HitFeedbackHelpers_test
