/*
 * Drives the tutorial overlay through a rig that places ships, sinks them, turns and zooms the
 * view and fires torpedoes, then reads back the funnel steps, the finger and the prompt. Ships are
 * created before Begin, because the overlay picks its targets when the scene starts. Where a
 * second ship stands at bearing -75, it is at yaw 285, the middle of the 270 to 300 range that
 * ends the scroll section. One test loads the shipped level without the rig, and the last group
 * samples the animations at chosen times.
 */
#include "game/battle/hud/tutorials/TutorialCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/InputDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/TutorialRig.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "kit/core/Disposable.h"

namespace Game::Core::TutorialCanvas_test {
namespace {

using Testing::TutorialRig;

const std::vector<std::string> ShootStart = {"section_shoot_start"};
// An entry is a step name, followed by the key of its length where the step closes a section. A
// finish and the next start are reported together, so the expected counts go 1, 3, 5, 7 and 8. The
// last step ends in _end, not _finish.
const std::vector<std::string> WholeFunnel = {"section_shoot_start",
                                              "section_shoot_finish section_shoot_length",
                                              "section_scroll_start",
                                              "section_scroll_finish section_scroll_length",
                                              "section_zoom_start",
                                              "section_zoom_finish section_zoom_length",
                                              "section_findShip_start",
                                              "section_findShip_end section_findShip_length"};

// `count` must not exceed the size of `steps`, or the range runs past its end. Prefix(WholeFunnel,
// 3) gives the two shoot steps and section_scroll_start.
std::vector<std::string> Prefix(const std::vector<std::string>& steps, size_t count) {
    return {steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(TutorialCanvas, TheShipNearerTheViewIsTheFirstTargetAndATieMakesItTheSecondFound) {
    struct Case {
        const char* name;
        float firstBearing;
        float secondBearing;
        bool firstFoundIsTarget1;
    };
    for (const Case& c : {Case{"first found nearer", 5.0f, 60.0f, true}, Case{"second found nearer", 60.0f, 5.0f, false},
                          Case{"a tie", 20.0f, -20.0f, false}}) {
        SCOPED_TRACE(c.name);
        TutorialRig rig;
        Units::Ship* first = rig.Ship(c.firstBearing);
        Units::Ship* second = rig.Ship(c.secondBearing);
        rig.Begin();
        // The tie is settled by the order in which the ships are found, which need not be the
        // order they were made in, so the expected ship is taken from this same search.
        std::vector<Units::Ship*> found = engine::Object::FindObjectsOfType<Units::Ship>();
        ASSERT_EQ(found.size(), 2u);
        Units::Ship* expected = c.firstBearing == -c.secondBearing ? found[1] : (c.firstFoundIsTarget1 ? first : second);
        EXPECT_EQ(rig.overlay->ShipTarget1(), expected);
        EXPECT_EQ(rig.overlay->ShipTarget2(), expected == first ? second : first);
    }
}

// The four sections in order; a yaw of exactly 270 or 300 and a field of
// view of exactly 30 are outside the edges and end nothing.
TEST(TutorialCanvas, TheFunnelRunsInOrderAndEachEdgeIsExclusive) {
    TutorialRig rig;
    rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    EXPECT_EQ(rig.Steps(), ShootStart);
    EXPECT_NE(rig.overlay->tutorialPromptText->text(), "");
    ASSERT_TRUE(rig.overlay->finger2->activeSelf()) << "the finger points at the fire button";
    EXPECT_EQ(rig.overlay->finger2->transform()->position(), engine::Vector3(700.0f, 120.0f, 0.0f));

    // Zoomed in and back out again, so that the view is wide when the zoom section opens later;
    // left at 20 it would already be under the limit of 30.
    rig.Zoom(20.0f);
    rig.Zoom(60.0f);
    EXPECT_EQ(rig.Steps(), ShootStart) << "zooming before the first ship sinks ends nothing";

    rig.Sink(rig.overlay->ShipTarget1());
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 3));
    EXPECT_TRUE(rig.overlay->fakeJoystick->activeSelf()) << "the joystick hint is up";

    // Both limits are tried before 285, because a yaw inside the range ends the section for good
    // and an edge could then no longer be told from a pass.
    for (const float edge : {270.0f, 300.0f}) {
        rig.Yaw(edge);
    }
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 3)) << "yaw on an edge";
    rig.Yaw(285.0f);
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 5));

    rig.Zoom(30.0f);
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 5)) << "a field of view of exactly 30";
    rig.Zoom(29.0f);
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 7));

    rig.Sink(rig.overlay->ShipTarget2());
    EXPECT_EQ(rig.Steps(), WholeFunnel);
    EXPECT_EQ(rig.overlay->ShipTarget2(), nullptr) << "a removed ship is held as gone, not dangling";
    rig.Yaw(290.0f);
    rig.Zoom(10.0f);
    EXPECT_EQ(rig.Steps(), WholeFunnel) << "each section is reported once";
}

