// The player's upgrades as stat effects: a small arsenal of the blueprints
// the rules name, upgrade values set by the test, and the stats read back
// for the owner "Player".

#include "game/battle/weapons/PlayerUpgradesManager.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleStatType.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoStatType.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/FakeProjectile.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons::PlayerUpgradesManager_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using T = EAdsPlacementType;

// Upgrade values set by the test; per vehicle where it says so.
class FakeUpgrades final : public Player::IUpgradeController {
public:
    // Looks in the vehicle's own table first, then in the shared one, and gives 0 for an upgrade
    // set in neither. For most rules that 0 is a real target and takes the stat down to 0; for
    // health it means no change.
    float GetUpgradeValue(EAdsPlacementType type, int32_t, const std::string& vehicleId) override {
        // Recorded before the lookup, so calls that end in the default 0 are listed too.
        asked.push_back(vehicleId);
        const auto own = perVehicle.find(vehicleId);
        if (own != perVehicle.end() && own->second.count(type) != 0) {
            return own->second.at(type);
        }
        const auto found = values.find(type);
        return found == values.end() ? 0.0f : found->second;
    }
    bool SeparatedUpgrades() const override { return separated; }
    void UpgradeAddLevel(EAdsPlacementType, int32_t, int32_t, const std::string&, bool) override {}
    void AddBigMoney() override {}
    // This and the next two getters stand for the ready mission values; the manager uses them only
    // while `separated` is false.
    float GetSpeedTorpedo() const override { return speedTorpedo; }
    float GetSpeedReload() const override { return speedReload; }
    float GetGunReloadTime() const override { return gunReloadTime; }
    float GetMaxedZoom() const override { return 20.0f; }

    std::map<T, float> values;
    // Overrides `values` upgrade by upgrade, so a vehicle listed here still gets the shared value
    // for those it leaves out.
    std::map<std::string, std::map<T, float>> perVehicle;
    // The vehicle id of every GetUpgradeValue call in order, which lets a test prove whose levels
    // were read.
    std::vector<std::string> asked;
    bool separated = false;
    float speedTorpedo = 25.0f;
    float speedReload = 2.4f;
    float gunReloadTime = 0.7f;
};

AmmoBlueprintData CooldownMultiplier(float multiplier) {
    AmmoBlueprintData data;
    data.CooldownMultiplier = multiplier;
    return data;
}

template <class TBlueprint, class... Args> std::shared_ptr<TBlueprint> Make(Args&&... args) {
    return std::make_shared<TBlueprint>(std::forward<Args>(args)...);
}

