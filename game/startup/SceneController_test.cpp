/*
 * Fires scene changes at scene controllers on a project signal bus and checks which objects stay
 * active, who is told of the change and when. ControllerRig stands up the engine, the project and
 * meta containers and the bus, makes controllers and steps frames. The recording classes write
 * into the rig's notes through a file-wide pointer, so a test holds one rig at a time and builds
 * it before anything that records.
 */
#include "game/core/flow/SceneController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MenuSceneController.h"
#include "game/core/flow/MetaSceneController.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/meta/ports/DioramaManager.h"
#include "game/modes/fleet/FleetSceneController.h"
#include "game/modes/fourx/FourXSceneController.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::SceneController_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// Points at the living rig's notes and is null outside a rig. The recording classes are made by
// AddComponent without arguments, so they reach the list through this pointer.
std::vector<std::string>* g_notes = nullptr;

void Note(const std::string& line) {
    if (g_notes) {
        g_notes->push_back(line);
    }
}

// Writes down whom it was shown from and hidden for.
template <SceneType Type> class RecordingController final : public SceneController {
public:
    SceneType ControllerSceneType() const override { return Type; }

protected:
    // The base handler runs first, so the override adds a note to the ordinary showing instead of
    // replacing it.
    void OnSceneShow(SceneType origin) override {
        SceneController::OnSceneShow(origin);
        Note(std::string(SceneTypeName(Type)) + " shown from " + std::string(SceneTypeName(origin)));
    }
    void OnSceneHide(SceneType target) override {
        SceneController::OnSceneHide(target);
        Note(std::string(SceneTypeName(Type)) + " hidden for " + std::string(SceneTypeName(target)));
    }
};

// Notes the frame number instead of a scene, which lets a test tell a showing in the same frame
// from one that comes a frame later.
class RecordingDiorama final : public Meta::DioramaManager {
public:
    void OnShow() override {
        Note("diorama shown at " + std::to_string(engine::Engine::Require().GetTime().frameCount));
    }
    void OnHide() override {
        Note("diorama hidden at " + std::to_string(engine::Engine::Require().GetTime().frameCount));
    }
};

// A project container with the project signals, registered as Project (and
// a meta container under it) for as long as the test runs.
struct ControllerRig {
    // Declared before the engine and so destroyed after it; the list outlives the objects that may
    // write to it.
    std::vector<std::string> notes;
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    // Made from the project container and declared after it, so it is destroyed first.
    std::unique_ptr<kit::DiContainer> meta;
    kit::SignalBus* bus = nullptr;

    ControllerRig() {
        g_notes = &notes;
        // The bus and its signals are bound before Start, and the bus is resolved only once the
        // container runs.
        kit::SignalBusInstaller::Install(project);
        ProjectSignals::DeclareSignals(project);
        project.Start();
        bus = &project.Resolve<kit::SignalBus>();
        PKSceneContext::InitSceneContext(project, SceneContextType::Project);
        meta = project.CreateSubContainer("Level_0");
        meta->Start();
        PKSceneContext::InitSceneContext(*meta, SceneContextType::Meta);
    }
    ~ControllerRig() {
        // The destructor body runs before the members die, so both containers are still alive when
        // they are taken out of the context, the child before its parent.
        PKSceneContext::RemoveContainer(*meta);
        PKSceneContext::RemoveContainer(project);
        g_notes = nullptr;
    }

    // A controller with one object that shows only while its scene is current.
    template <class TController>
    TController* Controller(const std::string& name, engine::GameObject** dependent = nullptr) {
        engine::GameObject* shown = engine::GameObject::Create(name + "Content");
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false); // scene data is set before the controller wakes
        auto* controller = object->AddComponent<TController>();
        controller->SetActivationDependentObjects({shown});
        object->SetActive(true);
        // Hands the controller the rig's project container, and with it the bus that Change fires
        // on. The cast injects it as its SceneController base, whichever TController was asked
        // for.
        project.Inject(static_cast<SceneController&>(*controller));
        if (dependent) {
            *dependent = shown;
        }
        return controller;
    }
    // The scene being entered comes first and the one being left second: Change(Mission, Fleet)
    // leaves the fleet for the mission.
    void Change(SceneType activated, SceneType deactivated) { bus->Fire(SceneChangedSignal(activated, deactivated)); }
    // A frame is 1/60 of a second, so Step(30) is half a second of game time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }
};

