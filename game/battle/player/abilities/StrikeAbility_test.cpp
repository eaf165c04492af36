/*
 * Drives whole strikes through a stepped mission: the fixture builds a UI manager over fake
 * screens, a target ship, cameras and two templates, and the scene tests open the aim screen,
 * start UseAbility and step the engine through the clip. Results are read from outside the
 * ability, through the gun toggles recorded from the bus, the HUD calls recorded by the fake, the
 * active camera and the ship's health. One test needs no scene and checks the wait's rounding
 * alone.
 */
#include "game/battle/player/abilities/StrikeAbility.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rotations.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/player/abilities/StrikeAbilityData.h"
#include "game/battle/player/abilities/StrikeAbilitySequence.h"
#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/sections/abilities/StrikeAbilityConfigData.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Player::StrikeAbility_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::RammingAbilityConfigData;
using Pellan::PellanKeltaIntegration::Load::ZeppelinAbilityConfigData;

// The aim screen with the target the test chose.
class FakeAimScreen final : public Testing::FakePanel<Core::UI::IAimSelectionScreen> {
public:
    // SelectShip treats a null target as nothing selected, so a test can open the screen without a
    // choice.
    Units::CoreGameUnit* SelectedTarget() const override { return target; }
    Units::CoreGameUnit* target = nullptr;
};

// The battle HUD as a strike sees it: whether its objects are shown.
class FakeBattleUi final : public Testing::FakePanel<Core::UI::IBattleUi> {
public:
    void OnHideWhenLoseScreenShowing() override {}
    void ShowSkip(std::function<void()>) override {}
    Core::UI::CompassView* CompassView() const override { return nullptr; }
    ::MissionHealthBarView* PlayerHealthBar() const override { return nullptr; }
    engine::GameObject* SkipLevelButtonObject() const override { return nullptr; }
    void SetSkipLevelButtonObject(engine::GameObject*) override {}
    void SetVisibility(bool) override {}
    // Each call is appended, so a test sees how often and in what order the HUD was switched, not
    // just its last state.
    void SetVisibilityPerObject(bool visible) override { shown.push_back(visible); }
    void SetTargetsCount(int, bool) override {}
    std::vector<bool> shown;
};

constexpr const char* ZeppelinTemplate = "Test.ZeppelinStrike";
constexpr const char* RammingTemplate = "Test.RammingStrike";
// With the tail the wait comes to 3.2 + 2.5 = 5.7 s, and the gap between following and hitting
// lets a test look at the state between the two.
constexpr float ClipLength = 3.2f;
constexpr float FollowAt = 1.0f;
constexpr float HitAt = 2.0f;

