/*
 * Drives the air-strike panel through a whole simulated mission and checks what the player would
 * see and cause: aiming, striking, the cooldown and the hiding at the level's end. StrikeRig
 * builds the mission, places the camera and enemy ships, opens and closes the panel and steps
 * time; the tests then read the panel's state and widgets. A test places the camera before its
 * ships, since ships are positioned from it, and opens the panel before reading it, since the
 * panel pointer is null until Open. Ships reach the panel through the mission's units container,
 * so the order in which they are added matters.
 */
#include "game/battle/hud/results/AirStrikeControlPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IAirstrikePanel.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::UI::AirStrikeControlPanel_test {
namespace {

using Testing::HudScreensRig;

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

// The HUD's mission with the air-strike panel, the level's timers and the
// mission camera at the origin looking along +z, 10 above the sea.
struct StrikeRig {
    HudScreensRig rig{[](engine::Engine& engine) { return std::vector{AirStrikeControlPanel::RegisterTemplate(engine)}; }};
    engine::Camera* camera = nullptr;
    AirStrikeControlPanel* panel = nullptr;

    // Both hooks are filled before Start, so that the signal and the level's cooldown timers are
    // among the bindings when the mission comes up. The camera is fetched only after Start, and it
    // is moved before play begins.
    StrikeRig() {
        rig.projectExtras = [](kit::DiContainer& project) { kit::DeclareSignal<MissionEndedSignal>(project); };
        rig.hud.rig.missionExtras = [](kit::DiContainer& mission) {
            mission.BindInterfacesAndSelfTo<Player::LevelCooldownHandler>().AsSingle();
        };
        rig.Start();
        camera = rig.hud.MissionCamera();
        camera->transform()->SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
        rig.hud.Play();
    }
    AirStrikeControlPanel* Open() {
        // The cast goes from the interface the screen is opened by to the concrete class, whose
        // editor fields the tests read. It yields null if another class answers or nothing opened,
        // hence the ASSERT_NE on the first Open in each test.
        panel = dynamic_cast<AirStrikeControlPanel*>(rig.ui->Open<IAirstrikePanel>());
        Step();
        return panel;
    }
    void Close() {
        rig.ui->Close<IAirstrikePanel>();
        Step();
    }
    void Step(int frames = 1) { rig.Step(frames); }
    void StepSeconds(float seconds) { rig.hud.StepSeconds(seconds); }
    Units::IUnitsContainer& Units() { return rig.hud.rig.mission->Resolve<Units::IUnitsContainer>(); }
    // An enemy ship `distance` from the camera, `bearing` degrees to the right
    // of +z, at height `height`; with its ship body unless told otherwise.
    Units::CoreGameUnit* Ship(float bearing, float distance = 300.0f, float height = 0.0f, bool body = true) {
        // The camera's position is read at the moment of the call, so moving the camera later
        // leaves the ship where it was. The bearing is measured from world +z, not from where the
        // camera looks, and the height is absolute. With the eye at (800, 25, -600), bearing 90
        // and distance 400 give (1200, height, -600).
        const engine::Vector3 eye = camera->transform()->position();
        engine::GameObject* object = engine::GameObject::Create("EnemyShip");
        object->transform()->SetPosition(engine::Vector3(eye.x + distance * std::sin(bearing * DegreesToRadians), height,
                                                         eye.z + distance * std::cos(bearing * DegreesToRadians)));
        auto* unit = object->AddComponent<Units::CoreGameUnit>();
        unit->SetEnabled(false);
        unit->SetAuthoredValues(::Game::UnitType::Destroyer, Units::UnitBehaviour::Enemy,
                                Units::UnitNavigationSpace::Naval, false);
        if (body) {
            object->AddComponent<Units::Ship>()->SetEnabled(false);
        }
        // Being listed here is what makes the ship a candidate for the panel, even though its
        // components are disabled. Ships are listed in the order of the calls to this helper.
        Units().AddUnit(unit);
        return unit;
    }
    std::vector<engine::GameObject*> Strikes() {
        std::vector<engine::GameObject*> found;
        // The name is matched whole, suffix included, so only instantiated copies of the strike
        // count and an object bearing the plain template name does not.
        const std::string name = std::string(AirStrikeControlPanel::StrikeTemplateName) + "(Clone)";
        for (engine::Transform* object : engine::Object::FindObjectsOfType<engine::Transform>()) {
            if (object->gameObject()->name() == name) {
                found.push_back(object->gameObject());
            }
        }
        return found;
    }
    // Reads through the panel pointer, so it is valid only after Open. The colour must be pure
    // opaque green.
    bool Green() const { return panel->_airStrikeCrosshairImage->color() == engine::Color(0.0f, 1.0f, 0.0f, 1.0f); }
};

// The angles sit close to the threshold on both sides: cos 18 degrees is about 0.951, just above
// 0.95, and cos 20 degrees is about 0.940, just below. The two extreme heights would fail if the
// vertical offset counted: 2010 down over 300 ahead gives a cosine of only about 0.15.
TEST(AirStrikeControlPanel, AShipIsInViewWithinTheNarrowHorizontalConeAheadWhateverItsHeight) {
    struct Case {
        const char* name;
        float bearing;
        float height;
        bool inView;
    };
    const Case cases[] = {
        {"straight ahead", 0.0f, 0.0f, true},
        {"10 degrees to the right", 10.0f, 0.0f, true},
        {"10 degrees to the left", -10.0f, 0.0f, true},
        {"18 degrees aside", 18.0f, 0.0f, true},
        {"20 degrees aside", 20.0f, 0.0f, false},
        {"behind", 180.0f, 0.0f, false},
        {"ahead and far below", 0.0f, -2000.0f, true},
        {"ahead and far above", 0.0f, 5000.0f, true},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case keeps the previous case's ship out of the container, where it
        // could be picked as the target instead.
        StrikeRig rig;
        Units::CoreGameUnit* ship = rig.Ship(c.bearing, 300.0f, c.height);
        ASSERT_NE(rig.Open(), nullptr) << c.name;
        rig.Step();
        EXPECT_EQ(rig.panel->CheckIfPlayerLooksAtTheTarget(*ship->transform()), c.inView) << c.name;
        EXPECT_EQ(rig.panel->SuitableForStrike(), c.inView) << c.name;
        EXPECT_EQ(rig.Green(), c.inView) << c.name << ": the crosshair is green exactly while a ship is in view";
        if (c.inView) {
            EXPECT_EQ(rig.panel->StrikeTargetPosition(), ship->transform()->position()) << c.name;
        }
    }
}

TEST(AirStrikeControlPanel, TheCoordinatesAreTheCamerasAnglesAndTheFirstListedShipInViewIsTheTarget) {
    StrikeRig rig;
    // With a yaw of 30, the ships at bearings 35 and 28 are 5 and 2 degrees off the view, both
    // inside the cone. The second is nearer and better centred, so only the listing order can make
    // the first one the target.
    rig.camera->transform()->SetEulerAngles(engine::Vector3(10.0f, 30.0f, 0.0f));
    Units::CoreGameUnit* first = rig.Ship(35.0f, 500.0f);
    rig.Ship(28.0f, 200.0f);
    ASSERT_NE(rig.Open(), nullptr);
    rig.Step();
    // The dashes are separators, not minus signs: the angles are 10 and 30, written with three
    // decimals.
    EXPECT_EQ(rig.panel->_airStrikeCoordinates->text(), "X-10.000-Y-30.000");
    ASSERT_TRUE(rig.panel->SuitableForStrike());
    EXPECT_EQ(rig.panel->StrikeTargetPosition(), first->transform()->position());

    // Turned away, the target is kept but the ship is out of view.
    rig.camera->transform()->SetEulerAngles(engine::Vector3(0.0f, 270.0f, 0.0f));
    rig.Step();
    EXPECT_FALSE(rig.panel->SuitableForStrike());
    EXPECT_FALSE(rig.Green());
    // The stored position outlives the view of the ship, so it means something only while
    // SuitableForStrike is true.
    EXPECT_EQ(rig.panel->StrikeTargetPosition(), first->transform()->position());
    EXPECT_EQ(rig.panel->_airStrikeCoordinates->text(), "X-0.000-Y-270.000");
}

// A ship in view without a ship body is struck ahead of the camera itself:
// the point is measured from the camera, not from the world's origin.
TEST(AirStrikeControlPanel, AShipWithoutABodyIsStruckAheadOfTheCameraNotOfTheWorldsOrigin) {
    StrikeRig rig;
    rig.camera->transform()->SetPosition(engine::Vector3(800.0f, 25.0f, -600.0f));
    rig.camera->transform()->SetEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
    // A yaw of 90 faces +x, so this ship stands straight ahead at (1200, 0, -600). The expected
    // point is (1000, 25, -600), 200 ahead at the camera's own height, which tells it apart from
    // both the ship's position and a point measured from the origin.
    rig.Ship(90.0f, 400.0f, 0.0f, false);
    ASSERT_NE(rig.Open(), nullptr);
    rig.Step();
    ASSERT_TRUE(rig.panel->SuitableForStrike());
    const engine::Vector3 expected = engine::Vector3(800.0f, 25.0f, -600.0f) +
                                     rig.camera->transform()->forward() * AirStrikeControlPanel::FallbackDistance;
    const engine::Vector3 target = rig.panel->StrikeTargetPosition();
    EXPECT_NEAR(target.x, expected.x, 1e-3f);
    EXPECT_NEAR(target.y, expected.y, 1e-3f);
    EXPECT_NEAR(target.z, expected.z, 1e-3f);
    EXPECT_GT(target.x, 900.0f) << "ahead of the camera, far from (200, 0, 0)";
}

TEST(AirStrikeControlPanel, APressDropsTheStrikeOnTheTargetAndTheCooldownRunsOnWhileThePanelIsClosed) {
    StrikeRig rig;
    ASSERT_NE(rig.Open(), nullptr);
    // The reference is used across the later Close and Open, so the test relies on the same panel
    // object being reused.
    AirStrikeControlPanel& panel = *rig.panel;
    EXPECT_TRUE(panel.IsStrikeAvailable());
    EXPECT_TRUE(panel._airStrikeButton->interactable());
    // The square opens after a second, the crosshair after it, then the glow
    // blinks half a second on and half off.
    rig.StepSeconds(1.6f);
    EXPECT_EQ(panel._airStrikeSquare->sizeDelta(), panel._squareOpenSize);
    EXPECT_FLOAT_EQ(panel._airStrikeCrosshair->localScale().x, 1.0f);
    EXPECT_TRUE(panel._airStrikeCoordinates->gameObject()->activeSelf());
    // The glow's phase at this moment is recorded rather than assumed: half a second later it must
    // have flipped, and after a full second it must be back.
    const bool glow = panel._blinkGlow->activeSelf();
    rig.StepSeconds(0.5f);
    EXPECT_NE(panel._blinkGlow->activeSelf(), glow);
    rig.StepSeconds(0.5f);
    EXPECT_EQ(panel._blinkGlow->activeSelf(), glow);

    // Nothing in view: a press does nothing.
    panel.OnAirStrikePressed();
    EXPECT_TRUE(rig.Strikes().empty());
    EXPECT_TRUE(panel.IsStrikeAvailable());

    // The ship joins while the panel is already open, and one step is enough for the panel to
    // notice it.
    Units::CoreGameUnit* ship = rig.Ship(5.0f);
    rig.Step();
    ASSERT_TRUE(panel.SuitableForStrike());
    // Going through the button's own event also checks that opening the panel connected it to the
    // strike. No step follows, so the strike object, the disabled button and the swapped labels
    // must all be there as soon as the click returns.
    panel._airStrikeButton->onClick.Invoke();
    std::vector<engine::GameObject*> strikes = rig.Strikes();
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes.front()->transform()->position(), ship->transform()->position());
    EXPECT_FALSE(panel.IsStrikeAvailable());
    EXPECT_FALSE(panel._airStrikeButton->interactable());
    EXPECT_TRUE(panel._cooldownText->gameObject()->activeSelf());
    EXPECT_FALSE(panel._fireText->gameObject()->activeSelf());
    rig.StepSeconds(1.0f);
    EXPECT_EQ(panel._airStrikeSquare->sizeDelta(), engine::Vector2(0.0f)) << "the square closes";
    EXPECT_FALSE(panel._blinkGlow->activeSelf());
    EXPECT_FALSE(panel._airStrikeCoordinates->gameObject()->activeSelf());
    // The default cooldown of 8 seconds less the one second just stepped.
    EXPECT_EQ(panel._cooldownText->text(), "7.0");

