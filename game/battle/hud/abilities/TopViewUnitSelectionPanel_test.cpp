#include "game/battle/hud/abilities/TopViewUnitSelectionPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "engine/ui/PointerEventData.h"
#include "game/battle/hud/results/PanGesturePanel.h"
#include "game/battle/hud/results/UnitSelectionHandle.h"
#include "game/battle/hud/results/UnitSelectionScreen.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IPanGesturePanel.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/core/Log.h"

namespace Game::Core::UI::TopViewUnitSelectionPanel_test {
namespace {

using Testing::FakeZoomPanel;
using Testing::HudScreensRig;
using Units::UnitBehaviour;
using Units::UnitNavigationSpace;

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float TopViewHeight = 100.0f;

// Which of the screens the panel opens the game has.
struct Screens {
    // The tests fill these by position, so the order of the fields matters: {true, true, false}
    // leaves out the pan gesture, and a fourth true brings in the zoom panel that refuses.
    bool unitSelection = true;
    bool zoom = true;
    bool pan = true;
    // The zoom panel is there but will not open.
    bool zoomRefuses = false;
};

// A zoom panel that refuses every open, as a screen does that is not ready.
class RefusingZoomPanel final : public Lumarth::UIFramework::UIScreen<>, public IZoomPanel {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    // Neither argument is kept, so the callback passed in is not called either; the caller learns
    // of the refusal from the return value alone.
    bool Open(std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase>, std::function<void()>) override {
        return false;
    }
    const kit::IReadOnlyReactiveProperty<float>& CurrentFov() const override { return *_fov; }
    // Both limits are fields of view in degrees, so the least zoom is the larger number: 80 is the
    // widest view and 20 the closest.
    float MaxZoom() const override { return 20.0f; }
    float MinZoom() const override { return 80.0f; }

private:
    engine::Transient<kit::FloatReactiveProperty> _fov;
};

// The top view over the HUD's mission: the boat in its level, the top-view
// camera 100 above the sea, and the brain switched off with its camera
// over the boat, so the test places the view itself.
class TopView : public ::testing::Test {
protected:
    // Builds a fresh mission and leaves both cameras straight above the vehicle. The mission has
    // to be playing and stepped once before the vehicle's position is read, because everything
    // after that is placed relative to it.
    void Start(Screens screens = {}) {
        rig = std::make_unique<HudScreensRig>([screens](engine::Engine& engine) {
            std::vector<Lumarth::UIFramework::ScreenInfo> infos{TopViewUnitSelectionPanel::RegisterTemplate(engine)};
            if (screens.unitSelection) {
                infos.push_back(UnitSelectionScreen::RegisterTemplate(engine));
            }
            // A refusing panel takes the place of the working one even when zoom is also true, so
            // just one registered screen answers to IZoomPanel.
            if (screens.zoomRefuses) {
                infos.push_back(HudScreensRig::Template<RefusingZoomPanel>(engine, "RefusingZoom"));
            } else if (screens.zoom) {
                infos.push_back(FakeZoomPanel::RegisterTemplate(engine));
            }
            if (screens.pan) {
                infos.push_back(PanGesturePanel::RegisterTemplate(engine));
            }
            return infos;
        });
        rig->Start();
        rig->hud.Play();
        rig->Step();
        Cameras().CameraBrain()->SetEnabled(false);
        vehicle = rig->hud.rig.Vehicle().PlayerVehicleTransform()->position();
        Camera().transform()->SetPosition(engine::Vector3(vehicle.x, TopViewHeight, vehicle.z));
        // Differs on purpose from the zoom panel's widest 80 degrees: a panning box worked out
        // from this value would have a half depth of 43.3 instead of 62.9, and the box test would
        // notice.
        Camera().fieldOfView = 60.0f;
        VirtualCameraSetup setup;
        setup.position = engine::Vector3(vehicle.x, TopViewHeight, vehicle.z);
        setup.enabled = false;
        topView = setup.Create("TopViewCamera");
    }
    TopViewUnitSelectionPanel* Open() {
        auto* opened = rig->ui->Open<ISkipBombingPanel>(std::make_shared<SkipBombingPanelProperties>(topView));
        panel = dynamic_cast<TopViewUnitSelectionPanel*>(opened);
        if (panel) {
            // Attached once Open has returned, so a report made inside Open itself would not be
            // recorded. Assigning replaces any earlier callback, which keeps a reopened panel from
            // being counted twice.
            panel->OnUnitSelected() = [this](Units::CoreGameUnit* unit) { confirmed.push_back(unit); };
            panel->OnScreenDismissed() = [this] { ++dismissed; };
        }
        return panel;
    }
    // Getting ready is a task that runs over several frames; three steps are enough when the
    // screens it needs open normally.
    void OpenReady() {
        ASSERT_NE(Open(), nullptr);
        rig->Step(3);
        ASSERT_TRUE(panel->IsInitialized());
    }

