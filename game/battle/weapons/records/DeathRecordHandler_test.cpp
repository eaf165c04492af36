#include "game/battle/weapons/records/DeathRecordHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"

namespace Game::DeathRecordHandler_test {
namespace {

using Weapons::OwnerRef;
using namespace Weapons::Testing;

// A unit as the damage system reports it: only its type is read.
class TestUnit final : public Units::IGameUnit {
public:
    // Destroyer is the default type, which is why the test that reports two plain units looks up
    // the Destroyer tally.
    explicit TestUnit(::Game::UnitType type = UnitType::Destroyer) : _type(type) {}
    Units::CoreGameUnit* CoreGameUnit() const override { return nullptr; }
    ::Game::UnitType UnitType() const override { return _type; }
    const std::vector<engine::Collider*>& Colliders() const override { return _colliders; }
    engine::Transform* Transform() const override { return nullptr; }
    engine::GameObject* SceneObject() const override { return nullptr; }
    int BaseHealthPoints() const override { return 100; }
    // Reads as already depleted, as a unit would be by the time its destruction is reported.
    int CurrentHealthPoints() const override { return 0; }
    void SetCurrentHealthPoints(int) override {}
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_changed; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_depleted; }
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override {}
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}

private:
    ::Game::UnitType _type;
    std::vector<engine::Collider*> _colliders;
    // The tests copy these units into vectors, so a new member must not make the class uncopyable.
    engine::Transient<Weapons::HealthOperationEvent> _changed;
    engine::Transient<Weapons::HealthOperationEvent> _depleted;
};

// A unit that is a scene component, as the level's units are.
class SceneUnit final : public engine::MonoBehaviour, public Units::IGameUnit {
public:
    // Also without a core unit, but with a type of its own, so the recorder gets Paratrooper
    // without needing that component.
    Units::CoreGameUnit* CoreGameUnit() const override { return nullptr; }
    ::Game::UnitType UnitType() const override { return UnitType::Paratrooper; }
    const std::vector<engine::Collider*>& Colliders() const override { return _colliders; }
    // Transform and scene object come from the component itself. This lets a test destroy the unit
    // together with its game object, which a plain TestUnit cannot offer.
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    int BaseHealthPoints() const override { return 1; }
    int CurrentHealthPoints() const override { return 0; }
    void SetCurrentHealthPoints(int) override {}
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_changed; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_depleted; }
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override {}
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}

private:
    std::vector<engine::Collider*> _colliders;
    engine::Transient<Weapons::HealthOperationEvent> _changed;
    engine::Transient<Weapons::HealthOperationEvent> _depleted;
};

// Connects bus, ownership handler and recorder as the game does, but leaves starting and unloading
// levels to the tests. Without StartLevel the recorder is initialized and still ignores deaths.
class DeathRecords : public ::testing::Test {
protected:
    // The signals are declared before Initialize subscribes to the level ones. The destroyed
    // signal is declared together with its interfaces because the recorder listens for
    // IUnitDestroyedSignal while the tests fire the concrete type.
    DeathRecords() : ownership(&bus), records(bus, ownership) {
        bus.DeclareSignal<LevelStartedSignal>();
        bus.DeclareSignal<LevelUnloadRequestSignal>();
        bus.DeclareSignalWithInterfaces<Weapons::UnitDestroyedSignal, Weapons::IUnitDestroyedSignal,
                                        Weapons::IUnitHealthDamagedSignal, Weapons::IUnitHealthChangedSignal>();
        records.Initialize();
    }
    // Disposed in the body, while the bus and the ownership handler are still alive, so the
    // recorder lets go of its subscriptions before any member is destroyed.
    ~DeathRecords() override { records.Dispose(); }

    // Creates the object and announces it with its owner, which is how the ownership handler
    // learns the link. Objects a test makes directly through GameObject::Create are not announced
    // and so have no known owner.
    template <class T> T* Spawn(const OwnerRef& owner, const std::string& id) {
        auto* object = engine::GameObject::Create(id)->AddComponent<T>();
        object->identifier = id;
        FireSpawned(bus, owner, object);
        return object;
    }
    // Only reports the unit as destroyed; the unit itself lives on. Tests can therefore report the
    // same one twice and keep using its address as a key.
    void Destroy(Units::IGameUnit& unit, const OwnerRef& finalOperator) {
        bus.AbstractFire(Weapons::UnitDestroyedSignal(&unit, finalOperator, nullptr));
    }
    void StartLevel() { bus.Fire(LevelStartedSignal()); }
    // True stands for moving on to the mission's next chunk, false for the end of the mission's
    // run. The mission tally is cleared only for false.
    void Unload(bool hasNextChunk) { bus.Fire(LevelUnloadRequestSignal(hasNextChunk)); }

    // The recorder holds pointers to the bus and the ownership handler, so it is declared last and
    // destroyed first.
    engine::Engine engine;
    BlueprintSignalBus bus;
    Weapons::OwnershipHandler ownership;
    DeathRecordHandler records;
};