// The blueprints each rule names, one of a kind no rule names, and the
// submarine.
class PlayerUpgradesTest : public ::testing::Test {
protected:
    // Derived fixtures vary only two things: the flak projectile's base velocity, for the rule
    // that raises it to 700, and whether the machine-gun pellet exists, for the damage offset.
    explicit PlayerUpgradesTest(float flakVelocity = 500.0f, bool withPellet = true) {
        std::vector<std::shared_ptr<IObjectBlueprint>> all{
            vehicle,
            other,
            Make<AmmoBlueprint>("BasicTorpedo", CooldownMultiplier(1.5f), AmmoStatData(2.0f)),
            Make<AmmoBlueprint>("ExplosiveAAShell", CooldownMultiplier(1.0f), AmmoStatData(1.0f)),
            Make<AmmoBlueprint>("20.3cmSKC-34Shell", CooldownMultiplier(0.5f), AmmoStatData(4.0f)),
            Make<AmmoBlueprint>("7.62x51mmShell", CooldownMultiplier(1.0f), AmmoStatData(0.1f)),
            Make<ProjectileBlueprint>("BasicTorpedoHead", ProjectileData{}, ProjectileStatData(18.0f, 100)),
            Make<ProjectileBlueprint>("20.3cmSKC-34Pellet", ProjectileData{}, ProjectileStatData(90.0f, 220)),
            Make<ProjectileBlueprint>("ExplosiveAABullet", ProjectileData{}, ProjectileStatData(flakVelocity, 50)),
            Make<GunBlueprint>("GatlingGun", GunData{}, GunStatData(1200, 200, 4.0f, 4.0f, 0.8f, 0.05f)),
            Make<GunBlueprint>("BraunM2", GunData{}, GunStatData(600, 100, 3.0f, 3.0f, 0.6f, 0.1f)),
            Make<GunBlueprint>("FlakGun", GunData{}, GunStatData(300, 40, 3.0f, 2.0f, 0.5f, 0.2f)),
            Make<GunBlueprint>("TorpedoLauncher", GunData{}, GunStatData(30, 1, 2.0f, 0.0f, 0.0f, 0.01f)),
        };
        // Left out on request, so that looking up the pellet fails while the other projectiles are
        // still there.
        if (withPellet) {
            all.push_back(Make<ProjectileBlueprint>("7.62x51mmPellet", ProjectileData{}, ProjectileStatData(120, 12)));
        }
        blueprints = std::make_unique<BlueprintContainer>(all);
        blueprints->Initialize();
        // The same objects serve as blueprints and as the source of base stats, so what the rules
        // look up and what the stat system reads cannot drift apart.
        std::vector<std::shared_ptr<const IContainStats>> stats(all.begin(), all.end());
        statData = std::make_unique<StatDataContainer>(stats);
        statData->Initialize();
        guns = std::make_unique<GunHandler>(*blueprints);
        ammo = std::make_unique<AmmoHandler>(*blueprints);
        projectiles = std::make_unique<ProjectileHandler>(*blueprints);
        vehicles = std::make_unique<VehicleHandler>(*blueprints);
        arsenal = std::make_unique<Arsenal>(&ownership, *guns, projectiles.get(), *ammo, *vehicles);
        statHandler = std::make_unique<StatHandler>(ownership, *statData);
        // The manager subscribes to the interface while the tests fire the concrete signal; this
        // declaration ties the two together.
        bus.DeclareSignalWithInterfaces<AmmoFiredSignal, IAmmoFiredSignal>();

        // The accuracies of 1.5 and -0.5 lie outside 0 to 1 on purpose, to reach both ends of the
        // clamp. Torpedo reload and speed are absent, since without separated upgrades they come
        // from the getters.
        upgrades.values = {{T::VehicleHp, 1.2f},           {T::TorpedoDamage, 140.0f},
                           {T::ArtilleryGunReloadTime, 3.0f}, {T::ArtilleryGunDamage, 300.0f},
                           {T::ArtilleryShellSpeed, 100.0f},  {T::GunDamage, 80.0f},
                           {T::GatlingGunRoundsPerMinute, 1500.0f}, {T::GatlingGunAccuracy, 0.25f},
                           {T::MachineGunRoundsPerMinute, 700.0f},  {T::MachineGunAccuracy, 1.5f},
                           {T::GunReload, 320.0f},        {T::GunAccuracy, -0.5f},
                           {T::GatlingGunDamage, 20.0f},  {T::MachineGunDamage, 30.0f}};
        // No configuration and no player data are passed, so the flak velocity rule is off and the
        // damage offset reads the gatling's upgrade.
        manager.Use(&bus, arsenal.get(), &upgrades, statHandler.get(), &ownership);
    }

    // Reads the stat as the player sees it, with the player's effects included. An unknown
    // blueprint fails the test and returns -1, a value none of the tests here expects, and the
    // remaining checks still run.
    float Stat(const std::string& blueprint, const std::string& stat) {
        IObjectBlueprint* found = nullptr;
        EXPECT_TRUE(blueprints->TryGetBlueprint(blueprint, found)) << blueprint;
        return found ? statHandler->GetValueFor(Player::PlayerConstants::PlayerOwnershipKey, *found, stat) : -1.0f;
    }
    template <class S> float Stat(const std::string& blueprint, S stat) { return Stat(blueprint, StatNames::Of(stat)); }