    VirtualCameraController& Cameras() { return rig->hud.rig.project.Resolve<VirtualCameraController>(); }
    engine::Camera& Camera() { return *Cameras().CameraBrain()->OutputCamera(); }
    Units::IUnitsContainer& Units() { return rig->hud.rig.mission->Resolve<Units::IUnitsContainer>(); }
    // Null when the screen cannot be found, which Tap turns into false.
    UnitSelectionScreen* Selection() {
        IUnitSelectionScreen* screen = nullptr;
        return rig->ui->TryGetScreen(screen) ? dynamic_cast<UnitSelectionScreen*>(screen) : nullptr;
    }
    // Null when the pan gesture is not there. PanBy uses the result unchecked, so it is only for
    // tests that start with the gesture registered and the panel ready.
    PanGesturePanel* Pan() {
        IPanGesturePanel* screen = nullptr;
        return rig->ui->TryGetScreen(screen) ? dynamic_cast<PanGesturePanel*>(screen) : nullptr;
    }
    // A player's tap on the unit's marker; false when the unit has none.
    bool Tap(Units::CoreGameUnit* unit) {
        UnitSelectionHandle* marker = Selection() ? Selection()->HandleOf(unit) : nullptr;
        if (!marker) {
            return false;
        }
        engine::PointerEventData click;
        marker->OnPointerClick(click);
        return true;
    }
    // The pan gesture's motion, as its frame sends it.
    void PanBy(engine::Vector2 delta) { Pan()->OnPan().Invoke(delta); }
    Units::CoreGameUnit* Unit(engine::Vector3 at, UnitBehaviour behaviour = UnitBehaviour::Enemy,
                              UnitNavigationSpace space = UnitNavigationSpace::Naval) {
        engine::GameObject* object = engine::GameObject::Create("Unit");
        object->transform()->SetPosition(at);
        auto* unit = object->AddComponent<Units::CoreGameUnit>();
        unit->SetEnabled(false);
        // Side and space are set before the unit is added, so the container does not hold a
        // half-described unit. The type is Destroyer even for an aerial unit, so a predicate has
        // to go by the navigation space to tell an aircraft.
        unit->SetAuthoredValues(::Game::UnitType::Destroyer, behaviour, space, false);
        Units().AddUnit(unit);
        return unit;
    }
    // Reads the virtual camera, which is what a pan moves. The output camera stays put, because
    // the brain that would make it follow is off.
    engine::Vector3 TopViewAt() { return topView->VCam()->transform()->position(); }
    bool FireInteractable() { return panel->fireButton->interactable(); }
    bool MarkerShown() { return panel->selectionImage->gameObject()->activeSelf(); }
    // The view's half depth at the zoom panel's widest field of view (80).
    static float HalfDepth() { return TopViewHeight * std::tan(40.0f * DegreesToRadians) * 0.75f; }

