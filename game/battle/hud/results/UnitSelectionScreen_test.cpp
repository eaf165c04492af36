/*
 * Drives the unit selection screen inside a running HUD mission, with real taps, hand-fired health
 * and destruction signals, and frames stepped one by one. SelectionRig sets the camera, adds
 * units, opens the screen and records its reports in changes, which the tests compare as whole
 * sequences, so order and surplus reports count too. Units have to be added before Open, because
 * the screen gathers them once per opening.
 */
#include "game/battle/hud/results/UnitSelectionScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/results/UnitSelectionHandle.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"

namespace Game::Core::UI::UnitSelectionScreen_test {
namespace {

using Testing::HudScreensRig;
using Units::CoreGameUnit;
using Weapons::Testing::MakeTestUnit;
using Weapons::Testing::TestGameUnit;
using Change = std::pair<CoreGameUnit*, bool>;

// The HUD's mission with the unit selection. The camera the mission is
// filmed through hangs 100 above the sea looking straight down, so units
// near the middle of the sea are on screen, 15 units apart about 250 pixels.
struct SelectionRig {
    HudScreensRig rig{[](engine::Engine& engine) { return std::vector{UnitSelectionScreen::RegisterTemplate(engine)}; }};
    // Filled by the callback that Open passes in, across openings, so tests clear it between
    // steps.
    std::vector<Change> changes;

    SelectionRig() {
        rig.Start();
        rig.hud.Play();
        rig.Step();
        engine::CameraBrain* brain = Cameras().CameraBrain();
        // Turned off so that the pose given by hand below stays in force. The brain remains in
        // place, as the screen reaches the camera through it.
        brain->SetEnabled(false);
        engine::Camera* camera = brain->OutputCamera();
        camera->transform()->SetPosition(engine::Vector3(0.0f, 100.0f, 0.0f));
        camera->transform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
        // At a distance of 100, half of 60 degrees covers about 57.7 units, which fill half of the
        // 1920 pixel height. That is about 16.6 pixels a unit, so 15 units make 249 pixels, wider
        // than the 120 pixel markers, which therefore don't overlap.
        camera->fieldOfView = 60.0f;
    }
    // The camera controller is resolved from the project's container, the units below from the
    // mission's.
    VirtualCameraController& Cameras() { return rig.hud.rig.project.Resolve<VirtualCameraController>(); }
    engine::Camera& Camera() { return *Cameras().CameraBrain()->OutputCamera(); }
    Units::IUnitsContainer& Units() { return rig.hud.rig.mission->Resolve<Units::IUnitsContainer>(); }
    void Step(int frames = 1) { rig.Step(frames); }