TEST(SceneController, ObjectsAreHiddenUntilTheirSceneIsActivated) {
    ControllerRig rig;
    engine::GameObject* content = nullptr;
    auto* mission = rig.Controller<MissionSceneController>("Mission", &content);
    // The content goes inactive as soon as the controller is set up, although the controller
    // itself still counts as visible.
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(mission->IsVisible()); // until the first change tells otherwise
    EXPECT_TRUE(mission->IsSubscribed());

    rig.Change(SceneType::Mission, SceneType::Loader);
    EXPECT_TRUE(content->activeSelf());
    rig.Change(SceneType::Menu, SceneType::Mission);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(mission->IsVisible());
}

TEST(SceneController, LeavingTheFleetForAMissionHidesTheFleetAndEveryVisibleControllerAndShowsTheMission) {
    ControllerRig rig;
    rig.Controller<RecordingController<SceneType::Menu>>("Menu");
    rig.Controller<RecordingController<SceneType::Meta>>("Meta");
    rig.Controller<RecordingController<SceneType::Fleet>>("Fleet");
    rig.Controller<RecordingController<SceneType::Mission>>("Mission");
    rig.Controller<RecordingController<SceneType::FourXMode>>("FourX");

    // Every controller starts visible, so the first change hides all others.
    rig.Change(SceneType::Fleet, SceneType::Loader);
    // The notes come in the order the controllers were made, so Fleet's showing stands third,
    // between the hidings of its neighbours.
    EXPECT_EQ(rig.notes,
              (std::vector<std::string>{"Menu hidden for Fleet", "Meta hidden for Fleet", "Fleet shown from Loader",
                                        "Mission hidden for Fleet", "FourXMode hidden for Fleet"}));
    rig.notes.clear();
    // Menu, Meta and FourXMode were hidden by the first change and stay silent now; a controller
    // is told to hide only if it was visible, which leaves two notes.
    rig.Change(SceneType::Mission, SceneType::Fleet);
    EXPECT_EQ(rig.notes, (std::vector<std::string>{"Fleet hidden for Mission", "Mission shown from Fleet"}));
}

TEST(SceneController, TheMenuKeepsItsSharedObjectsAndFreezesItsParticlesBehindTheMetaScene) {
    ControllerRig rig;
    engine::GameObject* menuOnly = nullptr;
    auto* menu = rig.Controller<MenuSceneController>("Menu", &menuOnly);
    engine::GameObject* harbour = engine::GameObject::Create("Harbour");
    engine::GameObject* sprayObject = engine::GameObject::Create("Spray");
    auto* spray = sprayObject->AddComponent<engine::ParticleSystem>();
    // The harbour is shared outright, while the spray is handed over as a particle system to
    // pause; its object must stay active for that.
    menu->SetObjectsSharedWithMeta({harbour});
    menu->SetParticlesToPauseOnMeta({spray});

    rig.Change(SceneType::Menu, SceneType::Loader);
    spray->Play();
    // Lets the particle clock run on from zero, so that a later resume can be told from a restart.
    rig.Step(30);
    ASSERT_TRUE(spray->isPlaying());

    rig.Change(SceneType::Meta, SceneType::Menu);
    // Behind the meta scene the menu's own content goes, but the shared harbour and the spray's
    // object stay.
    EXPECT_FALSE(menuOnly->activeSelf());
    EXPECT_TRUE(harbour->activeSelf());
    EXPECT_TRUE(sprayObject->activeSelf());
    EXPECT_TRUE(spray->isPaused());
    // Thirty more frames must not move the clock, which proves the pause holds and is not just a
    // flag.
    const float frozenAt = spray->time();
    rig.Step(30);
    EXPECT_FLOAT_EQ(spray->time(), frozenAt);

    rig.Change(SceneType::Menu, SceneType::Meta);
    EXPECT_TRUE(menuOnly->activeSelf());
    EXPECT_TRUE(spray->isPlaying());
    // One frame is enough to tell the cases apart: a restarted system would read about 0.017
    // seconds, far below the half second or so it had reached.
    rig.Step(1);
    EXPECT_GT(spray->time(), frozenAt); // on from where it stopped

    // For a scene other than Meta the sharing does not apply, so the harbour and the spray are
    // hidden like the rest and come back with the menu.
    rig.Change(SceneType::Mission, SceneType::Menu);
    EXPECT_FALSE(harbour->activeSelf());
    EXPECT_FALSE(sprayObject->activeSelf());
    rig.Change(SceneType::Menu, SceneType::Mission);
    EXPECT_TRUE(harbour->activeSelf());
    EXPECT_TRUE(sprayObject->activeSelf());
}

