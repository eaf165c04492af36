/*
 * Checks how a GenericUITweener starts, where its move begins and ends, and how its pulse runs, by
 * stepping an engine in fixed ticks and reading the element's position, scale and alpha. Make
 * builds an element with a known place, delay, duration and target, and Seconds moves time on.
 * Each test sets the fields it needs on that element before it triggers the transition, because
 * the starting place and the fade's start are expected at once, before a tick has passed.
 */
#include "game/menus/common/GenericUITweener.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Game::Menus::GenericUITweener_test {
namespace {

using Trigger = GenericUITweener::UITransitionTriggerType;
using Kind = GenericUITweener::UITransitionType;

// One tick in seconds. The delay of 0.1 and the duration of 0.5 set in Make are 2 and 10 ticks, so
// the checks fall on tick boundaries.
constexpr float Frame = 0.05f;

// The element with the two components the tests work on. The pointers do not own anything; the
// object lives in the scene.
struct Tweened {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    GenericUITweener* tweener = nullptr;
};

// An element switched off while its tweener is set up, as a template's is.
Tweened Make(Kind kind, Trigger trigger, bool switchOn = true) {
    Tweened made;
    made.object = engine::GameObject::Create("Skip");
    // Switched off before the tweener is added, so that a WhenEnabled tweener finds its type,
    // delay and target already set when it is switched on below.
    made.object->SetActive(false);
    made.rect = made.object->AddComponent<engine::RectTransform>();
    made.rect->SetAnchoredPosition({10.0f, 20.0f});
    made.tweener = made.object->AddComponent<GenericUITweener>();
    made.tweener->_transitionType = kind;
    made.tweener->_transitionTriggerType = trigger;
    made.tweener->_easeType = kit::Ease::Linear;
    made.tweener->_initialDelay = 0.1f;
    made.tweener->_transitionDuration = 0.5f;
    // Differs from the place set above in both x and y, so an element that moved cannot be
    // mistaken for one that stayed.
    made.tweener->_moveTo = {300.0f, -40.0f, 0.0f};
    if (switchOn) {
        made.object->SetActive(true);
    }
    return made;
}

// Ticks the engine in whole frames until the given time is covered. The small slack keeps the
// rounding of the summed t from adding a tick: 0.1 seconds gives ticks at t = 0 and 0.05 and then
// stops.
void Seconds(engine::Engine& engine, float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
        engine.Tick(Frame);
    }
}

TEST(GenericUITweener, StartsOnlyOnItsOwnTrigger) {
    struct Case {
        Trigger trigger;
        bool movesWhenSwitchedOn;
        bool movesWhenCalled;
    };
    const Case cases[] = {
        {Trigger::WhenEnabled, true, false},
        {Trigger::OnPublicCall, false, true},
        {Trigger::OnSignal, false, false},
    };
    engine::Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        Tweened element = Make(Kind::Move, c.trigger);
        // One second outlasts the 0.1 of delay and the 0.5 of movement, so a move that started has
        // ended exactly on its target.
        Seconds(engine, 1.0f);
        EXPECT_EQ(element.rect->anchoredPosition() == engine::Vector2(300.0f, -40.0f), c.movesWhenSwitchedOn);
        // Put back by hand, so that the second check sees only what the call does and not the end
        // of a move started by switching on.
        element.rect->SetAnchoredPosition({10.0f, 20.0f});
        element.tweener->TriggerStateTransition();
        Seconds(engine, 1.0f);
        EXPECT_EQ(element.rect->anchoredPosition() == engine::Vector2(300.0f, -40.0f), c.movesWhenCalled);
    }
}

