/*
 * Runs the precision handler inside a real damage system and checks two results: the amount a hit
 * is left with and the strikes announced. PrecisionRig builds the container, the records and the
 * handler, then adds a hook that runs after the handler's and a strike listener. A test makes a
 * unit and a shot, sends damage through Hit or Request, and compares the returned amount, the
 * strikes list and sometimes the unit's health. Requests are handled before the firing call
 * returns, so results can be read at once. Amounts are negative for damage, so a boosted hit of 10
 * may read -750.
 */
#include "game/battle/weapons/precision/PrecisionMechanicHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/battle/weapons/records/DeathRecordHandler.h"
#include "game/battle/weapons/testing/FakeProjectile.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationInfo.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::PrecisionMechanicHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionZoneData;
using Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData;
using Kind = Pellan::PellanKeltaIntegration::Load::PrecisionZoneDamageMultiplierType;
using Testing::FakeProjectile;
using Testing::TestGameUnit;
using Testing::TestGun;

// A zone across the unit's width and height, from `z - length / 2` to
// `z + length / 2` along its length.
PrecisionZoneData Zone(float z, float length, float ratioOverride = 0.0f, Kind kind = Kind::EnemyBaseHp,
                       std::vector<std::string> projectiles = {"Torpedo"}) {
    PrecisionZoneData zone;
    // Centre and size are fractions of the unit's box. Zone(0.3f, 0.6f) covers 0 to 0.6 of the
    // length.
    zone.positionPercentage = {0.5f, 0.5f, z};
    zone.sizePercentage = {1.0f, 1.0f, length};
    // Left at 0, the section's ratio and kind apply and the kind given here has no effect.
    zone.DamageRatioOverride = ratioOverride;
    zone.DamageMultiplierType = kind;
    zone.EffectiveProjectileTypes = std::move(projectiles);
    return zone;
}

// The section as a test sets it: the tankers' zones, the ratio and the kind.
struct Section {
    // By default one zone fills the whole box, so a hit at any z from 0 to 1 is inside it and a
    // test need not aim.
    std::vector<PrecisionZoneData> zones{Zone(0.5f, 1.0f)};
    float ratio = 0.75f;
    Kind kind = Kind::EnemyBaseHp;
    bool active = true;
};

// One shot: a gun, its Ammo and the Ammo's projectiles, recorded by the
// ownership handler as the blueprints would record them.
struct Shot {
    TestGun* gun = nullptr;
    Ammo* ammo = nullptr;
    std::vector<FakeProjectile*> projectiles;
};