// Each case names the object that dealt the final operation and the cause and killer expected for
// it. The three lookups are checked against one another, since they read the same record through
// different methods.
TEST_F(DeathRecords, CauseAndKillerFollowTheOwnerChain) {
    StartLevel();
    // The player's gun fired a torpedo; a gun nobody owns fired a shell; a
    // mine belongs to nobody.
    auto* playerGun = Spawn<TestGun>(Player::PlayerConstants::PlayerOwnershipKey, "PlayerGun");
    auto* torpedo = Spawn<TestProjectile>(playerGun, "Torpedo");
    // Made without being announced, so the owner chain of its shell ends at this gun, and the gun
    // is expected as cause and killer alike.
    auto* looseGun = engine::GameObject::Create("LooseGun")->AddComponent<TestGun>();
    auto* shell = Spawn<TestProjectile>(looseGun, "Shell");
    auto* mine = engine::GameObject::Create("Mine")->AddComponent<TestAmmo>();

    struct Case {
        const char* name;
        OwnerRef finalOperator;
        OwnerRef cause;
        OwnerRef killer;
    };
    // The tag is spelled out here instead of taken from AnonymousKillerTag, so a change to its
    // text shows up as a failure.
    const OwnerRef anonymous = OwnerRef::Named("Anonymous");
    const Case cases[] = {
        {"a player's torpedo", torpedo, playerGun, Player::PlayerConstants::PlayerOwnershipKey},
        {"the shell of a gun nobody owns", shell, looseGun, looseGun},
        {"an object without an owner", mine, anonymous, anonymous},
        {"no object at all", OwnerRef(), anonymous, anonymous},
    };
    // Sized once and not grown afterwards: the recorder keeps the units' addresses as keys, and a
    // reallocation would move them.
    std::vector<TestUnit> units(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        Destroy(units[i], cases[i].finalOperator);
        OwnerRef cause;
        OwnerRef killer;
        DeathRecordHandler::DeathInfo info;
        ASSERT_TRUE(records.TryGetDeathCause(&units[i], cause));
        ASSERT_TRUE(records.TryGetKiller(&units[i], killer));
        ASSERT_TRUE(records.TryGetDeathInfo(&units[i], info));
        EXPECT_TRUE(cause == cases[i].cause);
        EXPECT_TRUE(killer == cases[i].killer);
        EXPECT_TRUE(info.DeathCause == cases[i].cause);
        EXPECT_TRUE(info.Killer == cases[i].killer);
    }
    // The order matters in this comparison: units must come back in the order they were reported.
    EXPECT_EQ(records.KilledUnits(), (std::vector<Units::IGameUnit*>{&units[0], &units[1], &units[2], &units[3]}));
}

TEST_F(DeathRecords, AUnitReportedTwiceKeepsItsFirstRecordAndTimesAreMonotonic) {
    StartLevel();
    auto* gun = Spawn<TestGun>(Player::PlayerConstants::PlayerOwnershipKey, "Gun");
    auto* first = Spawn<TestProjectile>(gun, "First");
    TestUnit ship;
    TestUnit other;
    // The steps of 0.5 and 0.25 are exact in binary, so the expected times of 0.5 and 0.75 can be
    // compared without a tolerance. The projectile is spawned before the first tick, so its spawn
    // time must lie below the first death.
    engine.Tick(0.5f);
    Destroy(ship, first);
    engine.Tick(0.25f);
    // If this report replaced the first, the cause would turn anonymous and the time would become
    // 0.75.
    Destroy(ship, OwnerRef()); // a second report, later and anonymous
    Destroy(other, first);

    DeathRecordHandler::DeathInfo info;
    ASSERT_TRUE(records.TryGetDeathInfo(&ship, info));
    EXPECT_TRUE(info.DeathCause == OwnerRef(gun)) << "the first record stays";
    EXPECT_DOUBLE_EQ(info.DeathTime, 0.5);
    DeathRecordHandler::DeathInfo later;
    ASSERT_TRUE(records.TryGetDeathInfo(&other, later));
    EXPECT_DOUBLE_EQ(later.DeathTime, 0.75) << "the loop's real time, as spawn times";
    double spawned = -1.0;
    ASSERT_TRUE(ownership.TryGetSpawnTime(first, spawned));
    EXPECT_LT(spawned, info.DeathTime) << "spawns and deaths share one clock";
    EXPECT_EQ(records.KilledUnits().size(), 2u);
    // Three reports were sent for two units, so a tally kept per report would read 3.
    EXPECT_EQ(records.CountKilledInMission(UnitType::Destroyer), 2) << "counted once per unit";
}