TEST(TutorialCanvas, ATouchRemovesTheJoystickHintOnceAndLaterTouchesDoNothing) {
    TutorialRig rig;
    rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    rig.Sink(rig.overlay->ShipTarget1());
    ASSERT_TRUE(rig.overlay->fakeJoystick->activeSelf());
    auto& input = rig.hud.rig.engine.Service<engine::InputDevice>();
    input.Tap(glm::vec2(300.0f, 300.0f));
    rig.hud.Step(3);
    EXPECT_FALSE(rig.overlay->fakeJoystick->activeSelf());
    EXPECT_FALSE(rig.overlay->finger2->activeSelf());
    // Turning ends the scroll section and brings the finger back for the zoom, which gives the
    // second tap something it could wrongly hide.
    rig.Yaw(285.0f);
    ASSERT_TRUE(rig.overlay->finger2->activeSelf()) << "the finger moves on to the zoom control";
    input.Tap(glm::vec2(300.0f, 300.0f));
    rig.hud.Step(3);
    EXPECT_TRUE(rig.overlay->finger2->activeSelf()) << "a later touch leaves the zoom finger up";
}

TEST(TutorialCanvas, ATorpedoAtTheSecondShipBeforeZoomingSkipsTheZoomSection) {
    TutorialRig rig;
    rig.Ship(0.0f);
    Units::Ship* second = rig.Ship(-75.0f);
    rig.Begin();
    rig.Sink(rig.overlay->ShipTarget1());
    ASSERT_EQ(rig.overlay->ShipTarget2(), second);
    rig.Yaw(285.0f);
    // A point off the second ship: the finger goes, yet the zoom to 20 still ends its section and
    // brings the list to 7 steps.
    rig.FireTorpedoAt(engine::Vector3(1000.0f, 0.0f, 0.0f));
    EXPECT_TRUE(rig.overlay->finger2->activeSelf() == false) << "every torpedo hides the finger";
    rig.Zoom(20.0f);
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 7)) << "a torpedo that misses the second ship skips nothing";

    // A fresh run up to the same moment, with the torpedo sent at the second ship's own position.
    // The zoom to 20 then reports nothing and the sinking reports the last step, so entries 5 and
    // 6 are left out. Entry 4, section_zoom_start, stays because the turn reported it before the
    // torpedo flew.
    TutorialRig skipped;
    skipped.Ship(0.0f);
    Units::Ship* target = skipped.Ship(-75.0f);
    skipped.Begin();
    skipped.Sink(skipped.overlay->ShipTarget1());
    skipped.Yaw(285.0f);
    skipped.FireTorpedoAt(target->transform()->position());
    skipped.Zoom(20.0f);
    skipped.Sink(target);
    EXPECT_EQ(skipped.Steps(), (std::vector<std::string>{WholeFunnel[0], WholeFunnel[1], WholeFunnel[2],
                                                         WholeFunnel[3], WholeFunnel[4], WholeFunnel[7]}));
}

