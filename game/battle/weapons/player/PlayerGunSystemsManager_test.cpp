/*
 * Plays levels on a PlayerMissionRig and checks which guns PlayerGunSystemsManager equips, how it
 * switches, shows and blocks them, and which signals go out. The parameterised suite takes one
 * table row per run: it edits the rig's configuration, starts the rig, loads a mission and
 * compares the identifiers in the queue. The fixture suite plays a level up to its start and then
 * drives the manager through bus signals, recording switches and toggles. Configuration edits come
 * before the rig starts and subscriptions after it, since those go through the rig's bus. The last
 * test binds the services in an order of its own, so that equipping has to wait.
 */
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons::PlayerGunSystemsManager_test {
namespace {

using Testing::PlayerMissionRig;
namespace Load = Pellan::PellanKeltaIntegration::Load;

// Keeps the queue's order, so comparing the result checks where each gun stands as well as whether
// it was kept. Before the queue exists the result is empty.
std::vector<std::string> Ids(const PlayerGunSystemsManager& guns) {
    std::vector<std::string> ids;
    for (IGunController* controller : guns.GunControllers()) {
        ids.push_back(controller->ControlledGun()->Identifier());
    }
    return ids;
}

// Which guns a level gets, with the shipped boat (launcher and deck machine
// gun) and, where a case adds them, a cannon and an anti-air slot.
struct EquipCase {
    // Also the source of the test's name, so two rows must still differ once everything but
    // letters and digits is dropped.
    const char* what;
    // May be null. Runs before the rig starts, so a case can change the configuration but cannot
    // resolve anything from the mission yet.
    std::function<void(PlayerMissionRig&)> configure;
    LevelType levelType;
    std::vector<std::string> forced;
    // In queue order. An empty list switches the test to its other branch, which wants one logged
    // error and no announcement.
    std::vector<std::string> expected;
    // Run once the mission container exists, before the level loads.
    std::function<void(PlayerMissionRig&)> beforeLoad;
};

class Equipping : public ::testing::TestWithParam<EquipCase> {};

TEST_P(Equipping, KeepsTheGunsTheLevelAllows) {
    const EquipCase& c = GetParam();
    PlayerMissionRig rig;
    if (c.configure) {
        c.configure(rig);
    }
    rig.Start();
    // Every case gets both extra slots, so a cannon or flak gun missing from the result was
    // filtered out and did not merely lack a slot.
    rig.AddSlotsToTheBoat({GunCategory::AntiAir, GunCategory::Cannon});
    kit::LogCapture log;
    // Forced guns are asked for from inside the handler, while the signal is being delivered, so
    // this subscription has to stand before the level loads.
    auto forcing =
        rig.Bus().Subscribe<PlayerGunSystemsWillInitializeSignal>([&c](const PlayerGunSystemsWillInitializeSignal& s) {
            for (const std::string& id : c.forced) {
                s.RequestForcedGun(id);
            }
        });
    int initialised = 0;
    auto ready = rig.Bus().Subscribe<PlayerGunSystemsInitializedSignal>(
        [&](const PlayerGunSystemsInitializedSignal&) { ++initialised; });
    auto mission = rig.Mission({{c.levelType, LevelEnvironmentType::Regular}});
    if (c.beforeLoad) {
        c.beforeLoad(rig);
    }
    rig.Load(*mission);

    EXPECT_EQ(Ids(rig.Guns()), c.expected);
    if (c.expected.empty()) {
        EXPECT_FALSE(rig.Guns().IsInitialized());
        EXPECT_EQ(initialised, 0) << "nothing is announced for a vehicle without guns";
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("Current vehicle doesn't have any usable weapons!"));
    } else {
        EXPECT_EQ(initialised, 1);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
    // Start and unload run for the row without guns too, which checks that both get by without a
    // queue.
    rig.StartLevel(*mission);
    rig.Unload();
    EXPECT_FALSE(rig.Guns().IsInitialized());
}

// Leaves the entry in the section with its flag off, which is a different case from a gun the
// section does not list at all.
void Disable(PlayerMissionRig& rig, const std::string& id) {
    for (auto& entry : rig.weapons.WeaponConfigurations) {
        if (entry.WeaponType == id) {
            entry.Enabled = false;
        }
    }
}
// Replaces the vehicle's list, so a gun left out, such as BraunM2, is no longer carried. Each gun
// named also gets a weapon entry and is unlocked, but its ammunition is left to the caller.
void Carry(PlayerMissionRig& rig, std::vector<std::string> guns) {
    rig.vehicles.VehicleConfigurations[0].EnabledGuns = std::move(guns);
    for (const std::string& id : rig.vehicles.VehicleConfigurations[0].EnabledGuns) {
        rig.weapons.WeaponConfigurations.push_back(PlayerMissionRig::Weapon(id, true));
        rig.guns.SetUnlocked(id);
    }
}

// The flak gun on the boat with its shells, and the project signal a plane
// listens to.
void CarryFlak(PlayerMissionRig& rig) {
    Carry(rig, {"TorpedoLauncher", "FlakGun"});
    // The gun needs a shell that is both listed and unlocked; with either missing it would be
    // dropped for its ammunition, and the plane cases would not test the planes.
    rig.ammunition.AmmoConfigDatas.push_back(PlayerMissionRig::Ammo("ExplosiveAAShell", true));
    rig.inventory.SetUnlocked("ExplosiveAAShell");
    rig.projectExtras = [](kit::DiContainer& project) { kit::DeclareSignal<Core::LevelEndedSignal>(project); };
}

// An enemy plane of the shipped kind in the mission's registry, as the level
// spawns one; `shotDown` takes it out again, as the game controller does.
void AddEnemyPlane(PlayerMissionRig& rig, bool shotDown) {
    using Units::testing::PlaneRig;
    engine::GameObject* copy = engine::Object::Instantiate(PlaneRig::Template(PlaneRig::Model()));
    copy->SetActive(true);
    auto* plane = copy->GetComponent<Units::PlaneGameUnit>();
    auto& units = rig.mission->Resolve<Units::UnitsContainer>();
    units.AddUnit(plane);
    // Checked before the removal, so the shot-down case is known to have had a plane to lose. A
    // failing ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(units.TotalEnemyPlanes(), 1);
    if (shotDown) {
        units.RemoveUnit(plane);
        ASSERT_EQ(units.TotalEnemyPlanes(), 0);
    }
}

// The artillery gun with its shells, not on the vehicle's list.
void AddArtillery(PlayerMissionRig& rig) {
    // A level gets this gun only if the caller also puts it on the vehicle's list or forces it.
    rig.weapons.WeaponConfigurations.push_back(PlayerMissionRig::Weapon("ArtilleryGun", true));
    rig.guns.SetUnlocked("ArtilleryGun");
    rig.ammunition.AmmoConfigDatas.push_back(PlayerMissionRig::Ammo("20.3cmSKC-34Shell", true));
    rig.inventory.SetUnlocked("20.3cmSKC-34Shell");
}

// GoogleTest finds this by argument-dependent lookup and prints the row's text in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const EquipCase& c, std::ostream* os) {
    *os << c.what;
}

// Rows that leave out the last member get an empty beforeLoad, which the test skips.
const EquipCase EquipCases[] = {
    {"both guns", nullptr, LevelType::Regular, {}, {"TorpedoLauncher", "BraunM2"}},
    {"a disabled gun", [](PlayerMissionRig& r) { Disable(r, "BraunM2"); }, LevelType::Regular, {}, {"TorpedoLauncher"}},
    {"a gun the section does not list",
     [](PlayerMissionRig& r) { r.weapons.WeaponConfigurations.pop_back(); },
     LevelType::Regular,
     {},
     {"TorpedoLauncher"}},
    {"a locked gun",
     [](PlayerMissionRig& r) { r.guns.SetLocked("BraunM2"); },
     LevelType::Regular,
     {},
     {"TorpedoLauncher"}},
    {"a level type the gun is not made for", nullptr, LevelType::Tutorial, {}, {"TorpedoLauncher"}},
    {"the same level forcing the gun", nullptr, LevelType::Tutorial, {"BraunM2"}, {"TorpedoLauncher", "BraunM2"}},
    {"a forced gun the vehicle does not carry",
     [](PlayerMissionRig& r) {
         // The artillery gun is listed, unlocked and supplied with shells, so the vehicle's list
         // is all that keeps it out, and forcing has to overrule just that. It queues after the
         // carried gun.
         Carry(r, {"TorpedoLauncher"});
         AddArtillery(r);
     },
     LevelType::Regular,
     {"ArtilleryGun"},
     {"TorpedoLauncher", "ArtilleryGun"}},
    {"the flak gun without enemy planes, even forced",
     [](PlayerMissionRig& r) {
         Carry(r, {"TorpedoLauncher", "FlakGun"});
     },
     LevelType::Regular,
     {"FlakGun"},
     {"TorpedoLauncher"}},
    {"the flak gun with a live enemy plane",
     CarryFlak,
     LevelType::Regular,
     {},
     {"TorpedoLauncher", "FlakGun"},
     [](PlayerMissionRig& r) { AddEnemyPlane(r, false); }},
    {"the flak gun once the level's plane is shot down",
     CarryFlak,
     LevelType::Regular,
     {},
     {"TorpedoLauncher"},
     [](PlayerMissionRig& r) { AddEnemyPlane(r, true); }},
    {"ammunition the section disables",
     [](PlayerMissionRig& r) { r.ammunition.AmmoConfigDatas[1].Enabled = false; },
     LevelType::Regular,
     {},
     {"TorpedoLauncher"}},
    {"ammunition the section does not list",
     [](PlayerMissionRig& r) { r.ammunition.AmmoConfigDatas.pop_back(); },
     LevelType::Regular,
     {},
     {"TorpedoLauncher"}},
    {"ammunition still locked",
     [](PlayerMissionRig& r) { r.inventory.SetLocked("7.62x51mmShell"); },
     LevelType::Regular,
     {},
     {"TorpedoLauncher"}},
    {"no usable gun",
     [](PlayerMissionRig& r) {
         // With both shipped guns disabled nothing is left to queue, so this row takes the error
         // branch.
         Disable(r, "BraunM2");
         Disable(r, "TorpedoLauncher");
     },
     LevelType::Regular,
     {},
     {}},
    {"a vehicle the section does not list",
     [](PlayerMissionRig& r) { r.vehicles.VehicleConfigurations[0].VehicleType = "TypeXXI"; },
     LevelType::Regular,
     {},
     {}},
};

// GoogleTest wants names of letters, digits and underscores, so spaces and commas are dropped:
// "both guns" becomes "bothguns".
INSTANTIATE_TEST_SUITE_P(PlayerGunSystems, Equipping, ::testing::ValuesIn(EquipCases),
                         [](const ::testing::TestParamInfo<EquipCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char may hold.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) {
                                     name += *p;
                                 }
                             }
                             return name;
                         });

