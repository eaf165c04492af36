/*
 * Checks frame by frame how injected events turn into the state that game code reads. The tests
 * inject through InputDevice, advance the Engine with Tick and mostly read back through the static
 * Input calls, so the forwarding is covered as well. Touch phases run as a table of named cases,
 * while mouse and key behaviour use tables of steps inside one test. Within a table each row
 * builds on the state left by the rows before it, so their order matters.
 */
#include "engine/device/InputDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Input.h"
#include "kit/core/Log.h"

namespace engine::InputDevice_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// "finger:phase@x,y" for every reported touch, so a frame reads as one line.
std::string Describe(const std::vector<Touch>& touches) {
    // Indexed by the numeric value of the phase, so the names must stay in the order in which
    // TouchPhase declares its values.
    static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string out;
    for (const auto& t : touches) {
        if (!out.empty()) {
            out += " ";
        }
        // Coordinates are cut to whole numbers, so the cases use whole positions to keep the text
        // exact.
        out += std::to_string(t.fingerId) + ":" + phases[static_cast<int>(t.phase)] + "@" +
               std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
    }
    // A frame without touches reads as "-", which sets it apart from an expectation left empty.
    return out.empty() ? "-" : out;
}

// One tick of a case. A null inject means the player does nothing new, which shows how the state
// rolls over or how a deferred event arrives.
struct Frame {
    std::function<void(InputDevice&)> inject; // before the frame
    std::string expected;                     // what the frame reports
};

// The name becomes part of the generated test's name, so it must be unique in the suite and made
// of characters googletest accepts there.
struct PhaseCase {
    const char* name;
    std::vector<Frame> frames;
};

class TouchPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(TouchPhases, FollowTheFingersFrameByFrame) {
    Engine engine;
    auto& input = engine.Service<InputDevice>();
    // Needed for the two-finger case, since the device reports only one touch by default.
    input.SetMultiTouchEnabled(true);
    int frame = 0;
    for (const auto& f : GetParam().frames) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        // Calling an empty std::function would throw, so frames without an injection skip the
        // call.
        if (f.inject) {
            f.inject(input);
        }
        engine.Tick(Dt);
        EXPECT_EQ(Describe(Input::touches()), f.expected);
        EXPECT_EQ(Input::touchCount(), static_cast<int>(Input::touches().size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    InputDevice, TouchPhases,
    ::testing::Values(
        PhaseCase{"DragThenLift",
                  {{[](InputDevice& in) { in.TouchDown(0, {10, 20}); }, "0:Began@10,20"},
                   {nullptr, "0:Stationary@10,20"},
                   {[](InputDevice& in) { in.TouchMove(0, {15, 20}); }, "0:Moved@15,20"},
                   {[](InputDevice& in) { in.TouchMove(0, {15, 20}); }, "0:Stationary@15,20"},
                   {[](InputDevice& in) { in.TouchUp(0); }, "0:Ended@15,20"},
                   {nullptr, "-"}}},
        // Down and up between two frames: the tap still shows as Began, then Ended.
        PhaseCase{"QuickTap",
                  {{[](InputDevice& in) { in.Tap({5, 5}); }, "0:Began@5,5"}, {nullptr, "0:Ended@5,5"}, {nullptr, "-"}}},
        // Moves made while the finger goes down land on the Began frame; the
        // lift waits for the next frame.
        PhaseCase{"MoveInsideTheDownFrame",
                  {{[](InputDevice& in) {
                        in.TouchDown(0, {0, 0});
                        in.TouchMove(0, {3, 4});
                        in.TouchUp(0);
                    },
                    "0:Began@3,4"},
                   {nullptr, "0:Ended@3,4"}}},
        // A finger that lifts and comes straight back is a new touch on the frame after the lift.
        PhaseCase{"LiftAndTouchAgain",
                  {{[](InputDevice& in) { in.TouchDown(0, {1, 1}); }, "0:Began@1,1"},
                   {[](InputDevice& in) {
                        in.TouchUp(0);
                        in.TouchDown(0, {9, 9});
                    },
                    "0:Ended@1,1"},
                   {nullptr, "0:Began@9,9"},
                   {nullptr, "0:Stationary@9,9"}}},
        PhaseCase{"TwoFingersKeepTheirOrder",
                  {{[](InputDevice& in) { in.TouchDown(3, {1, 1}); }, "3:Began@1,1"},
                   {[](InputDevice& in) {
                        // Finger 1 is listed second although its id is lower and its event comes
                        // first in this frame: the list follows the order in which fingers went
                        // down.
                        in.TouchDown(1, {2, 2});
                        in.TouchMove(3, {4, 4});
                    },
                    "3:Moved@4,4 1:Began@2,2"},
                   {[](InputDevice& in) { in.TouchCancel(3); }, "3:Canceled@4,4 1:Stationary@2,2"},
                   {nullptr, "1:Stationary@2,2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputDevice, TheWholeFrameSeesTheNewStateFixedStepsIncluded) {
    Engine engine;
    auto& input = engine.Service<InputDevice>();
    std::vector<int> seenInFixedStep;
    // Reading from inside a fixed step shows that the getter itself brings the state up to date,
    // whether or not the Update hook has run yet.
    PhaseHook fixed = engine.AddHook(Phase::FixedUpdate, PhaseOrder::Components,
                                     [&] { seenInFixedStep.push_back(Input::touchCount()); });
    input.TouchDown(0, {1, 1});
    engine.Tick(0.02f);
    // Also requires that the tick of 0.02 runs exactly one fixed step.
    EXPECT_EQ(seenInFixedStep, std::vector<int>{1});

    // Injected while a frame runs: the next frame sees it.
    bool injected = false;
    PhaseHook update = engine.AddHook(Phase::Update, PhaseOrder::Components, [&] {
        if (!injected) {
            injected = true;
            input.TouchUp(0);
        }
    });
    engine.Tick(0.02f);
    // The device had already synced for this frame when the hook queued the lift, so the touch
    // only goes from Began to Stationary; the lift shows on the next tick.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    engine.Tick(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(InputDevice, DeltaPositionIsTheMoveSinceTheLastFrame) {
    Engine engine;
    auto& input = engine.Service<InputDevice>();
    input.TouchDown(0, {100, 100});
    engine.Tick(Dt);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    input.TouchMove(0, {110, 90});
    input.TouchMove(0, {130, 80});
    engine.Tick(Dt);
    // Measured from the start of the frame at (100, 100), not from the move in between: 130 - 100
    // = 30 and 80 - 100 = -20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -20));
    engine.Tick(Dt);
    // Without a new move the frame starts and ends at the same position, so the delta falls back
    // to zero instead of repeating.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
}

TEST(InputDevice, WithoutMultiTouchOnlyTheFirstFingerIsReported) {
    Engine engine;
    auto& input = engine.Service<InputDevice>();
    EXPECT_FALSE(Input::multiTouchEnabled());
    input.TouchDown(0, {1, 1});
    input.TouchDown(1, {2, 2});
    engine.Tick(Dt);
    EXPECT_EQ(Describe(Input::touches()), "0:Began@1,1");
    Input::SetMultiTouchEnabled(true);
    // No tick is needed after the switch: the second finger was tracked all along and only left
    // out of the count.
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST(InputDevice, TheMouseFollowsTheFirstTouchAsOnAPhone) {
    Engine engine;
    auto& input = engine.Service<InputDevice>();
    // What to inject before a frame, then the expected state of button 0 and the pointer's x after
    // it.
    struct Step {
        std::function<void()> inject;
        bool held, down, up;
        float x;
    };
    // The first three rows hold button 0 through the touch alone; the last two press it with real
    // mouse events, which work again once no touch is left.
    const std::vector<Step> steps = {
        {[&] { input.TouchDown(0, {40, 50}); }, true, true, false, 40},
        {[&] { input.TouchMove(0, {60, 50}); }, true, false, false, 60},
        {[&] { input.TouchUp(0); }, false, false, true, 60},
        {nullptr, false, false, false, 60},                   // the pointer stays where the finger left
        {[&] { input.MoveMouse({7, 8}); }, false, false, false, 7},
        {[&] { input.MouseDown(0); }, true, true, false, 7},
        {[&] { input.MouseUp(0); }, false, false, true, 7},
    };
    int frame = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        if (s.inject) {
            s.inject();
        }
        engine.Tick(Dt);
        EXPECT_EQ(Input::GetMouseButton(0), s.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), s.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), s.up);
        EXPECT_EQ(Input::mousePosition().x, s.x);
    }
}

TEST(InputDevice, KeysAreDownOnOneFrameHeldWhileDownAndUpOnTheFrameTheyLift) {
    Engine engine;
    auto& input = engine.Service<InputDevice>();
    // As in the mouse test, but for the Escape key, with key meaning held.
    struct Step {
        std::function<void()> inject;
        bool key, down, up;
    };
    // The first row queues both press and release, so the second gets its release without
    // injecting anything. Pressing a key that is already down must not produce a second down edge.
    const std::vector<Step> steps = {
        {[&] { input.PressBack(); }, true, true, false},
        {nullptr, false, false, true},
        {nullptr, false, false, false},
        {[&] { input.KeyDown(KeyCode::Escape); }, true, true, false},
        {nullptr, true, false, false},
        {[&] { input.KeyDown(KeyCode::Escape); }, true, false, false}, // already down
        {[&] { input.KeyUp(KeyCode::Escape); }, false, false, true},
    };
    int frame = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        if (s.inject) {
            s.inject();
        }
        engine.Tick(Dt);
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), s.key);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), s.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), s.up);
        // Space is never pressed, so this catches a change to one key leaking into another.
        EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    }
}

TEST(InputDevice, InjectionMistakesAreLoggedAndDoNoHarm) {
    Engine engine;
    auto& input = engine.Service<InputDevice>();
    // Created before the injections because MouseDown(9) logs its error at once, while the two
    // finger mistakes are only noticed when the tick replays them.
    kit::LogCapture log;
    input.TouchUp(4);
    input.TouchMove(4, {1, 1});
    input.MouseDown(9);
    engine.Tick(Dt);
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touches, index 0 is already out of range, so this logs an error and returns an empty
    // touch.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FALSE(Input::GetMouseButton(-1));
    // The two warnings are the lift and the move of finger 4, which was never down. The three
    // errors come from button 9, touch index 0 and button -1.
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 2u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u);
}

} // namespace
} // namespace engine::InputDevice_test