// The mission's damage system with its adapter, the ownership and death
// records, the handler over a section, and tankers whose box is 10 wide,
// 10 high and 100 long round their origin: a hit at `z` along the length
// lands at `(z - 0.5) * 100` in the unit's space. Every operation's amount
// is read after the precision hook (a hook of its own at priority 50), and
// every strike is written down with the amount it saw.
class PrecisionRig {
public:
    // The order matters: signals are declared before anything fires them, the records exist before
    // units are hit, and the configuration is filled before Start reads it.
    explicit PrecisionRig(const Section& section = {}) {
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = PK_ASSETS_DIR;
        application.Configure(settings);

        kit::SignalBusInstaller::Install(container);
        container.Install<DamageSystemAdapterInstaller>();
        CoreSignals::DeclareSignals(container);
        LevelSignals::DeclareSignals(container);
        container.Start();
        bus = &container.Resolve<kit::SignalBus>();
        // The spawn and despawn helpers fire these signals, and the ownership handler built next
        // is what learns of guns, Ammo and projectiles from them.
        Testing::DeclareBlueprintSignals(*bus);
        hooks = &container.Resolve<PreHealthOperationStreamProvider>();
        ownership = std::make_unique<OwnershipHandler>(bus);
        records = std::make_unique<DeathRecordHandler>(*bus, *ownership);
        records->Initialize();
        // Fired after the records are initialised and before the handler exists.
        bus->Fire(LevelStartedSignal());

        configuration.PrecisionHitActive = section.active;
        configuration.DamageRatio = section.ratio;
        configuration.DamageMultiplierType = section.kind;
        // Zones are given to tankers alone, which lets a destroyer stand for a type without zones.
        UnitPrecisionZoneConfigurationData tanker(section.zones);
        tanker.UnitType = UnitType::Tanker;
        configuration.GetDeserialized().UnitZoneConfigs = {tanker};

        handler = std::make_unique<PrecisionMechanicHandler>(bus, ownership.get(), records.get(), hooks);
        // Counted before Start, so a test can tell whether the handler added a hook. With
        // precision on the final count is two higher, the handler's hook and the one below; with
        // it off, one higher.
        hooksBefore = hooks->Count();
        handler->Start(configuration);

        // Runs after the precision hook, so lastAmount is what that hook left, whether or not it
        // changed anything.
        subscriptions.Add(hooks->Subscribe(
            [this](const IHealthOperationInfo& info) { lastAmount = info.OperationData()->Amount(); }, 50));
        subscriptions.Add(bus->Subscribe<PrecisionStrikeSignal>([this](const PrecisionStrikeSignal& strike) {
            const IHealthOperationInfo* current = nullptr;
            const bool inPass = hooks->TryGrabCurrentEvent(current) && current != nullptr;
            // The 1 marks a strike fired outside the damage system's pass. No damage has a
            // positive amount, so a comparison with the expected amount would then fail.
            strikes.push_back({strike.GameUnit, strike.Projectile, inPass ? current->OperationData()->Amount() : 1});
        }));
    }
    // The callbacks capture this rig and go first. The handler then unhooks itself while the
    // stream provider still exists, and the records are disposed while the bus and the ownership
    // handler are alive.
    ~PrecisionRig() {
        subscriptions.Clear();
        handler.reset();
        records->Dispose();
    }

