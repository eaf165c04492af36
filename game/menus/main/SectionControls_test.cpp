/*
 * Checks three menu controls in a live engine: hints that give way to one another, a section
 * button whose icons follow its lock, and a hold button fed by pointer events. The hint test goes
 * through HintRig, which gives its hints one shared signal bus and moves time on in fixed steps.
 * The other two tests need no bus: they call the component directly and compare object activity or
 * the recorded changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/menus/main/GoToSectionButton.h"
#include "game/menus/main/HintView.h"
#include "game/menus/main/HoldButton.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Menus::SectionControls_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

struct HintRig {
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    kit::SignalBus* bus = nullptr;

    // The signals are declared before the container starts, and the bus is resolved only after
    // that. Hint passes this one bus to each hint, which is how one hint can learn that another
    // was shown.
    HintRig() {
        kit::SignalBusInstaller::Install(project);
        Core::ProjectSignals::DeclareSignals(project);
        project.Start();
        bus = &project.Resolve<kit::SignalBus>();
    }
    HintView* Hint(const char* name, float duration, bool hideOnOther = true) {
        auto* hint = engine::GameObject::Create(name)->AddComponent<HintView>();
        hint->_duration = duration;
        hint->_hideOnOtherHintShown = hideOnOther;
        hint->UseBus(bus);
        return hint;
    }
    // Adding a half before the cast rounds to the nearest step instead of cutting off: 1.1 seconds
    // gives 55.5 and so 55 steps of 0.02.
    void StepSeconds(float seconds) { engine.Run(static_cast<int>(seconds * 50.0f + 0.5f), 0.02f); }
};

TEST(HintView, OneHintAtATimeAndADurationOfZeroStaysUntilHidden) {
    HintRig rig;
    HintView* first = rig.Hint("First", 0.0f);
    HintView* second = rig.Hint("Second", 1.0f);
    HintView* stubborn = rig.Hint("Stubborn", 0.0f, false);
    // A few steps have to run first, as the hints are expected to be hidden by their own start.
    rig.StepSeconds(0.1f);
    EXPECT_FALSE(first->IsShown()) << "hidden on start";
    stubborn->Show();
    first->Show();
    rig.StepSeconds(5.0f);
    EXPECT_TRUE(first->IsShown()) << "no automatic hiding";
    second->Show();
    EXPECT_FALSE(first->IsShown()) << "another hint showed";
    EXPECT_TRUE(stubborn->IsShown()) << "it does not hide for others";
    EXPECT_TRUE(second->IsShown());
    // A little more than the second hint's duration of 1.0, so that the end of its time falls
    // inside the steps.
    rig.StepSeconds(1.1f);
    EXPECT_FALSE(second->IsShown()) << "after its second";
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST(GoToSectionButton, ALeagueRequirementShowsTheLeagueIconsAndTheLockedLookGoesWithTheState) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("Section");
    auto* button = root->AddComponent<GoToSectionButton>();
    engine::GameObject* league = engine::GameObject::Create("League", root->transform());
    engine::GameObject* other = engine::GameObject::Create("Other", root->transform());
    engine::GameObject* lockedLook = engine::GameObject::Create("Locked", root->transform());
    engine::GameObject* unlockedLook = engine::GameObject::Create("Unlocked", root->transform());
    button->_leagueIcons = {league};
    button->_nonLeagueVisuals = {other};
    button->_lockedVisuals = {lockedLook};
    button->_unlockedVisuals = {unlockedLook};
    // The same button takes both types in turn, so the second pass also proves that the league
    // icons go off again.
    for (UnlockType type : {UnlockType::League, UnlockType::Level}) {
        button->SetLockedInfo(UnlockConfiguration::Create(type, 2));
        EXPECT_EQ(league->activeSelf(), type == UnlockType::League);
        EXPECT_EQ(other->activeSelf(), type != UnlockType::League);
    }
    for (bool locked : {true, false}) {
        button->SetLockedState(locked);
        EXPECT_EQ(lockedLook->activeSelf(), locked);
        EXPECT_EQ(unlockedLook->activeSelf(), !locked);
    }
}

TEST(HoldButton, TwoFingersHoldOnceAndLetGoWithTheLastAndSwitchingOffEndsTheHold) {
    engine::Engine engine;
    auto* hold = engine::GameObject::Create("Hold")->AddComponent<HoldButton>();
    std::vector<bool> changes;
    hold->OnHoldChanged = [&changes](bool holding) { changes.push_back(holding); };
    engine::PointerEventData pointer;
    hold->OnPointerDown(pointer);
    hold->OnPointerDown(pointer);
    // Two presses less one lift leave a finger down, so the only change so far is the first true.
    hold->OnPointerUp(pointer);
    EXPECT_EQ(changes, std::vector<bool>{true});
    hold->OnPointerUp(pointer);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    hold->OnPointerDown(pointer);
    hold->OnPointerDown(pointer);
    // Both fingers are still down here, yet switching off reports a single false at once, without
    // waiting for the lifts.
    hold->SetInteractible(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
    hold->OnPointerUp(pointer);
    hold->OnPointerUp(pointer);
    hold->OnPointerDown(pointer);
    EXPECT_EQ(changes.size(), 4u) << "pointers are not heard while it is off";
    // The last press came while the button was off and was not counted, so the lift that follows
    // has no hold to end.
    hold->SetInteractible(true);
    hold->OnPointerUp(pointer);
    EXPECT_EQ(changes.size(), 4u) << "a lift without a press raises nothing";
}

} // namespace
} // namespace Game::Menus::SectionControls_test
