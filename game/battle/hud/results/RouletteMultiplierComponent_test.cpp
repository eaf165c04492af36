/*
 * Tests the roulette as Create builds it, on a UI rig whose clock is advanced by hand. Most cases
 * go through RouletteRig, which swaps in a rounder amplitude and a black-to-white gradient so that
 * positions and colours can be worked out on paper. The cursor is either placed directly, to test
 * picking, or moved by ticking the engine, to test the sweep and the glow. The last test builds
 * its own roulette, because it needs to control when the object is switched on.
 */
#include "game/battle/hud/results/RouletteMultiplierComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/battle/hud/results/RouletteMultiplierSegment.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI::RouletteMultiplierComponent_test {
namespace {

using engine::testing::UiRig;

// Seconds per engine tick. The durations passed to Seconds are multiples of it, so they come out
// as whole numbers of ticks.
constexpr float Step = 0.05f;

// The roulette of the game's template on a canvas, its cursor sweeping
// between -400 and +400 and its gradient from black (0) to white (1).
struct RouletteRig {
    // Must stay declared before roulette, whose initialiser needs ui.root().
    UiRig ui;
    RouletteMultiplierComponent* roulette = RouletteMultiplierComponent::Create(ui.root());

    RouletteRig() {
        // Replaces the template's 392, so that -200 is exactly a quarter of the way and 0 exactly
        // half.
        roulette->cursorAmplitude = engine::Vector2(400.0f, 0.0f);
        // From black to white, a colour's red channel equals its place on the gradient, which lets
        // the tests compare shades as plain numbers.
        roulette->segmentColors = {{0.0f, engine::Color::black()}, {1.0f, engine::Color::white()}};
        ui.Frame();
    }
    void At(float x) { roulette->cursor->SetAnchoredPosition(engine::Vector2(x, 0.0f)); }
    float CursorX() const { return roulette->cursor->anchoredPosition().x; }
    void Seconds(float seconds) {
        // The half step absorbs the rounding of the summed t. For 0.5 s the tenth tick starts near
        // 0.45 and passes, while 0.5 + 0.025 ends the loop, so exactly ten ticks run.
        for (float t = 0.0f; t + Step / 2.0f < seconds; t += Step) {
            ui.engine.Tick(Step);
        }
    }
    RouletteMultiplierSegment* Segment(size_t i) const { return roulette->Segments().at(i).Get(); }
};

// Covers what SetUp hands to the segments, how the bar then lays them out, and that a second call
// replaces the first set instead of adding to it.
TEST(RouletteMultiplierComponent, SegmentsTakeTheirWeightsLabelsAndGradient) {
    RouletteRig rig;
    // One weight short: the last segment weighs 1.
    rig.roulette->SetUp(1.0f, {2.0f, 3.0f, 5.0f, 3.0f, 1.5f}, {2, 1, 1, 1});
    ASSERT_EQ(rig.roulette->Segments().size(), 5u);
    const std::vector<int> weights{2, 1, 1, 1, 1};
    const std::vector<std::string> labels{"x2", "x3", "x5", "x3", "x1.5"};
    // (m - 1.5) / 3.5 along the gradient.
    const std::vector<float> shades{0.5f / 3.5f, 1.5f / 3.5f, 1.0f, 1.5f / 3.5f, 0.0f};
    for (size_t i = 0; i < 5; ++i) {
        RouletteMultiplierSegment* segment = rig.Segment(i);
        EXPECT_EQ(segment->Weight(), weights[i]) << i;
        EXPECT_EQ(segment->label->text(), labels[i]) << i;
        EXPECT_NEAR(segment->colorTarget->color().r, shades[i], 1e-5f) << i;
        EXPECT_FALSE(segment->_segmentGlow->gameObject()->activeSelf()) << "no highlight yet";
    }
    EXPECT_FALSE(rig.roulette->segmentSample->gameObject()->activeSelf()) << "the template stays hidden";

    // The bar lays the segments out by weight: 2 : 1 : 1 : 1 : 1 of 800.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rig.Segment(0)->transform()->parent()->GetComponent<engine::RectTransform>());
    // The weights 2 + 1 + 1 + 1 + 1 make 6, so one unit is about 133.33 wide and the first segment
    // about 266.67.
    const float unit = 800.0f / 6.0f;
    for (size_t i = 0; i < 5; ++i) {
        auto* rect = rig.Segment(i)->GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rect->rect().width, unit * static_cast<float>(weights[i]), 0.01f) << i;
    }