    // Before the engine: the ammunition objects it destroys last point at it.
    AmmoBlueprintData shotData;
    engine::Engine engine;
    Testing::BlueprintSignalBus bus;
    // Declared after the bus because its constructor subscribes there. It has to exist before the
    // first spawn signal, or that object would have no owner record.
    OwnershipHandler ownership{&bus};
    std::shared_ptr<Player::PlayerVehicleBlueprint> vehicle =
        Make<Player::PlayerVehicleBlueprint>("VIISubmarine", Player::PlayerVehicleBlueprintData{},
                                             Player::VehicleStatData(500));
    std::shared_ptr<Player::PlayerVehicleBlueprint> other = Make<Player::PlayerVehicleBlueprint>(
        "OtherSubmarine", Player::PlayerVehicleBlueprintData{}, Player::VehicleStatData(800));
    std::unique_ptr<BlueprintContainer> blueprints;
    std::unique_ptr<StatDataContainer> statData;
    std::unique_ptr<GunHandler> guns;
    std::unique_ptr<AmmoHandler> ammo;
    std::unique_ptr<ProjectileHandler> projectiles;
    std::unique_ptr<VehicleHandler> vehicles;
    std::unique_ptr<Arsenal> arsenal;
    std::unique_ptr<StatHandler> statHandler;
    FakeUpgrades upgrades;
    // Declared last and therefore destroyed first: its destructor drops its subscriptions while
    // the bus and the stat system are still alive.
    PlayerUpgradesManager manager;
};

// Covers each rule with one registration, including blueprints that no rule names and that have to
// keep their base values.
TEST_F(PlayerUpgradesTest, ARegistrationSetsEachNamedStatToItsUpgradeTarget) {
    manager.RegisterUpgrades(*vehicle);
    struct Case {
        const char* what;
        std::string blueprint;
        std::string stat;
        float value;
    };
    const std::string cooldown = StatNames::Of(AmmoStatType::Cooldown);
    const std::string damage = StatNames::Of(ProjectileStatType::Damage);
    const std::string velocity = StatNames::Of(ProjectileStatType::MuzzleVelocity);
    const std::string recoil = StatNames::Of(GunStatType::MaxRecoilAngle);
    const std::string gain = StatNames::Of(GunStatType::RecoilGainRatio);
    const std::string recovery = StatNames::Of(GunStatType::RecoilRecoveryDuration);
    const std::string rate = StatNames::Of(GunStatType::RoundsPerMinute);
    // The numbers follow from the fixture. The artillery shell's cooldown is 0.5 * 3 = 1.5; the
    // gatling's gain is 0.05 * 0.75 = 0.0375 and its recovery 0.8 * 0.75 = 0.6. The other
    // submarine reads 800 + 100 = 900, because the health effect is worked out from the registered
    // vehicle's 500.
    const Case cases[] = {
        {"health: 1.2 times the base 500", "VIISubmarine", StatNames::Of(Player::VehicleStatType::HealthPoints), 600},
        {"the health effect is the player's on every vehicle", "OtherSubmarine",
         StatNames::Of(Player::VehicleStatType::HealthPoints), 900},
        {"torpedo cooldown: its multiplier times the reload", "BasicTorpedo", cooldown, 1.5f * 2.4f},
        {"flak shells take the gun reload", "ExplosiveAAShell", cooldown, 0.7f},
        {"artillery shells: multiplier times their reload upgrade", "20.3cmSKC-34Shell", cooldown, 1.5f},
        {"other ammunition keeps its cooldown", "7.62x51mmShell", cooldown, 0.1f},
        {"torpedo damage: +40 over the base 100", "BasicTorpedoHead", damage, 140},
        {"torpedo speed from the mission value", "BasicTorpedoHead", velocity, 25},
        {"artillery pellet damage", "20.3cmSKC-34Pellet", damage, 300},
        {"artillery pellet speed", "20.3cmSKC-34Pellet", velocity, 100},
        {"flak projectile damage", "ExplosiveAABullet", damage, 80},
        {"no velocity buff while the new plane movement is off", "ExplosiveAABullet", velocity, 500},
        {"the machine-gun pellet only with the damage offset", "7.62x51mmPellet", damage, 12},
        {"gatling recoil: a quarter taken off 4", "GatlingGun", recoil, 3},
        {"gatling recoil gain", "GatlingGun", gain, 0.0375f},
        {"gatling recoil recovery", "GatlingGun", recovery, 0.6f},
        {"gatling rate", "GatlingGun", rate, 1500},
        {"machine-gun accuracy above 1 counts as 1", "BraunM2", recoil, 0},
        {"machine-gun rate", "BraunM2", rate, 700},
        {"flak accuracy below 0 counts as 0", "FlakGun", recoil, 2},
        {"flak rate from the gun reload upgrade", "FlakGun", rate, 320},
        {"other guns are left alone", "TorpedoLauncher", rate, 30},
    };
    for (const Case& c : cases) {
        // A tolerance is needed since products such as 1.5 * 2.4 are not exact in floating point.
        // The text names the row that failed.
        EXPECT_NEAR(Stat(c.blueprint, c.stat), c.value, 1e-4f) << c.what;
    }
}

