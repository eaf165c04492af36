/*
 * Plays the charm ability against a running mission and checks the wave it sends, the ships that
 * wave turns and the aura each one keeps. The fixture registers a wave template, starts a level
 * and injects the ability's record; Send then uses the ability and finds the new wave in the
 * scene. Touch hands a ship's collider straight to the wave's detector, so most tests need no
 * flight, while one lets the physics carry the wave to its target. Time passes only when a test
 * steps the rig, and removals are checked after a step.
 */
#include "game/battle/player/abilities/CharmAbility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/player/abilities/CharmAbilityData.h"
#include "game/battle/player/abilities/CharmWave.h"
#include "game/battle/player/abilities/StrikeAbilityData.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/util/scene/CollisionDetector3D.h"
#include "game/data/config/sections/abilities/CharmAbilityConfigData.h"
#include "game/data/config/sections/abilities/StrikeAbilityConfigData.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::Player::CharmAbility_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::CharmAbilityConfigData;
using Units::UnitBehaviour;
using Weapons::Testing::PlayerMissionRig;
using Weapons::Testing::TestGameUnit;

constexpr const char* WaveTemplate = "Test.CharmWave";

// A level of the player's systems under way (the gun's camera active), a
// charm wave template (a trigger sphere on a body without gravity, its
// particles, a hidden impact and aura), and ships a test places.
class Charm : public ::testing::Test {
protected:
    // The order matters: the template must be registered before a use names it, and the level must
    // be playing before Inject, because the record's camera controller is resolved from the
    // mission's container.
    void SetUp() override {
        rig.Start();
        rig.engine.Prefabs().Register(WaveTemplate, [](engine::GameObject& root) {
            auto* body = root.AddComponent<engine::Rigidbody>();
            // Without gravity the wave keeps the straight course its start velocity gives it,
            // which the flight test relies on for its distances.
            body->SetUseGravity(false);
            root.AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
            auto* wave = root.AddComponent<CharmWave>();
            // The references a template would carry are wired by hand here. The impact and aura
            // are children of the wave, so they are created along with each wave made from the
            // template.
            wave->rigidBody = body;
            wave->collisionDetector = root.AddComponent<Core::CollisionDetector3D>();
            wave->projectile = root.AddComponent<engine::ParticleSystem>();
            wave->charmedImpact = engine::GameObject::Create("CharmedImpact", root.transform());
            wave->aura = engine::GameObject::Create("CharmAura", root.transform());
        });
        mission = rig.Mission();
        rig.Play(*mission);
        rig.Step();
        ASSERT_NE(rig.Cameras().ActiveCamera(), nullptr);
        data->charmWave = WaveTemplate;
        data->Inject(*rig.mission);
    }
    // Runs while the rig still exists, since members are destroyed only after TearDown. An aura
    // sits under its ship, so it goes with the ship here.
    void TearDown() override {
        for (TestGameUnit* ship : ships) {
            if (ship != nullptr) {
                engine::Object::Destroy(ship->gameObject());
            }
        }
    }