// A mission of the player's systems with the UI manager over the aim
// screen, an enemy ship of 1000 health at (0, 0, 100), the player's camera
// active, and strike templates whose clip (3.2 s) asks to follow at 1 s and
// hits at 2 s.
class Strike : public ::testing::Test {
protected:
    void SetUp() override {
        // Assigned before rig.Start() so that the screens and the UI manager are part of the
        // mission when it starts.
        rig.missionExtras = [this](kit::DiContainer& mission) {
            Core::ProjectSignals::DeclareSignals(mission);
            std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
            rig.engine.Prefabs().Register("Fake.AimScreen", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<FakeAimScreen>();
            });
            rig.engine.Prefabs().Register("Fake.BattleUi", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<FakeBattleUi>();
            });
            // The fakes are registered first because Get looks them up by name here, and they must
            // be in the layer before BuildUIFrame turns the settings into a frame.
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                if (layer.Name == Core::GameUISettings::PanelLayer) {
                    for (const char* screen : {"Fake.AimScreen", "Fake.BattleUi"}) {
                        Lumarth::UIFramework::ScreenInfo info;
                        info.Template = rig.engine.Prefabs().Get(screen);
                        info.LoadOnDemand = true;
                        layer.Screens.push_back(info);
                    }
                }
            }
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            mission.BindInstance(*frame);
            mission.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        };
        rig.Start();
        ui = &rig.mission->Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // The HUD is opened up front, since ToggleCinematicMode reaches it through TryGetScreen
        // and skips it when there is none.
        hud = dynamic_cast<FakeBattleUi*>(ui->TryOpen<Core::UI::IBattleUi>());
        ASSERT_NE(hud, nullptr);
        // The templates start on opposite sides of the ship and 20 short of it in z, so a z of 100
        // later shows that following has moved them.
        RegisterTemplate(ZeppelinTemplate, engine::Vector3(-30.0f, 20.0f, 80.0f), false);
        RegisterTemplate(RammingTemplate, engine::Vector3(30.0f, 0.0f, 80.0f), true);

        enemy = Weapons::Testing::MakeTestUnit("Enemy", 1000);
        enemy->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 100.0f));
        playerCamera = VirtualCameraSetup{}.Create("PlayerCamera");
        Cameras().ChangeActiveCamera(playerCamera, false);
        rig.Step(2);

        // Subscribed after the start-up steps, so gunsOn holds only toggles from here on.
        toggles = rig.Bus().Subscribe<Weapons::PlayerGunSystemsToggleRequestSignal>(
            [this](const Weapons::PlayerGunSystemsToggleRequestSignal& signal) {
                gunsOn.push_back(signal.IsEnabled);
            });
        zeppelin->ZeppelinAbilitySequence = ZeppelinTemplate;
        // Injected by hand because the test makes the records itself; without the UI manager a use
        // would fail at target selection.
        zeppelin->Inject(*rig.mission);
        ramming->RammingAbilitySequence = RammingTemplate;
        ramming->Inject(*rig.mission);
        // The amounts differ, so the health left, 700 or 550 of 1000, tells which configuration
        // was applied.
        zeppelinConfig->Damage = 300;
        rammingConfig->Damage = 450;
    }

    void RegisterTemplate(const std::string& name, engine::Vector3 position, bool ramming) {
        rig.engine.Prefabs().Register(name, [position, ramming](engine::GameObject& root) {
            root.transform()->SetPosition(position);
            engine::AnimationClip* clip = engine::AnimationClip::Create("Strike", ClipLength);
            // The ram follows from the start and so needs no follow event.
            if (!ramming) {
                clip->AddEvent({FollowAt, "OnPositionUpdateRequested"});
            }
            // The name must equal what the sequence's HitEventName returns, or OnAnimationEvent
            // ignores the event and no damage is dealt.
            clip->AddEvent({HitAt, ramming ? "OnNoseCollided" : "OnBombsHit"});
            root.AddComponent<engine::Animation>()->clip = clip;
            if (ramming) {
                auto* sequence = root.AddComponent<RammingAbilitySequence>();
                // The marker is a child 5 ahead of the root, so its world position moves and turns
                // with the ram.
                engine::GameObject* nose = engine::GameObject::Create("Nose", root.transform());
                nose->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 5.0f));
                sequence->noseMarker = nose->transform();
            } else {
                root.AddComponent<ZeppelinAbilitySequence>();
            }
            // Made below the root and not assigned to sequenceCamera, so Run has to find it by
            // searching the children.
            VirtualCameraSetup{}.Create(ramming ? "RamCamera" : "ZeppelinCamera", root.transform());
        });
    }

    VirtualCameraController& Cameras() { return rig.project.Resolve<VirtualCameraController>(); }
    void Aim(Units::CoreGameUnit* target) {
        FakeAimScreen* screen = dynamic_cast<FakeAimScreen*>(ui->TryOpen<Core::UI::IAimSelectionScreen>());
        ASSERT_NE(screen, nullptr);
        screen->target = target;
        rig.Step();
    }
    bool AimScreenOpen() { return ui->IsOpen<Core::UI::IAimSelectionScreen>(); }
    // Rounds to the nearest whole frame: adding 0.5 before the cast turns 65.7 frames into 66 and
    // 65.3 into 65.
    void StepSeconds(float seconds) { rig.Step(static_cast<int>(seconds / Weapons::Testing::PlayerMissionRig::Frame + 0.5f)); }
    template <class T> T* Sequence() { return engine::Object::FindObjectOfType<T>(); }

    Weapons::Testing::PlayerMissionRig rig;
    Core::UIManager* ui = nullptr;
    FakeBattleUi* hud = nullptr;
    Weapons::Testing::TestGameUnit* enemy = nullptr;
    VirtualCamera* playerCamera = nullptr;
    std::shared_ptr<ZeppelinAbilityData> zeppelin = std::make_shared<ZeppelinAbilityData>();
    std::shared_ptr<RammingAbilityData> ramming = std::make_shared<RammingAbilityData>();
    std::shared_ptr<ZeppelinAbilityConfigData> zeppelinConfig = std::make_shared<ZeppelinAbilityConfigData>();
    std::shared_ptr<RammingAbilityConfigData> rammingConfig = std::make_shared<RammingAbilityConfigData>();
    std::vector<bool> gunsOn;
    // Declared last, so it is destroyed before gunsOn, the vector its handler appends to.
    kit::Disposable toggles;
};

