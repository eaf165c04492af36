/*
 * Drives the joystick and pan panels with touches placed on the input device and checks the input
 * they report. A panel is read only after the rig has stepped, since a touch needs a frame to take
 * effect. Both panels are checked along two paths, the polled Input() and a subscription that
 * collects the values sent. Closing a panel under a held finger is covered for the stick, for the
 * thumb that steers it and for panning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/device/InputDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/results/DynamicJoystick.h"
#include "game/battle/hud/results/DynamicJoystickPanel.h"
#include "game/battle/hud/results/JoystickThumb.h"
#include "game/battle/hud/results/PanGesturePanel.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/battle/hud/types/IPanGesturePanel.h"

namespace Game::Core::UI::InputPanels_test {
namespace {

using Testing::HudScreensRig;

// The HUD's mission with the real joystick and pan panels; fingers go on
// the screen through the input device, as a player's do.
struct InputPanelsRig {
    // Both templates are registered up front; a panel is on the screen only once a test opens it.
    HudScreensRig rig{[](engine::Engine& engine) {
        return std::vector{DynamicJoystickPanel::RegisterTemplate(engine), PanGesturePanel::RegisterTemplate(engine)};
    }};

    InputPanelsRig() { rig.Start(); }

    engine::InputDevice& Input() { return rig.hud.rig.engine.Service<engine::InputDevice>(); }
    void Step(int frames = 1) { rig.Step(frames); }

    // The cast gives null for a panel of another class, which the tests assert against. The step
    // lets the new panel run one frame before a finger touches it.
    DynamicJoystickPanel* OpenJoystick() {
        auto* panel = dynamic_cast<DynamicJoystickPanel*>(rig.ui->Open<IJoystickPanel>());
        Step();
        return panel;
    }
    PanGesturePanel* OpenPan() {
        auto* panel = dynamic_cast<PanGesturePanel*>(rig.ui->Open<IPanGesturePanel>());
        Step();
        return panel;
    }
    // The middle of the stick's zone, in screen pixels.
    static engine::Vector2 ZoneCentre(DynamicJoystickPanel& panel) {
        auto* zone = dynamic_cast<engine::RectTransform*>(panel.Joystick()->transform());
        const engine::Vector3 centre = zone->WorldCenter();
        return engine::Vector2(centre.x, centre.y);
    }
};

// Compares each axis on its own; the default tolerance covers the rounding of offsets scaled by
// the radius.
bool Near(engine::Vector2 a, engine::Vector2 b, float tolerance = 1e-4f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

TEST(DynamicJoystick, ReadsTheFingersOffsetFromWhereItLandedAsAShareOfTheRadiusEachAxisHeldToOne) {
    struct Case {
        const char* name;
        engine::Vector2 offset;
        engine::Vector2 input;
    };
    InputPanelsRig rig;
    DynamicJoystickPanel* panel = rig.OpenJoystick();
    ASSERT_NE(panel, nullptr);
    DynamicJoystick& stick = *panel->Joystick();
    const float radius = stick.radius;
    std::vector<engine::Vector2> heard;
    // The callback holds heard by reference, so the handle is declared after it and is destroyed
    // first.
    kit::Disposable listening = panel->Subscribe([&heard](engine::Vector2 input) { heard.push_back(input); });

    // Where the finger lands is the stick's middle, anywhere in the zone.
    const engine::Vector2 landing = InputPanelsRig::ZoneCentre(*panel) + engine::Vector2(-60.0f, 40.0f);
    // The finger lands 60 left and 40 up of the zone's middle, so a stick that measured from its
    // centre would already report a deflection here.
    rig.Input().TouchDown(0, landing);
    rig.Step();
    EXPECT_EQ(stick.ActivePointer(), 0);
    EXPECT_EQ(stick.Origin(), landing);
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f));
    // Offsets are multiples of the radius, so the rows hold for any radius. In the corner row each
    // axis stops at 1 by itself, giving (1, -1) rather than a vector shortened to length one.
    // Consecutive rows differ, so each has a change to be heard.
    const Case cases[] = {
        {"within reach", {0.5f * radius, -0.25f * radius}, {0.5f, -0.25f}},
        {"beyond reach sideways", {3.0f * radius, 0.2f * radius}, {1.0f, 0.2f}},
        {"a corner, each axis on its own", {2.0f * radius, -2.0f * radius}, {1.0f, -1.0f}},
        {"back in the middle", {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"a little up", {0.0f, 0.1f * radius}, {0.0f, 0.1f}},
    };
    for (const Case& c : cases) {
        rig.Input().TouchMove(0, landing + c.offset);
        rig.Step();
        EXPECT_TRUE(Near(panel->Input(), c.input)) << c.name << ": " << panel->Input().x << ", " << panel->Input().y;
        ASSERT_FALSE(heard.empty()) << c.name;
        EXPECT_TRUE(Near(heard.back(), c.input)) << c.name << ": every change is heard";
    }

    // Lifting the finger centres it.
    rig.Input().TouchUp(0);
    rig.Step();
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f));
    EXPECT_EQ(stick.ActivePointer(), DynamicJoystick::NoPointer);
    // The listener must hear the return to zero too, or whatever steers by it would keep the last
    // deflection.
    EXPECT_EQ(heard.back(), engine::Vector2(0.0f));
}

TEST(DynamicJoystick, OnlyTheFingerThatPutItDownMovesItAndAClosedPanelLetsItGo) {
    InputPanelsRig rig;
    DynamicJoystickPanel* panel = rig.OpenJoystick();
    ASSERT_NE(panel, nullptr);
    const engine::Vector2 centre = InputPanelsRig::ZoneCentre(*panel);
    const float radius = panel->Joystick()->radius;
    rig.Input().TouchDown(0, centre);
    rig.Step();
    rig.Input().TouchMove(0, centre + engine::Vector2(0.5f * radius, 0.0f));
    // A second finger in the zone neither takes the stick nor moves it.
    rig.Input().TouchDown(1, centre + engine::Vector2(-100.0f, -100.0f));
    rig.Step();
    rig.Input().TouchMove(1, centre + engine::Vector2(-300.0f, -300.0f));
    rig.Step();
    // Still the 0.5 of finger 0, although finger 1 has moved 200 pixels on each axis.
    EXPECT_TRUE(Near(panel->Input(), {0.5f, 0.0f}));
    rig.Input().TouchUp(1);
    rig.Step();
    EXPECT_TRUE(Near(panel->Input(), {0.5f, 0.0f})) << "the other finger's lift changes nothing";

    // A finger outside the zone does nothing either.
    rig.Input().TouchUp(0);
    rig.Step();
    // The stick is free by now, so finger 2 is ignored for where it lands and not because another
    // finger holds the stick.
    rig.Input().TouchDown(2, engine::Vector2(900.0f, 1700.0f));
    rig.Step();
    rig.Input().TouchMove(2, engine::Vector2(1000.0f, 1700.0f));
    rig.Step();
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f));
    EXPECT_EQ(panel->Joystick()->ActivePointer(), DynamicJoystick::NoPointer);
    rig.Input().TouchUp(2);
    rig.Step();

    // Closing the panel under a held finger centres the stick; reopened, the
    // finger that is still down moves nothing until it lands anew.
    rig.Input().TouchDown(0, centre);
    rig.Step();
    rig.Input().TouchMove(0, centre + engine::Vector2(radius, 0.0f));
    rig.Step();
    ASSERT_TRUE(Near(panel->Input(), {1.0f, 0.0f}));
    // No TouchUp is sent for finger 0 before the close, so the return to zero has to come from the
    // closing itself.
    rig.rig.ui->Close<IJoystickPanel>();
    rig.Step();
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f));
    rig.OpenJoystick();
    // The finger never left the screen, and a move without a landing must not capture the stick.
    rig.Input().TouchMove(0, centre + engine::Vector2(0.0f, radius));
    rig.Step();
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f));
}

// Hold is called once before each step because the thumb sends at most one touch a frame: a new
// deflection takes one frame to land and another to move.
TEST(JoystickThumb, HoldsTheWantedDeflectionThroughTheScreenLiftsWhenCentredAndLandsAgainAfterAClose) {
    InputPanelsRig rig;
    DynamicJoystickPanel* panel = rig.OpenJoystick();
    ASSERT_NE(panel, nullptr);
    JoystickThumb thumb;
    // The thumb lands on one frame and moves on the next; the stick follows.
    ASSERT_TRUE(thumb.Hold(panel, {0.4f, -0.3f}));
    rig.Step();
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f)) << "landed";
    ASSERT_TRUE(thumb.Hold(panel, {0.4f, -0.3f}));
    rig.Step();
    EXPECT_TRUE(Near(panel->Input(), {0.4f, -0.3f}));
    // Held each frame, it moves only when the wish changes; beyond reach is
    // held to the edge.
    for (int i = 0; i < 3; ++i) {
        // Clamped to (1, 0). The first pass sends the move; the other two find the wanted
        // deflection already held and send nothing.
        thumb.Hold(panel, {2.0f, 0.0f});
        rig.Step();
    }
    EXPECT_TRUE(Near(panel->Input(), {1.0f, 0.0f}));
    EXPECT_TRUE(Near(thumb.Held(), {1.0f, 0.0f}));

    // A zero deflection lifts within the call, so IsDown is false at once, while the stick is read
    // after the step.
    thumb.Hold(panel, {0.0f, 0.0f});
    rig.Step();
    EXPECT_FALSE(thumb.IsDown());
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f));
    // The touch count is read one frame later, as a lifted finger may still be listed in the frame
    // of its lift.
    rig.Step();
    EXPECT_EQ(rig.Input().TouchCount(), 0) << "the finger is off the screen";

    // Closed under the thumb and opened again: the thumb lands anew.
    thumb.Hold(panel, {-0.5f, 0.0f});
    rig.Step();
    thumb.Hold(panel, {-0.5f, 0.0f});
    rig.Step();
    ASSERT_TRUE(Near(panel->Input(), {-0.5f, 0.0f}));
    rig.rig.ui->Close<IJoystickPanel>();
    rig.Step();
    // Besides returning false, this call lifts the finger, so the thumb starts with none down when
    // the panel is opened again.
    EXPECT_FALSE(thumb.Hold(panel, {-0.5f, 0.0f})) << "no stick to hold while closed";
    rig.OpenJoystick();
    // The first two passes do the work, landing and then moving; the other two check that the
    // deflection stays without further touches.
    for (int i = 0; i < 4; ++i) {
        thumb.Hold(panel, {-0.5f, 0.0f});
        rig.Step();
    }
    EXPECT_TRUE(Near(panel->Input(), {-0.5f, 0.0f}));
    // The thumb's finger is the only one on the screen, so the first touch has to be the one the
    // stick follows.
    EXPECT_EQ(panel->Joystick()->ActivePointer(), rig.Input().Touches().front().fingerId);
}

// A finger panning the top view: each frame the reversed motion; a resting
// finger keeps the speed for one frame.
TEST(PanGesturePanel, SendsTheFingersMotionReversedAndToleratesOneStillFrame) {
    struct Case {
        const char* name;
        engine::Vector2 move;
        engine::Vector2 sent;
    };
    InputPanelsRig rig;
    PanGesturePanel* panel = rig.OpenPan();
    ASSERT_NE(panel, nullptr);
    std::vector<engine::Vector2> sent;
    kit::Disposable listening = panel->OnPan().Subscribe([&sent](engine::Vector2 speed) { sent.push_back(speed); });
    engine::Vector2 finger(500.0f, 900.0f);
    rig.Input().TouchDown(0, finger);
    rig.Step();
    EXPECT_TRUE(panel->IsPanning());
    EXPECT_TRUE(sent.empty()) << "landing sends nothing";
    // The rows build on each other: the first still frame repeats the 30 sent by the row before
    // it, and only the second brings zero. Whole-pixel moves are exact in a float, so the
    // comparison needs no tolerance.
    const Case cases[] = {
        {"right and up", {12.0f, 5.0f}, {-12.0f, -5.0f}},
        {"left", {-30.0f, 0.0f}, {30.0f, 0.0f}},
        {"one still frame keeps the speed", {0.0f, 0.0f}, {30.0f, 0.0f}},
        {"a second still frame stops it", {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"moving again", {0.0f, -8.0f}, {0.0f, 8.0f}},
    };
    for (const Case& c : cases) {
        finger += c.move;
        // A zero row sends no move event, so the panel has to recognise stillness from a frame
        // without motion.
        if (c.move != engine::Vector2(0.0f)) {
            rig.Input().TouchMove(0, finger);
        }
        // Cleared before the step so that the size check proves one send per frame, a zero speed
        // included.
        sent.clear();
        rig.Step();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent.back(), c.sent) << c.name;
        EXPECT_EQ(panel->Input(), c.sent) << c.name;
    }
}

TEST(PanGesturePanel, AfterTheLiftTheSpeedEasesToRestAndStopsBeingSentBelowOneHundredth) {
    InputPanelsRig rig;
    PanGesturePanel* panel = rig.OpenPan();
    ASSERT_NE(panel, nullptr);
    std::vector<engine::Vector2> sent;
    kit::Disposable listening = panel->OnPan().Subscribe([&sent](engine::Vector2 speed) { sent.push_back(speed); });
    rig.Input().TouchDown(0, {500.0f, 900.0f});
    rig.Step();
    // The finger moves by (-40, -30), so the pan is (40, 30), the speed from which the coasting
    // starts.
    rig.Input().TouchMove(0, {460.0f, 870.0f});
    rig.Step();
    ASSERT_EQ(panel->Input(), engine::Vector2(40.0f, 30.0f));
    rig.Input().TouchUp(0);
    sent.clear();
    // The frame that sees the lift only ends the pan; the coasting speed is sent from the next
    // frame on.
    rig.Step();
    EXPECT_FALSE(panel->IsPanning());
    EXPECT_TRUE(sent.empty()) << "the lift's own frame sends nothing";

    // Coasting: every frame smaller, the same way, critically damped (no
    // overshoot), about two fifths left after the smoothing time.
    rig.Step(static_cast<int>(PanGesturePanel::SmoothTime / Testing::HudRig::Frame + 0.5f));
    // Guards the checks that follow: with too few sends the loop would prove nothing, and back()
    // on an empty vector is undefined.
    ASSERT_GE(sent.size(), 10u);
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_LT(sent[i].x, sent[i - 1].x) << i;
        EXPECT_GT(sent[i].x, 0.0f) << i;
        // 30 / 40 = 0.75, so both axes must shrink by the same factor.
        EXPECT_NEAR(sent[i].y / sent[i].x, 0.75f, 1e-3f) << "one direction";
    }
    // Two fifths of 40 is 16, inside the accepted range of 12 to 20.
    EXPECT_LT(sent.back().x, 40.0f * 0.5f);
    EXPECT_GT(sent.back().x, 40.0f * 0.3f);

    // Then it falls below a hundredth and nothing more is sent.
    rig.Step(300);
    // The speed may still be a small non-zero value here. What ends is the sending, so the count
    // must not grow over thirty more frames.
    const size_t total = sent.size();
    EXPECT_LT(std::fabs(panel->Input().x), PanGesturePanel::RestSpeed);
    EXPECT_LT(std::fabs(panel->Input().y), PanGesturePanel::RestSpeed);
    rig.Step(30);
    EXPECT_EQ(sent.size(), total);
}

TEST(PanGesturePanel, AFingerLandingOnTheUiDoesNotPanAndAClosedPanelStops) {
    InputPanelsRig rig;
    PanGesturePanel* panel = rig.OpenPan();
    ASSERT_NE(panel, nullptr);
    // A HUD button where the finger lands.
    engine::Button* button = engine::UiFactory::CreateButton("HudButton", rig.rig.hud.canvas->transform());
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetPosition(engine::Vector3(300.0f, 300.0f, 0.0f));
    rect->SetSizeDelta(engine::Vector2(200.0f));
    std::vector<engine::Vector2> sent;
    kit::Disposable listening = panel->OnPan().Subscribe([&sent](engine::Vector2 speed) { sent.push_back(speed); });
    rig.Input().TouchDown(0, {300.0f, 300.0f});
    rig.Step();
    // Where the finger lands decides for the whole touch: its later motion of (60, 30) must not
    // start a pan.
    rig.Input().TouchMove(0, {360.0f, 330.0f});
    rig.Step(2);
    EXPECT_FALSE(panel->IsPanning());
    EXPECT_TRUE(sent.empty());
    rig.Input().TouchUp(0);
    rig.Step();

    // Off the UI it pans; closing stops it at once, speed and all.
    rig.Input().TouchDown(0, {700.0f, 1200.0f});
    rig.Step();
    rig.Input().TouchMove(0, {720.0f, 1200.0f});
    rig.Step();
    ASSERT_EQ(panel->Input(), engine::Vector2(-20.0f, 0.0f));
    rig.rig.ui->Close<IPanGesturePanel>();
    rig.Step();
    EXPECT_EQ(panel->Input(), engine::Vector2(0.0f));
    EXPECT_FALSE(panel->IsPanning());
    // Drops what the pan sent before the close, so anything found later comes from the closed
    // panel. The finger is still down, and neither its move nor its lift may send a speed or start
    // a coast.
    sent.clear();
    rig.Input().TouchMove(0, {760.0f, 1200.0f});
    rig.Step();
    rig.Input().TouchUp(0);
    rig.Step(10);
    EXPECT_TRUE(sent.empty());

    // ResetPanSpeed drops a coasting speed.
    rig.OpenPan();
    rig.Input().TouchDown(0, {700.0f, 1200.0f});
    rig.Step();
    rig.Input().TouchMove(0, {650.0f, 1200.0f});
    rig.Step();
    rig.Input().TouchUp(0);
    // This step takes in the lift, after which the speed of 50 would coast. The reset therefore
    // comes before the next frame, and sent is cleared after it so that only later sends count.
    rig.Step();
    panel->ResetPanSpeed();
    sent.clear();
    rig.Step(5);
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace Game::Core::UI::InputPanels_test