    // A ship of that type and side with a hull collider, at `position`.
    TestGameUnit* Ship(::Game::UnitType type, UnitBehaviour behaviour,
                       engine::Vector3 position = engine::Vector3(0.0f, 0.0f, 500.0f)) {
        // The name takes the count before the ship is added, so the first is Ship0, the next
        // Ship1.
        TestGameUnit* ship = Weapons::Testing::MakeTestUnit("Ship" + std::to_string(ships.size()), 1000);
        ship->CoreGameUnit()->SetAuthoredValues(type, behaviour, Units::UnitNavigationSpace::Naval, false);
        ship->transform()->SetPosition(position);
        // The hull is what Touch looks up by type and what the flying wave meets in the physics
        // world, so a ship without this box could not be charmed in either way.
        ship->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(8.0f, 6.0f, 8.0f));
        ships.push_back(ship);
        return ship;
    }
    TestGameUnit* Enemy() { return Ship(::Game::UnitType::Destroyer, UnitBehaviour::Enemy); }

    // The ability is a local that ends with this call, so its task has to be finished by then. An
    // unfinished task counts as a failed use, and its result is not read.
    bool Use(std::shared_ptr<IAbilityData> abilityData, std::shared_ptr<const IAbilityConfigData> abilityConfig) {
        CharmAbility ability;
        kit::Task<bool> use = ability.UseAbility(std::move(abilityData), std::move(abilityConfig), {});
        EXPECT_TRUE(use.IsCompleted()) << "the use answers at once";
        return use.IsCompleted() && use.Result();
    }
    // Answers null when no wave was made. The search is by type and not tied to this use, so a
    // test that sends a second wave must first remove the earlier one and step the rig.
    CharmWave* Send() {
        EXPECT_TRUE(Use(data, config));
        return engine::Object::FindObjectOfType<CharmWave>();
    }
    // Goes through the detector's own event instead of calling the wave. Once the wave has dropped
    // its subscription the contact reaches nobody, which is how the tests show that it stopped
    // charming.
    static void Touch(CharmWave& wave, TestGameUnit& ship) {
        wave.collisionDetector->OnTriggerEnter(ship.gameObject()->GetComponent<engine::BoxCollider>());
    }
    // Inactive children are searched too, so a null answer means the aura is gone and not merely
    // hidden.
    static CharmAura* AuraOf(TestGameUnit& ship) { return ship.gameObject()->GetComponentInChildren<CharmAura>(true); }
    // Only announces the destruction; the ship's object stays in the scene. An aura that
    // disappears afterwards was therefore removed by the signal and not along with its parent. The
    // step lets that removal take effect.
    void Destroyed(TestGameUnit& ship) {
        rig.Bus().AbstractFire(Weapons::UnitDestroyedSignal(&ship, {}, nullptr));
        rig.Step();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame. A quotient of 173.99 gives 174
    // frames, where a plain cast would drop one and blur the timing checks.
    void StepSeconds(float seconds) { rig.Step(static_cast<int>(seconds / PlayerMissionRig::Frame + 0.5f)); }

    // Declared first and so destroyed last: the record below holds a plain pointer to a controller
    // that came from this rig's mission.
    PlayerMissionRig rig;
    std::shared_ptr<MissionConfig> mission;
    std::shared_ptr<CharmAbilityData> data = std::make_shared<CharmAbilityData>();
    std::shared_ptr<CharmAbilityConfigData> config = std::make_shared<CharmAbilityConfigData>();
    std::vector<TestGameUnit*> ships;
};