TEST_F(Strike, WithoutATargetOrWithAnotherAbilitysRecordsItFailsAndLeavesTheGunsOn) {
    ZeppelinAbility ability;
    kit::Task<bool> noScreen = ability.UseAbility(zeppelin, zeppelinConfig, {});
    // Nothing on the failing paths waits, so the task is complete as soon as the call returns,
    // with no step in between.
    ASSERT_TRUE(noScreen.IsCompleted());
    EXPECT_FALSE(noScreen.Result()) << "the aim screen was never there";

    Aim(nullptr);
    kit::Task<bool> noTarget = ability.UseAbility(zeppelin, zeppelinConfig, {});
    ASSERT_TRUE(noTarget.IsCompleted());
    EXPECT_FALSE(noTarget.Result()) << "the screen chose nothing";
    EXPECT_TRUE(AimScreenOpen()) << "a failed use leaves the screen to the player";

    // From here a valid target is chosen, so the failures below come from the records alone. They
    // are refused before target selection, which leaves the screen open for the next call.
    Aim(enemy->CoreGameUnit());
    kit::Task<bool> wrongData = ability.UseAbility(ramming, zeppelinConfig, {});
    kit::Task<bool> wrongConfig = ability.UseAbility(zeppelin, rammingConfig, {});
    kit::Task<bool> noConfig = ability.UseAbility(zeppelin, nullptr, {});
    for (kit::Task<bool>* task : {&wrongData, &wrongConfig, &noConfig}) {
        ASSERT_TRUE(task->IsCompleted());
        EXPECT_FALSE(task->Result());
    }
    EXPECT_TRUE(gunsOn.empty()) << "nothing was switched off";
    EXPECT_TRUE(hud->shown.empty());
    EXPECT_EQ(Sequence<StrikeAbilitySequence>(), nullptr);
    EXPECT_EQ(enemy->health.currentHealth, 1000);
}

TEST_F(Strike, TheZeppelinTakesTheViewHitsAtTheClipsEventAndGivesEverythingBackAfterTheClipAndTwoAndAHalfSeconds) {
    Aim(enemy->CoreGameUnit());
    ZeppelinAbility ability;
    // UseAbility runs up to the wait inside Run before it returns, so the closed screen, the guns
    // and the HUD can be checked without stepping.
    kit::Task<bool> use = ability.UseAbility(zeppelin, zeppelinConfig, {});
    EXPECT_FALSE(AimScreenOpen()) << "the target is taken and the screen closed";
    ASSERT_EQ(gunsOn, std::vector<bool>{false});
    EXPECT_EQ(hud->shown, std::vector<bool>{false}) << "the HUD's objects are hidden";
    ZeppelinAbilitySequence* sequence = Sequence<ZeppelinAbilitySequence>();
    ASSERT_NE(sequence, nullptr);
    rig.Step(2);
    ASSERT_NE(Cameras().ActiveCamera(), nullptr);
    EXPECT_EQ(Cameras().ActiveCamera()->CameraName(), "ZeppelinCamera");
    EXPECT_FALSE(sequence->FollowsTarget()) << "the zeppelin keeps its approach until the clip asks";

    // Stops at about 1.1 s, just past the follow event and well before the hit.
    StepSeconds(FollowAt + 0.1f);
    EXPECT_TRUE(sequence->FollowsTarget());
    EXPECT_EQ(enemy->health.currentHealth, 1000);
    // Reaches about 2.1 s, past the hit at 2 s: 1000 - 300 = 700.
    StepSeconds(HitAt - FollowAt);
    EXPECT_EQ(enemy->health.currentHealth, 700) << "one blow of the configured damage";
    EXPECT_FLOAT_EQ(sequence->transform()->position().z, 100.0f) << "it follows the ship";

    // 5.7 s after the start the wait ends; not before.
    StepSeconds(5.6f - FollowAt - 0.1f - (HitAt - FollowAt) - 0.04f);
    EXPECT_FALSE(use.IsCompleted());
    // The steps so far add up to 1.1 + 1 + 3.46 = 5.56 s plus two frames, still short of 5.7 s;
    // 0.2 s more passes it.
    StepSeconds(0.2f);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_TRUE(use.Result());
    EXPECT_EQ(enemy->health.currentHealth, 700) << "the clip hits once";
    EXPECT_EQ(gunsOn, (std::vector<bool>{false, true}));
    EXPECT_EQ(hud->shown, (std::vector<bool>{false, true}));
    rig.Step(2);
    EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
    EXPECT_EQ(Sequence<StrikeAbilitySequence>(), nullptr);
}