TEST(TutorialCanvas, AWrongShipCountIsLoggedAndOnlyTheShootStartIsReported) {
    for (const int ships : {1, 3}) {
        SCOPED_TRACE(ships);
        TutorialRig rig;
        for (int i = 0; i < ships; ++i) {
            rig.Ship(static_cast<float>(i) * 20.0f);
        }
        rig.Begin();
        EXPECT_EQ(rig.overlay->ShipTarget1(), nullptr);
        rig.Sink(engine::Object::FindObjectsOfType<Units::Ship>()[0]);
        rig.Yaw(285.0f);
        rig.Zoom(20.0f);
        EXPECT_EQ(rig.Steps(), ShootStart) << "the loop goes on without the later sections";
    }
}

// The hook seen from the damage system's side: it runs last, so it sees the
// amount the other hooks left.
TEST(TutorialCanvas, EveryBlowIsLethalOnEitherSideAndAHealStaysAHeal) {
    // Carries one operation to the hooks by reference, so `data` and `receiver` have to outlive
    // it. OperationData is const yet hands out a mutable pointer, and through it a hook's
    // SetAmount reaches the test's own object.
    class Info final : public Weapons::IHealthOperationInfo {
    public:
        Info(Weapons::IHealthOperationData& data, Weapons::IHaveHealthPoints& receiver)
            : _data(data), _receiver(receiver) {}
        Weapons::IHealthOperationData* OperationData() const override { return &_data; }
        Weapons::IHaveHealthPoints* Receiver() const override { return &_receiver; }
        const Weapons::OwnerRef& Operator() const override { return _operator; }

    private:
        Weapons::IHealthOperationData& _data;
        Weapons::IHaveHealthPoints& _receiver;
        Weapons::OwnerRef _operator;
    };
    TutorialRig rig;
    Units::Ship* enemy = rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    auto& hooks = rig.hud.rig.mission->Resolve<Weapons::PreHealthOperationStreamProvider>();
    // A hook of the usual priorities halves every blow first; the overlay's
    // still has the last word.
    kit::Disposable halving = hooks.Subscribe(
        [](const Weapons::IHealthOperationInfo& info) {
            // The heal of 50 becomes 25, which shows that this hook ran and that the overlay left
            // the heal as it found it. A blow is weakened too, so a full loss in the result has to
            // come from a hook that runs later.
            info.OperationData()->SetAmount(info.OperationData()->Amount() / 2);
        },
        0);
    struct Case {
        const char* name;
        Weapons::IHaveHealthPoints* receiver;
        bool heal;
        int amount;
        int expected;
    };
    Weapons::IHaveHealthPoints& player = rig.hud.Vehicle();
    for (const Case& c : {Case{"damage to an enemy ship", enemy, false, -5, -900},
                          Case{"damage to the player", &player, false, -5, -player.BaseHealthPoints()},
                          Case{"a heal of the player", &player, true, 50, 25}}) {
        SCOPED_TRACE(c.name);
        // The constructors take unsigned sizes, so the kind not under test gets 0. Cast directly,
        // the negated 50 of the heal row would wrap to 4294967246.
        Weapons::DamageOperationData damage(static_cast<uint32_t>(-c.amount > 0 ? -c.amount : 0));
        Weapons::HealOperationData heal(static_cast<uint32_t>(c.amount > 0 ? c.amount : 0));
        Weapons::IHealthOperationData& data = c.heal ? static_cast<Weapons::IHealthOperationData&>(heal) : damage;
        if (!c.heal) {
            data.SetAmount(c.amount);
        }
        Info info(data, *c.receiver);
        hooks.BroadcastToAll(info);
        EXPECT_EQ(data.Amount(), c.expected);
    }
}