TEST(SceneController, TheMetaSceneTakesItsBusFromTheMetaContainerAndShowsItsDioramaAFrameLater) {
    ControllerRig rig;
    engine::GameObject* dioramaObject = engine::GameObject::Create("Diorama");
    auto* diorama = dioramaObject->AddComponent<RecordingDiorama>();
    engine::GameObject* object = engine::GameObject::Create("Meta");
    object->SetActive(false);
    auto* meta = object->AddComponent<MetaSceneController>();
    // Set while the object is inactive, so the controller already has its diorama when it wakes.
    meta->SetDioramaManager(diorama);
    object->SetActive(true); // its own injection, not the test's
    // The rig has registered the meta container already, so waking is enough to subscribe; no
    // frame has to pass.
    EXPECT_TRUE(meta->IsSubscribed());

    rig.Step();
    rig.Change(SceneType::Meta, SceneType::Menu);
    // The change alone shows nothing yet: the diorama waits for the next frame.
    EXPECT_TRUE(rig.notes.empty());
    rig.Step();
    rig.Change(SceneType::Menu, SceneType::Meta);
    // The first Step makes the frame count 1 and the second 2, where the delayed showing lands.
    // Hiding has no delay: it is noted at 2 as well, with no step after the change.
    EXPECT_EQ(rig.notes, (std::vector<std::string>{"diorama shown at 2", "diorama hidden at 2"}));
}

TEST(SceneController, AControllerInASceneWithoutAContextTakesTheLatestBusWhenItStarts) {
    ControllerRig rig;
    engine::GameObject* content = engine::GameObject::Create("FleetContent");
    engine::GameObject* object = engine::GameObject::Create("Fleet");
    object->SetActive(false);
    auto* fleet = object->AddComponent<Fleet::FleetSceneController>();
    fleet->SetActivationDependentObjects({content});
    object->SetActive(true);
    // Waking finds no bus here, unlike the meta controller above. The first frame starts the
    // controller, and only then does it subscribe.
    EXPECT_FALSE(fleet->IsSubscribed());
    rig.Step();
    EXPECT_TRUE(fleet->IsSubscribed());
    rig.Change(SceneType::Fleet, SceneType::Menu);
    EXPECT_TRUE(content->activeSelf());
}

TEST(SceneController, ADestroyedControllerHearsNothingMore) {
    ControllerRig rig;
    engine::GameObject* content = nullptr;
    auto* fourX = rig.Controller<FourX::FourXSceneController>("FourX", &content);
    engine::Object::Destroy(fourX->gameObject());
    // Gives the engine a frame to carry out the destruction before the signal is fired.
    rig.Step();
    rig.Change(SceneType::FourXMode, SceneType::Menu);
    // The content is an object of its own and outlives the controller. A FourXMode change would
    // have activated it had the controller still been listening.
    EXPECT_FALSE(content->activeSelf());
}

} // namespace
} // namespace Game::Core::SceneController_test
