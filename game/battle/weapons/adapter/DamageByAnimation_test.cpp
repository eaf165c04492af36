/*
 * Plays a blast against ships placed around a centre point and compares the damage requests, the
 * ships' health and the camera impulses. AddShip places ships relative to that centre and adds
 * them to the same units container that the blast resolves from the mission context. The requests
 * are recorded as they are fired, so their order can be checked too. One test drives the blast
 * through an animation clip, and the other calls DoDamage directly.
 */
#include "game/battle/weapons/adapter/DamageByAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/CameraShakeHandler.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/testing/TestShip.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::DamageByAnimation_test {
namespace {

// A mission container with the damage system, the units of the level and
// the shake service, registered as the mission context the blast injects
// itself from. Every damage request is recorded.
class AnimatedBlast : public ::testing::Test {
protected:
    AnimatedBlast() {
        kit::SignalBusInstaller::Install(container);
        container.Install<DamageSystemAdapterInstaller>();
        CoreSignals::DeclareSignals(container);
        container.BindInterfacesAndSelfTo<Units::UnitsContainer, Units::IUnitsContainer>().AsSingle();
        container.BindInterfacesAndSelfTo<CameraShakeHandler>().AsSingle();
        container.Start();
        // The blast finds its services only through this registration, so it has to happen before
        // the first DoDamage.
        Core::PKSceneContext::InitSceneContext(container, Core::SceneContextType::Mission);
        bus = &container.Resolve<kit::SignalBus>();
        units = &container.Resolve<Units::UnitsContainer>();
        listening = bus->Subscribe<IDamageRegistrationRequestSignal>([this](const IDamageRegistrationRequestSignal& s) {
            // The amount of a damage operation is negative; turning the sign stores a hit of 800
            // as 800.
            requests.push_back({s.OperationInfo()->Receiver(), -s.OperationInfo()->OperationData()->Amount()});
        });
        blast = engine::GameObject::Create("Explosion")->AddComponent<DamageByAnimation>();
        centre = engine::GameObject::Create("Centre");
        centre->transform()->SetPosition({100.0f, 0.0f, 50.0f});
        blast->_target = centre->transform();
        blast->_radius = 40.0f;
        blast->_impulseDef.amplitudeGain = 3.0f;
    }
    ~AnimatedBlast() override { Core::PKSceneContext::RemoveContainer(container); }

    // A ship of the level, `offset` from the blast's centre.
    Units::Ship* AddShip(const std::string& name, engine::Vector3 offset, int health,
                         Units::UnitBehaviour behaviour = Units::UnitBehaviour::Enemy) {
        Units::Ship* ship = Testing::MakeTestShip(name, 1000, health, behaviour);
        ship->transform()->SetPosition(centre->transform()->position() + offset);
        units->AddUnit(ship->CoreGameUnit());
        return ship;
    }

    struct Request {
        IHaveHealthPoints* receiver;
        int damage;
        // Lets whole vectors of requests be compared, receiver by address and damage by value.
        bool operator==(const Request&) const = default;
    };