// The first mission as shipped is the lesson's level: two enemy ships, the
// first the nearer to the starting view (along +z from the start), the
// second on the turn the scroll section asks for wherever it sails.
TEST(TutorialCanvas, TheShippedTutorialLevelHoldsTheLessonsTwoShips) {
    // Built by hand instead of through the rig, since this test reads the shipped assets: the path
    // is set ahead of the unit and level lookups that follow.
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    std::shared_ptr<Units::UnitPrefabContainer> units = Units::UnitPrefabContainer::GetInstance();
    ASSERT_NE(units, nullptr);
    const std::optional<LevelConfig> level =
        LevelConfigContainer::GetInstance().GetConfigFor(LevelIdentifier(2, LevelType::Tutorial), *units, false);
    ASSERT_TRUE(level);
    const engine::Vector3 start(level->InitialCameraPosition.x, 0.0f, level->InitialCameraPosition.z);
    // Degrees clockwise from +z, as the camera's yaw reads.
    const auto yawTo = [&start](engine::Vector3 point) {
        // Giving atan2 x before z measures the angle from +z towards +x, and 57.29578 turns
        // radians into degrees. A point straight to the left of the start gives -90, which is
        // returned as 270.
        const float yaw = std::atan2(point.x - start.x, point.z - start.z) * 57.29578f;
        return yaw < 0.0f ? yaw + 360.0f : yaw;
    };
    const auto offView = [&yawTo](engine::Vector3 point) {
        // The smaller of the turns either way round: yaw 285 is min(285, 75) = 75 off the starting
        // view.
        const float yaw = yawTo(point);
        return std::min(yaw, 360.0f - yaw);
    };
    std::vector<const LevelUnitConfig*> ships;
    for (const LevelUnitConfig& unit : level->Units) {
        if (unit.NavigationSpace() == Units::UnitNavigationSpace::Naval &&
            unit.Behaviour() == Units::UnitBehaviour::Enemy) {
            ships.push_back(&unit);
        }
    }
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_LT(offView(ships[0]->TransformData.Position), offView(ships[1]->TransformData.Position));
    // The starting place and every move point must lie between 275 and 295. A wedge that narrow is
    // convex, so a ship sailing straight from point to point stays inside it on the way too.
    std::vector<engine::Vector3> route{ships[1]->TransformData.Position};
    route.insert(route.end(), ships[1]->MovePoints.begin(), ships[1]->MovePoints.end());
    for (const engine::Vector3& point : route) {
        EXPECT_GT(yawTo(point), TutorialCanvas::ScrollYawMin + 5.0f) << point.x << ", " << point.z;
        EXPECT_LT(yawTo(point), TutorialCanvas::ScrollYawMax - 5.0f) << point.x << ", " << point.z;
    }
}

// What the finger shows at a moment: its scale, whether its image is
// drawn, and which of its two sprites (-1 for none yet).
struct FingerLook {
    float at;
    float minScale;
    float maxScale;
    bool drawn;
    int sprite;
};

int SpriteEntry(const TutorialCanvas& overlay) {
    const engine::Sprite* shown = overlay.finger2Image->sprite();
    for (int i = 0; i < 2; ++i) {
        // Compares the sprite objects themselves. The null check keeps an image without a sprite
        // from matching an entry that is empty too.
        if (shown != nullptr && shown == overlay.finger2Sprites[static_cast<size_t>(i)].Get()) {
            return i;
        }
    }
    return -1;
}

// The fire finger's loop is a wait, a swell to 1.2 and back, 0.6 s each;
// after each loop and another 0.6 s it takes the pressing sprite, then after
// 0.6 s the lifted one, drawn on every second loop only. A torpedo stops it
// all, and nothing left of a loop draws or hides the finger afterwards.
TEST(TutorialCanvasAnimation, TheFireFingerPulsesAndIsDrawnOnEverySecondLoopUntilHidden) {
    TutorialRig rig;
    rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    const TutorialCanvas& overlay = *rig.overlay;
    float now = 0.0f;
    // One loop is 3 x 0.6 = 1.8 s. Its end brings the pressing sprite at 2.4 and the lifted one at
    // 3.0, hence the looks at 2.6 and 3.2, between which the image turns on. The second loop ends
    // at 3.6, so the same steps fall at 4.2 and 4.8, and by 5.1 the image is off again.
    for (const FingerLook& look : {FingerLook{0.3f, 1.0f, 1.0f, false, -1}, FingerLook{1.1f, 1.15f, 1.2f, false, -1},
                                   FingerLook{2.6f, 1.05f, 1.2f, false, 0}, FingerLook{3.2f, 1.0f, 1.15f, true, 1},
                                   FingerLook{4.5f, 1.1f, 1.2f, true, 0}, FingerLook{5.1f, 1.0f, 1.1f, false, 1}}) {
        rig.hud.StepSeconds(look.at - now);
        now = look.at;
        SCOPED_TRACE(now);
        const float scale = overlay.finger2->transform()->localScale().x;
        EXPECT_GE(scale, look.minScale - 1e-4f);
        EXPECT_LE(scale, look.maxScale + 1e-4f);
        EXPECT_EQ(overlay.finger2Image->enabled(), look.drawn);
        EXPECT_EQ(SpriteEntry(overlay), look.sprite);
    }

    // The look at 5.1 left the image undrawn, so finding it enabled below also shows that the stop
    // turned it back on. The 3 s wait is longer than a whole 1.8 s loop, enough for a surviving
    // one to move the scale.
    rig.FireTorpedoAt(engine::Vector3(1000.0f, 0.0f, 0.0f));
    EXPECT_FALSE(overlay.finger2->activeSelf());
    const engine::Vector3 stopped = overlay.finger2->transform()->localScale();
    rig.hud.StepSeconds(3.0f);
    EXPECT_TRUE(overlay.finger2Image->enabled()) << "no swap of a stopped loop hides the image";
    EXPECT_EQ(overlay.finger2->transform()->localScale(), stopped);
}