// Walks through one mission of two chunks and then the start of another run. Deaths are also
// reported before the first level and between the chunks, where they must leave no trace in the
// records or in the tally.
TEST_F(DeathRecords, AnUnloadEmptiesTheLevelAndTheMissionCountsEveryChunk) {
    TestUnit before(UnitType::Paratrooper);
    Destroy(before, OwnerRef());
    EXPECT_TRUE(records.KilledUnits().empty()) << "nothing is recorded before a level starts";

    StartLevel();
    std::vector<TestUnit> first = {TestUnit(UnitType::Paratrooper), TestUnit(UnitType::Paratrooper),
                                   TestUnit(UnitType::PlaneParatrooper)};
    for (TestUnit& unit : first) {
        Destroy(unit, OwnerRef());
    }
    Unload(true);
    // The variable is passed in empty and must still be empty after the failed lookup.
    OwnerRef killer;
    DeathRecordHandler::DeathInfo info;
    EXPECT_FALSE(records.TryGetKiller(&first[0], killer));
    EXPECT_TRUE(killer.IsNone());
    EXPECT_FALSE(records.TryGetDeathCause(&first[0], killer));
    EXPECT_FALSE(records.TryGetDeathInfo(&first[0], info));
    EXPECT_TRUE(records.KilledUnits().empty());
    // The dead unit is reported again while no level runs. Its old record has been emptied, so
    // only the missing subscription keeps it out.
    Destroy(first[0], OwnerRef());
    EXPECT_TRUE(records.KilledUnits().empty()) << "between levels nothing is recorded";

    StartLevel();
    TestUnit paratrooper(UnitType::Paratrooper);
    Destroy(paratrooper, OwnerRef());
    EXPECT_EQ(records.KilledUnits(), std::vector<Units::IGameUnit*>{&paratrooper}) << "this level only";
    // Two from the first chunk and one from the second. Had the deaths reported outside a level
    // counted, this would be 5.
    EXPECT_EQ(records.CountKilledInMission(UnitType::Paratrooper), 3) << "both chunks of the mission";
    // Types are tallied separately, so the plane's paratrooper is not mixed in with the other
    // three.
    EXPECT_EQ(records.CountKilledInMission(UnitType::PlaneParatrooper), 1);

    // A restart or the mission's end starts the count again.
    Unload(false);
    EXPECT_EQ(records.CountKilledInMission(UnitType::Paratrooper), 0);
    StartLevel();
    StartLevel(); // a second start without an unload listens once
    TestUnit again(UnitType::Paratrooper);
    Destroy(again, OwnerRef());
    EXPECT_EQ(records.CountKilledInMission(UnitType::Paratrooper), 1);
}

// A unit whose CoreGameUnit is gone reads as no type at all: it is recorded
// and counted under None, and nothing reads the missing component.
class CorelessUnit final : public engine::MonoBehaviour, public Units::IGameUnit {
public:
    // UnitType and Colliders are not overridden here, so the test runs the versions IGameUnit
    // supplies, with no core unit for them to ask.
    Units::CoreGameUnit* CoreGameUnit() const override { return nullptr; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    int BaseHealthPoints() const override { return 1; }
    int CurrentHealthPoints() const override { return 0; }
    void SetCurrentHealthPoints(int) override {}
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_changed; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_depleted; }
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override {}
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}

private:
    engine::Transient<Weapons::HealthOperationEvent> _changed;
    engine::Transient<Weapons::HealthOperationEvent> _depleted;
};

// The unit must get a full record even though it has no type. The death is counted under None, so
// it is not lost from the tally.
TEST_F(DeathRecords, AUnitWithoutItsCoreGameUnitIsRecordedWithoutAType) {
    StartLevel();
    auto* unit = engine::GameObject::Create("Stray")->AddComponent<CorelessUnit>();
    Destroy(*unit, OwnerRef());
    DeathRecordHandler::DeathInfo info;
    EXPECT_TRUE(records.TryGetDeathInfo(unit, info));
    EXPECT_EQ(records.CountKilledInMission(UnitType::None), 1);
    // Asks for the colliders as well, since that call too has to cope with the absent core unit.
    EXPECT_TRUE(unit->Colliders().empty());
}

TEST_F(DeathRecords, AUnitSpawnedAfterAnotherDiedIsRecordedEvenAtItsAddress) {
    StartLevel();
    // Paratroopers jump during play: a new one may take the memory of one
    // that died and was destroyed before it.
    for (int i = 0; i < 3; ++i) {
        auto* paratrooper = engine::GameObject::Create("Paratrooper")->AddComponent<SceneUnit>();
        Destroy(*paratrooper, OwnerRef());
        Destroy(*paratrooper, OwnerRef()); // reported twice while it lives: one record
        // Destroyed at once rather than at a later step, so its memory is free before the next
        // round creates a unit.
        engine::Object::DestroyImmediate(paratrooper->gameObject());
    }
    EXPECT_EQ(records.CountKilledInMission(UnitType::Paratrooper), 3);
}

} // namespace
} // namespace Game::DeathRecordHandler_test