    // A new set-up replaces the segments; equal multipliers all take the
    // gradient's start.
    rig.roulette->SetUp(1.0f, {2.0f, 2.0f}, {});
    // A frame passes before the count below, which looks at the bar's children themselves and not
    // at Segments(), where the old entries are dropped at once.
    rig.ui.Frame();
    ASSERT_EQ(rig.roulette->Segments().size(), 2u);
    // The hidden template is a child of the bar as well, so active children are counted rather
    // than all of them.
    int shown = 0;
    for (int i = 0; i < rig.roulette->segmentSample->transform()->parent()->childCount(); ++i) {
        shown += rig.roulette->segmentSample->transform()->parent()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2) << "the earlier segments are gone";
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(rig.Segment(i)->colorTarget->color().r, 0.0f);
        EXPECT_EQ(rig.Segment(i)->Weight(), 1);
    }
}

// Places the cursor by hand and checks the multiplier under it, with most of the weight on the
// edges between segments and on the ends of the range.
TEST(RouletteMultiplierComponent, TheCursorPicksBySharesOfTheWeight) {
    struct Case {
        const char* name;
        std::vector<float> multipliers;
        std::vector<int> weights;
        float x;
        float expected;
    };
    const std::vector<float> shipped{2.0f, 3.0f, 5.0f, 3.0f, 2.0f};
    const std::vector<int> shippedWeights{2, 1, 1, 1, 2};
    // These multipliers all differ, so the value returned tells which segment was picked.
    const std::vector<float> three{1.0f, 2.0f, 4.0f};
    const std::vector<int> edges{1, 1, 2};
    // With three and edges the total is 4 and the edges lie at sums 1 and 2. At -200 the target is
    // 0.25 * 4 = 1, which the first segment reaches; at -199 it is 1.005, which takes the second.
    // At 460 the share 860 / 800 is capped to 1, and the target 4 falls to the last. Quarters and
    // halves are exact in floating point, so the edge cases do not hang on rounding.
    const Case cases[] = {
        {"the middle of the shipped bar: 3.5 of 7", shipped, shippedWeights, 0.0f, 5.0f},
        {"a quarter: 1.75 of 7", shipped, shippedWeights, -200.0f, 2.0f},
        {"at -A", shipped, shippedWeights, -400.0f, 2.0f},
        {"at +A, the last", shipped, shippedWeights, 400.0f, 2.0f},
        {"beyond +A (an overshooting ease), the last", three, edges, 460.0f, 4.0f},
        {"exactly on the first edge: still the first", three, edges, -200.0f, 1.0f},
        {"just past it", three, edges, -199.0f, 2.0f},
        {"exactly on the second edge: still the second", three, edges, 0.0f, 2.0f},
        {"just past that", three, edges, 1.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouletteRig rig;
        rig.roulette->SetUp(1.0f, c.multipliers, c.weights);
        rig.At(c.x);
        EXPECT_FLOAT_EQ(rig.roulette->GetMultiplier(), c.expected);
    }

    RouletteRig empty;
    empty.roulette->SetUp(1.0f, {}, {});
    EXPECT_EQ(empty.roulette->GetCursorSegment(), nullptr);
    EXPECT_FLOAT_EQ(empty.roulette->GetMultiplier(), 1.0f) << "no segment multiplies by 1";
}

// Follows the cursor through its first legs at one second each. The first runs from 0 to +400, the
// second from +400 to -400, and the checks fall at the middle and the end of them.
TEST(RouletteMultiplierComponent, TheCursorSweepsBackAndForthUntilStopped) {
    RouletteRig rig;
    rig.roulette->SetUp(1.0f, {2.0f, 3.0f, 5.0f, 3.0f, 2.0f}, {2, 1, 1, 1, 2});
    rig.At(0.0f);
    rig.roulette->StartCursor();
    rig.Seconds(0.5f);
    EXPECT_GT(rig.CursorX(), 0.0f);
    EXPECT_LT(rig.CursorX(), 400.0f);
    rig.Seconds(0.5f);
    EXPECT_NEAR(rig.CursorX(), 400.0f, 0.01f) << "the first sweep starts where the cursor was";
    rig.Seconds(0.5f);
    EXPECT_NEAR(rig.CursorX(), 0.0f, 0.01f) << "in-out: the middle at half the sweep";
    rig.Seconds(0.5f);
    EXPECT_NEAR(rig.CursorX(), -400.0f, 0.01f);
    // One second takes the third leg up to +400, and the remaining quarter second starts the way
    // down. The in-out sine has covered about 15% by then, so the cursor stops near 283, clear of
    // both ends.
    rig.Seconds(1.25f);
    const float stoppedAt = rig.CursorX();
    EXPECT_GT(stoppedAt, 0.0f);
    rig.roulette->StopCursor();
    EXPECT_FALSE(rig.roulette->IsCursorMoving());
    // Longer than a whole leg, so a completion callback that still fired would show up as
    // movement.
    rig.Seconds(1.0f);
    EXPECT_FLOAT_EQ(rig.CursorX(), stoppedAt) << "stopped where it was, not sent to its end";
}

// Follows the glow of one picked segment: its start, its rise, a restart halfway through, and
// switching it off.
TEST(RouletteMultiplierComponent, TheHighlightPulsesThePickedSegmentOnce) {
    RouletteRig rig;
    rig.roulette->SetUp(1.0f, {2.0f, 3.0f, 5.0f, 3.0f, 2.0f}, {2, 1, 1, 1, 2});
    // The middle of the bar is 3.5 of 7, which the sums 2, 3, 4 reach at the third segment, index
    // 2.
    rig.At(0.0f);
    rig.roulette->DoHighlight();
    RouletteMultiplierSegment* picked = rig.Segment(2);
    EXPECT_TRUE(picked->_segmentGlow->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(picked->label->transform()->localScale().x, 2.0f);
    EXPECT_FALSE(rig.roulette->cursor->gameObject()->activeSelf()) << "the cursor gives way to the glow";
    EXPECT_FALSE(rig.Segment(1)->_segmentGlow->gameObject()->activeSelf());

    // The glow fades in from 0 after 0.01 s to 0.55 by 0.26 s, and back.
    rig.Seconds(0.1f);
    const float rising = picked->_segmentGlow->color().a;
    EXPECT_GT(rising, 0.0f);
    // Now 0.25 s in, just before the peak at 0.26 s.
    rig.Seconds(0.15f);
    const float bright = picked->_segmentGlow->color().a;
    EXPECT_GT(bright, 0.5f);
    const size_t tweens = kit::Tweens::ActiveCount();
    picked->DoHighlight();
    EXPECT_EQ(kit::Tweens::ActiveCount(), tweens) << "a second highlight restarts the pulse, not a second one";
    // After a restart the glow is only 0.04 s into its fade and clearly dimmer. Had the old pulse
    // gone on, it would be 0.30 s in, barely past its peak and still bright.
    rig.Seconds(0.05f);
    EXPECT_LT(picked->_segmentGlow->color().a, bright - 0.1f) << "from the start again";
    EXPECT_TRUE(picked->IsHighlightPlaying());

    picked->SetHighlightEnabled(false);
    EXPECT_FALSE(picked->_segmentGlow->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(picked->label->transform()->localScale().x, 2.0f) << "switching off leaves the label's size";
}

TEST(RouletteMultiplierComponent, ItsButtonPointersAndTheObjectsItHides) {
    UiRig ui;
    engine::RectTransform* rewards = engine::UiFactory::CreateRect("FixedMultiplier", ui.root());
    RouletteMultiplierComponent* roulette = RouletteMultiplierComponent::Create(ui.root());
    // Create returns an active roulette, so it is switched off and on again around filling
    // hideIfShown to make OnEnable see the list.
    roulette->gameObject()->SetActive(false);
    roulette->hideIfShown = {engine::Ref<engine::GameObject>(rewards->gameObject())};
    roulette->gameObject()->SetActive(true);
    EXPECT_FALSE(rewards->gameObject()->activeSelf()) << "hidden whenever the roulette is switched on";

    int pressed = 0;
    ObservableEvent<>::Handler onPressed = [&pressed] { ++pressed; };
    roulette->OnPressed() += onPressed;
    // Start adds the button's listener and sets whether it can be pressed, so a frame has to pass
    // before either is checked.
    ui.Frame();
    EXPECT_TRUE(roulette->button->interactable()) << "the shipped configuration lets it be pressed";
    roulette->button->onClick.Invoke();
    EXPECT_EQ(pressed, 1);

    ASSERT_EQ(roulette->pointerVariants.size(), 2u);
    roulette->SetPointerVariant(1);
    EXPECT_FALSE(roulette->pointerVariants[0]->activeSelf());
    EXPECT_TRUE(roulette->pointerVariants[1]->activeSelf());
    // Switching back shows that the call hides the earlier variant as well as showing the new one.
    roulette->SetPointerVariant(0);
    EXPECT_TRUE(roulette->pointerVariants[0]->activeSelf());
    EXPECT_FALSE(roulette->pointerVariants[1]->activeSelf());
}

} // namespace
} // namespace Game::Core::UI::RouletteMultiplierComponent_test