// The first prompt waits 1.5 s, pops in (scale 1.5 to 1, the box to 0.3 and
// the text to full alpha), stays 3 s and pops out again.
TEST(TutorialCanvasAnimation, ThePromptPopsInAfterItsDelayAndOutAfterItsWait) {
    struct Look {
        float at;
        float scale;
        float boxAlpha;
        float textAlpha;
    };
    TutorialRig rig;
    rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    const TutorialCanvas& overlay = *rig.overlay;
    // The box is active from the outset; during the delay its zero alpha keeps it unseen.
    EXPECT_TRUE(overlay.tutorialPromptContainer->gameObject()->activeSelf());
    float now = 0.0f;
    // At 1.2 the 1.5 s delay is still running. At 4.6, later than 1.5 + 3 = 4.5, the prompt is
    // still whole, so its 3 s count from the end of the pop-in; by 5.3 it is out again.
    for (const Look& look : {Look{1.2f, 1.5f, 0.0f, 0.0f}, Look{2.0f, 1.0f, 0.3f, 1.0f}, Look{4.6f, 1.0f, 0.3f, 1.0f},
                             Look{5.3f, 1.5f, 0.0f, 0.0f}}) {
        rig.hud.StepSeconds(look.at - now);
        now = look.at;
        SCOPED_TRACE(now);
        EXPECT_NEAR(overlay.tutorialPromptContainer->transform()->localScale().x, look.scale, 1e-4f);
        EXPECT_NEAR(overlay.tutorialPromptContainer->color().a, look.boxAlpha, 1e-4f);
        EXPECT_NEAR(overlay.tutorialPromptText->color().a, look.textAlpha, 1e-4f);
    }
}

// The joystick hint slides the finger and the knob 80 to the right in 2 s
// after 0.25 s, over and over, each run beginning with a 0.4 s press.
TEST(TutorialCanvasAnimation, TheJoystickFingerSlidesWithTheKnobPressingAtEachRun) {
    TutorialRig rig;
    rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    const TutorialCanvas& overlay = *rig.overlay;
    // Read before the hint runs, as the hint moves this same knob and later positions are measured
    // from here.
    const engine::Vector3 knob = overlay.fakeJoystickHandle->position();
    rig.Sink(rig.overlay->ShipTarget1());
    ASSERT_TRUE(overlay.fakeJoystick->activeSelf());
    EXPECT_EQ(overlay.finger2->transform()->position(), knob + engine::Vector3(0.0f, -10.0f, 0.0f));
    rig.hud.Step(2);
    EXPECT_EQ(SpriteEntry(overlay), 0) << "the first press";
    rig.hud.StepSeconds(0.6f);
    EXPECT_EQ(SpriteEntry(overlay), 1);
    // 0.6 + 1.6 = 2.2 s, plus the two frames, falls just short of the run's 0.25 + 2 = 2.25 s, so
    // the slide is nearly done. The 0.15 s step further down crosses into the next run, still
    // inside its 0.25 s wait.
    rig.hud.StepSeconds(1.6f);
    const engine::Vector3 finger = overlay.finger2->transform()->position();
    const engine::Vector3 handle = overlay.fakeJoystickHandle->position();
    EXPECT_GT(finger.x, knob.x + 70.0f);
    EXPECT_LE(finger.x, knob.x + 80.0f);
    EXPECT_FLOAT_EQ(finger.y, knob.y - 10.0f);
    EXPECT_NEAR(handle.x - knob.x, finger.x - knob.x, 1e-3f) << "the knob goes along";
    rig.hud.StepSeconds(0.15f);
    EXPECT_LT(overlay.finger2->transform()->position().x, knob.x + 10.0f) << "the next run from the start";
    EXPECT_EQ(SpriteEntry(overlay), 0) << "with its press";
}

