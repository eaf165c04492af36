/*
 * Tests the aim panel in a running HUD rig with real cameras and a real unit container. The
 * fixture opens the panel, places units at chosen angles to the camera and steps frames until the
 * periodic choice has run. The tests cover the wait for a camera, the cone and its
 * nearest-to-the-middle rule, the filter and ties, and the crosshair's dependence on which camera
 * is filmed. Since angles are measured from the camera as it stands, a unit has to be placed after
 * the last camera move, or be moved back into view.
 */
#include "game/battle/hud/abilities/AimUnitSelectionPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/hud/aim/AimSelectionView.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/core/ui/UIFrame.h"

namespace Game::Core::UI::AimUnitSelectionPanel_test {
namespace {

using Testing::HudRig;
using Units::UnitBehaviour;
using Units::UnitNavigationSpace;

// Each test gets a fresh rig. The frame and panel pointers stay null until the test opens the
// panel, through Open or by its own steps.
class AimPanel : public ::testing::Test {
protected:
    void Open() {
        hud.Start();
        frame = hud.ScreenFrame(AimUnitSelectionPanel::RegisterTemplate(hud.rig.engine));
        panel = frame->Open<AimUnitSelectionPanel>();
        ASSERT_NE(panel, nullptr);
        // Gives the panel's waiting task frames in which to find the camera; IsInitialized then
        // confirms that the updates are subscribed.
        hud.Step(2);
        ASSERT_TRUE(panel->IsInitialized());
    }
    VirtualCameraController& Cameras() { return hud.rig.project.Resolve<VirtualCameraController>(); }
    engine::Camera& Camera() { return *Cameras().CameraBrain()->OutputCamera(); }
    Units::IUnitsContainer& Units() { return hud.rig.mission->Resolve<Units::IUnitsContainer>(); }

    // A unit `degrees` to the right of the camera's line of sight, `distance` ahead.
    Units::CoreGameUnit* Unit(float degrees, UnitBehaviour behaviour = UnitBehaviour::Enemy,
                              UnitNavigationSpace space = UnitNavigationSpace::Naval, float distance = 300.0f) {
        // The camera must exist by now, so the first test calls this only after putting its camera
        // back.
        engine::Transform* eye = Camera().transform();
        const float radians = degrees * 3.14159265f / 180.0f;
        const engine::Vector3 forward = eye->forward();
        const engine::Vector3 right = eye->right();
        // Turns the line of sight toward the camera's right; a negative angle goes left. For 10
        // degrees at 300 the unit ends up about 295 ahead and 52 to the side.
        const engine::Vector3 direction = forward * std::cos(radians) + right * std::sin(radians);
        engine::GameObject* object = engine::GameObject::Create("Unit " + std::to_string(Units().TotalUnits()));
        object->transform()->SetPosition(eye->position() + direction * distance);
        auto* unit = object->AddComponent<Units::CoreGameUnit>();
        // The component is switched off and given its values directly. The choice reads just
        // behaviour, navigation space and position, so nothing more is needed.
        unit->SetEnabled(false);
        unit->SetAuthoredValues(::Game::UnitType::Destroyer, behaviour, space, false);
        // The container is where ChooseTarget looks for ships, and the order of adding matters to
        // the tie test.
        Units().AddUnit(unit);
        return unit;
    }
    // The cameras' moves took the view away: the ship goes back to its middle.
    void AheadOfTheView(Units::CoreGameUnit& ship) {
        ship.transform()->SetPosition(Camera().transform()->position() + Camera().transform()->forward() * 300.0f);
    }
    // The periodic choice has run again.
    void Choose() { hud.Step(AimUnitSelectionPanel::SelectionInterval); }
    bool MarkerShown() { return panel->selectionImage->_container->activeSelf(); }