TEST_F(PlayerUpgradesTest, TargetsNeverTakeAStatBelow0AndARegistrationReplacesTheLast) {
    manager.RegisterUpgrades(*vehicle);
    // After the first registration this damage stands at 140. The second has to end at 0, which
    // works only if the old +40 is replaced and the new change is taken from the base of 100.
    upgrades.values[T::TorpedoDamage] = 0.0f;
    // Zero is handled differently here: the change becomes 0, so the earlier +100 disappears and
    // the health returns to its base of 500.
    upgrades.values[T::VehicleHp] = 0.0f;
    // On a base of 220 the plain difference would be -270; the limit holds it at -220.
    upgrades.values[T::ArtilleryGunDamage] = -50.0f;
    manager.RegisterUpgrades(*vehicle);
    EXPECT_FLOAT_EQ(Stat("BasicTorpedoHead", ProjectileStatType::Damage), 0.0f) << "-100, not below";
    EXPECT_FLOAT_EQ(Stat("20.3cmSKC-34Pellet", ProjectileStatType::Damage), 0.0f) << "a negative target is 0";
    EXPECT_FLOAT_EQ(Stat("VIISubmarine", Player::VehicleStatType::HealthPoints), 500.0f)
        << "a health value of 0 changes nothing";
}

TEST_F(PlayerUpgradesTest, SeparatedUpgradesReadThePassedVehiclesLevels) {
    upgrades.separated = true;
    // Each value differs from the ready one, 1.0 against 2.4 for the torpedo reload for example,
    // so a rule that read the wrong source would show. Upgrades not listed fall back to the shared
    // table.
    upgrades.perVehicle["OtherSubmarine"] = {{T::TorpedoReload, 1.0f}, {T::TorpedoSpeed, 30.0f}, {T::GunReload, 0.4f},
                                             {T::VehicleHp, 1.5f}};
    manager.RegisterUpgrades(*other);
    EXPECT_FLOAT_EQ(Stat("BasicTorpedo", AmmoStatType::Cooldown), 1.5f) << "not the selected vehicle's cached 2.4";
    EXPECT_FLOAT_EQ(Stat("BasicTorpedoHead", ProjectileStatType::MuzzleVelocity), 30.0f);
    EXPECT_FLOAT_EQ(Stat("ExplosiveAAShell", AmmoStatType::Cooldown), 0.4f);
    // The vehicle's own factor of 1.5 on its base of 800 adds 400.
    EXPECT_FLOAT_EQ(Stat("OtherSubmarine", Player::VehicleStatType::HealthPoints), 1200.0f);
    // Holds for the whole registration because no damage offset is set here; laying the offset
    // asks with an empty vehicle id.
    for (const std::string& asked : upgrades.asked) {
        EXPECT_EQ(asked, "OtherSubmarine");
    }
}