// Plays one level per test and records what the manager announces. Tests change the configuration
// first and then call Start, or repeat its steps themselves when something must happen in between.
class PlayerGunSystems : public ::testing::Test {
protected:
    void Start(LevelEnvironmentType environment = LevelEnvironmentType::Regular) {
        rig.Start();
        switched = rig.Bus().Subscribe<GunSwitchedSignal>(
            [this](const GunSwitchedSignal& s) { switches.push_back(Name(s.Previous) + " -> " + Name(s.Current)); });
        toggles = rig.Bus().Subscribe<PlayerGunSystemsToggleRequestSignal>(
            [this](const PlayerGunSystemsToggleRequestSignal& s) { toggled.push_back(s.IsEnabled); });
        mission = rig.Mission(environment);
        rig.Play(*mission);
        // Drops the switches made while the level was starting, so tests see only their own. The
        // toggles are kept, so comparing them also covers the start.
        switches.clear();
    }
    static std::string Name(IGunController* controller) {
        return controller != nullptr ? controller->ControlledGun()->Identifier() : "none";
    }
    void Next() { rig.Bus().Fire(GunSwitchRequestSignal(true)); }
    void Environment(LevelEnvironmentType type) { rig.Bus().Fire(PlayerVehicleEnvironmentTypeChangedSignal{type}); }
    // Guns whose object is switched on, in queue order. This differs from ActiveGunCount, which
    // counts the guns usable in the environment: with the body hidden two may be usable while one
    // shows.
    std::vector<std::string> ActiveGuns() {
        std::vector<std::string> active;
        for (IGunController* controller : rig.Guns().GunControllers()) {
            if (controller->ControlledGun()->SceneObject()->activeSelf()) {
                active.push_back(Name(controller));
            }
        }
        return active;
    }

