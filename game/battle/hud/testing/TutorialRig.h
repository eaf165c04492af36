/*
 * Plays the first mission's tutorial overlay in a test, with fake fire and zoom panels, a
 * steerable camera and enemy ships made on request. The constructor starts the mission but builds
 * no overlay, so a test can place its ships before it calls Begin. After that the camera, ship and
 * torpedo helpers each change one thing and run a frame for the overlay to react, and Steps reads
 * back the funnel events it sent.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/device/ApplicationService.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/hud/tutorials/TutorialCanvas.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/menus/common/ButtonBase.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::Testing {

inline constexpr float DegreesToRadians = 0.017453292f;

// A fire panel whose one control is its fire button.
class FakeGunFirePanel final : public Lumarth::UIFramework::UIScreen<>, public UI::IGunFirePanel {
public:
    static constexpr const char* TemplateName = "Fake.GunFirePanel";

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    Menus::ButtonBase& FireButton() override {
        // The button is made on the first call and kept, so the overlay and the test get the same
        // one. It is placed after being parented, so joining the panel can't shift it afterwards.
        if (!_button) {
            engine::GameObject* button = engine::GameObject::Create("FireButton");
            button->AddComponent<engine::RectTransform>();
            button->transform()->SetParent(transform());
            button->transform()->SetPosition(engine::Vector3(700.0f, 120.0f, 0.0f));
            _button = button->AddComponent<Menus::ButtonBase>();
        }
        return *_button;
    }

private:
    engine::Ref<Menus::ButtonBase> _button;
};

// A mission with the first mission's overlay on it, its funnel events caught
// by the local publisher SDK, and the mission camera at the origin looking
// along +z.
class TutorialRig {
public:
    TutorialRig() {
        // The data path is redirected before the start, so whatever reads it while the mission
        // loads gets the temporary directory. The camera is fetched only after the start.
        auto& application = hud.rig.engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = dir.Path().string();
        application.Configure(settings);
        screens.Start();
        camera = hud.MissionCamera();
        sdk = std::make_unique<backends::LocalPublisherSdk>(hud.rig.engine, backends::PublisherSdkSettings{});
        analytics.Bind<backends::IPublisherSdk>().FromInstance(*sdk);
        PKSceneContext::InitSceneContext(analytics, SceneContextType::Project);
    }
    // Withdraws the container while it and the SDK bound in it still exist; both are destroyed
    // after this body.
    ~TutorialRig() { PKSceneContext::RemoveContainer(analytics); }

    // An enemy ship `distance` ahead, `bearing` degrees right of +z, with a
    // hurt box a torpedo can be aimed at.
    Units::Ship* Ship(float bearing, float distance = 400.0f) {
        engine::GameObject* object = engine::GameObject::Create("EnemyShip");
        // The bearing is measured from +z towards +x, so sine gives x and cosine gives z. At
        // distance 400, bearing 0 lands at (0, 0, 400), 30 at about (200, 0, 346) and -90 at about
        // (-400, 0, 0).
        object->transform()->SetPosition(engine::Vector3(distance * std::sin(bearing * DegreesToRadians), 0.0f,
                                                         distance * std::cos(bearing * DegreesToRadians)));
        auto* ship = object->AddComponent<Units::Ship>();
        // Only the ship component is disabled; its object and the hurt box stay active.
        ship->SetEnabled(false);
        ship->SetBaseHealthPoints(900);
        auto* hurtBox = object->AddComponent<engine::CapsuleCollider>();
        hurtBox->SetRadius(10.0f);
        hurtBox->SetHeight(60.0f);
        hurtBox->SetDirection(0);
        Units::Ship::Parts parts;
        parts.Collider = hurtBox;
        ship->SetParts(parts);
        return ship;
    }
    // The overlay made, started and its level begun.
    void Begin() {
        // Both panels are open for a frame before the overlay is built, and the overlay gets a
        // frame before play begins. Call this once, as each call builds another overlay and keeps
        // only the last pointer.
        screens.ui->Open<UI::IGunFirePanel>();
        screens.ui->Open<UI::IZoomPanel>();
        hud.Step();
        engine::GameObject* object = engine::GameObject::Create("Tutorial");
        overlay = TutorialCanvas::Build(*object);
        hud.Step();
        hud.Play();
        hud.Step();
    }
    void Yaw(float degrees) {
        camera->transform()->SetEulerAngles(engine::Vector3(0.0f, degrees, 0.0f));
        hud.Step();
    }
    // Changes the camera alone; the zoom panel's CurrentFov stays as it was until a test calls
    // SetFov on the panel.
    void Zoom(float fieldOfView) {
        camera->fieldOfView = fieldOfView;
        hud.Step();
    }
    void Sink(Units::Ship* ship) {
        // The ship is destroyed at once, so the frame that follows already runs without it. No
        // damage is dealt on the way, and the caller's pointer is invalid afterwards.
        engine::Object::DestroyImmediate(ship->gameObject());
        hud.Step();
    }
    // A torpedo of the player's leaving the camera towards `toward`.
    void FireTorpedoAt(engine::Vector3 toward) {
        Weapons::AmmoBlueprint* torpedoes = nullptr;
        // ASSERT returns from this function only, which is why it is void; the test that called it
        // goes on after a failure unless it checks for one itself.
        ASSERT_TRUE(hud.rig.mission->Resolve<Weapons::AmmoHandler>().TryGetBlueprint("BasicTorpedo", torpedoes));
        Weapons::Ammo* ammo = torpedoes->GetInstance(Player::PlayerConstants::PlayerOwnershipKey);
        ASSERT_NE(ammo, nullptr);
        ammo->transform()->SetPosition(engine::Vector3(0.0f));
        // The aim is taken from the torpedo's own position, so it is moved to the origin first.
        ammo->transform()->LookAt(toward);
        hud.Bus().AbstractFire(Weapons::AmmoFiredSignal(ammo, std::span<Weapons::IProjectile* const>()));
        hud.Step();
    }
    // The funnel steps sent so far, a finish step with its length.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const backends::AnalyticsRecord& record : sdk->LocalAnalytics().Records()) {
            if (record.Kind != backends::AnalyticsEventKind::Funnel) {
                continue;
            }
            // Parameters are read by place, the funnel name first and the step second, so each
            // funnel record needs at least these two in that order. EXPECT notes a foreign funnel
            // and goes on, which ASSERT could not do in a function that returns a value.
            EXPECT_EQ(std::get<std::string>(record.Parameters[0].second), TutorialCanvas::FunnelName);
            std::string step = std::get<std::string>(record.Parameters[1].second);
            // Only the key of the first context entry is added: step "Aim" with a first key "5s"
            // would read "Aim 5s", and without context just "Aim".
            if (!record.Context.empty()) {
                step += " " + record.Context[0].first;
            }
            steps.push_back(step);
        }
        return steps;
    }

    // Declared first and so destroyed last, after the engine whose data path points into it.
    kit::testing::TempDir dir;
    UI::Testing::HudScreensRig screens{[](engine::Engine& engine) {
        return std::vector<Lumarth::UIFramework::ScreenInfo>{
            UI::Testing::HudScreensRig::Template<FakeGunFirePanel>(engine, FakeGunFirePanel::TemplateName),
            UI::Testing::FakeZoomPanel::RegisterTemplate(engine)};
    }};
    // Refers into screens and therefore must be declared after it.
    UI::Testing::HudRig& hud = screens.hud;
    engine::Camera* camera = nullptr;
    std::unique_ptr<backends::LocalPublisherSdk> sdk;
    kit::DiContainer analytics{"Project"};
    // Null until Begin has built it.
    TutorialCanvas* overlay = nullptr;
};

} // namespace Game::Core::Testing