// The new plane movement, switched on by the core configuration.
class FlakVelocityTest : public PlayerUpgradesTest, public ::testing::WithParamInterface<std::pair<float, float>> {
protected:
    // The base constructor has already called Use without a configuration. The second call below
    // adds it, once the test bed has started, and replaces the first call's subscriptions.
    FlakVelocityTest() : PlayerUpgradesTest(GetParam().first) {
        bed.SetVariable("CoreGameConfiguration", "UseNewPlaneMovementSystem", "true");
        started = bed.Start();
        manager.Use(&bus, arsenal.get(), &upgrades, statHandler.get(), &ownership, &bed.Config());
    }
    // Destroyed before the base fixture's manager, which then holds a stale configuration pointer.
    // That does no harm, as the manager's Dispose touches only its subscriptions and keys.
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    // Kept as a flag since a fatal googletest assertion cannot be used in a constructor; the test
    // body checks it first.
    bool started = false;
};

// The parameter is the base velocity and the gain expected on it.
TEST_P(FlakVelocityTest, TheNewPlaneMovementOnlyEverRaisesTheFlakVelocityTo700) {
    ASSERT_TRUE(started);
    manager.RegisterUpgrades(*vehicle);
    EXPECT_FLOAT_EQ(Stat("ExplosiveAABullet", ProjectileStatType::MuzzleVelocity),
                    GetParam().first + GetParam().second);
}

// One base on each side of 700: 500 is raised by 200, and 900 is already faster and gains nothing.
INSTANTIATE_TEST_SUITE_P(Bases, FlakVelocityTest,
                         ::testing::Values(std::pair{500.0f, 200.0f}, std::pair{900.0f, 0.0f}));

TEST_F(PlayerUpgradesTest, TheDamageOffsetIsKeptFromTheMenusAndLaidAtTheNextRegistration) {
    // Starts capturing before the offset is set, because the message is logged inside that call.
    kit::LogCapture log;
    PlayerUpgradesManager::SetDamageOffset(5);
    EXPECT_EQ(log.CountContaining("the damage offset 5 is kept for the next mission's vehicle"), 1u);
    EXPECT_FLOAT_EQ(Stat("7.62x51mmPellet", ProjectileStatType::Damage), 12.0f) << "no mission: nothing laid yet";
    // Without a mission container the setter could not reach this manager; the registration picks
    // up the stored value and makes the target 20 + 5 = 25.
    manager.RegisterUpgrades(*vehicle);
    EXPECT_FLOAT_EQ(Stat("7.62x51mmPellet", ProjectileStatType::Damage), 25.0f) << "the gatling's 20 + 5";
    EXPECT_EQ(PlayerUpgradesManager::DamageOffset(), 5);
}

// RegisterUpgrades is never called here, so the pellet's new damage can come only from the setter
// itself: 20 - 4 = 16.
TEST_F(PlayerUpgradesTest, TheDamageOffsetSetDuringAMissionIsLaidAtOnce) {
    kit::DiContainer mission{"Mission"};
    mission.BindInstance(manager);
    // The setter finds the running manager through the mission context, so the container has to be
    // announced there before the offset is set.
    Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
    mission.Start();
    PlayerUpgradesManager::SetDamageOffset(-4);
    EXPECT_FLOAT_EQ(Stat("7.62x51mmPellet", ProjectileStatType::Damage), 16.0f);
    // The container is local to this test; taking it out of the context keeps later lookups from
    // reaching it after it is destroyed.
    Core::PKSceneContext::RemoveContainer(mission);
}