TEST(GenericUITweener, AMoveStartsFromItsStartOrFromWhereTheElementIsAfterItsDelay) {
    engine::Engine engine;
    Tweened fromStart = Make(Kind::Move, Trigger::OnPublicCall);
    fromStart.tweener->_startFrom = {-100.0f, 0.0f, 0.0f};
    Tweened fromHere = Make(Kind::Move, Trigger::OnPublicCall);
    fromStart.tweener->TriggerStateTransition();
    fromHere.tweener->TriggerStateTransition();
    EXPECT_EQ(fromStart.rect->anchoredPosition(), engine::Vector2(-100.0f, 0.0f)) << "placed at once";
    EXPECT_EQ(fromHere.rect->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    Seconds(engine, 0.1f);
    EXPECT_EQ(fromHere.rect->anchoredPosition(), engine::Vector2(10.0f, 20.0f)) << "still in its delay";
    // The time since the trigger is now 0.35 seconds: 0.1 of delay and 0.25 of the 0.5 of
    // movement. With linear easing that is the middle: (-100 + 300) / 2 = 100 for the one and (10
    // + 300) / 2 = 155 for the other.
    Seconds(engine, 0.25f);
    EXPECT_NEAR(fromStart.rect->anchoredPosition().x, 100.0f, 1.0f) << "half way";
    EXPECT_NEAR(fromHere.rect->anchoredPosition().x, 155.0f, 1.0f);
    Seconds(engine, 0.5f);
    EXPECT_EQ(fromHere.rect->anchoredPosition(), engine::Vector2(300.0f, -40.0f));
    EXPECT_FALSE(fromHere.tweener->Sequence().IsActive()) << "it plays once";

    // A new transition ends the running one at its end first.
    fromStart.tweener->_moveTo = {0.0f, 0.0f, 0.0f};
    fromStart.tweener->TriggerStateTransition();
    // After 0.1 of delay this move is 0.1 into its 0.5 seconds, so it is still well short of its
    // end at (0, 0) when the next one is triggered.
    Seconds(engine, 0.2f);
    fromStart.tweener->_moveTo = {50.0f, 50.0f, 0.0f};
    // A zero start means "from where the element is", so the position checked below is the end of
    // the interrupted move and not a start set for the new one.
    fromStart.tweener->_startFrom = {};
    fromStart.tweener->TriggerStateTransition();
    EXPECT_EQ(fromStart.rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

TEST(GenericUITweener, AScaleTransitionPulsesForTheElementsLifeAndAFadeDoesNothing) {
    engine::Engine engine;
    Tweened pulse = Make(Kind::Scale, Trigger::OnPublicCall);
    auto* group = pulse.object->AddComponent<engine::CanvasGroup>();
    pulse.tweener->_startFrom = {0.5f, 0.5f, 0.5f};
    pulse.tweener->_hasFade = true;
    pulse.tweener->_canvasGroup = group;
    pulse.tweener->_fadeTarget = 0.2f;
    pulse.tweener->TriggerStateTransition();
    EXPECT_FLOAT_EQ(pulse.object->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
    // One way takes the delay and the duration, 0.1 + 0.5 = 0.6 seconds. The same time is expected
    // to bring it back, so the way back has to include the delay as well.
    Seconds(engine, 0.6f);
    EXPECT_NEAR(pulse.object->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-3f);
    Seconds(engine, 0.6f);
    EXPECT_NEAR(pulse.object->transform()->localScale().x, 0.5f, 1e-3f) << "and back";
    EXPECT_NEAR(group->alpha(), 0.2f, 1e-3f);
    // More than sixteen further passes of 0.6 seconds, enough to tell an endless pulse from one
    // with a few repeats.
    Seconds(engine, 10.0f);
    EXPECT_TRUE(pulse.tweener->Sequence().IsActive()) << "for as long as it lives";
    const kit::Sequence running = pulse.tweener->Sequence();
    engine::Object::Destroy(pulse.object);
    engine.Tick(Frame);
    EXPECT_FALSE(running.IsActive());

    Tweened fade = Make(Kind::Fade, Trigger::OnPublicCall);
    fade.tweener->TriggerStateTransition();
    EXPECT_FALSE(fade.tweener->Sequence().IsActive());
    // Make gave this element a move target too, so staying at (10, 20) shows that a fade does not
    // fall back to a move.
    Seconds(engine, 1.0f);
    EXPECT_EQ(fade.rect->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
}

} // namespace
} // namespace Game::Menus::GenericUITweener_test