    TestGameUnit* Unit(int base, int current, UnitType type = UnitType::Tanker) {
        TestGameUnit* unit = Testing::MakeTestUnit("Unit", base);
        // Current health is set apart from base health, so a unit can start damaged: the base
        // drives the EnemyBaseHp share and the current value limits it.
        unit->health.currentHealth = current;
        Units::CoreGameUnit* core = unit->CoreGameUnit();
        core->SetAuthoredValues(type, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Naval, false);
        // The hull is a child at the unit's origin, so its box is centred there and a fraction of
        // 0.5 is local 0 on each axis.
        engine::GameObject* hull = engine::GameObject::Create("Hull", unit->transform());
        auto* box = hull->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(10.0f, 10.0f, 100.0f));
        // Handed over explicitly, since the handler takes the unit's box from its colliders.
        core->SetColliders({box});
        return unit;
    }

    // A shot of `count` projectiles named `id` from a gun of `owner` (none:
    // nobody's gun).
    Shot Fire(const OwnerRef& owner, int count = 1, const std::string& id = "Torpedo") {
        Shot shot;
        shot.gun = engine::GameObject::Create("Gun")->AddComponent<TestGun>();
        // With an empty owner the gun's spawn is not recorded, so the chain of owners from the
        // projectile ends at the gun.
        if (owner) {
            Testing::FireSpawned(*bus, owner, shot.gun);
        }
        shot.ammo = engine::GameObject::Create("Ammo")->AddComponent<Ammo>();
        // Each spawn records one link: owner to gun, gun to Ammo, Ammo to projectile. The player's
        // strike is recognised through this whole chain, while the same-shot test on a dead unit
        // uses the last link alone.
        Testing::FireSpawned(*bus, shot.gun, shot.ammo);
        for (int i = 0; i < count; ++i) {
            shot.projectiles.push_back(Projectile(shot.ammo, id));
        }
        return shot;
    }
    // The id is both the object's name and the identifier that the zone's list is searched for.
    // Called on its own, this adds a projectile to an Ammo that has already been fired.
    FakeProjectile* Projectile(Ammo* ammo, const std::string& id = "Torpedo") {
        auto* projectile = engine::GameObject::Create(id)->AddComponent<FakeProjectile>();
        projectile->id = id;
        Testing::FireSpawned(*bus, ammo, projectile);
        return projectile;
    }

    // The amount after the precision hook of a projectile damage that hit
    // at `z` along the unit.
    int Hit(IHaveHealthPoints* receiver, const OwnerRef& op, uint32_t damage, float z = 0.5f) {
        // Undoes the handler's conversion to fractions: z = 0.4 becomes a local -10 on the 100
        // long box. Width and height stay at the centre.
        return Request(std::make_shared<ProjectileDamageData>(engine::Vector3(0.0f, 0.0f, (z - 0.5f) * 100.0f), damage),
                       receiver, op);
    }
    int Hit(IHaveHealthPoints* receiver, FakeProjectile* projectile, uint32_t damage, float z = 0.5f) {
        // Cast to the interface because the handler asks the operator for an IProjectile.
        return Hit(receiver, OwnerRef::Of(static_cast<IProjectile*>(projectile)), damage, z);
    }
    int Request(std::shared_ptr<DamageOperationData> data, IHaveHealthPoints* receiver, const OwnerRef& op) {
        // Cleared first, so a request that reaches no hook returns 0 instead of the previous hit's
        // amount.
        lastAmount = 0;
        bus->AbstractFire(DamageRegistrationRequestSignal(std::make_shared<DamageOperationInfo>(data, receiver, op)));
        return lastAmount;
    }

    struct Strike {
        Units::IGameUnit* unit;
        IProjectile* projectile;
        // The operation's amount as the strike's listener read it.
        int amount;
        // Compares the pointers, so a match means the very same unit and projectile.
        bool operator==(const Strike&) const = default;
    };

    // Declared first, so it is built before the other members and destroyed after them. The
    // records likewise follow the ownership handler they refer to.
    engine::Engine engine;
    kit::DiContainer container{"Mission"};
    kit::SignalBus* bus = nullptr;
    PreHealthOperationStreamProvider* hooks = nullptr;
    std::unique_ptr<OwnershipHandler> ownership;
    std::unique_ptr<DeathRecordHandler> records;
    PrecisionConfiguration configuration;
    std::unique_ptr<PrecisionMechanicHandler> handler;
    size_t hooksBefore = 0;
    kit::CompositeDisposable subscriptions;
    int lastAmount = 0;
    std::vector<Strike> strikes;
};

const OwnerRef& PlayerKey() {
    return Player::PlayerConstants::PlayerOwnershipKey;
}