    // Declared first and so destroyed last, after the container and the subscription.
    engine::Engine engine;
    kit::DiContainer container{"Mission"};
    kit::SignalBus* bus = nullptr;
    Units::UnitsContainer* units = nullptr;
    kit::Disposable listening;
    std::vector<Request> requests;
    DamageByAnimation* blast = nullptr;
    engine::GameObject* centre = nullptr;
};

TEST_F(AnimatedBlast, SinksEveryEnemyShipInItsRadiusAndShakesTheCamera) {
    Units::Ship* near = AddShip("Near", {10.0f, 0.0f, 0.0f}, 800);
    // At a distance of exactly 40, equal to the radius, this ship still counts as inside.
    Units::Ship* edge = AddShip("OnTheEdge", {0.0f, 0.0f, -40.0f}, 1000);
    // The distance is the square root of 20 x 20 + 20 x 20, about 28.3. With only 3 health left,
    // it shows that the damage follows the current health and not the maximum.
    Units::Ship* hurt = AddShip("Hurt", {-20.0f, 0.0f, 20.0f}, 3);
    Units::Ship* far = AddShip("JustOutside", {40.5f, 0.0f, 0.0f}, 1000);
    Units::Ship* friendly = AddShip("Friendly", {5.0f, 0.0f, 0.0f}, 1000, Units::UnitBehaviour::Friendly);
    // An enemy ship of the list without a ship component takes nothing.
    Testing::TestGameUnit* hulk = Testing::MakeTestUnit("Hulk", 500);
    hulk->transform()->SetPosition(centre->transform()->position());
    units->AddUnit(hulk->CoreGameUnit());
    // Near, OnTheEdge, Hurt, JustOutside and the hulk. The friendly ship is not in this list, so
    // its distance of 5 does not matter.
    ASSERT_EQ(units->EnemyShips().size(), 5u);

    auto& shakes = engine.Service<engine::CameraImpulses>();
    shakes.ClearJournal();
    // The clip's event, as the animation playing it sends it.
    engine::AnimationClip* clip = engine::AnimationClip::Create("Blast", 2.0f);
    clip->AddEvent({1.0f, DamageByAnimation::DoDamageEvent});
    clip->AddEvent({1.5f, "SomethingElse"});
    // The range from 0 to 2 seconds covers both events, but only the one at 1.0 has the name the
    // blast listens for. One set of requests and one shake show that the event at 1.5 is ignored.
    clip->SendEvents(*blast->gameObject(), 0.0f, 2.0f, true);

    // The requests follow the order in which the ships were added, not their distance from the
    // centre.
    EXPECT_EQ(requests, (std::vector<Request>{{near, 800}, {edge, 1000}, {hurt, 3}}));
    for (Units::Ship* ship : {near, edge, hurt}) {
        EXPECT_EQ(ship->CurrentHealthPoints(), 0) << ship->gameObject()->name();
    }
    EXPECT_EQ(far->CurrentHealthPoints(), 1000);
    EXPECT_EQ(friendly->CurrentHealthPoints(), 1000);
    EXPECT_EQ(hulk->CurrentHealthPoints(), 500);

    ASSERT_EQ(shakes.Journal().size(), 1u);
    const engine::CameraImpulseEvent& shake = shakes.Journal().front();
    EXPECT_EQ(shake.definition.amplitudeGain, 3.0f);
    EXPECT_EQ(shake.position, engine::Vector3(1.0f));
    EXPECT_EQ(shake.velocity, engine::Vector3(1.0f));

    requests.clear();
    blast->DoDamage();
    EXPECT_TRUE(requests.empty()) << "sunk ships are not hit again";
    EXPECT_EQ(shakes.Journal().size(), 2u) << "the camera shakes all the same";
}

TEST_F(AnimatedBlast, WithoutATargetTheBlastIsCentredOnItself) {
    blast->_target = nullptr;
    blast->transform()->SetPosition({-500.0f, 0.0f, 0.0f});
    // The offset is taken from the centre at (100, 0, 50), which puts this ship at (-500, 0, 0),
    // right on the blast object.
    Units::Ship* there = AddShip("There", {-600.0f, 0.0f, -50.0f}, 100);
    // Only 10 units from the old centre, but more than 600 from the blast object, so it would be
    // hit only if the centre were still used.
    Units::Ship* here = AddShip("Here", {10.0f, 0.0f, 0.0f}, 100);
    kit::LogCapture log;
    blast->DoDamage();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "DamageByAnimation on Explosion has no target"));
    EXPECT_EQ(requests, (std::vector<Request>{{there, 100}}));
    EXPECT_EQ(here->CurrentHealthPoints(), 100);
}

} // namespace
} // namespace Game::Weapons::DamageByAnimation_test