// The shipped arsenal names its blueprints as the rules look them up, so
// the artillery upgrades and the damage offset reach its rounds.
TEST(ShippedArsenalUpgrades, TheArtilleryAndMachineGunRulesFindTheirShippedRounds) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // The assets path has to be in place before LoadShipped is called, since this test uses the
    // real blueprints instead of the fixture's small set.
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    shipped->Initialize();
    std::vector<std::shared_ptr<const IContainStats>> stats(shipped->Blueprints().begin(), shipped->Blueprints().end());
    StatDataContainer statData(stats);
    statData.Initialize();
    Testing::BlueprintSignalBus bus;
    bus.DeclareSignalWithInterfaces<AmmoFiredSignal, IAmmoFiredSignal>();
    OwnershipHandler ownership{&bus};
    GunHandler guns(*shipped);
    AmmoHandler ammo(*shipped);
    ProjectileHandler projectiles(*shipped);
    VehicleHandler vehicles(*shipped);
    Arsenal arsenal(&ownership, guns, &projectiles, ammo, vehicles);
    StatHandler statHandler(ownership, statData);
    FakeUpgrades upgrades;
    // Only the rules under test get values. The other targets read 0 here, so the torpedo and gun
    // stats of this setup mean nothing and are not checked.
    upgrades.values = {{T::ArtilleryGunDamage, 300.0f}, {T::ArtilleryShellSpeed, 100.0f},
                       {T::ArtilleryGunReloadTime, 3.0f}, {T::GatlingGunDamage, 20.0f}};
    PlayerUpgradesManager manager;
    manager.Use(&bus, &arsenal, &upgrades, &statHandler, &ownership);
    Player::PlayerVehicleBlueprint* vehicle = nullptr;
    ASSERT_TRUE(vehicles.TryGetBlueprint("VIISubmarine", vehicle));

    // No mission context is set up, so this only stores the offset; the registration below lays
    // it.
    PlayerUpgradesManager::SetDamageOffset(5);
    kit::LogCapture log;
    manager.RegisterUpgrades(*vehicle);
    // A renamed pellet in the shipped data would make the manager log this error instead of
    // failing, so its absence is checked directly.
    EXPECT_EQ(log.CountContaining("the arsenal has no 7.62x51mmPellet"), 0u);
    auto stat = [&](const std::string& id, const std::string& name) {
        // The lookup by identifier is itself part of the test: if the blueprint was renamed, the
        // expectation fails with the id and the reading becomes -1.
        IObjectBlueprint* found = nullptr;
        EXPECT_TRUE(shipped->TryGetBlueprint(id, found)) << id << " ships";
        return found ? statHandler.GetValueFor(Player::PlayerConstants::PlayerOwnershipKey, *found, name) : -1.0f;
    };
    EXPECT_FLOAT_EQ(stat("20.3cmSKC-34Pellet", StatNames::Of(ProjectileStatType::Damage)), 300.0f);
    EXPECT_FLOAT_EQ(stat("20.3cmSKC-34Pellet", StatNames::Of(ProjectileStatType::MuzzleVelocity)), 100.0f);
    EXPECT_FLOAT_EQ(stat("7.62x51mmPellet", StatNames::Of(ProjectileStatType::Damage)), 25.0f)
        << "the gatling's 20 and the offset's 5";
    // The setting belongs to the main loop and not to the manager, so it would stay at 5 for as
    // long as that loop lives.
    PlayerUpgradesManager::SetDamageOffset(0);
}

class NoPelletTest : public PlayerUpgradesTest {
protected:
    // The flak velocity is the usual 500; only the pellet is missing.
    NoPelletTest() : PlayerUpgradesTest(500.0f, false) {}
};

// The torpedo damage still reaches 140 because the offset comes last in the registration, after
// the projectile rules have run.
TEST_F(NoPelletTest, AnArsenalWithoutTheMachineGunPelletSaysSoInsteadOfFailing) {
    PlayerUpgradesManager::SetDamageOffset(2);
    kit::LogCapture log;
    manager.RegisterUpgrades(*vehicle);
    EXPECT_EQ(log.CountContaining("the arsenal has no 7.62x51mmPellet; the damage offset is not applied"), 1u);
    EXPECT_FLOAT_EQ(Stat("BasicTorpedoHead", ProjectileStatType::Damage), 140.0f) << "the rest is laid";
}