// Each row is a single hit on the whole-length zone. The rows cover both kinds, the rounding, the
// limit at the health left, and the rule that a zone's own kind needs its own ratio.
TEST(PrecisionHits, BothKindsAndAZonesOwnRatio) {
    struct Case {
        const char* name;
        Section section;
        int base;
        int current;
        uint32_t damage;
        int amount;
    };
    // Where the base health counts, 0.75 of 400 is 300: a damage of 100 is raised to it, 350 is
    // already above it, and with 120 left the result stops at 120.
    const Case cases[] = {
        {"torpedo damage times 1.5", {.ratio = 1.5f, .kind = Kind::TorpedoDamage}, 400, 400, 10, -15},
        {"times 1.25 rounds towards zero", {.ratio = 1.25f, .kind = Kind::TorpedoDamage}, 400, 400, 10, -12},
        {"base health: at least 0.75 of it", {.ratio = 0.75f}, 400, 400, 100, -300},
        {"base health: never more than is left", {.ratio = 0.75f}, 400, 120, 100, -120},
        {"base health: a larger own damage stays", {.ratio = 0.75f}, 400, 400, 350, -350},
        {"a zone's own ratio and kind", {.zones = {Zone(0.5f, 1.0f, 0.4f, Kind::TorpedoDamage)}}, 400, 400, 10, -4},
        {"a zone's own ratio of the base health",
         {.zones = {Zone(0.5f, 1.0f, 0.5f, Kind::EnemyBaseHp)}, .kind = Kind::TorpedoDamage},
         400,
         400,
         10,
         -200},
        {"a zone's kind counts only with its own ratio",
         {.zones = {Zone(0.5f, 1.0f, 0.0f, Kind::TorpedoDamage)}, .ratio = 0.75f},
         400,
         400,
         100,
         -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row, because the configuration is taken once by Start, and so that
        // strikes from one row cannot show up in the next.
        PrecisionRig rig(c.section);
        ASSERT_TRUE(rig.handler->IsHooked());
        TestGameUnit* unit = rig.Unit(c.base, c.current);
        Shot shot = rig.Fire(PlayerKey());
        EXPECT_EQ(rig.Hit(unit, shot.projectiles[0], c.damage), c.amount);
        // Announced inside the damage system's pass, where the strike's
        // listeners read the operation as the hook left it.
        EXPECT_EQ(rig.strikes, (std::vector<PrecisionRig::Strike>{{unit, shot.projectiles[0], c.amount}}));
        // The damage system must apply the changed amount to the unit, not the one requested.
        EXPECT_EQ(unit->health.currentHealth, std::max(0, c.current + c.amount));
    }
}

TEST(PrecisionHits, OverlappingZonesResolveToTheNearestCentre) {
    Section section;
    // The first zone covers 0 to 0.6 and the second 0.3 to 0.9, so they overlap from 0.3 to 0.6.
    // Ratios of 2 and 3 on a damage of 10 show in the amount which zone was chosen.
    section.zones = {Zone(0.3f, 0.6f, 2.0f, Kind::TorpedoDamage), Zone(0.6f, 0.6f, 3.0f, Kind::TorpedoDamage)};
    PrecisionRig rig(section);
    // Ample health: the six hits take 130 in all, so the unit stays alive throughout.
    TestGameUnit* unit = rig.Unit(100000, 100000);
    FakeProjectile* torpedo = rig.Fire(PlayerKey()).projectiles[0];
    const struct {
        float z;
        int amount;
    } cases[] = {
        {0.5f, -30},  // in both, nearer the second's centre
        {0.4f, -20},  // in both, nearer the first's
        {0.45f, -20}, // as near to both: the first listed
        {0.1f, -20},  // in the first only
        {0.85f, -30}, // in the second only
        {0.95f, -10}, // in neither
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rig.Hit(unit, torpedo, 10, c.z), c.amount) << "at " << c.z;
    }
    // Six hits, of which the one at 0.95 lies outside both zones and is not announced.
    EXPECT_EQ(rig.strikes.size(), 5u);
}