    // Closed for a while and opened again mid-cooldown: still counting, the
    // square closed, the remaining time shown.
    rig.Close();
    rig.StepSeconds(3.0f);
    rig.Open();
    EXPECT_FALSE(panel.IsStrikeAvailable());
    EXPECT_TRUE(panel._cooldownText->gameObject()->activeSelf());
    rig.StepSeconds(0.5f);
    EXPECT_EQ(panel._airStrikeSquare->sizeDelta(), engine::Vector2(0.0f));
    // 8 - 1 - 3 - 0.5 leaves 3.5; the single frames stepped by Close and Open are small enough to
    // vanish in the one shown decimal. The next 3.6 seconds therefore just outlast the cooldown.
    EXPECT_EQ(panel._cooldownText->text(), "3.5");
    // When the cooldown ends the strike is ready again.
    rig.StepSeconds(3.6f);
    EXPECT_TRUE(panel.IsStrikeAvailable());
    EXPECT_TRUE(panel._airStrikeButton->interactable());
    rig.StepSeconds(1.6f);
    EXPECT_EQ(panel._airStrikeSquare->sizeDelta(), panel._squareOpenSize);
    // The object dropped earlier is still in the scene and is the one counted, so neither
    // reopening the panel nor the end of the cooldown dropped another.
    EXPECT_EQ(rig.Strikes().size(), 1u) << "one strike a press";
}

TEST(AirStrikeControlPanel, TheLevelsEndHidesIt) {
    StrikeRig rig;
    ASSERT_NE(rig.Open(), nullptr);
    EXPECT_TRUE(rig.panel->_container->activeSelf());
    // No step follows the signal, so the panel has to hide while the signal is being delivered.
    // The container and the button are separate objects, and each is checked both here and after
    // reopening.
    rig.rig.hud.Bus().Fire(Core::LevelEndedSignal());
    EXPECT_FALSE(rig.panel->_container->activeSelf());
    EXPECT_FALSE(rig.panel->_airStrikeButton->gameObject()->activeSelf());
    // Opened again in the next level, it shows.
    rig.Close();
    rig.Open();
    EXPECT_TRUE(rig.panel->_container->activeSelf());
    EXPECT_TRUE(rig.panel->_airStrikeButton->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Core::UI::AirStrikeControlPanel_test