    // Members are destroyed in reverse order: the subscriptions go first, then the vectors their
    // handlers write to, and the rig with its bus last. Keep the rig at the top.
    PlayerMissionRig rig;
    std::shared_ptr<MissionConfig> mission;
    std::vector<std::string> switches;
    std::vector<bool> toggled;
    kit::Disposable switched;
    kit::Disposable toggles;
};

TEST_F(PlayerGunSystems, WithOneUsableGunSwitchRequestsAreIgnored) {
    Carry(rig, {"TorpedoLauncher"});
    Start();
    EXPECT_EQ(rig.Guns().ActiveGunCount(), 1);
    EXPECT_FALSE(rig.Guns().IsSwitchPossible());
    Next();
    // Asking by name is ignored as well, even for the gun that is already current.
    rig.Bus().Fire(GunSwitchRequestSignal("TorpedoLauncher"));
    EXPECT_TRUE(switches.empty());
}

TEST_F(PlayerGunSystems, AGunUnusableUnderwaterIsSkippedUntilTheVehicleSurfaces) {
    Start(LevelEnvironmentType::Underwater);
    // The deck gun is queued although it cannot work here; the environment only disables its
    // position. That is why surfacing can bring it back without equipping again.
    EXPECT_EQ(Ids(rig.Guns()), (std::vector<std::string>{"TorpedoLauncher", "BraunM2"}));
    EXPECT_EQ(rig.Guns().ActiveGunCount(), 1) << "the deck gun cannot fire under water";
    Next();
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(rig.CurrentGun(), "TorpedoLauncher");

    Environment(LevelEnvironmentType::Regular);
    EXPECT_EQ(toggled, std::vector<bool>{true});
    EXPECT_EQ(rig.Guns().ActiveGunCount(), 2);
    Next();
    EXPECT_EQ(switches, std::vector<std::string>{"TorpedoLauncher -> BraunM2"});
}

