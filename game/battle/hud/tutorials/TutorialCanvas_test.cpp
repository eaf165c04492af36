#include "game/battle/hud/tutorials/TutorialCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/InputDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/TutorialRig.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "kit/core/Disposable.h"

namespace Game::Core {
namespace {

using Testing::TutorialRig;

const std::vector<std::string> ShootStart = {"section_shoot_start"};
const std::vector<std::string> WholeFunnel = {"section_shoot_start",
                                              "section_shoot_finish section_shoot_length",
                                              "section_scroll_start",
                                              "section_scroll_finish section_scroll_length",
                                              "section_zoom_start",
                                              "section_zoom_finish section_zoom_length",
                                              "section_findShip_start",
                                              "section_findShip_end section_findShip_length"};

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

    rig.Zoom(20.0f);
    rig.Zoom(60.0f);
    EXPECT_EQ(rig.Steps(), ShootStart) << "zooming before the first ship sinks ends nothing";

    rig.Sink(rig.overlay->ShipTarget1());
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 3));
    EXPECT_TRUE(rig.overlay->fakeJoystick->activeSelf()) << "the joystick hint is up";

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
    rig.FireTorpedoAt(engine::Vector3(1000.0f, 0.0f, 0.0f));
    EXPECT_TRUE(rig.overlay->finger2->activeSelf() == false) << "every torpedo hides the finger";
    rig.Zoom(20.0f);
    EXPECT_EQ(rig.Steps(), Prefix(WholeFunnel, 7)) << "a torpedo that misses the second ship skips nothing";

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

} // namespace
} // namespace Game::Core