    // Health given here is the unit's full health. Tests that need a lower current value set it on
    // the returned unit.
    TestGameUnit* Unit(float x, float z = 0.0f, Units::UnitBehaviour behaviour = Units::UnitBehaviour::Enemy,
                       int health = 500) {
        TestGameUnit* unit = MakeTestUnit("Unit", health);
        unit->transform()->SetPosition(engine::Vector3(x, 0.0f, z));
        unit->CoreGameUnit()->SetAuthoredValues(::Game::UnitType::Destroyer, behaviour,
                                                Units::UnitNavigationSpace::Naval, false);
        Units().AddUnit(unit->CoreGameUnit());
        return unit;
    }
    UnitSelectionScreen* Open(bool multiple = false, bool enabled = true,
                              UnitSelectionScreenProperties::UnitPredicate selectable = nullptr,
                              UnitSelectionScreenProperties::UnitPredicate shown = nullptr) {
        auto* screen = dynamic_cast<UnitSelectionScreen*>(rig.ui->Open<IUnitSelectionScreen>(
            std::make_shared<UnitSelectionScreenProperties>(
                std::move(selectable), std::move(shown),
                [this](CoreGameUnit* unit, bool selected) { changes.emplace_back(unit, selected); }, multiple,
                enabled)));
        // One step is enough for Initialize to finish when the camera is there: the tests use the
        // markers straight after Open.
        Step();
        return screen;
    }
    void Close() {
        rig.ui->Close<IUnitSelectionScreen>();
        Step();
    }
    UnitSelectionScreen* Screen() {
        IUnitSelectionScreen* screen = nullptr;
        // Null when the screen can't be found, so callers such as Tap need it to exist.
        return rig.ui->TryGetScreen(screen) ? dynamic_cast<UnitSelectionScreen*>(screen) : nullptr;
    }
    // A player's tap on the unit's marker, through the screen.
    void Tap(TestGameUnit* unit) {
        UnitSelectionHandle* marker = Screen()->HandleOf(unit->CoreGameUnit());
        // A failed ASSERT leaves this helper alone, not the test that called it, which goes on to
        // its own checks.
        ASSERT_NE(marker, nullptr);
        const engine::UiTapResult tapped = engine::UiAutomation::Tap(marker->gameObject());
        ASSERT_TRUE(tapped.ok()) << tapped.reason;
        Step(3);
    }
    static CoreGameUnit* Core(TestGameUnit* unit) { return unit->CoreGameUnit(); }
};

TEST(UnitSelectionScreen, InSingleSelectionATapPicksOneUnitAndLetsTheLastOneGoFirst) {
    SelectionRig rig;
    TestGameUnit* a = rig.Unit(-15.0f);
    TestGameUnit* b = rig.Unit(15.0f);
    UnitSelectionScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsInitialized());
    rig.Tap(a);
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(a), true}}));
    rig.changes.clear();
    rig.Tap(b);
    // The order matters: the former unit is let go before the new one is picked, so an opener
    // tracking one unit ends with the right one.
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(a), false}, {rig.Core(b), true}}));
    EXPECT_EQ(screen->SelectedUnits(), std::vector{rig.Core(b)});
    EXPECT_FALSE(screen->HandleOf(rig.Core(a))->IsSelected());
    rig.changes.clear();
    // A second tap on the picked unit empties the selection, for single selection does not insist
    // on having one.
    rig.Tap(b);
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(b), false}}));
    EXPECT_TRUE(screen->SelectedUnits().empty());
}

TEST(UnitSelectionScreen, InMultipleSelectionEachTapTogglesItsOwnMarker) {
    SelectionRig rig;
    TestGameUnit* a = rig.Unit(-15.0f);
    TestGameUnit* b = rig.Unit(0.0f);
    TestGameUnit* c = rig.Unit(15.0f);
    UnitSelectionScreen* screen = rig.Open(true);
    ASSERT_NE(screen, nullptr);
    // Tapped in another order than the units were added, so the check can tell the order picked
    // from the order shown.
    rig.Tap(c);
    rig.Tap(a);
    rig.Tap(b);
    EXPECT_EQ(screen->SelectedUnits(), (std::vector{rig.Core(c), rig.Core(a), rig.Core(b)})) << "in the order picked";
    rig.Tap(a);
    // Letting go the middle one of three leaves the other two in their order.
    EXPECT_EQ(screen->SelectedUnits(), (std::vector{rig.Core(c), rig.Core(b)}));
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(c), true},
                                                {rig.Core(a), true},
                                                {rig.Core(b), true},
                                                {rig.Core(a), false}}));
}