TEST_F(PlayerGunSystems, WhenNoGunWorksInTheNewEnvironmentTheGunsAreBlockedAndTheCursorStays) {
    Carry(rig, {"BraunM2"});
    Start();
    Environment(LevelEnvironmentType::Underwater);
    EXPECT_EQ(toggled, std::vector<bool>{false});
    // The blocked gun stays current, so Current does not turn null when nothing is usable.
    EXPECT_EQ(rig.CurrentGun(), "BraunM2");
    EXPECT_TRUE(switches.empty());
}

TEST_F(PlayerGunSystems, SwitchingPassesOverADisabledGunAndNotifiesOnceWithTheGunBefore) {
    AddArtillery(rig);
    rig.vehicles.VehicleConfigurations[0].EnabledGuns.push_back("ArtilleryGun");
    // Repeats the fixture's Start by hand, because the slot and the cannon's environments have to
    // be set between the rig's start and the level's play.
    rig.Start();
    rig.AddSlotsToTheBoat({GunCategory::Cannon});
    // The cannon works under water in this test; the deck gun does not.
    rig.Gun("ArtilleryGun").ObjectData().AvailableEnvironments = static_cast<LevelEnvironmentType>(
        static_cast<int>(LevelEnvironmentType::Regular) | static_cast<int>(LevelEnvironmentType::Underwater));
    switched = rig.Bus().Subscribe<GunSwitchedSignal>(
        [this](const GunSwitchedSignal& s) { switches.push_back(Name(s.Previous) + " -> " + Name(s.Current)); });
    mission = rig.Mission(LevelEnvironmentType::Underwater);
    rig.Play(*mission);
    // Positions are 0, 1 and 2, with 1 disabled under water. The steps below depend on this order.
    ASSERT_EQ(Ids(rig.Guns()), (std::vector<std::string>{"TorpedoLauncher", "BraunM2", "ArtilleryGun"}));
    switches.clear();

    ASSERT_FALSE(rig.Vehicle().PlayerVehicle->IsVisible()) << "the body starts hidden";
    EXPECT_EQ(ActiveGuns(), std::vector<std::string>{"TorpedoLauncher"});
    // From position 0 the next is 1, which is disabled, so the switch lands on 2. One signal goes
    // out, naming the gun left and the gun reached, with nothing for the one passed over.
    Next();
    EXPECT_EQ(switches, std::vector<std::string>{"TorpedoLauncher -> ArtilleryGun"});
    EXPECT_EQ(ActiveGuns(), std::vector<std::string>{"ArtilleryGun"}) << "with the body hidden only the current gun";
    // From position 2 the queue wraps round to 0.
    Next();
    EXPECT_EQ(rig.CurrentGun(), "TorpedoLauncher");
    // The request names position 1; as that is disabled, the search goes on in the forward
    // direction to 2.
    rig.Bus().Fire(GunSwitchRequestSignal("BraunM2"));
    EXPECT_EQ(rig.CurrentGun(), "ArtilleryGun") << "a request for a disabled gun goes on to the next usable one";
    EXPECT_EQ(ActiveGuns(), std::vector<std::string>{"ArtilleryGun"});
}