    HudRig hud;
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    AimUnitSelectionPanel* panel = nullptr;
};

TEST_F(AimPanel, ItChoosesNothingUntilTheRigsCameraIsThere) {
    hud.Start();
    engine::CameraBrain* brain = Cameras().CameraBrain();
    ASSERT_NE(brain, nullptr);
    engine::GameObject* eye = brain->gameObject();
    // Takes away the camera but leaves the brain, so the panel gets past its first wait and is
    // held in the second.
    engine::Object::DestroyImmediate(brain->OutputCamera());
    frame = hud.ScreenFrame(AimUnitSelectionPanel::RegisterTemplate(hud.rig.engine));
    panel = frame->Open<AimUnitSelectionPanel>();
    ASSERT_NE(panel, nullptr);
    // Ten frames are two full selection intervals, enough for a choice to have run if the panel
    // had not waited.
    hud.Step(10);
    EXPECT_FALSE(panel->IsInitialized());
    EXPECT_FALSE(MarkerShown());

    // The new camera goes on the brain's own object, where the old one was, and one frame is
    // enough for the waiting task to go on.
    eye->AddComponent<engine::Camera>();
    hud.Step();
    EXPECT_TRUE(panel->IsInitialized());
    // Placed only now, as the angle is taken from the new camera. At 0 degrees the alignment is
    // about 1, well above the threshold.
    Unit(0.0f);
    Choose();
    EXPECT_NE(panel->SelectedTarget(), nullptr);
}

TEST_F(AimPanel, TheTargetIsTheEnemyShipNearestTheMiddleOfTheViewWithinItsCone) {
    Open();
    // Placed before the level, the camera stays where the test puts it.
    Camera().transform()->SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
    // Runs a choice on an empty container, which takes the early return for a count of 0.
    Choose();
    EXPECT_EQ(panel->SelectedTarget(), nullptr) << "no ships, no target";

    struct Case {
        const char* name;
        std::vector<float> degrees;
        int expected; // index into `degrees`, -1 for none
    };
    // The cone ends near 12.84 degrees: 12.5 gives a cosine of 0.9763 and passes 0.975, while 15
    // gives 0.9659 and fails. In the last case -3 beats 4 with 0.9986 against 0.9976, so the side
    // does not matter, only the size of the angle.
    const Case cases[] = {
        {"the nearer of two to the middle", {10.0f, 5.0f}, 1},
        {"one off the cone alone", {15.0f}, -1},
        {"just inside the cone", {12.5f}, 0},
        {"either side of the middle", {-3.0f, 4.0f}, 0},
    };
    for (const Case& c : cases) {
        // Ships from the case before would otherwise compete with the new ones.
        Units().RemoveAllUnits();
        std::vector<Units::CoreGameUnit*> units;
        for (const float degrees : c.degrees) {
            units.push_back(Unit(degrees));
        }
        Choose();
        // An expected index of -1 turns into a null target; any other index picks the ship made
        // from that angle.
        EXPECT_EQ(panel->SelectedTarget(), c.expected < 0 ? nullptr : units[static_cast<size_t>(c.expected)]) << c.name;
    }
}

TEST_F(AimPanel, OnATieTheEarlierShipStaysAndOnlyEnemyShipsAreEverChosen) {
    Open();
    Camera().transform()->SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
    // Dead ahead, but never a target.
    Unit(0.0f, UnitBehaviour::Neutral);
    // This unit and the neutral one fail on behaviour, the two after them on navigation space, so
    // each half of the filter is tested by itself.
    Unit(0.0f, UnitBehaviour::Friendly);
    Unit(0.0f, UnitBehaviour::Enemy, UnitNavigationSpace::Aerial);
    Unit(0.0f, UnitBehaviour::Enemy, UnitNavigationSpace::Static);
    Choose();
    EXPECT_EQ(panel->SelectedTarget(), nullptr);

    // Two on one line, the nearer added second: the first stays.
    Units::CoreGameUnit* far = Unit(2.0f, UnitBehaviour::Enemy, UnitNavigationSpace::Naval, 600.0f);
    Unit(2.0f, UnitBehaviour::Enemy, UnitNavigationSpace::Naval, 300.0f);
    // The four units dead ahead are still in the container. A ship 2 degrees off can win only
    // because the filter keeps them out.
    Choose();
    // Both ships have the same direction and so the same alignment, although one is twice as far
    // away. Choosing the far one shows that distance does not count and that a tie does not
    // replace the earlier ship.
    EXPECT_EQ(panel->SelectedTarget(), far);

    // A ship that goes reads as none until the next choice.
    engine::Object::DestroyImmediate(far->gameObject());
    EXPECT_EQ(panel->SelectedTarget(), nullptr);
}

TEST_F(AimPanel, TheCrosshairFollowsTheTargetWhileThePlayersCameraIsFilmed) {
    Open();
    hud.Play();
    // Long enough for the player's camera to settle on the boat.
    hud.Step(150);
    Weapons::PlayerCameraController& player = hud.rig.Cameras();
    ASSERT_NE(player.ActiveCamera(), nullptr);
    // The crosshair shows only while these two are the same camera, so the test makes sure of it
    // before adding a ship.
    ASSERT_EQ(Cameras().ActiveCamera(), player.ActiveCamera());
    Units::CoreGameUnit* ship = Unit(0.0f);
    Choose();
    // The choice is made at the end of a frame and the crosshair is placed in a late update, so
    // one more frame lets the marker catch up with the new target.
    hud.Step();
    ASSERT_EQ(panel->SelectedTarget(), ship);
    EXPECT_TRUE(MarkerShown());
    // Uses the same projection as the panel, taken after the last step, so marker and expectation
    // refer to the same view.
    const engine::Vector3 expected = Camera().WorldToScreenPoint(ship->transform()->position());
    const engine::Vector3 shown = panel->selectionImage->_rootTransform->position();
    EXPECT_NEAR(shown.x, expected.x, 1.0f);
    EXPECT_NEAR(shown.y, expected.y, 1.0f);

    // A cinematic takes the view: the crosshair goes, the choice stays.
    VirtualCamera* cinematic = VirtualCameraSetup{}.Create("CinematicCamera");
    ASSERT_TRUE(Cameras().RegisterCamera(cinematic));
    Cameras().ChangeActiveCamera(cinematic, false);
    hud.Step(30);
    ASSERT_EQ(Cameras().ActiveCamera(), cinematic);
    // With the ship back in the middle the choice still finds it. The hidden crosshair is then due
    // to the camera check and not to a lost target.
    AheadOfTheView(*ship);
    Choose();
    ASSERT_EQ(panel->SelectedTarget(), ship);
    EXPECT_FALSE(MarkerShown());

    // Back to the player's camera.
    Cameras().ChangeActiveCamera(player.ActiveCamera(), false);
    hud.Step(30);
    ASSERT_EQ(Cameras().ActiveCamera(), player.ActiveCamera());
    // The view has moved again on the way back, so the ship is placed anew before the choice runs.
    AheadOfTheView(*ship);
    Choose();
    ASSERT_EQ(panel->SelectedTarget(), ship);
    EXPECT_TRUE(MarkerShown());

    // Closing ends the choice.
    frame->Close<AimUnitSelectionPanel>();
    hud.Step();
    // The panel is still read after closing: its object stays, and the empty target comes from
    // OnClosed clearing it.
    EXPECT_EQ(panel->SelectedTarget(), nullptr);
}

} // namespace
} // namespace Game::Core::UI::AimUnitSelectionPanel_test