// Each hit breaks one condition of the hook while the rest of the set-up stays as in the
// qualifying hit, so an amount of -10 can be put down to that condition.
TEST(PrecisionHits, WhatDoesNotQualifyPassesThroughUnchanged) {
    PrecisionRig rig;
    TestGameUnit* unit = rig.Unit(100000, 100000);
    TestGameUnit* destroyer = rig.Unit(100000, 100000, UnitType::Destroyer);
    Shot shot = rig.Fire(PlayerKey());
    FakeProjectile* torpedo = shot.projectiles[0];
    // From the same Ammo as the torpedo, so that the identifier is the one difference.
    FakeProjectile* shell = rig.Projectile(shot.ammo, "Shell");
    Testing::TestHealthReceiver buoy(100000, 100000);
    const OwnerRef fromTorpedo = OwnerRef::Of(static_cast<IProjectile*>(torpedo));

    // The control: 0.75 of 100000. Without it the unchanged amounts below could just as well come
    // from a handler that does nothing.
    EXPECT_EQ(rig.Hit(unit, torpedo, 10), -75000) << "the main path qualifies";
    EXPECT_EQ(rig.strikes.size(), 1u);
    rig.strikes.clear();
    // Put back so that the following cases start from a healthy unit, as the control did.
    unit->health.currentHealth = 100000;

    EXPECT_EQ(rig.Hit(unit, OwnerRef::Of(shot.gun), 10), -10) << "a gun is no projectile";
    EXPECT_EQ(rig.Hit(unit, OwnerRef::Of(unit), 10), -10) << "nor is a unit";
    // Plain operation data has no impact position and fails the hook's cast, although unit and
    // projectile both qualify.
    EXPECT_EQ(rig.Request(std::make_shared<DamageOperationData>(10), unit, fromTorpedo), -10) << "no impact point";
    EXPECT_EQ(rig.Hit(unit, shell, 10), -10) << "a projectile the zone does not list";
    EXPECT_EQ(rig.Hit(destroyer, torpedo, 10), -10) << "a type without zones";
    EXPECT_EQ(rig.Hit(&buoy, torpedo, 10), -10) << "a receiver that is no unit";

    // A heal does not go through Request, so lastAmount is cleared by hand. Its amount is
    // positive, and the hook leaves at its first test.
    rig.lastAmount = 0;
    rig.bus->AbstractFire(HealRegistrationRequestSignal(
        std::make_shared<HealOperationInfo>(std::make_shared<HealOperationData>(10), unit, fromTorpedo)));
    EXPECT_EQ(rig.lastAmount, 10) << "a heal";
    EXPECT_TRUE(rig.strikes.empty());
}

// Ownership decides the announcement and not the boost. The three projectiles have a named other
// owner, a gun without an owner, and no recorded spawn at all.
TEST(PrecisionHits, OthersProjectilesAreBoostedWithoutAStrike) {
    PrecisionRig rig;
    TestGameUnit* unit = rig.Unit(1000, 1000);
    FakeProjectile* enemys = rig.Fire(OwnerRef::Named("EnemyShip")).projectiles[0];
    FakeProjectile* nobodys = rig.Fire(OwnerRef()).projectiles[0];
    // No spawn signal is fired for this one. That is enough on a living unit, as the handler looks
    // up a projectile's Ammo just for dead ones.
    auto* unrecorded = engine::GameObject::Create("Loose")->AddComponent<FakeProjectile>();
    EXPECT_EQ(rig.Hit(unit, enemys, 10), -750);
    // A hit of 750 leaves 250, which would limit the next one to -250, so the health is restored
    // between hits.
    unit->health.currentHealth = 1000;
    EXPECT_EQ(rig.Hit(unit, nobodys, 10), -750);
    unit->health.currentHealth = 1000;
    EXPECT_EQ(rig.Hit(unit, unrecorded, 10), -750);
    EXPECT_TRUE(rig.strikes.empty());
}

TEST(PrecisionHits, SwitchedOffTheHookIsNeverAdded) {
    PrecisionRig rig(Section{.active = false});
    EXPECT_FALSE(rig.handler->IsHooked());
    EXPECT_EQ(rig.hooks->Count(), rig.hooksBefore + 1) << "only the rig's own hook";
    TestGameUnit* unit = rig.Unit(400, 400);
    // With the hook absent, a player's torpedo in the middle of the zone keeps its plain damage.
    EXPECT_EQ(rig.Hit(unit, rig.Fire(PlayerKey()).projectiles[0], 10), -10);
    EXPECT_TRUE(rig.strikes.empty());

    // Disposing takes the hook away.
    PrecisionRig on;
    // The handler's hook and the rig's own.
    EXPECT_EQ(on.hooks->Count(), on.hooksBefore + 2);
    // The rig's destructor destroys the handler later, which disposes it a second time.
    on.handler->Dispose();
    EXPECT_EQ(on.hooks->Count(), on.hooksBefore + 1);
}