// A player's shot: the ammunition owned by the player's gun, its
// projectiles owned by it.
class AmmoMultiplierTest : public PlayerUpgradesTest {
protected:
    // Builds the owner chain from the top down: player, gun, ammunition, projectiles. Each spawned
    // signal records one link, and the manager needs the links from the ammunition up to the
    // player before it accepts a shot.
    AmmoMultiplierTest() {
        auto* gun = engine::GameObject::Create("Gun")->AddComponent<Testing::TestGun>();
        gun->identifier = "GatlingGun";
        Testing::FireSpawned(bus, Player::PlayerConstants::PlayerOwnershipKey, gun);
        shot = engine::GameObject::Create("Ammo")->AddComponent<Ammo>();
        // The tests change the multiplier after this call and the shot follows, so the shot reads
        // the fixture's data through this pointer.
        shot->SetData(&shotData);
        Testing::FireSpawned(bus, gun, shot);
        // A reference to the pointer, so the loop fills the array itself and not a copy.
        for (auto*& projectile : projectilesFired) {
            projectile = engine::GameObject::Create("Head")->AddComponent<Testing::FakeProjectile>();
            // The identifier ties the object to the blueprint of that name, which gives it a base
            // damage of 100.
            projectile->id = "BasicTorpedoHead";
            Testing::FireSpawned(bus, shot, projectile);
        }
    }
    // The array lives until the end of the call, so the signal must not be kept once it has been
    // fired.
    void Fire() {
        IProjectile* fired[] = {projectilesFired[0], projectilesFired[1]};
        bus.AbstractFire(AmmoFiredSignal(shot, fired));
    }
    // Reads the projectile object, not its blueprint: the multiplier is laid on single objects, so
    // two projectiles of one kind can differ.
    float Damage(int i) { return statHandler->GetValueFor(*projectilesFired[i], ProjectileStatType::Damage); }

    AmmoBlueprintData& data = shotData;
    Ammo* shot = nullptr;
    Testing::FakeProjectile* projectilesFired[2] = {};
};

TEST_F(AmmoMultiplierTest, EachProjectileOfAPlayerShotTakesTheMultiplierUntilItDespawns) {
    // The change is 1.5 - 1 = 0.5, so each projectile gets 0.5 * 100 = 50 on top of its 100.
    data.DamageMultiplier = 1.5f;
    Fire();
    EXPECT_FLOAT_EQ(Damage(0), 150.0f);
    EXPECT_FLOAT_EQ(Damage(1), 150.0f);
    // Only the despawned projectile loses its extra; the other one, from the same shot and with
    // the same effect id, has to keep it.
    Testing::FireDeSpawned(bus, projectilesFired[0]);
    EXPECT_FLOAT_EQ(Damage(0), 100.0f) << "a pooled projectile starts clean";
    EXPECT_FLOAT_EQ(Damage(1), 150.0f);
    Testing::FireDeSpawned(bus, projectilesFired[0]); // forgotten already: ignored
}

TEST_F(AmmoMultiplierTest, NearlyOneOrAnotherOwnersShotChangesNothing) {
    // The difference from 1 is about 0.0005 and so within the manager's 0.001 limit; no effect is
    // laid.
    data.DamageMultiplier = 1.0005f;
    Fire();
    EXPECT_FLOAT_EQ(Damage(0), 100.0f);

    // Large enough to show: if the enemy's shot were accepted, the damage would read 200.
    data.DamageMultiplier = 2.0f;
    auto* enemyGun = engine::GameObject::Create("EnemyGun")->AddComponent<Testing::TestGun>();
    Testing::FireSpawned(bus, OwnerRef::Named("Enemy"), enemyGun);
    auto* enemyShot = engine::GameObject::Create("EnemyAmmo")->AddComponent<Ammo>();
    enemyShot->SetData(&data);
    Testing::FireSpawned(bus, enemyGun, enemyShot);
    // Reuses a projectile that the player's ammunition owns, which shows that the owner of the
    // fired ammunition decides and not the projectile's.
    IProjectile* fired[] = {projectilesFired[0]};
    bus.AbstractFire(AmmoFiredSignal(enemyShot, fired));
    EXPECT_FLOAT_EQ(Damage(0), 100.0f) << "not the player's ammunition";
    // The player's own shot this time, with the multiplier still at 2, but its empty list leaves
    // nothing to change.
    bus.AbstractFire(AmmoFiredSignal(shot, std::span<IProjectile* const>()));
    EXPECT_FLOAT_EQ(Damage(0), 100.0f) << "a shot without projectiles";
}

} // namespace
} // namespace Game::Weapons::PlayerUpgradesManager_test
