/*
 * Sends damage and heal requests through a real container and bus, then checks what comes out: the
 * recorded signals, the nested requests and the receivers' health. DamageAdapter records
 * everything in plain vectors while a signal is being fired, so a test can compare them right
 * after the call. ContactDamage adds falling balls and target boxes for hits made by physics, and
 * Transmitters adds unit parts that pass damage on. The target lock test stands apart and needs
 * only an engine. Tests clear the vectors between steps, because they grow for the whole life of
 * the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/adapter/DamageOnContact.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/adapter/DamageSystemSignalInterpreter.h"
#include "game/battle/weapons/adapter/DamageTransmitter.h"
#include "game/battle/weapons/adapter/TargetLockStrategy.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::DamageAdapter_test {
namespace {

using Testing::MakeTestUnit;
using Testing::TestGameUnit;
using Testing::TestHealthReceiver;

constexpr float kStep = 0.02f;

// The player's vehicle with its base health set here instead of read from
// its stat.
class TestPlayerVehicle : public Player::PlayerVehicle {
public:
    int BaseHealthPoints() const override { return 100; }
};

// A container with the adapter (and through it the damage system), the
// mission's reward signals, registered as the mission context so that
// scene components inject themselves from it; every game health signal is
// recorded by the name of its class or interface.
class DamageAdapter : public ::testing::Test {
protected:
    // The signals are installed and declared and the container started before the bus is resolved
    // and subscribed to. The expected lists further down name a class before its interfaces, which
    // is the order of the Record calls here.
    DamageAdapter() {
        kit::SignalBusInstaller::Install(container);
        container.Install<DamageSystemAdapterInstaller>();
        CoreSignals::DeclareSignals(container);
        container.Start();
        Core::PKSceneContext::InitSceneContext(container, Core::SceneContextType::Mission);
        bus = &container.Resolve<kit::SignalBus>();
        Record<UnitHealthDamagedSignal>("UnitHealthDamaged");
        Record<UnitHealthRecoveredSignal>("UnitHealthRecovered");
        Record<UnitDestroyedSignal>("UnitDestroyed");
        Record<IUnitHealthDamagedSignal>("IUnitHealthDamaged");
        Record<IUnitHealthChangedSignal>("IUnitHealthChanged");
        Record<PlayerHealthDamagedSignal>("PlayerHealthDamaged");
        Record<PlayerHealthRecoveredSignal>("PlayerHealthRecovered");
        Record<PlayerHealthDepletedSignal>("PlayerHealthDepleted");
        Record<IPlayerHealthChangedSignal>("IPlayerHealthChanged");
        subscriptions.Add(bus->Subscribe<RequestPeriscopeWetnessSignal>([this](const RequestPeriscopeWetnessSignal& s) {
            heard.push_back("Wetness " + std::to_string(static_cast<int>(s.Duration)));
        }));
        // Only the number of these pointers is read. A signal fired as a temporary does not
        // outlive the call, so the pointers must not be followed later.
        subscriptions.Add(bus->Subscribe<IDamageRegistrationRequestSignal>(
            [this](const IDamageRegistrationRequestSignal& s) { requests.push_back(&s); }));
        subscriptions.Add(bus->Subscribe<IDamageRegistrationRequestSignal>(
            [this](const IDamageRegistrationRequestSignal& s) {
                auto* data = dynamic_cast<ProjectileDamageData*>(s.OperationInfo()->OperationData());
                // A damage operation carries a negative amount, so the sign is turned: a hit of 30
                // is stored as 30.
                requestDamages.push_back(-s.OperationInfo()->OperationData()->Amount());
                // Data of another type has no impact position. The placeholder of -1 on each axis
                // keeps impacts at the same length and indices as requestDamages.
                impacts.push_back(data ? data->ImpactPosition : engine::Vector3(-1.0f));
            }));
        subscriptions.Add(bus->Subscribe<CoreSignals::CoreRewardTargetDestroyedSignal>(
            [this](const CoreSignals::CoreRewardTargetDestroyedSignal&) { heard.push_back("Doober"); }));
    }
    // The mission context is reached through static calls, so the container is taken out of it
    // here, before the members are destroyed.
    ~DamageAdapter() override { Core::PKSceneContext::RemoveContainer(container); }

    template <class T>
    void Record(std::string name) {
        // The name is captured by value because the callback is used long after Record has
        // returned.
        subscriptions.Add(bus->Subscribe<T>([this, name](const T&) { heard.push_back(name); }));
    }

    void Damage(uint32_t amount, IHaveHealthPoints* receiver) {
        // AbstractFire lets the concrete signal reach subscribers of its interface, which is how
        // the recorders in the constructor see it.
        bus->AbstractFire(DamageRegistrationRequestSignal(std::make_shared<DamageOperationInfo>(
            std::make_shared<ProjectileDamageData>(engine::Vector3(0.0f), amount), receiver)));
    }
    void Heal(uint32_t amount, IHaveHealthPoints* receiver) {
        bus->AbstractFire(HealRegistrationRequestSignal(
            std::make_shared<HealOperationInfo>(std::make_shared<HealOperationData>(amount), receiver)));
    }

    // Members are destroyed in reverse order, so the subscriptions end before the container goes,
    // and the engine goes last.
    engine::Engine engine;
    kit::DiContainer container{"Mission"};
    kit::SignalBus* bus = nullptr;
    kit::CompositeDisposable subscriptions;
    std::vector<std::string> heard;
    std::vector<const IDamageRegistrationRequestSignal*> requests;
    std::vector<int> requestDamages;
    std::vector<engine::Vector3> impacts;
};

using Names = std::vector<std::string>;

TEST_F(DamageAdapter, ResultsBecomeUnitAndPlayerSignals) {
    struct Case {
        const char* name;
        bool player;
        bool heal;
        uint32_t amount;
        Names expected;
    };
    // Each receiver starts at 50 health: a hit of 30 leaves 20, a hit of 500 uses up all of it,
    // and a heal of 10 gives 60, below the maximum of the unit. The periscope gets wet only when
    // the player survives the hit.
    const Case cases[] = {
        {"a unit damaged", false, false, 30, {"UnitHealthDamaged", "IUnitHealthDamaged", "IUnitHealthChanged"}},
        // A destruction reaches the damage subscribers, and never as a damage.
        {"a unit destroyed", false, false, 500, {"UnitDestroyed", "IUnitHealthDamaged", "IUnitHealthChanged"}},
        {"a unit healed", false, true, 10, {"UnitHealthRecovered", "IUnitHealthChanged"}},
        {"the player damaged", true, false, 30, {"PlayerHealthDamaged", "IPlayerHealthChanged", "Wetness 4"}},
        {"the player depleted", true, false, 500, {"PlayerHealthDepleted", "IPlayerHealthChanged"}},
        {"the player healed", true, true, 10, {"PlayerHealthRecovered", "IPlayerHealthChanged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGameUnit* unit = MakeTestUnit("Ship", 100);
        unit->health.currentHealth = 50;
        auto* vehicle = engine::GameObject::Create("Vehicle")->AddComponent<TestPlayerVehicle>();
        vehicle->SetCurrentHealthPoints(50);
        // The two pointer types share no direct conversion, so one branch is cast to the interface
        // and the other then converts to it.
        IHaveHealthPoints* receiver = c.player ? static_cast<IHaveHealthPoints*>(vehicle) : unit;
        // Cleared after the set-up, so that only signals caused by the operation itself are
        // compared.
        heard.clear();
        if (c.heal) {
            Heal(c.amount, receiver);
        } else {
            Damage(c.amount, receiver);
        }
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(DamageAdapter, OtherReceiversAndAffectlessResultsSayNothing) {
    // The crate has health but is neither a game unit nor the player, so a hit, a depletion and a
    // heal on it all go without a health signal.
    TestHealthReceiver crate(100, 100);
    Damage(30, &crate);
    Damage(500, &crate);
    Heal(10, &crate);
    TestGameUnit* unit = MakeTestUnit("Wreck", 100);
    unit->health.currentHealth = 0;
    Damage(30, unit); // a dead unit takes nothing
    EXPECT_TRUE(heard.empty());
}

TEST_F(DamageAdapter, DisposingTheInterpreterEndsTheTranslation) {
    container.Resolve<DamageSystemSignalInterpreter>().Dispose();
    Damage(30, MakeTestUnit("Ship", 100));
    EXPECT_TRUE(heard.empty());
    // An interpreter built on a null bus has no subscription to end, and Dispose has to accept
    // that. The cast gives the null a definite pointer type.
    DamageSystemSignalInterpreter withoutBus(static_cast<kit::SignalBus*>(nullptr));
    withoutBus.Dispose();
}

TEST_F(DamageAdapter, DamageRoundsHalfToEvenIntoTheUnsignedRange) {
    struct Case {
        double stat;
        uint32_t damage;
    };
    // Halves go to the even neighbour: 10.5 gives 10, but 11.5 gives 12. Negative values and NaN
    // become 0 and 5e9 is held at the largest uint32_t, since converting a double outside the
    // range of the target type is undefined in C++.
    const Case cases[] = {{10.5, 10}, {11.5, 12}, {12.5, 12}, {13.5, 14}, {0.49, 0},
                          {-3.0, 0},  {5e9, UINT32_MAX}, {std::nan(""), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        EXPECT_EQ(ProjectileDamageData::RoundDamage(c.stat), c.damage);
    }
}

// A ball with the contact component that falls onto a target box.
class ContactDamage : public DamageAdapter {
protected:
    DamageOnContact* Dropper(engine::Vector3 position, bool onTrigger) {
        engine::GameObject* ball = engine::GameObject::Create("Dropper");
        ball->transform()->SetPosition(position);
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        // Without gravity the ball keeps a steady 10 units per second, so the time of the impact
        // follows from the height alone.
        body->SetUseGravity(false);
        body->SetVelocity({0.0f, -10.0f, 0.0f});
        auto* contact = ball->AddComponent<DamageOnContact>();
        contact->onTrigger = onTrigger;
        contact->damage = 25;
        return contact;
    }
    TestGameUnit* Target(bool trigger) {
        TestGameUnit* unit = MakeTestUnit("Target", 1000);
        // The collider sits on a child part: the receiver is found upwards.
        engine::GameObject* hull = engine::GameObject::Create("Hull", unit->transform());
        auto* box = hull->AddComponent<engine::BoxCollider>();
        // The box is one unit high and centred on the unit, so with the unit at the origin its top
        // face lies at y = 0.5. The impact positions are checked against that height.
        box->SetSize({4.0f, 1.0f, 4.0f});
        box->SetIsTrigger(trigger);
        return unit;
    }
};

TEST_F(ContactDamage, CollisionsAndTriggersEachSendOneRequestUntilReArmed) {
    for (const bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "collision");
        requestDamages.clear();
        TestGameUnit* unit = Target(trigger);
        DamageOnContact* contact = Dropper({0.0f, 2.0f, 0.0f}, trigger);
        // The ball's lowest point starts at 1.5 and the box ends at 0.5, so contact comes after
        // 0.1 seconds, or five steps. Twenty steps leave time for a second request to show up; as
        // a trigger, the ball passes right through the box.
        engine.Run(20, kStep);
        ASSERT_EQ(requestDamages, std::vector<int>{25});
        EXPECT_EQ(unit->health.currentHealth, 975);
        // Hits again: nothing until the component is switched off and on.
        contact->TryDamage(unit->gameObject(), {});
        EXPECT_EQ(requestDamages.size(), 1u);
        contact->SetEnabled(false);
        contact->SetEnabled(true);
        contact->TryDamage(unit->gameObject(), {});
        EXPECT_EQ(requestDamages, (std::vector<int>{25, 25}));
        // Both objects are removed at once, because the next round builds its own at the same
        // places and the old ones would get in the way.
        engine::Object::DestroyImmediate(unit->gameObject());
        engine::Object::DestroyImmediate(contact->gameObject());
    }
}

TEST_F(ContactDamage, ThePositionIsTheContactOrTheClosestPoint) {
    TestGameUnit* unit = Target(false);
    Dropper({0.0f, 2.0f, 0.0f}, false);
    engine.Run(20, kStep);
    ASSERT_EQ(impacts.size(), 1u);
    // The top face is at 0.5. The tolerance is wide because the contact comes out of the
    // simulation, where the ball moves 0.2 units in a step.
    EXPECT_NEAR(impacts[0].y, 0.5f, 0.05f);
    engine::Object::DestroyImmediate(unit->gameObject());

    DamageOnContact* contact = Dropper({0.0f, 10.0f, 0.0f}, true);
    impacts.clear();
    TestGameUnit* other = Target(true);
    // Called directly with no physics step, so the ball is still at y = 10. The closest point of
    // the box below it is (0, 0.5, 0), which is computed geometrically and allows a far tighter
    // tolerance.
    contact->OnTriggerEnter(other->GetComponentInChildren<engine::BoxCollider>());
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NEAR(impacts[0].y, 0.5f, 1e-4f);
}

TEST_F(ContactDamage, WithoutAReceiverNothingIsSentAndTheShotIsKept) {
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 1.0f, 4.0f});
    DamageOnContact* contact = Dropper({0.0f, 2.0f, 0.0f}, false);
    // The ball strikes the rock during this run, but a hit that finds no receiver does not use up
    // the component's single shot. The later TryDamage on a unit therefore still sends its 25.
    engine.Run(20, kStep);
    EXPECT_TRUE(requests.empty());
    TestGameUnit* unit = MakeTestUnit("Late", 100);
    contact->TryDamage(unit->gameObject(), {});
    EXPECT_EQ(requestDamages, std::vector<int>{25});
}

TEST_F(ContactDamage, AStrategyNameResolvesOnceAndAnUnknownOneIsReportedOnce) {
    TestGameUnit* unit = MakeTestUnit("Ship", 1000);
    DamageOnContact* known = Dropper({0.0f, 50.0f, 0.0f}, false);
    // With damageOnce off each TryDamage call may send a request, so repeated calls need no
    // re-arming. The balls hang at y = 50 and no physics runs in this test.
    known->damageOnce = false;
    known->damageStrategyType = "OneShotDamageStrategy";
    known->TryDamage(unit->gameObject(), {});
    ASSERT_EQ(requests.size(), 1u);
    // The strategy overrides the damage of 25: one request takes all 1000 health.
    EXPECT_EQ(unit->health.currentHealth, 0);

    kit::LogCapture log;
    unit->health.currentHealth = 1000;
    requests.clear();
    for (int i = 0; i < 2; ++i) {
        DamageOnContact* unknown = Dropper({10.0f * static_cast<float>(i + 1), 50.0f, 0.0f}, false);
        unknown->damageOnce = false;
        unknown->damageStrategyType = "NoSuchStrategy";
        unknown->TryDamage(unit->gameObject(), {});
        unknown->TryDamage(unit->gameObject(), {});
    }
    // Two components with two tries each make four requests. An unknown name falls back to the
    // plain damage, so the unit loses 4 x 25 and keeps 900.
    EXPECT_EQ(requests.size(), 4u);
    EXPECT_EQ(unit->health.currentHealth, 900);
    // One error for four tries on two components: the report is remembered across components, not
    // kept in each one.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

// A unit with a sub-part that forwards its damage.
class Transmitters : public DamageAdapter {
protected:
    // The percentage matters only to PercentageOnDeath, so tests of the other modes can leave it
    // out. The uneven local position makes a forwarded impact position easy to tell from the
    // unit's own.
    DamageTransmitter* Part(TestGameUnit* unit, DamageTransmitter::DamageTransmitType type, int baseHealth,
                            float percentage = 0.0f) {
        // Authored before it wakes, as a template's values are.
        engine::GameObject* part = engine::GameObject::Create("Turret", unit->transform());
        part->SetActive(false);
        part->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        auto* transmitter = part->AddComponent<DamageTransmitter>();
        transmitter->_damageTransmitType = type;
        transmitter->_baseHealthPoints = baseHealth;
        transmitter->_damagePercentageOnDeath = percentage;
        part->SetActive(true);
        return transmitter;
    }
};

TEST_F(Transmitters, EachModeForwardsNestedInTheHitOnThePart) {
    using Type = DamageTransmitter::DamageTransmitType;
    struct Case {
        const char* name;
        Type type;
        float percentage;
        std::vector<int> afterSurvivedHit; // the requests after a hit of 30
        std::vector<int> afterKillingHit;  // then after a hit of 100
        int unitHealth;
    };
    // The part has 50 health, so a hit of 30 leaves 20 and a hit of 100 kills it. Direct forwards
    // the survived 30 but nothing for the killing hit. DirectOnDeath forwards 50 at death, as much
    // as the part's base health. PercentageOnDeath forwards 0.25 x 1000 = 250. The hit on the part
    // is recorded before the request it causes.
    const Case cases[] = {
        {"direct", Type::Direct, 0.0f, {30, 30}, {30, 30, 100}, 970},
        {"direct on death", Type::DirectOnDeath, 0.0f, {30}, {30, 100, 50}, 950},
        {"percentage on death", Type::PercentageOnDeath, 0.25f, {30}, {30, 100, 250}, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGameUnit* unit = MakeTestUnit("Ship", 1000);
        DamageTransmitter* part = Part(unit, c.type, 50, c.percentage);
        engine.Tick(kStep);
        ASSERT_EQ(part->TargetHealth(), unit);
        requestDamages.clear();
        heard.clear();
        Damage(30, part);
        EXPECT_EQ(requestDamages, c.afterSurvivedHit);
        Damage(100, part);
        EXPECT_EQ(requestDamages, c.afterKillingHit);
        EXPECT_EQ(unit->health.currentHealth, c.unitHealth);
        // The part's death pays its reward; a dead part takes no more.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Doober"), 1);
        const size_t before = requestDamages.size();
        Damage(10, part);
        // The one added request is the hit on the dead part itself; a forwarded one would make it
        // two.
        EXPECT_EQ(requestDamages.size(), before + 1);
        EXPECT_EQ(unit->health.currentHealth, c.unitHealth);
    }
}

TEST_F(Transmitters, ForwardedDamageCarriesThePartsPositionAndOperator) {
    TestGameUnit* unit = MakeTestUnit("Ship", 1000);
    unit->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    DamageTransmitter* part = Part(unit, DamageTransmitter::DamageTransmitType::Direct, 50);
    engine.Tick(kStep);
    OwnerRef forwardedBy;
    subscriptions.Add(bus->Subscribe<UnitHealthDamagedSignal>(
        [&](const UnitHealthDamagedSignal& s) { forwardedBy = s.Operator(); }));
    impacts.clear();
    Damage(30, part);
    // The first impact belongs to the hit on the part and the second to the request forwarded to
    // the unit.
    ASSERT_EQ(impacts.size(), 2u);
    // The unit's position (10, 0, 0) plus the part's local offset (1, 2, 3).
    EXPECT_EQ(impacts[1], (engine::Vector3{11.0f, 2.0f, 3.0f}));
    // The unit sees the part as the operator of the damage, not whoever hit the part.
    EXPECT_EQ(forwardedBy, OwnerRef::Of(part));
}

TEST_F(Transmitters, WithoutATargetOrOnAHealHitNothingIsForwarded) {
    // This part has no unit above it. The hit of 50 kills it, which is when its mode would forward
    // half of a unit's health, but with no target only the two direct hits are recorded.
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    loose->SetActive(false);
    auto* part = loose->AddComponent<DamageTransmitter>();
    part->_damageTransmitType = DamageTransmitter::DamageTransmitType::PercentageOnDeath;
    part->_damagePercentageOnDeath = 0.5f;
    part->_baseHealthPoints = 10;
    loose->SetActive(true);
    engine.Tick(kStep);
    EXPECT_EQ(part->TargetHealth(), nullptr);
    requestDamages.clear();
    Damage(5, part);
    Damage(50, part);
    EXPECT_EQ(requestDamages, (std::vector<int>{5, 50}));

    TestGameUnit* unit = MakeTestUnit("Ship", 1000);
    DamageTransmitter* direct = Part(unit, DamageTransmitter::DamageTransmitType::Direct, 50);
    engine.Tick(kStep);
    // Leaves the part at 30 of 50 and the unit at 980, so both have room for the heal. The unit
    // staying at 980 shows that the heal stops at the part.
    Damage(20, direct);
    requestDamages.clear();
    Heal(10, direct);
    EXPECT_TRUE(requestDamages.empty());
    EXPECT_EQ(unit->health.currentHealth, 980);
}

TEST(TargetLock, TheClosestWithinFifteenDegreesAndTheLaterOnATie) {
    engine::Engine engine;
    // The angle is measured from the +z axis, which is also the aim direction in the calls below.
    // Every unit stands 100 units away, so only the angle can decide.
    auto unitAt = [](const char* name, float degrees) {
        auto* unit = MakeTestUnit(name, 100)->CoreGameUnit();
        const float radians = glm::radians(degrees);
        unit->transform()->SetPosition({100.0f * std::sin(radians), 0.0f, 100.0f * std::cos(radians)});
        return unit;
    };
    Units::CoreGameUnit* first = unitAt("First", 10.0f);
    Units::CoreGameUnit* second = unitAt("Second", -10.0f);
    Units::CoreGameUnit* wide = unitAt("Wide", 15.5f);
    Units::CoreGameUnit* close = unitAt("Close", 4.0f);
    Units::CoreGameUnit* locked = close;

    // Angles of 10 and -10 degrees are equally far from the aim, so the later entry of the list
    // replaces the earlier one.
    const std::array<Units::CoreGameUnit*, 2> tie{first, second};
    EXPECT_TRUE(TargetLockStrategy::FindTargetToLock(tie, {}, {0.0f, 0.0f, 1.0f}, locked));
    EXPECT_EQ(locked, second);

    const std::array<Units::CoreGameUnit*, 1> outside{wide};
    EXPECT_FALSE(TargetLockStrategy::FindTargetToLock(outside, {}, {0.0f, 0.0f, 1.0f}, locked));
    // The output still held the second unit from the call before, so a failed search has to reset
    // it to null.
    EXPECT_EQ(locked, nullptr);

    // The closest unit stands in the middle of the list, so neither the first nor the last place
    // can win by order alone.
    const std::array<Units::CoreGameUnit*, 4> all{first, close, wide, second};
    EXPECT_TRUE(TargetLockStrategy::FindTargetToLock(all, {}, {0.0f, 0.0f, 1.0f}, locked));
    EXPECT_EQ(locked, close);

    // A unit standing where the aim starts is at 0 degrees.
    EXPECT_FLOAT_EQ(TargetLockStrategy::Angle({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}), 0.0f);
    EXPECT_NEAR(TargetLockStrategy::Angle({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}), 90.0f, 1e-4f);
}

} // namespace
} // namespace Game::Weapons::DamageAdapter_test