TEST_F(Strike, TheLevelsEndMidStrikeGivesTheCameraAndTheGunsBackAtOnceAndStillCountsAsUsed) {
    Aim(enemy->CoreGameUnit());
    RammingAbility ability;
    kit::CancellationTokenSource levelEnd;
    kit::Task<bool> use = ability.UseAbility(ramming, rammingConfig, levelEnd.Token());
    RammingAbilitySequence* sequence = Sequence<RammingAbilitySequence>();
    ASSERT_NE(sequence, nullptr);
    EXPECT_TRUE(sequence->FollowsTarget()) << "the ram sits on its target from the start";
    // No step has run since the use began; Run's own first UpdatePosition moved the ram from z 80
    // to 100.
    EXPECT_FLOAT_EQ(sequence->transform()->position().z, 100.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(Cameras().ActiveCamera()->CameraName(), "RamCamera");

    // Cancelled at about 1 s, before the hit event at 2 s. Run swallows the cancellation and does
    // its usual clean-up, so the result is still true.
    levelEnd.Cancel();
    rig.Step(2);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_TRUE(use.Result());
    EXPECT_EQ(gunsOn, (std::vector<bool>{false, true}));
    EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
    EXPECT_EQ(Sequence<StrikeAbilitySequence>(), nullptr);
    EXPECT_EQ(enemy->health.currentHealth, 1000) << "cut short before the clip's hit";
}

TEST_F(Strike, TheRamHitsAtItsNose) {
    Aim(enemy->CoreGameUnit());
    RammingAbility ability;
    kit::Task<bool> use = ability.UseAbility(ramming, rammingConfig, {});
    // 2.1 s is past the hit: 1000 - 450 = 550. The 4 s below bring the total to 6.1 s, beyond the
    // 5.7 s wait.
    StepSeconds(HitAt + 0.1f);
    EXPECT_EQ(enemy->health.currentHealth, 550);
    StepSeconds(4.0f);
    ASSERT_TRUE(use.IsCompleted());
}

TEST(StrikeWait, IsTheClipPlusTwoAndAHalfSecondsInWholeMillisecondsHalvesToEven) {
    // The two halves go opposite ways, 2562.5 down to 2562 and 2687.5 up to 2688, so rounding
    // halves always up or always down would fail one of them; 1.0004 s gives about 3500.4 and
    // loses the fraction.
    struct Case {
        float clipLength;
        int64_t milliseconds;
    };
    // 1/16 s and 3/16 s are exact in binary, so their totals end in exactly .5.
    const Case cases[] = {{3.2f, 5700}, {0.0f, 2500}, {0.0625f, 2562}, {0.1875f, 2688}, {1.0004f, 3500}};
    for (const Case& c : cases) {
        EXPECT_EQ(StrikeAbilitySequence::WaitMilliseconds(c.clipLength), c.milliseconds) << c.clipLength;
    }
}

TEST_F(Strike, TheFollowerFacesAcrossTheShipFromTheSideItCameFrom) {
    struct Case {
        const char* name;
        float templateX;
        float expectedForwardX;
    };
    // The template left of the ship (negative x in its space) ends up facing
    // along the ship's right; one on the right along its left.
    const Case cases[] = {{"from the left", -30.0f, 1.0f}, {"from the right", 30.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("Test.Side.") + c.name;
        RegisterTemplate(name, engine::Vector3(c.templateX, 0.0f, 100.0f), true);
        ramming->RammingAbilitySequence = name;
        Aim(enemy->CoreGameUnit());
        RammingAbility ability;
        kit::CancellationTokenSource levelEnd;
        kit::Task<bool> use = ability.UseAbility(ramming, rammingConfig, levelEnd.Token());
        RammingAbilitySequence* sequence = Sequence<RammingAbilitySequence>();
        ASSERT_NE(sequence, nullptr);
        // Direction is the side the template stands on, and the object looks the opposite way,
        // hence the minus sign.
        EXPECT_FLOAT_EQ(sequence->Direction().x, -c.expectedForwardX);
        // The turn starts 90 degrees off and keeps 0.9325 of the angle per update, so after 150
        // updates only a few thousandths of a degree remain, far inside the tolerance.
        rig.Step(150);
        EXPECT_NEAR(sequence->transform()->forward().x, c.expectedForwardX, 0.01f);
        // Ends this strike so that the next case's search finds its own sequence and not this one.
        levelEnd.Cancel();
        rig.Step(2);
        ASSERT_TRUE(use.IsCompleted());
    }
}

} // namespace
} // namespace Game::Player::StrikeAbility_test