// With the defaults (limited to one, speed 80) the wave leaves from the
// camera, passes over a neutral ship, a boss and a port, charms the first
// enemy it touches, stops charming and is gone 3 s later; the charmed ship
// keeps its aura.
TEST_F(Charm, ByDefaultTheWaveCharmsTheFirstEligibleShipAndFadesOutThreeSecondsLater) {
    VirtualCamera* camera = rig.Cameras().ActiveCamera();
    CharmWave* wave = Send();
    ASSERT_NE(wave, nullptr);
    // No frame has been stepped since the use, so the wave still stands exactly where it was
    // launched.
    EXPECT_EQ(wave->transform()->position(), camera->transform()->position());
    EXPECT_EQ(wave->transform()->rotation(), camera->transform()->rotation());
    EXPECT_TRUE(wave->IsCharmLimited());
    EXPECT_EQ(wave->CharmLimit(), 1);
    engine::Rigidbody* body = wave->rigidBody.Get();
    EXPECT_EQ(body->velocity(), camera->transform()->forward() * 80.0f);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(wave->charmedImpact->activeSelf());
    EXPECT_FALSE(wave->aura->activeSelf());
    // Started by hand so that the later check means something: particles that never played would
    // also report that they are not playing.
    wave->projectile->Play();

    // Each ship fails on one ground alone: the neutral one has an ordinary type, while the boss
    // and the port are enemies and are refused for their type.
    TestGameUnit* neutral = Ship(::Game::UnitType::Destroyer, UnitBehaviour::Neutral);
    TestGameUnit* boss = Ship(::Game::UnitType::DestroyerArtilleryBoss, UnitBehaviour::Enemy);
    TestGameUnit* port = Ship(::Game::UnitType::PortA, UnitBehaviour::Enemy);
    for (TestGameUnit* passed : {neutral, boss, port}) {
        Touch(*wave, *passed);
        EXPECT_EQ(AuraOf(*passed), nullptr);
    }
    EXPECT_EQ(neutral->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Neutral);
    EXPECT_EQ(boss->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Enemy);
    EXPECT_EQ(port->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Enemy);
    EXPECT_EQ(wave->CharmLimit(), 1) << "none of them used the charm";

    TestGameUnit* first = Enemy();
    // Moves the ship off its default spot, so the impact can match its position only by having
    // been placed there.
    first->transform()->SetPosition(engine::Vector3(12.0f, 0.0f, 300.0f));
    // Collects the previous side from each notice. Comparing the whole list also proves that the
    // ship told its listeners exactly once.
    std::vector<UnitBehaviour> told;
    first->CoreGameUnit()->OnBehaviourTypeChanged() += [&told](const Units::BehaviourTypeChange& change) {
        told.push_back(change.Previous);
    };
    Touch(*wave, *first);
    EXPECT_EQ(first->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Friendly);
    EXPECT_EQ(told, std::vector<UnitBehaviour>{UnitBehaviour::Enemy}) << "the ship's listeners hear the change";
    CharmAura* aura = AuraOf(*first);
    ASSERT_NE(aura, nullptr);
    EXPECT_TRUE(aura->gameObject()->activeSelf());
    EXPECT_EQ(aura->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(aura->Ship(), first->CoreGameUnit());
    EXPECT_TRUE(wave->charmedImpact->activeSelf());
    EXPECT_EQ(wave->charmedImpact->transform()->position(), first->transform()->position());
    // The single charm goes from 1 to 0, and the fade starts within that same contact, before any
    // frame is stepped.
    EXPECT_EQ(wave->CharmLimit(), 0);
    EXPECT_TRUE(wave->IsFading());
    EXPECT_FALSE(wave->projectile->isPlaying()) << "its particles stop as it fades";

    TestGameUnit* second = Enemy();
    Touch(*wave, *second);
    EXPECT_EQ(second->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Enemy) << "the wave charms no more";

    // The two waits bracket the fade-out: at 2.9 s the wave must still be there, at 3.1 s it must
    // be gone.
    StepSeconds(2.9f);
    EXPECT_NE(engine::Object::FindObjectOfType<CharmWave>(), nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(engine::Object::FindObjectOfType<CharmWave>(), nullptr) << "gone 3 s after its last charm";
    EXPECT_NE(AuraOf(*first), nullptr) << "the aura outlives the wave";
    Destroyed(*first);
    EXPECT_EQ(AuraOf(*first), nullptr) << "and goes with its ship";
}

// A ship is charmed once per wave; one already friendly is charmed like an
// enemy and uses a charm. A destroyed ship's aura goes, the others stay.
TEST_F(Charm, AShipIsCharmedOncePerWaveAndEachAuraGoesWithItsOwnShip) {
    // With three charms the count runs 3, 2 after the enemy, 2 after its repeated touch and 1
    // after the friendly ship. One charm is left over, so the wave must not be fading.
    config->CharmLimit = 3;
    CharmWave* wave = Send();
    ASSERT_NE(wave, nullptr);
    TestGameUnit* enemy = Enemy();
    TestGameUnit* friendly = Ship(::Game::UnitType::Destroyer, UnitBehaviour::Friendly);
    Touch(*wave, *enemy);
    Touch(*wave, *enemy);
    EXPECT_EQ(wave->CharmLimit(), 2) << "touched twice, charmed once";
    Touch(*wave, *friendly);
    EXPECT_EQ(wave->CharmLimit(), 1);
    // The order of the list is checked as well: the enemy was charmed first, the friendly ship
    // second.
    EXPECT_EQ(wave->CharmedShips(),
              (std::vector<Units::CoreGameUnit*>{enemy->CoreGameUnit(), friendly->CoreGameUnit()}));
    EXPECT_EQ(enemy->gameObject()->GetComponentsInChildren<CharmAura>(true).size(), 1u) << "one aura per ship";
    EXPECT_FALSE(wave->IsFading());

    // This ship was never charmed, yet its signal reaches both auras. Each has to compare the
    // destroyed ship with its own and ignore the rest.
    TestGameUnit* bystander = Enemy();
    Destroyed(*bystander);
    EXPECT_NE(AuraOf(*enemy), nullptr) << "another ship's destruction";
    Destroyed(*enemy);
    EXPECT_EQ(AuraOf(*enemy), nullptr);
    EXPECT_NE(AuraOf(*friendly), nullptr) << "the other charmed ship keeps its aura";
}

// A wave without a limit charms every eligible ship and never fades by
// itself; the level's unload ends it.
TEST_F(Charm, AnUnlimitedWaveCharmsOnUntilTheLevelUnloads) {
    config->LimitCharmCount = false;
    // Zero is the telling value here: for a limited wave it would be raised to 1 and end after one
    // ship, while an unlimited wave must not read it as used up.
    config->CharmLimit = 0;
    CharmWave* wave = Send();
    ASSERT_NE(wave, nullptr);
    for (int i = 0; i < 5; ++i) {
        TestGameUnit* enemy = Enemy();
        Touch(*wave, *enemy);
        EXPECT_EQ(enemy->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Friendly) << i;
    }
    EXPECT_FALSE(wave->IsFading());
    // Far longer than the 3 s fade-out, so a fade begun by any of the five charms would have
    // removed the wave by now.
    StepSeconds(10.0f);
    ASSERT_NE(engine::Object::FindObjectOfType<CharmWave>(), nullptr);
    rig.Unload();
    rig.Step();
    EXPECT_EQ(engine::Object::FindObjectOfType<CharmWave>(), nullptr);
    EXPECT_NE(AuraOf(*ships.front()), nullptr) << "the auras stay with their ships";
}

// Switched off while it fades, the wave hears no more contacts and the
// fade-out wait ends without removing it.
TEST_F(Charm, ADisabledWaveStopsCharmingAndItsFadeOutIsCancelled) {
    // One contact could not use up two charms, so only the switch-off can explain why the ship
    // stays an enemy.
    config->CharmLimit = 2;
    CharmWave* wave = Send();
    ASSERT_NE(wave, nullptr);
    // Disabling runs the wave's OnDisable, which drops the contact subscription; the detector
    // itself still receives the touch below.
    wave->SetEnabled(false);
    TestGameUnit* enemy = Enemy();
    Touch(*wave, *enemy);
    EXPECT_EQ(enemy->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Enemy);

    config->CharmLimit = 1;
    engine::Object::Destroy(wave->gameObject());
    // The first wave has to be out of the scene before the next use, or Send could find it instead
    // of the new one. The enemy is still uncharmed and serves again.
    rig.Step();
    wave = Send();
    Touch(*wave, *enemy);
    ASSERT_TRUE(wave->IsFading());
    wave->SetEnabled(false);
    // Runs past the 3 s mark, when a fade-out that was still waiting would have removed the wave.
    StepSeconds(4.0f);
    EXPECT_NE(engine::Object::FindObjectOfType<CharmWave>(true), nullptr) << "the cancelled fade-out removes nothing";
}

// The wave flies through the physics world and charms the ship in its path.
TEST_F(Charm, TheWaveFliesIntoTheShipAheadOfTheCamera) {
    const engine::Transform* camera = rig.Cameras().ActiveCamera()->transform();
    // Placed 60 units along the camera's own forward direction, the line the wave is launched on,
    // so the contact comes from the physics step and not from Touch.
    TestGameUnit* ahead = Ship(::Game::UnitType::Destroyer, UnitBehaviour::Enemy,
                               camera->position() + camera->forward() * 60.0f);
    CharmWave* wave = Send();
    ASSERT_NE(wave, nullptr);
    // At 80 units per second half a second covers 40 of the 60 units; the second half brings the
    // wave to 80, past the ship's centre.
    StepSeconds(0.5f);
    EXPECT_EQ(ahead->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Enemy) << "not there yet at 40 units";
    StepSeconds(0.5f);
    EXPECT_EQ(ahead->CoreGameUnit()->GetUnitBehaviour(), UnitBehaviour::Friendly);
    EXPECT_NE(AuraOf(*ahead), nullptr);
}

// Without records of its kind, a template that makes a wave or an active
// player camera the use fails and sends nothing.
TEST_F(Charm, WithoutItsRecordsATemplateOrAnActiveCameraNothingIsSent) {
    rig.engine.Prefabs().Register("Test.NoWave", [](engine::GameObject&) {});
    // The copies keep the camera controller injected in SetUp, so the template name is the only
    // thing wrong with each of them.
    auto noTemplate = std::make_shared<CharmAbilityData>(*data);
    noTemplate->charmWave.clear();
    auto noWave = std::make_shared<CharmAbilityData>(*data);
    noWave->charmWave = "Test.NoWave";
    auto unknown = std::make_shared<CharmAbilityData>(*data);
    unknown->charmWave = "Test.Nowhere";
    auto zeppelinConfig = std::make_shared<Pellan::PellanKeltaIntegration::Load::ZeppelinAbilityConfigData>();
    struct Case {
        const char* what;
        std::shared_ptr<IAbilityData> data;
        std::shared_ptr<const IAbilityConfigData> config;
    };
    const Case cases[] = {
        {"another ability's data", std::make_shared<ZeppelinAbilityData>(), config},
        {"another ability's settings", data, zeppelinConfig},
        {"no settings", data, nullptr},
        {"no data", nullptr, config},
        {"no template", noTemplate, config},
        {"a template without a wave", noWave, config},
        {"an unknown template", unknown, config},
    };
    // Must exist before the loop, because the error it is asked for is logged by one of the uses
    // inside.
    kit::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_FALSE(Use(c.data, c.config)) << c.what;
    }
    rig.Step();
    // Inactive objects count too, so a failed use may not leave even a hidden wave behind.
    EXPECT_EQ(engine::Object::FindObjectOfType<CharmWave>(true), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "\"Test.NoWave\" makes no charm wave"));

    // The same record and settings serve the other tests, so after the unload the lost camera is
    // what makes this use fail.
    rig.Unload();
    rig.Step();
    ASSERT_EQ(rig.Cameras().ActiveCamera(), nullptr);
    EXPECT_FALSE(Use(data, config)) << "no active camera";
    rig.Step();
    EXPECT_EQ(engine::Object::FindObjectOfType<CharmWave>(true), nullptr);
}

} // namespace
} // namespace Game::Player::CharmAbility_test