// Three units of three behaviours separate the two tests: the neutral one isn't shown, the
// friendly one is shown but can't be picked, and the enemy can.
TEST(UnitSelectionScreen, TheOpenersTestsDecideWhatIsShownAndWhatATapMayPick) {
    SelectionRig rig;
    TestGameUnit* enemy = rig.Unit(-15.0f);
    TestGameUnit* friendly = rig.Unit(15.0f, 0.0f, Units::UnitBehaviour::Friendly);
    TestGameUnit* hidden = rig.Unit(0.0f, 30.0f, Units::UnitBehaviour::Neutral);
    UnitSelectionScreen* screen = rig.Open(
        false, true, [](CoreGameUnit* unit) { return unit->GetUnitBehaviour() == Units::UnitBehaviour::Enemy; },
        [](CoreGameUnit* unit) { return unit->GetUnitBehaviour() != Units::UnitBehaviour::Neutral; });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->DisplayedUnits(), (std::vector{rig.Core(enemy), rig.Core(friendly)}));
    EXPECT_EQ(screen->HandleOf(rig.Core(hidden)), nullptr);
    UnitSelectionHandle* friendlyMarker = screen->HandleOf(rig.Core(friendly));
    ASSERT_NE(friendlyMarker, nullptr);
    EXPECT_TRUE(friendlyMarker->gameObject()->activeSelf()) << "shown";
    EXPECT_FALSE(friendlyMarker->IsInteractable());
    // The tap still has to land on the marker, as Tap asserts. It is OnPointerClick that then does
    // nothing, because the marker is not interactable.
    rig.Tap(friendly);
    EXPECT_TRUE(rig.changes.empty()) << "but a tap does nothing";
    rig.Tap(enemy);
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(enemy), true}}));

    // With picking off nothing reacts.
    rig.Close();
    rig.changes.clear();
    // No tests are passed this time, so the enemy would be accepted; the disabled picking alone
    // keeps its marker from reacting.
    screen = rig.Open(false, false);
    EXPECT_FALSE(screen->HandleOf(rig.Core(enemy))->IsInteractable());
    rig.Tap(enemy);
    EXPECT_TRUE(rig.changes.empty());
    EXPECT_TRUE(screen->SelectedUnits().empty());
}

TEST(UnitSelectionScreen, MarkersFollowTheirUnitsOnScreenAndOff) {
    SelectionRig rig;
    TestGameUnit* unit = rig.Unit(5.0f, 10.0f);
    UnitSelectionScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    UnitSelectionHandle* marker = screen->HandleOf(rig.Core(unit));
    ASSERT_NE(marker, nullptr);
    // onScreen states what each position is meant to be, which keeps the cases honest: a changed
    // camera would fail the check instead of quietly testing something else.
    struct Case {
        const char* name;
        engine::Vector3 at;
        bool onScreen;
    };
    const Case cases[] = {
        {"in the middle", {0.0f, 0.0f, 0.0f}, true},
        {"moved a little", {12.0f, 0.0f, -20.0f}, true},
        {"far to the right", {400.0f, 0.0f, 0.0f}, false},
        {"far ahead", {0.0f, 0.0f, 900.0f}, false},
    };
    for (const Case& c : cases) {
        // Moved after the opening, so it takes the late update within the next step to bring the
        // marker along.
        unit->transform()->SetPosition(c.at);
        rig.Step();
        // Projected by the same camera the screen uses. At about 16.6 pixels a unit, 12 units are
        // some 200 pixels from the middle, inside the 540 to the edge, while 400 units are over
        // 6600.
        const engine::Vector3 expected = rig.Camera().WorldToScreenPoint(c.at);
        EXPECT_NEAR(marker->transform()->position().x, expected.x, 1e-2f) << c.name;
        EXPECT_NEAR(marker->transform()->position().y, expected.y, 1e-2f) << c.name;
        const bool inside = expected.x >= 0.0f && expected.x < 1080.0f && expected.y >= 0.0f && expected.y < 1920.0f;
        EXPECT_EQ(inside, c.onScreen) << c.name;
    }
}