TEST_F(PlayerGunSystems, AHiddenBodyHoldsItsGunsAboveTheWaterAndAShownOneInTheirSlots) {
    Start();
    auto* vehicle = dynamic_cast<Player::PlayerVehicle*>(rig.Vehicle().PlayerVehicle);
    IGunController* launcher = rig.Guns().Current();
    Player::GunSlot* slot = nullptr;
    ASSERT_TRUE(rig.Guns().TryGetGunSlot(launcher, slot));
    EXPECT_FALSE(slot->IsOccupied()) << "hidden: out of its slot";
    engine::Vector3 hidden{0.0f};
    ASSERT_TRUE(rig.Guns().TryGetHiddenBodyPosition(launcher, hidden));
    // The stored position is in the vehicle's frame, so it is compared with the local position and
    // not the world one.
    engine::testing::ExpectNear(launcher->ControlledGun()->Transform()->localPosition(), hidden);
    const float cameraHeight = launcher->Camera()->transform()->position().y;
    EXPECT_NEAR(cameraHeight, 3.0f, 1e-3f) << "its camera 3 units above the water";

    vehicle->SetVisibility(true, false);
    EXPECT_EQ(slot->OccupyingGun(), launcher->ControlledGun());
    EXPECT_EQ(launcher->ControlledGun()->Transform()->parent(), vehicle->Transform()) << "a child of the vehicle";
    // The gun is parented to the vehicle and not to the slot, so it does not inherit the slot's
    // position; the two are compared after two steps.
    rig.Step(2);
    engine::testing::ExpectNear(launcher->ControlledGun()->Transform()->position(), slot->transform()->position());
    EXPECT_EQ(ActiveGuns(), (std::vector<std::string>{"TorpedoLauncher", "BraunM2"})) << "all guns show with the body";
}

TEST_F(PlayerGunSystems, ANewlyUnlockableGunIsCurrentInTheFirstLevelItIsIn) {
    Load::testing::ProgressStandIn progress;
    progress.Level = 6;
    kit::Disposable installed = Load::UnlockProgress::Install(progress);
    rig.weapons.WeaponConfigurations[1].UnlockConfiguration =
        Load::UnlockConfiguration::Create(Load::UnlockType::Level, 5);
    Start();
    EXPECT_EQ(rig.CurrentGun(), "BraunM2");
    // The flag outlasts the unload. It makes the second play begin with the launcher, so the test
    // also relies on it being unset beforehand.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasSwitchedToBraunM2"), 1);
    rig.Unload();
    rig.Play(*mission);
    EXPECT_EQ(rig.CurrentGun(), "TorpedoLauncher") << "only once";
}

TEST_F(PlayerGunSystems, EveryLevelStartsWithTheTorpedoTypesAtZeroAndCountsTheMachineGun) {
    Start();
    const auto data = mission->GetCurrentChunk()->InGameData();
    EXPECT_FALSE(rig.Guns().TorpedoTypes().empty());
    for (const std::string& type : rig.Guns().TorpedoTypes()) {
        EXPECT_TRUE(data->TorpedoesTypesUsed.ContainsKey(type)) << type;
    }
    EXPECT_FALSE(data->TorpedoesTypesUsed.ContainsKey("7.62x51mmShell"));
    EXPECT_FALSE(data->IsMachineGunUsed);
    // Making the machine gun current is enough to count it as used; no shot is fired. The data was
    // fetched before the switch, so the manager must update that same object.
    Next();
    EXPECT_TRUE(data->IsMachineGunUsed);
}