// The zoom finger climbs from the bottom point to the top point of the
// panel's rectangle in 4 s (in-out), pressing 0.8 s at each run; the
// control's own entry point does the same.
TEST(TutorialCanvasAnimation, TheZoomFingerClimbsThePanelFromItsRectangle) {
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "PointZoomButton" : "after the scroll section");
        TutorialRig rig;
        rig.Ship(0.0f);
        rig.Ship(-75.0f);
        rig.Begin();
        UI::IZoomPanel* panel = nullptr;
        ASSERT_TRUE(rig.screens.ui->TryGetScreen(panel));
        // The panel is known here only by its interface, so a cross-cast reaches the component
        // behind it; the concrete panel has to be both.
        auto* rect = dynamic_cast<engine::Component*>(panel)->gameObject()->GetComponent<engine::RectTransform>();
        // A fixed size and place let the expected path be worked out by hand: 500 plus and minus
        // half of 400 gives the heights 700 and 300.
        rect->SetSizeDelta(engine::Vector2(100.0f, 400.0f));
        rect->SetPosition(engine::Vector3(900.0f, 500.0f, 0.0f));
        const engine::Rect area = rect->rect();
        ASSERT_FLOAT_EQ(area.height, 400.0f);
        // The offset comes off once at the top and twice at the bottom, so the path leans. With a
        // rectangle x of -50, as a centred pivot gives for width 100, `aside` is 50, the top lies
        // at 850 and the bottom at 800.
        const float aside = area.x + TutorialCanvas::ZoomFingerXOffset;
        const engine::Vector3 top(900.0f - aside, 700.0f, 0.0f);
        const engine::Vector3 bottom(900.0f - 2.0f * aside, 300.0f, 0.0f);
        if (byButton) {
            rig.overlay->PointZoomButton();
            // The finger waits for its panel frame by frame, so a frame has to pass before it is
            // placed.
            rig.hud.Step();
        } else {
            rig.Sink(rig.overlay->ShipTarget1());
            rig.Yaw(285.0f);
        }
        const TutorialCanvas& overlay = *rig.overlay;
        ASSERT_TRUE(overlay.finger2->activeSelf());
        // Within what a frame moves the finger there.
        const auto near = [](engine::Vector3 a, engine::Vector3 b, float within) {
            return glm::length(a - b) < within;
        };
        EXPECT_TRUE(near(overlay.finger2->transform()->position(), bottom, 0.5f));
        rig.hud.Step(2);
        EXPECT_EQ(SpriteEntry(overlay), 0) << "the first press";
        rig.hud.StepSeconds(1.0f);
        EXPECT_EQ(SpriteEntry(overlay), 1);
        // The timed steps add up to 2.21 s here and 4.16 s at the last look. The finger is then at
        // the middle and at the top, so the 4 s climb starts slightly after its run does. The
        // margin is 10 here against 1 at the top because in-out motion is fastest halfway.
        rig.hud.StepSeconds(1.21f);
        EXPECT_TRUE(near(overlay.finger2->transform()->position(), (top + bottom) * 0.5f, 10.0f))
            << "halfway at half time";
        rig.hud.StepSeconds(1.95f);
        EXPECT_TRUE(near(overlay.finger2->transform()->position(), top, 1.0f));
    }
}

} // namespace
} // namespace Game::Core::TutorialCanvas_test