TEST(UnitSelectionScreen, APickedUnitThatIsDestroyedIsReportedLetGoAndLosesItsMarker) {
    SelectionRig rig;
    TestGameUnit* a = rig.Unit(-15.0f);
    TestGameUnit* b = rig.Unit(15.0f);
    UnitSelectionScreen* screen = rig.Open(true);
    ASSERT_NE(screen, nullptr);
    rig.Tap(a);
    rig.Tap(b);
    // Fetched before the signal, since HandleOf answers null for the unit afterwards and the
    // marker itself is still to be checked.
    UnitSelectionHandle* marker = screen->HandleOf(rig.Core(a));
    rig.changes.clear();
    // Only the signal is fired; the unit object stays alive. The screen reacts during the call, so
    // the checks follow without a step.
    rig.rig.hud.Bus().AbstractFire(Weapons::UnitDestroyedSignal(a, Weapons::OwnerRef(), nullptr));
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(a), false}}));
    EXPECT_EQ(screen->SelectedUnits(), std::vector{rig.Core(b)});
    EXPECT_EQ(screen->HandleOf(rig.Core(a)), nullptr);
    EXPECT_FALSE(marker->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_FALSE(marker->IsSelected());
    EXPECT_EQ(screen->DisplayedUnits(), std::vector{rig.Core(b)});

    // An unpicked one goes quietly.
    rig.changes.clear();
    // This unit is still picked from above. The tap lets it go, and its report is cleared away
    // before the signal, so a report found later could come from the destruction alone.
    rig.Tap(b);
    rig.changes.clear();
    rig.rig.hud.Bus().AbstractFire(Weapons::UnitDestroyedSignal(b, Weapons::OwnerRef(), nullptr));
    EXPECT_TRUE(rig.changes.empty());
    EXPECT_TRUE(screen->DisplayedUnits().empty());
}

TEST(UnitSelectionScreen, AMarkersHealthStartsAtFullAndFollowsOnlyItsOwnUnit) {
    SelectionRig rig;
    TestGameUnit* a = rig.Unit(-15.0f, 0.0f, Units::UnitBehaviour::Enemy, 800);
    TestGameUnit* b = rig.Unit(15.0f, 0.0f, Units::UnitBehaviour::Enemy, 300);
    // Set apart from the full 800 before the opening, so the first text shows which of the two
    // values it was taken from.
    a->health.currentHealth = 600;
    UnitSelectionScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    engine::Text* text = screen->HandleOf(rig.Core(a))->_hpText.Get();
    EXPECT_EQ(text->text(), "800") << "the full health, not the current";
    b->health.currentHealth = 100;
    // Both markers receive this signal. The first must keep its 800, and the second must show the
    // 100 set just before, since the text is read from the unit when the signal arrives.
    rig.rig.hud.Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(b, Weapons::OwnerRef(), nullptr));
    EXPECT_EQ(text->text(), "800");
    EXPECT_EQ(screen->HandleOf(rig.Core(b))->_hpText->text(), "100");
    a->health.currentHealth = 450;
    rig.rig.hud.Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(a, Weapons::OwnerRef(), nullptr));
    EXPECT_EQ(text->text(), "450");

    // A unit without health shows no number.
    rig.Close();
    // Built by hand rather than by Unit, which would give it health. With no health component on
    // the object, SetUnit hides the text.
    engine::GameObject* object = engine::GameObject::Create("Rock");
    auto* rock = object->AddComponent<CoreGameUnit>();
    rock->SetEnabled(false);
    rock->SetAuthoredValues(::Game::UnitType::Iceberg, Units::UnitBehaviour::Neutral, Units::UnitNavigationSpace::Naval,
                            false);
    rig.Units().AddUnit(rock);
    screen = rig.Open();
    ASSERT_NE(screen->HandleOf(rock), nullptr);
    EXPECT_FALSE(screen->HandleOf(rock)->_hpText->gameObject()->activeSelf());
}

