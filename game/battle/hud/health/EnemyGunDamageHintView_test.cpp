#include "game/battle/hud/health/EnemyGunDamageHintView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::UI::EnemyGunDamageHintView_test {
namespace {

using engine::Vector3;

// A gun somewhere in the world, hurting the player.
class Gunner final : public engine::MonoBehaviour {};

// The hint view on the HUD's canvas in a mission whose camera stands at the
// origin looking along +z.
struct HintRig {
    Testing::HudRig hud;
    MissionSceneController* scene = nullptr;
    engine::Camera* camera = nullptr;
    EnemyGunDamageHintView* view = nullptr;
    kit::LogCapture log;

    HintRig() {
        hud.projectExtras = [](kit::DiContainer& project) {
            GameFlowSignals::DeclareSignals(project);
            kit::DeclareSignal<MissionStartedSignal>(project);
        };
        hud.rig.missionExtras = [this](kit::DiContainer& mission) {
            scene = engine::GameObject::Create("MissionScene")->AddComponent<MissionSceneController>();
            mission.BindInstance(*scene);
        };
        hud.Start();
        camera = engine::GameObject::Create("MissionCamera")->AddComponent<engine::Camera>();
        scene->SetMissionCamera(camera);
        view = EnemyGunDamageHintView::Create(hud.canvas->transform());
        view->gameObject()->SetActive(true);
        hud.Bus().Fire(MissionStartedSignal(hud.mission));
        hud.Play();
    }

    // Damage to the player from a gun standing at `at`.
    void HitFrom(Vector3 at) {
        engine::GameObject* gun = engine::GameObject::Create("Gun");
        gun->transform()->SetPosition(at);
        Gunner* gunner = gun->AddComponent<Gunner>();
        Player::PlayerVehicle& vehicle = hud.Vehicle();
        hud.Bus().AbstractFire(Weapons::PlayerHealthDamagedSignal(Weapons::OwnerRef::Of(gunner), nullptr, &vehicle));
    }
    std::string Shown() const {
        std::string shown;
        for (const auto& [name, marker] : std::vector<std::pair<std::string, engine::Image*>>{
                 {"left", view->left.Get()}, {"right", view->right.Get()}, {"middle", view->middle.Get()}}) {
            if (marker->gameObject()->activeSelf()) {
                shown += shown.empty() ? name : "+" + name;
            }
        }
        return shown.empty() ? "none" : shown;
    }
};

// A source in view lights the middle marker, one off to a side that side's,
// one straight behind the camera a side one, never the middle.
TEST(EnemyGunDamageHint, TheMarkerFollowsWhereTheSourceIsSeenFrom) {
    HintRig rig;
    struct Case {
        const char* name;
        Vector3 at;
        const char* marker;
    };
    const std::vector<Case> cases = {
        {"ahead", {0, 0, 100}, "middle"},
        {"far to the right", {400, 0, 10}, "right"},
        {"far to the left", {-400, 0, 10}, "left"},
        {"right behind", {30, 0, -100}, "right"},
        {"straight behind", {0, 0, -100}, "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image* chosen = EnemyGunDamageHintView::ChooseMarker(*rig.camera, c.at, rig.view->left.Get(),
                                                                     rig.view->right.Get(), rig.view->middle.Get());
        EXPECT_EQ(chosen->gameObject()->name(), c.marker);
    }
    EXPECT_EQ(rig.Shown(), "none") << "all three wait hidden";
}

// A hit flashes its marker in and out and hides it; a second hit while one
// flashes shows nothing new, one after it does.
TEST(EnemyGunDamageHint, OneHintAtATime) {
    HintRig rig;
    rig.HitFrom(Vector3(-400, 0, 10));
    rig.hud.Step(2);
    EXPECT_EQ(rig.Shown(), "left");
    EXPECT_TRUE(rig.view->IsDamageSequencePlaying());
    rig.hud.StepSeconds(0.1f);
    EXPECT_GT(rig.view->left->color().a, 0.5f) << "faded in";

    rig.HitFrom(Vector3(0, 0, 100));
    rig.hud.Step(2);
    EXPECT_EQ(rig.Shown(), "left") << "the second hit shows nothing, not even later";

    rig.hud.StepSeconds(EnemyGunDamageHintView::FadeInDuration + EnemyGunDamageHintView::FadeOutDuration);
    EXPECT_EQ(rig.Shown(), "none");
    EXPECT_FALSE(rig.view->IsDamageSequencePlaying());

    rig.HitFrom(Vector3(0, 0, 100));
    rig.hud.Step(2);
    EXPECT_EQ(rig.Shown(), "middle");
    for (const kit::LogEntry& entry : rig.log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

} // namespace
} // namespace Game::Core::UI::EnemyGunDamageHintView_test
