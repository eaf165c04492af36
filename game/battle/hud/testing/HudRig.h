#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UISettings.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::UI::Testing {

// The upgrades as far as the HUD asks them: the narrowest field of view.
class FakeUpgradeController final : public Player::IUpgradeController {
public:
    float maxedZoom = 20.0f;
    float GetUpgradeValue(EAdsPlacementType, int32_t, const std::string&) override { return 0.0f; }
    bool SeparatedUpgrades() const override { return false; }
    void UpgradeAddLevel(EAdsPlacementType, int32_t, int32_t, const std::string&, bool) override {}
    void AddBigMoney() override {}
    float GetSpeedTorpedo() const override { return 0.0f; }
    float GetSpeedReload() const override { return 0.0f; }
    float GetGunReloadTime() const override { return 0.0f; }
    float GetMaxedZoom() const override { return maxedZoom; }
};

// A mission scene for the HUD's views: the player's systems on the shipped
// boat (1000 health), the mission signals, and a canvas to put views on. A
// view made on the canvas finds its services in the mission container, as
// in the game; the loop steps 0.02 s a frame.
class HudRig {
public:
    static constexpr float Frame = Weapons::Testing::PlayerMissionRig::Frame;

    explicit HudRig(int health = 1000) {
        rig.projectExtras = [this](kit::DiContainer& project) {
            CoreSignals::DeclareSignals(project);
            // The project's level end, which the HUD hears, and its scene
            // changes, which the mission scene's controller follows.
            kit::DeclareSignal<Core::LevelEndedSignal>(project);
            kit::DeclareSignal<Core::SceneChangedSignal>(project);
            project.BindInstance<Player::IUpgradeController>(upgrades);
            if (projectExtras) {
                projectExtras(project);
            }
        };
        _health = health;
    }

    void Start() {
        rig.Start();
        canvas = engine::UiFactory::CreateCanvas("HudCanvas");
        mission = rig.Mission({{LevelType::Regular, LevelEnvironmentType::Regular}}, _health);
    }
    // The load, a frame, the level's start.
    void Play() { rig.Play(*mission); }
    void Step(int frames = 1) { rig.Step(frames); }
    // Steps whole frames until `seconds` of game time have passed.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f)); }

    kit::SignalBus& Bus() { return rig.Bus(); }
    Player::PlayerVehicle& Vehicle() { return dynamic_cast<Player::PlayerVehicle&>(*rig.Vehicle().PlayerVehicle); }
    // The vehicle's health set to `health`, announced as the damage adapter
    // does (a damage or a heal by the direction of the change).
    void SetHealth(int health) {
        Player::PlayerVehicle& vehicle = Vehicle();
        const bool heal = health > vehicle.CurrentHealthPoints();
        vehicle.SetCurrentHealthPoints(health);
        if (heal) {
            Bus().AbstractFire(Weapons::PlayerHealthRecoveredSignal(Weapons::OwnerRef(), nullptr, &vehicle));
        } else {
            Bus().AbstractFire(Weapons::PlayerHealthDamagedSignal(Weapons::OwnerRef(), nullptr, &vehicle));
        }
    }
    void ApplyBooster(BoosterType type) {
        Player::BoosterOptionData option;
        option.Type = type;
        Bus().Fire(CoreSignals::ApplyBoosterSignal(mission->GetCurrentChunk(), option));
    }

    // The mission scene's own camera, at the origin looking along +z, as the
    // scene's controller hands it out (the arrows and the HUD's lock draw
    // against it). The first call puts the controller into the mission
    // container: call it before making the views that look it up.
    engine::Camera* MissionCamera() {
        if (!_missionCamera) {
            _missionCamera = engine::GameObject::Create("MissionCamera")->AddComponent<engine::Camera>();
            auto* scene = engine::GameObject::Create("MissionSceneController")->AddComponent<MissionSceneController>();
            scene->SetMissionCamera(_missionCamera.Get());
            rig.mission->BindInstance(*scene);
        }
        return _missionCamera.Get();
    }

    // A screen frame of the shipped layers with `screen` in the panel layer,
    // built and initialised.
    Lumarth::UIFramework::UIFrame* ScreenFrame(const Lumarth::UIFramework::ScreenInfo& screen) {
        std::shared_ptr<Lumarth::UIFramework::UISettings> settings = GameUISettings::Create();
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == GameUISettings::PanelLayer) {
                layer.Screens.push_back(screen);
            }
        }
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        frame->Initialize();
        return frame;
    }

    // Bindings a test adds to the project before it starts.
    std::function<void(kit::DiContainer&)> projectExtras;

    FakeUpgradeController upgrades;
    Weapons::Testing::PlayerMissionRig rig;
    engine::Canvas* canvas = nullptr;
    std::shared_ptr<MissionConfig> mission;

private:
    int _health = 1000;
    engine::Ref<engine::Camera> _missionCamera;
};

} // namespace Game::Core::UI::Testing