TEST_F(PlayerGunSystems, OnlyShotsOfThePlayersGunsArePlayerShots) {
    Start();
    std::vector<IGunController*> shots;
    int reveals = 0;
    auto fired =
        rig.Bus().Subscribe<PlayerFiredSignal>([&](const PlayerFiredSignal& s) { shots.push_back(s.GunController); });
    auto revealed = rig.Bus().Subscribe<IPlayerRevealedSignal>([&](const IPlayerRevealedSignal&) { ++reveals; });

    AmmoBlueprint* torpedo = rig.mission->Resolve<Arsenal>().AmmoHandler().GetBlueprint("BasicTorpedo");
    ASSERT_NE(torpedo, nullptr);
    IGunController* launcher = rig.Guns().Current();
    auto* gun = dynamic_cast<GunBase*>(launcher->ControlledGun());
    // Both rounds come from one blueprint, so the owner is the only thing that can tell the two
    // shots apart.
    Ammo* players = torpedo->GetInstance(OwnerRef(gun));
    Ammo* enemys = torpedo->GetInstance(OwnerRef::Named("Enemy"));
    ASSERT_NE(players, nullptr);
    ASSERT_NE(enemys, nullptr);
    // AbstractFire delivers to subscribers of the signal's interface, which is what the manager's
    // handler takes. The enemy's shot goes first, so the empty list proves that it was ignored.
    rig.Bus().AbstractFire(AmmoFiredSignal(enemys, {}));
    EXPECT_TRUE(shots.empty());
    rig.Bus().AbstractFire(AmmoFiredSignal(players, {}));
    EXPECT_EQ(shots, std::vector<IGunController*>{launcher});
    EXPECT_EQ(reveals, 1);
    EXPECT_TRUE(rig.Vehicle().IsPlayerRevealed);
    players->DeSpawn();
    enemys->DeSpawn();
}

TEST_F(PlayerGunSystems, TheFireButtonPullsTheCurrentGunsTrigger) {
    Start();
    rig.Bus().Fire(FireButtonStateChangedSignal{true});
    EXPECT_TRUE(rig.Guns().Current()->ControlledGun()->IsTriggerPulled());
    rig.Bus().Fire(FireButtonStateChangedSignal{false});
    EXPECT_FALSE(rig.Guns().Current()->ControlledGun()->IsTriggerPulled());
}

// The vehicle handler bound first hears the level-load request first, so
// the vehicle is announced before the manager knows the level.
TEST(PlayerGunSystemsEquipping, WaitsForTheLevelAndStopsWaitingAtTheUnload) {
    PlayerMissionRig rig;
    rig.Start([](kit::DiContainer& mission) {
        // This test binds the services itself, so it must also declare the signals they use.
        PlayerSignalDeclarations::DeclareSignals(mission);
        mission.BindInterfacesAndSelfTo<PlayerVehicleInitializationHandler, Core::IInitializableAfterConfig>()
            .AsSingle()
            .NonLazy();
        mission.BindInterfacesAndSelfTo<PlayerGunSystemsManager, Core::IInitializableAfterConfig>()
            .AsSingle()
            .NonLazy();
        mission.BindInterfacesAndSelfTo<PlayerCameraController, Core::IInitializableAfterConfig>().AsSingle().NonLazy();
    });
    int initialised = 0;
    auto ready = rig.Bus().Subscribe<PlayerGunSystemsInitializedSignal>(
        [&](const PlayerGunSystemsInitializedSignal&) { ++initialised; });
    auto mission = rig.Mission();

    rig.Load(*mission);
    EXPECT_FALSE(rig.Guns().IsInitialized()) << "the equipping waits for the level";
    // One step is enough for the waiting task to see the level and finish the queue.
    rig.Step();
    EXPECT_TRUE(rig.Guns().IsInitialized());
    EXPECT_EQ(initialised, 1);
    rig.Unload();

    // A level unloaded while its equipping waits: the wait ends with it and
    // does not equip into the next level a second time.
    rig.Load(*mission);
    auto* boat = dynamic_cast<Player::PlayerVehicle*>(rig.Vehicle().PlayerVehicle);
    ASSERT_NE(boat, nullptr);
    // The guns already hang on the vehicle although no queue names them yet, so the unload has to
    // return them without relying on the queue. Passing true includes inactive guns in the search.
    EXPECT_EQ(boat->gameObject()->GetComponentsInChildren<GunBase>(true).size(), 2u) << "built, waiting";
    rig.Unload();
    // Gives a wait left over from the unloaded level time to show itself.
    rig.Step(3);
    EXPECT_FALSE(rig.Guns().IsInitialized());
    EXPECT_TRUE(boat->gameObject()->GetComponentsInChildren<GunBase>(true).empty()) << "the guns went back too";
    EXPECT_EQ(initialised, 1);
    rig.Play(*mission);
    rig.Step(3);
    // One for the first load and one for this play; the load that was cut short adds none.
    EXPECT_EQ(initialised, 2) << "once per level";
    EXPECT_EQ(Ids(rig.Guns()), (std::vector<std::string>{"TorpedoLauncher", "BraunM2"}));
}

} // namespace
} // namespace Game::Weapons::PlayerGunSystemsManager_test
