#include "game/menus/common/GenericUITweener.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus {
namespace {

using engine::testing::UiRig;
using Transition = GenericUITweener::UITransitionType;
using Trigger = GenericUITweener::UITransitionTriggerType;

constexpr float Step = 0.05f;

// An element at (10, 20) with a tweener of 0.5 s after a 0.1 s delay,
// switched off until a test has set it up.
struct TweenerRig {
    UiRig ui;
    engine::RectTransform* element = engine::UiFactory::CreateRect("Element", ui.root());
    GenericUITweener* tweener = nullptr;

    TweenerRig(Transition type, Trigger trigger) {
        element->SetAnchoredPosition(engine::Vector2(10.0f, 20.0f));
        element->gameObject()->SetActive(false);
        tweener = element->gameObject()->AddComponent<GenericUITweener>();
        tweener->_transitionType = type;
        tweener->_transitionTriggerType = trigger;
        tweener->_initialDelay = 0.1f;
        tweener->_moveTo = engine::Vector3(100.0f, -50.0f, 0.0f);
    }
    void On() { element->gameObject()->SetActive(true); }
    void Seconds(float seconds) {
        for (float t = 0.0f; t + Step / 2.0f < seconds; t += Step) {
            ui.engine.Tick(Step);
        }
    }
    engine::Vector2 At() const { return element->anchoredPosition(); }
};

TEST(GenericUITweener, TheTriggerDecidesWhenItStarts) {
    struct Case {
        Trigger trigger;
        bool startsWhenEnabled;
        bool startsOnCall;
    };
    for (const Case& c : {Case{Trigger::WhenEnabled, true, false}, Case{Trigger::OnPublicCall, false, true},
                          Case{Trigger::OnSignal, false, false}}) {
        TweenerRig rig(Transition::Move, c.trigger);
        rig.On();
        EXPECT_EQ(rig.tweener->IsTransitionRunning(), c.startsWhenEnabled) << static_cast<int>(c.trigger);
        rig.tweener->TriggerStateTransition();
        EXPECT_EQ(rig.tweener->IsTransitionRunning(), c.startsWhenEnabled || c.startsOnCall)
            << static_cast<int>(c.trigger);
    }
}

TEST(GenericUITweener, AMovePlaysOnceFromItsStartOrFromWhereItIs) {
    TweenerRig fromHere(Transition::Move, Trigger::OnPublicCall);
    fromHere.On();
    fromHere.tweener->TriggerStateTransition();
    fromHere.Seconds(0.1f);
    EXPECT_EQ(fromHere.At(), engine::Vector2(10.0f, 20.0f)) << "a zero start leaves it in place for the delay";
    fromHere.Seconds(0.3f);
    EXPECT_GT(fromHere.At().x, 10.0f);
    EXPECT_LT(fromHere.At().x, 100.0f);
    fromHere.Seconds(0.4f);
    EXPECT_EQ(fromHere.At(), engine::Vector2(100.0f, -50.0f));
    EXPECT_FALSE(fromHere.tweener->IsTransitionRunning()) << "it plays once";

    TweenerRig fromStart(Transition::Move, Trigger::OnPublicCall);
    fromStart.tweener->_startFrom = engine::Vector3(-300.0f, 0.0f, 0.0f);
    fromStart.On();
    fromStart.tweener->TriggerStateTransition();
    EXPECT_EQ(fromStart.At(), engine::Vector2(-300.0f, 0.0f)) << "it jumps to its start";
    fromStart.Seconds(0.2f);
    // A second start completes the first one before it begins again.
    fromStart.tweener->StartTransition();
    EXPECT_EQ(fromStart.At(), engine::Vector2(-300.0f, 0.0f));
    fromStart.Seconds(0.7f);
    EXPECT_EQ(fromStart.At(), engine::Vector2(100.0f, -50.0f));
}

TEST(GenericUITweener, APulseScalesBetweenItsStartAndFullSizeForEver) {
    TweenerRig rig(Transition::Scale, Trigger::WhenEnabled);
    rig.tweener->_startFrom = engine::Vector3(0.5f);
    rig.tweener->_hasFade = true;
    rig.tweener->_fadeTarget = 0.2f;
    auto* group = rig.element->gameObject()->AddComponent<engine::CanvasGroup>();
    rig.tweener->_canvasGroup = group;
    rig.On();
    EXPECT_FLOAT_EQ(rig.element->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
    rig.Seconds(0.6f);
    EXPECT_NEAR(rig.element->localScale().x, 1.0f, 1e-4f) << "full size at the end of the way up";
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    rig.Seconds(0.6f);
    EXPECT_NEAR(rig.element->localScale().x, 0.5f, 1e-4f) << "and back to its start";
    EXPECT_NEAR(group->alpha(), 0.2f, 1e-4f);
    rig.Seconds(0.3f);
    EXPECT_TRUE(rig.tweener->IsTransitionRunning());

    TweenerRig fade(Transition::Fade, Trigger::WhenEnabled);
    fade.On();
    fade.tweener->StartTransition();
    EXPECT_FALSE(fade.tweener->IsTransitionRunning()) << "a fade tweener does nothing";
}

} // namespace
} // namespace Game::Menus