TEST(UnitSelectionScreen, ACallersSelectionWaitsForTheScreenAndEndsWithTheLevel) {
    SelectionRig rig;
    TestGameUnit* a = rig.Unit(-15.0f);
    TestGameUnit* b = rig.Unit(15.0f);
    UnitSelectionScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    // Ready: it happens at once, as a tap would.
    screen->SetSelectionState(rig.Core(a), true);
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(a), true}}));
    // The marker is already picked, so the request ends at the comparison and the count stays at
    // one.
    screen->SetSelectionState(rig.Core(a), true);
    EXPECT_EQ(rig.changes.size(), 1u) << "no change, no report";

    // Closed, the call waits for the next opening to be ready.
    rig.Close();
    rig.changes.clear();
    // The screen object outlives its close, and so does a request made on it. Five frames pass
    // without a report because isInitialized stays false.
    screen->SetSelectionState(rig.Core(b), true);
    rig.Step(5);
    EXPECT_TRUE(rig.changes.empty());
    screen = rig.Open();
    // The report reaches the new opening's callback, which is subscribed before Initialize lets
    // the waiting request go on.
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(b), true}}));

    // A wait that the level outlives is dropped with it.
    rig.Close();
    rig.changes.clear();
    screen->SetSelectionState(rig.Core(a), true);
    // The screen is closed at this point, so dropping the request depends on the unload
    // subscription that a close leaves in place.
    rig.rig.hud.rig.Unload();
    rig.Step();
    screen = rig.Open();
    // Two further frames give a surviving request the chance to show itself before the checks for
    // nothing.
    rig.Step(2);
    EXPECT_TRUE(rig.changes.empty());
    EXPECT_TRUE(screen->SelectedUnits().empty());
}

TEST(UnitSelectionScreen, AnEarlierOpenerHearsNothingOfALaterOpening) {
    SelectionRig rig;
    TestGameUnit* a = rig.Unit(-15.0f);
    std::vector<Change> first;
    // Opened without the rig's Open, so that this opening has a callback and a record of its own.
    rig.rig.ui->Open<IUnitSelectionScreen>(std::make_shared<UnitSelectionScreenProperties>(
        nullptr, nullptr, [&first](CoreGameUnit* unit, bool selected) { first.emplace_back(unit, selected); }, false,
        true));
    rig.Step();
    rig.Close();
    UnitSelectionScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    rig.Tap(a);
    // Closing cleared the first callback from the screen's list. Were it left there, the tap would
    // be recorded in both vectors.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(rig.changes, (std::vector<Change>{{rig.Core(a), true}}));
}

TEST(UnitSelectionScreen, ItClosesWithAnErrorOutsideTheMissionOrWithoutACameraWithinSixFrames) {
    {
        // A rig of its own in an inner scope, gone before the camera case below builds another.
        SelectionRig rig;
        kit::LogCapture log;
        // Takes away the mission context while the HUD still runs, which makes OnOpening refuse
        // before it starts Initialize.
        PKSceneContext::RemoveContainer(*rig.rig.hud.rig.mission);
        rig.rig.ui->Open<IUnitSelectionScreen>(
            std::make_shared<UnitSelectionScreenProperties>(nullptr, nullptr, nullptr, false, true));
        // The error is logged during the opening, but the close has to wait until the screen
        // counts as opened, hence the steps before the checks.
        rig.Step(2);
        EXPECT_EQ(log.CountContaining("Can't open unit selection screen outside mission scene!"), 1u);
        EXPECT_FALSE(rig.rig.ui->IsOpen<IUnitSelectionScreen>());
        // Put back before the rig goes out of scope.
        PKSceneContext::InitSceneContext(*rig.rig.hud.rig.mission, SceneContextType::Mission);
    }
    SelectionRig rig;
    rig.Unit(0.0f);
    // Just the camera goes. The controller and its brain are still found, so the first two waits
    // pass and the third is the one that runs out.
    engine::Object::Destroy(&rig.Camera());
    rig.Step();
    kit::LogCapture log;
    UnitSelectionScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    // Open has stepped once, so this makes five frames, still within the limit of 6. The three
    // after it bring the total to eight, past the limit and with room for the close.
    rig.Step(4);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "still waiting";
    EXPECT_TRUE(rig.rig.ui->IsOpen<IUnitSelectionScreen>());
    rig.Step(3);
    EXPECT_EQ(log.CountContaining("Couldn't get camera!"), 1u);
    EXPECT_FALSE(rig.rig.ui->IsOpen<IUnitSelectionScreen>());
    // The failed opening ended before any marker was made, so the screen is not ready and shows
    // nothing.
    EXPECT_FALSE(screen->IsInitialized());
    EXPECT_TRUE(screen->DisplayedUnits().empty());
}

} // namespace
} // namespace Game::Core::UI::UnitSelectionScreen_test