    // Owns the whole mission. The raw pointers below are borrowed from it and must not be used
    // once it has been reset.
    std::unique_ptr<HudScreensRig> rig;
    engine::Vector3 vehicle{0.0f};
    VirtualCamera* topView = nullptr;
    TopViewUnitSelectionPanel* panel = nullptr;
    std::vector<Units::CoreGameUnit*> confirmed;
    // Adds up over every opening within a test; a test that loops over cases sets it back to zero
    // itself.
    int dismissed = 0;
};

TEST_F(TopView, ItOpensTheUnitSelectionOverTheShipsThenTheZoomAndThePanAndIsReady) {
    Start();
    // Starts capturing before the panel opens, so errors logged during the opening count too.
    kit::LogCapture log;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(FireInteractable());
    EXPECT_FALSE(MarkerShown());
    ASSERT_NE(Selection(), nullptr);
    const UnitSelectionScreenProperties* selection = Selection()->Properties.get();
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->IsMultipleSelectionAllowed);
    EXPECT_TRUE(selection->IsSelectionEnabled);
    struct Case {
        const char* name;
        UnitBehaviour behaviour;
        UnitNavigationSpace space;
        bool shown;
        bool selectable;
    };
    const Case cases[] = {
        {"an enemy ship", UnitBehaviour::Enemy, UnitNavigationSpace::Naval, true, true},
        {"a friendly ship", UnitBehaviour::Friendly, UnitNavigationSpace::Naval, true, false},
        {"a neutral ship", UnitBehaviour::Neutral, UnitNavigationSpace::Naval, true, false},
        {"an enemy aircraft", UnitBehaviour::Enemy, UnitNavigationSpace::Aerial, false, true},
    };
    // The two predicates look at different things: display at the space, selection at the side. An
    // enemy aircraft therefore passes the selection predicate, and is kept out by not being
    // displayed, which leaves the player no marker to tap.
    for (const Case& c : cases) {
        Units::CoreGameUnit* unit = Unit(vehicle, c.behaviour, c.space);
        EXPECT_EQ(selection->UnitDisplayPredicate(unit), c.shown) << c.name;
        EXPECT_EQ(selection->UnitSelectionPredicate(unit), c.selectable) << c.name;
    }
    rig->Step(3);
    EXPECT_TRUE(panel->IsInitialized());
    EXPECT_TRUE(rig->ui->IsOpen<IZoomPanel>());
    EXPECT_TRUE(rig->ui->IsOpen<IPanGesturePanel>());
    // Being ready does not switch the fire button on; that takes a picked ship.
    EXPECT_FALSE(FireInteractable());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST_F(TopView, WithNoEnemyShipThePanningBoxIsTheVehiclesViewAndEnemyShipsWidenIt) {
    Start();
    // A friendly ship far off does not widen it.
    Unit(vehicle + engine::Vector3(-900.0f, 0.0f, 0.0f), UnitBehaviour::Friendly);
    OpenReady();
    // tan 40 is about 0.839, so the half depth is 100 * 0.839 * 0.75 = 62.9 units on either side
    // of the vehicle.
    const float halfDepth = HalfDepth();
    const float halfWidth = halfDepth * Camera().aspect();
    EXPECT_NEAR(panel->MinPoint().x, vehicle.x - halfWidth, 1e-3f);
    EXPECT_NEAR(panel->MaxPoint().x, vehicle.x + halfWidth, 1e-3f);
    EXPECT_NEAR(panel->MinPoint().z, vehicle.z - halfDepth, 1e-3f);
    EXPECT_NEAR(panel->MaxPoint().z, vehicle.z + halfDepth, 1e-3f);
    // The box is flat at the camera's own height, so holding a panned position in it cannot raise
    // or lower the camera.
    EXPECT_FLOAT_EQ(panel->MinPoint().y, TopViewHeight);
    EXPECT_FLOAT_EQ(panel->MaxPoint().y, TopViewHeight);

    // An enemy ship to the east and one far south: the box reaches them
    // within 5 frames.
    Unit(vehicle + engine::Vector3(500.0f, 0.0f, 10.0f));
    Unit(vehicle + engine::Vector3(0.0f, 0.0f, -700.0f));
    // The box is worked out again at an interval of 5 frames, so this many steps include one
    // recalculation wherever the count stood when the ships were added.
    rig->Step(TopViewUnitSelectionPanel::PanningBoxInterval);
    // The edge lies exactly at the ship, with no margin added. Each ship moves only the side it
    // lies beyond: the eastern one is 10 units north, well inside the 62.9 of half depth, so the
    // north edge stays.
    EXPECT_NEAR(panel->MaxPoint().x, vehicle.x + 500.0f, 1e-3f);
    EXPECT_NEAR(panel->MinPoint().z, vehicle.z - 700.0f, 1e-3f);
    EXPECT_NEAR(panel->MinPoint().x, vehicle.x - halfWidth, 1e-3f);
    EXPECT_NEAR(panel->MaxPoint().z, vehicle.z + halfDepth, 1e-3f);
}

TEST_F(TopView, APanMovesTheTopViewAsFarAsTheCameraSeesHeldInTheBoxOnEachAxis) {
    Start();
    OpenReady();
    const engine::Vector3 eye = Camera().transform()->position();
    // World units per screen pixel at sea level. The visible height is 115.5 units, so on a camera
    // 1080 pixels high one pixel would be about 0.107 units and a pan of 100 pixels about 10.7.
    const float visibleHeight = 2.0f * eye.y * std::tan(30.0f * DegreesToRadians);
    const float widthStep = visibleHeight * Camera().aspect() / static_cast<float>(Camera().pixelWidth());
    const float heightStep = visibleHeight / static_cast<float>(Camera().pixelHeight());
    struct Case {
        const char* name;
        engine::Vector2 delta;
        engine::Vector3 expected;
    };
    const engine::Vector3 low = panel->MinPoint();
    const engine::Vector3 high = panel->MaxPoint();
    const Case cases[] = {
        {"within the box", {100.0f, -40.0f}, {eye.x + 100.0f * widthStep, eye.y, eye.z - 40.0f * heightStep}},
        {"held at the east edge only", {1e5f, 50.0f}, {high.x, eye.y, eye.z + 50.0f * heightStep}},
        {"held at the south edge only", {-20.0f, -1e6f}, {eye.x - 20.0f * widthStep, eye.y, low.z}},
        {"held at both", {-1e5f, 1e5f}, {low.x, eye.y, high.z}},
    };
    for (const Case& c : cases) {
        // The pan is worked out from the output camera, which does not move here, so each case
        // starts from the same eye position and the cases do not add up.
        PanBy(c.delta);
        EXPECT_NEAR(TopViewAt().x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(TopViewAt().y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(TopViewAt().z, c.expected.z, 1e-3f) << c.name;
    }

    // A camera of no pixels pans nothing, and never to NaN.
    const engine::Vector3 before = TopViewAt();
    // An empty rect makes the pixel width and height zero, and the step per pixel would divide by
    // them. Holding the result in the box is no cure for NaN, since every ordering comparison with
    // NaN is false.
    Camera().rect = engine::Rect(0.0f, 0.0f, 0.0f, 0.0f);
    PanBy({30.0f, 30.0f});
    EXPECT_EQ(TopViewAt(), before);
    EXPECT_FALSE(std::isnan(TopViewAt().x));
}

TEST_F(TopView, TheSelectionDrivesTheMarkerAndTheFireButton) {
    Start();
    // The markers are laid over the units there are when the selection opens.
    Units::CoreGameUnit* first = Unit(vehicle + engine::Vector3(20.0f, 0.0f, 30.0f));
    Units::CoreGameUnit* second = Unit(vehicle + engine::Vector3(-40.0f, 0.0f, 10.0f));
    Units::CoreGameUnit* friendly = Unit(vehicle, UnitBehaviour::Friendly);
    OpenReady();

    // Confirming with nothing picked only switches the button off.
    panel->fireButton->onClick.Invoke();
    // Invoking onClick runs the listeners even when the button is not interactable, so this
    // reaches the handler's own check for a picked ship.
    EXPECT_TRUE(confirmed.empty());
    EXPECT_FALSE(FireInteractable());

    // Tap returning true only says that the ship has a marker, not that the pick was accepted; the
    // next line checks that.
    ASSERT_TRUE(Tap(friendly)) << "a friendly ship is shown";
    EXPECT_TRUE(Selection()->SelectedUnits().empty()) << "but cannot be picked";
    ASSERT_TRUE(Tap(first));
    EXPECT_TRUE(FireInteractable());
    EXPECT_TRUE(MarkerShown());
    // The marker is moved by a per-frame update, so a frame has to pass before its position can be
    // compared.
    rig->Step();
    const engine::Vector3 onScreen = Camera().WorldToScreenPoint(first->transform()->position());
    EXPECT_NEAR(panel->selectionImage->position().x, onScreen.x, 1e-2f);
    EXPECT_NEAR(panel->selectionImage->position().y, onScreen.y, 1e-2f);

    // Letting go of the only one hides the marker and switches the button
    // off; another pick shows it again.
    ASSERT_TRUE(Tap(first));
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(FireInteractable());
    ASSERT_TRUE(Tap(second));
    EXPECT_TRUE(MarkerShown());
    EXPECT_TRUE(FireInteractable());
    // A pick in single selection lets the last one go first.
    ASSERT_TRUE(Tap(first));
    // Two changes arrive for this one tap, first the release of the second ship and then the pick
    // of the first. The marker and the button must end up following the later one.
    EXPECT_EQ(Selection()->SelectedUnits(), std::vector{first});
    EXPECT_TRUE(MarkerShown());
    EXPECT_TRUE(FireInteractable());

    panel->fireButton->onClick.Invoke();
    // Exactly one entry also proves that the earlier click with nothing picked reported no null
    // unit.
    EXPECT_EQ(confirmed, std::vector{first});
    EXPECT_EQ(dismissed, 0);
}

TEST_F(TopView, TheExitDismissesAndClosesItWithTheScreensItOpened) {
    Start();
    OpenReady();
    panel->exitButton->onClick.Invoke();
    rig->Step();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(rig->ui->IsOpen<ISkipBombingPanel>());
    EXPECT_FALSE(rig->ui->IsOpen<IUnitSelectionScreen>());
    EXPECT_FALSE(rig->ui->IsOpen<IZoomPanel>());
    EXPECT_FALSE(rig->ui->IsOpen<IPanGesturePanel>());

    // Opened again, it starts afresh: its old buttons' listeners are gone.
    OpenReady();
    panel->exitButton->onClick.Invoke();
    rig->Step();
    // A listener left over from the first opening would run on this click as well and could push
    // the count past 2.
    EXPECT_EQ(dismissed, 2);
}

TEST_F(TopView, APanelThatCannotShowTheSelectionOrTheZoomSaysSoDismissesAndCloses) {
    struct Case {
        const char* name;
        Screens screens;
        const char* error;
    };
    const Case cases[] = {
        {"no unit selection", {false, true, true}, "Couldn't open unit selection screen!"},
        {"a zoom panel that will not open", {true, true, true, true}, "Couldn't open zoom panel!"},
    };
    for (const Case& c : cases) {
        Start(c.screens);
        dismissed = 0;
        kit::LogCapture log;
        // Open still returns the panel when a screen it needs is unavailable. The failure surfaces
        // later, in the initialization task, by which time the callbacks are attached.
        ASSERT_NE(Open(), nullptr) << c.name;
        rig->Step(4);
        EXPECT_EQ(log.CountContaining(c.error), 1u) << c.name;
        // The total is checked as well as the text, so a failure has to be reported by one error
        // and not by a trail of them.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << c.name;
        EXPECT_EQ(dismissed, 1) << c.name;
        EXPECT_FALSE(rig->ui->IsOpen<ISkipBombingPanel>()) << c.name;
        EXPECT_FALSE(panel->IsInitialized()) << c.name;
        // Start builds the new rig before its assignment frees the old one, so without this reset
        // two engines would be alive at once in the second round.
        rig.reset();
    }
}

TEST_F(TopView, WithoutThePanGestureItIsReadyAndStaysWhereItIs) {
    // The pan gesture is optional, unlike the unit selection and the zoom: without it the panel
    // still becomes ready, logs no error and reports no dismissal.
    Start({true, true, false});
    kit::LogCapture log;
    OpenReady();
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(rig->ui->IsOpen<ISkipBombingPanel>());
}

} // namespace
} // namespace Game::Core::UI::TopViewUnitSelectionPanel_test