TEST(PrecisionHits, TheKillingShotsOtherProjectilesStillCountButALaterShotDoesNot) {
    PrecisionRig rig;
    TestGameUnit* unit = rig.Unit(100, 100);
    // Two projectiles of one Ammo: the first kills the unit and the second arrives when it is
    // already dead.
    Shot shot = rig.Fire(PlayerKey(), 2);
    FakeProjectile* first = shot.projectiles[0];
    FakeProjectile* second = shot.projectiles[1];
    // Its own 100 is more than the 75 that the ratio gives, and the unit has exactly 100 left.
    EXPECT_EQ(rig.Hit(unit, first, 100), -100);
    ASSERT_EQ(unit->health.currentHealth, 0);
    // The dead unit takes nothing more, but the hit is still the shot's
    // precision hit.
    EXPECT_EQ(rig.Hit(unit, second, 10), 0);
    ASSERT_EQ(rig.strikes.size(), 2u);
    EXPECT_EQ(rig.strikes[1].projectile, second);

    // Another shot's projectile on the dead unit is nothing.
    FakeProjectile* other = rig.Fire(PlayerKey()).projectiles[0];
    // Its owner is a different Ammo from the recorded cause of death, so the hook leaves it alone.
    EXPECT_EQ(rig.Hit(unit, other, 10), -10);

    // The same Ammo taken from its pool again for a later shot: spawned after
    // the death, so its projectiles are not the killing shot's.
    rig.engine.Tick(0.5f);
    Testing::FireDeSpawned(*rig.bus, first);
    Testing::FireDeSpawned(*rig.bus, second);
    Testing::FireDeSpawned(*rig.bus, shot.ammo);
    rig.engine.Tick(0.5f);
    // The same Ammo object as before, so the owner still equals the cause of death and the spawn
    // time alone tells the two shots apart.
    Testing::FireSpawned(*rig.bus, shot.gun, shot.ammo);
    FakeProjectile* reused = rig.Projectile(shot.ammo);
    EXPECT_EQ(rig.Hit(unit, reused, 10), -10);
    EXPECT_EQ(rig.strikes.size(), 2u);
}

TEST(PrecisionHits, AnUnknownKindIsReportedOnceAndTakenAsTheDefault) {
    {
        // Opened before the rig is built, because the section's kind is checked in Start. The
        // exact count also shows that the rest of the set-up logs no error.
        kit::LogCapture log;
        Section section;
        section.kind = static_cast<Kind>(9);
        section.ratio = 0.5f;
        PrecisionRig rig(section);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "DamageMultiplierType 9"));
        TestGameUnit* unit = rig.Unit(1000, 1000);
        // 0.5 of 1000; taken as a multiple of the damage it would have been -5.
        EXPECT_EQ(rig.Hit(unit, rig.Fire(PlayerKey()).projectiles[0], 10), -500) << "of the base health";
    }
    {
        kit::LogCapture log;
        // The zone needs a ratio of its own here, since its kind is not looked at otherwise. This
        // check happens at the hit and not in Start.
        PrecisionRig rig(Section{.zones = {Zone(0.5f, 1.0f, 0.2f, static_cast<Kind>(7))}});
        TestGameUnit* unit = rig.Unit(1000, 1000);
        FakeProjectile* torpedo = rig.Fire(PlayerKey()).projectiles[0];
        EXPECT_EQ(rig.Hit(unit, torpedo, 10), -200) << "0.2 of the base health, not of the damage";
        // The second hit finds 800 health left, more than the 200 it takes, so the limit does not
        // come in and both amounts agree.
        EXPECT_EQ(rig.Hit(unit, torpedo, 10), -200);
        EXPECT_EQ(rig.strikes.size(), 2u);
        // Two hits in the faulty zone, one message.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "multiplier type 7"));
    }
}

} // namespace
} // namespace Game::Weapons::PrecisionMechanicHandler_test
