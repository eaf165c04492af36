// The vehicle HP providers: the default provider's stat with the player's
// effects, the persistent store's first read, damage, the menu floor, heals
// and their rounding, and the switch that turns it all off.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/health/DefaultHpProvider.h"
#include "game/battle/player/health/PersistentHpProvider.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleHpData.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::HpProviders_test {
namespace {

using Core::MissionProgressType;
using Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration;


// Only the id and the base HP vary between these tests, so the remaining blueprint data keeps its
// default values.
std::shared_ptr<Player::PlayerVehicleBlueprint> Vehicle(const std::string& id, uint32_t hp) {
    return std::make_shared<Player::PlayerVehicleBlueprint>(id, Player::PlayerVehicleBlueprintData{},
                                                            Player::VehicleStatData(hp));
}

// A project container with the persistent provider alone, over one vehicle
// ("Boat"), started as after the player data has loaded. The selected
// vehicle has no blueprint, so the provider falls back to the first.
struct OneVehicleProject {
    // The order of the steps matters. The configuration is handed over before OnInitFinishedFor,
    // because the provider latches the on/off switch there. The HP is stored before anything reads
    // it, since a first read would fill the entry with base HP instead.
    OneVehicleProject(uint32_t baseHp, const PersistentHpConfiguration* configuration,
                      Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* configManager, float storedHp)
        : bp(Vehicle("Boat", baseHp)), blueprints({bp}), handler(blueprints) {
        kit::SignalBusInstaller::Install(project);
        Core::ProjectSignals::DeclareSignals(project);
        Weapons::DamageSystemAdapterInstaller::DeclareSignals(project);
        kit::DeclareSignal<MissionStartedSignal>(project);
        kit::DeclareSignal<MissionEndedSignal>(project);
        project.BindInstance(handler);
        // Bound only when given. The provider looks the manager up with TryResolve, so a project
        // without one still starts.
        if (configManager) {
            project.BindInstance(*configManager);
        }
        project.BindInterfacesAndSelfTo<PersistentHpProvider>().AsSingle();
        project.Start();
        bus = &project.Resolve<kit::SignalBus>();
        provider = &project.Resolve<PersistentHpProvider>();
        // With a null argument the provider keeps no configuration of its own and Configuration()
        // goes on to the bound manager. A configuration set here would win over that manager.
        if (configuration) {
            provider->UseConfiguration(configuration);
        }
        selected.SelectedVehicleId = "NoSuchVehicle";
        // Introduced is not touched here: the menu floor and the heal do not ask for it, only
        // battle damage and the widget do.
        store.SetHp("Boat", storedHp);
        data.Use({&selected, &store}, {});
        provider->OnInitFinishedFor(data);
    }

    // Members are built in this order and torn down in reverse. The blueprint must exist before
    // the list that holds it, and the list before the handler. The DI container comes after the
    // handler and the data, so it is destroyed while the objects it refers to still exist.
    std::shared_ptr<Player::PlayerVehicleBlueprint> bp;
    Weapons::BlueprintContainer blueprints;
    Weapons::VehicleHandler handler;
    Data::VehicleData selected;
    Data::VehicleHpData store;
    Data::DataManager data;
    kit::DiContainer project{"Project"};
    kit::SignalBus* bus = nullptr;
    PersistentHpProvider* provider = nullptr;
};

// A project container with both providers, started as after the player
// data has loaded.
class HpProviders : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    // Binds everything but leaves the container unstarted, so that a test can still change config,
    // above all the switch, before Start() lets the provider read it.
    HpProviders()
        : submarine(Vehicle("VIISubmarine", 1000)), cruiser(Vehicle("Cruiser", 30)),
          blueprints({submarine, cruiser}), vehicles(blueprints), ownership(nullptr),
          statHandler(ownership, statData) {
        kit::SignalBusInstaller::Install(container);
        Core::ProjectSignals::DeclareSignals(container);
        Weapons::DamageSystemAdapterInstaller::DeclareSignals(container);
        kit::DeclareSignal<MissionStartedSignal>(container);
        kit::DeclareSignal<MissionEndedSignal>(container);
        container.BindInstance(vehicles);
        container.BindInstance(statHandler);
        container.BindInterfacesAndSelfTo<DefaultHpProvider, IVehicleHpProvider>().AsSingle();
        container.BindInterfacesAndSelfTo<PersistentHpProvider, IVehicleHpProvider>().AsSingle();
        bus = &container.Resolve<kit::SignalBus>();
        // Collects the CurrentHp of each announced change in order, so comparing the whole list
        // catches a surplus signal as well as a missing one.
        changes = bus->Subscribe<Core::VehicleHpChangedSignal>(
            [this](const Core::VehicleHpChangedSignal& signal) { fired.push_back(signal.CurrentHp); });
        // Switch and introduction are both on unless a test turns one off. Turning the switch off
        // has to happen before Start(), while Introduced is read from the store at each use and
        // can change later.
        config.Enabled = true;
        hpData.Introduced = true;
        vehicleData.SelectedVehicleId = "VIISubmarine";
        dataManager.Use({&vehicleData, &hpData}, {});
    }

    // Both substitutes go in before OnInitFinishedFor. Were UseConfiguration called after it, the
    // provider would have latched the switch from another source and might never have subscribed
    // to the scene changes.
    void Start() {
        container.Start();
        fallback = &container.Resolve<DefaultHpProvider>();
        persistent = &container.Resolve<PersistentHpProvider>();
        persistent->UseConfiguration(&config);
        // Stands in for the game flow's progress type, which a heal checks at the moment of the
        // request. Tests change it through the progression property.
        persistent->UseProgression(&progression);
        fallback->OnInitFinishedFor(dataManager);
        persistent->OnInitFinishedFor(dataManager);
    }

    // The identifier is set as well as the blueprint because battle damage is stored under the
    // mission's vehicle identifier, not under the selected vehicle.
    std::shared_ptr<MissionConfig> Mission(MissionProgressType type, const Player::PlayerVehicleBlueprint& bp) {
        auto mission = std::make_shared<MissionConfig>(type, 10);
        auto vehicle = std::make_shared<MissionVehicleData>(&bp, 1000);
        vehicle->VehicleIdentifier = bp.Identifier();
        mission->SetVehicleData(vehicle);
        return mission;
    }
    // The damage system's report, read by the providers a frame later.
    void Damage(int currentHp) {
        // The signal carries a pointer to hull, and its health is read only during the ticks that
        // follow. The new value therefore has to be in place before them, and hull has to outlive
        // them, which is why it is a fixture member.
        hull.currentHealth = currentHp;
        bus->AbstractFire(Weapons::PlayerHealthDamagedSignal(Weapons::OwnerRef(), nullptr, &hull));
        engine.Tick(Dt);
        engine.Tick(Dt);
    }

    // Declared first, so the engine is up before the container and the providers are made and is
    // destroyed after them.
    engine::Engine engine;
    std::shared_ptr<Player::PlayerVehicleBlueprint> submarine;
    std::shared_ptr<Player::PlayerVehicleBlueprint> cruiser;
    Weapons::BlueprintContainer blueprints;
    Weapons::VehicleHandler vehicles;
    // The ownership handler and the stat data stand before statHandler because its initialiser
    // takes both, and members are built in declaration order whatever the initialiser list says.
    Weapons::OwnershipHandler ownership;
    Weapons::StatDataContainer statData;
    Weapons::StatHandler statHandler;
    PersistentHpConfiguration config;
    kit::ReactiveProperty<MissionProgressType> progression{MissionProgressType::Regular};
    Data::VehicleData vehicleData;
    Data::VehicleHpData hpData;
    Data::DataManager dataManager;
    kit::DiContainer container{"Project"};
    kit::SignalBus* bus = nullptr;
    kit::Disposable changes;
    std::vector<int32_t> fired;
    // The player vehicle's health as the damage system leaves it.
    Weapons::Testing::TestHealthReceiver hull{1000, 1000};
    DefaultHpProvider* fallback = nullptr;
    PersistentHpProvider* persistent = nullptr;
};

// The two providers answer differently for the same vehicle: the default one includes the stat
// effect, the persistent one reads the store and stays within base HP.
TEST_F(HpProviders, TheDefaultIsTheStatWithThePlayersEffectsAndProvidesForNothing) {
    Start();
    statHandler.ApplyContainerBasedEffect(Player::PlayerConstants::PlayerOwnershipKey, *submarine, "HealthPoints",
                                          "armour", 250.5f);
    EXPECT_TRUE(fallback->IsDefault());
    EXPECT_FALSE(persistent->IsDefault());
    for (MissionProgressType type : {MissionProgressType::Regular, MissionProgressType::RaidEvent,
                                     MissionProgressType::FourXMap, MissionProgressType::FleetBattle}) {
        EXPECT_FALSE(fallback->ProvidesFor(type));
    }
    // 1000 plus the effect of 250.5 is 1250.5, cut to 1250. The effect shows only in this call;
    // base HP and the selected vehicle's HP stay at 1000.
    EXPECT_EQ(fallback->GetCurrentHpFor(*submarine), 1250) << "truncated";
    EXPECT_EQ(fallback->GetBaseHpFor(*submarine), 1000);
    EXPECT_EQ(fallback->GetCurrentHpForSelected(), 1000) << "the selected vehicle's base HP";

    // Persistent HP never goes above base HP, whatever the effects.
    EXPECT_EQ(persistent->GetCurrentHpFor(*submarine), 1000);
    // The 10 % heal is worth 100 HP but only 5 are missing. The signal carries the limited value,
    // and the single entry in fired shows that neither the reads nor SetHp announce anything.
    hpData.SetHp("VIISubmarine", 995);
    bus->Fire(Core::VehicleHealRequestSignal(10, true));
    EXPECT_EQ(persistent->GetCurrentHpFor(*submarine), 1000) << "995 + 100 stops at base HP";
    EXPECT_EQ(fired, std::vector<int32_t>{1000});
}

TEST_F(HpProviders, SwitchedOffThePersistentProviderAnswersBaseHpAndKeepsNothing) {
    // Set before Start(), since the provider reads the switch for its answers and its menu
    // subscription only once.
    config.Enabled = false;
    Start();
    EXPECT_FALSE(persistent->ProvidesFor(MissionProgressType::Regular));
    // 400 differs both from the base HP of 1000 and from the damage report of 100 below, so a
    // write of either value would show in the last check.
    hpData.SetHp("VIISubmarine", 400);
    EXPECT_EQ(persistent->GetCurrentHpFor(*submarine), 1000);
    EXPECT_FALSE(persistent->ShouldShowWidget());

    bus->Fire(MissionStartedSignal(Mission(MissionProgressType::Regular, *submarine)));
    Damage(100);
    bus->Fire(Core::SceneChangedSignal(Core::SceneType::Menu, Core::SceneType::Mission));
    EXPECT_EQ(hpData.GetHp("VIISubmarine", 1000), 400) << "no damage kept, no floor";
}

TEST_F(HpProviders, AVehicleReadForTheFirstTimeStoresItsBaseHp) {
    Start();
    EXPECT_TRUE(persistent->ProvidesFor(MissionProgressType::Regular));
    EXPECT_FALSE(persistent->ProvidesFor(MissionProgressType::RaidEvent));
    EXPECT_TRUE(persistent->ShouldShowWidget());
    EXPECT_FALSE(hpData.HasHp("Cruiser"));
    // The flag is cleared so that the read on the next line is the only thing that can set it.
    // GetHp with a default adds a missing entry, which means that asking for the current HP can
    // change the data to be saved.
    hpData.SetIsDirty(false);
    EXPECT_EQ(persistent->GetCurrentHpFor(*cruiser), 30);
    EXPECT_TRUE(hpData.HasHp("Cruiser"));
    EXPECT_TRUE(hpData.IsDirty());
    // The store keeps fractions as floats. Only the answer is cut to whole HP, so 12.9 reads as 12
    // and not 13.
    hpData.SetHp("Cruiser", 12.9f);
    EXPECT_EQ(persistent->GetCurrentHpFor(*cruiser), 12) << "truncated";
}

TEST_F(HpProviders, BattleDamageIsKeptOnlyInRegularMissionsAfterTheIntroduction) {
    struct Case {
        const char* name;
        MissionProgressType type;
        bool introduced;
        bool inMission;
        // The stored HP after a report of 640: either the report itself or the 1000 each case
        // starts from.
        float kept;
    };
    const Case cases[] = {
        {"regular, introduced", MissionProgressType::Regular, true, true, 640},
        {"before the introduction", MissionProgressType::Regular, false, true, 1000},
        {"raid", MissionProgressType::RaidEvent, true, true, 1000},
        {"4X", MissionProgressType::FourXMap, true, true, 1000},
        {"after the mission ended", MissionProgressType::Regular, true, false, 1000},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hpData.SetHp("VIISubmarine", 1000);
        // Switched from case to case without another Start(), because the provider looks at the
        // flag when the damage arrives.
        hpData.Introduced = c.introduced;
        bus->Fire(MissionStartedSignal(Mission(c.type, *submarine)));
        // Ending the mission before the report leaves the damage no running mission to be stored
        // for, although the type was Regular.
        if (!c.inMission) {
            bus->Fire(MissionEndedSignal());
        }
        // Damage() is not used here because the check between the signal and the ticks would have
        // no place in it.
        hull.currentHealth = 640;
        bus->AbstractFire(Weapons::PlayerHealthDamagedSignal(Weapons::OwnerRef(), nullptr, &hull));
        EXPECT_EQ(hpData.GetHp("VIISubmarine", 0), 1000) << "read a frame later";
        engine.Tick(Dt);
        engine.Tick(Dt);
        EXPECT_EQ(hpData.GetHp("VIISubmarine", 0), c.kept);
        // Ends the mission so that the next case does not begin inside this one.
        bus->Fire(MissionEndedSignal());
    }
}

// The report of 45 lies above the cruiser's base HP of 30 and is stored as it comes. The limit to
// base HP belongs to the heal, not to the damage path.
TEST_F(HpProviders, DamageIsStoredForTheMissionsVehicleWithoutAnUpperClamp) {
    Start();
    bus->Fire(MissionStartedSignal(Mission(MissionProgressType::Regular, *cruiser)));
    Damage(45);
    EXPECT_EQ(hpData.GetHp("Cruiser", 0), 45) << "the mission's vehicle, not the selected one; above its base 30";
    // HasHp is asked because GetHp with a default would create the very entry that must be absent.
    EXPECT_FALSE(hpData.HasHp("VIISubmarine"));
}

TEST_F(HpProviders, ReturningToTheMenuFloorsTheSelectedVehicleQuietly) {
    struct Case {
        float stored;
        int minPercent;
        float after;
    };
    // With 1000 base HP, 40 is 4 %, below the floor of 5 %, and becomes 50. Exactly 50 is not
    // below it and stays. 49.5 is read as 49, so 4.9 %, and is raised too. 100 is 10 %, below 12
    // %, and becomes 120.
    const Case cases[] = {{40, 5, 50}, {50, 5, 50}, {0, 5, 50}, {49.5f, 5, 50}, {100, 12, 120}, {700, 5, 700}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " at " << c.minPercent << " %");
        // Takes effect after Start() because the percentage, unlike the menu subscription, is
        // looked up at each scene change.
        config.MinHpPercent = c.minPercent;
        hpData.SetHp("VIISubmarine", c.stored);
        bus->Fire(Core::SceneChangedSignal(Core::SceneType::Meta, Core::SceneType::Mission));
        EXPECT_EQ(hpData.GetHp("VIISubmarine", 0), c.stored) << "only the menu floors";
        bus->Fire(Core::SceneChangedSignal(Core::SceneType::Menu, Core::SceneType::Mission));
        EXPECT_EQ(hpData.GetHp("VIISubmarine", 0), c.after);
    }
    EXPECT_TRUE(fired.empty()) << "the floor announces nothing";
}

TEST_F(HpProviders, AHealAddsItsRoundedShareOfBaseHpWithinBaseHp) {
    struct Case {
        uint32_t baseHp;
        int healPercent;
        float stored;
        int32_t healed;
    };
    // The heal's share is rounded to whole HP before it is added, halves going to the even number:
    // 4.5 gives 4 while 5.5 gives 6. The sum is then limited to base HP.
    const Case cases[] = {
        {30, 15, 0, 4},       // 4.5 rounds to even
        {110, 5, 0, 6},       // 5.5 rounds to even
        {333, 15, 0, 50},     // 49.95
        {1000, 10, 995, 1000}, // not 1095
        {1000, 10, 400, 500},
        {1000, 0, 400, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.healPercent << " % of " << c.baseHp);
        // Each case gets its own project because base HP is part of the blueprint. The fixture
        // lends only its config; its own container is never started here.
        OneVehicleProject one(c.baseHp, &config, nullptr, c.stored);
        std::vector<int32_t> announced;
        auto listening = one.bus->Subscribe<Core::VehicleHpChangedSignal>([&](const Core::VehicleHpChangedSignal& signal) {
            EXPECT_EQ(signal.Bp, one.bp.get());
            EXPECT_EQ(signal.BaseHp, static_cast<int32_t>(c.baseHp));
            announced.push_back(signal.CurrentHp);
        });
        // Computing the healed HP must not store it. If it did, the signal below would heal a
        // second time and 400 would end at 600 instead of 500.
        EXPECT_EQ(one.provider->GetHealedHp(c.healPercent, *one.bp), c.healed);
        one.bus->Fire(Core::VehicleHealRequestSignal(c.healPercent, false));
        EXPECT_EQ(one.store.GetHp("Boat", 0), c.healed) << "FromMenu is not asked";
        // Exactly one announcement for a request, even when 0 % leaves the HP at 400.
        EXPECT_EQ(announced, std::vector<int32_t>{c.healed});
    }
}

TEST_F(HpProviders, AHealOutsideTheRegularProgressionLeavesTheKeptHpAlone) {
    Start();
    hpData.SetHp("VIISubmarine", 300);
    for (MissionProgressType type : {MissionProgressType::RaidEvent, MissionProgressType::FourXMap}) {
        // The type is changed after Start(), so this also shows that the heal asks for the current
        // type on each request. Back at Regular, 50 % of 1000 is added to 300.
        progression.SetValue(type);
        bus->Fire(Core::VehicleHealRequestSignal(50, true));
        EXPECT_EQ(hpData.GetHp("VIISubmarine", 0), 300);
    }
    EXPECT_TRUE(fired.empty());
    progression.SetValue(MissionProgressType::Regular);
    bus->Fire(Core::VehicleHealRequestSignal(50, true));
    EXPECT_EQ(hpData.GetHp("VIISubmarine", 0), 800);
}

TEST_F(HpProviders, AfterDisposalNothingIsHeard) {
    Start();
    hpData.SetHp("VIISubmarine", 300);
    bus->Fire(MissionStartedSignal(Mission(MissionProgressType::Regular, *submarine)));
    hull.currentHealth = 10;
    bus->AbstractFire(Weapons::PlayerHealthDamagedSignal(Weapons::OwnerRef(), nullptr, &hull));
    // Disposed between the report and the frame that would read it. A read that still ran would
    // store 10, and a heal that was still heard would store 800.
    persistent->Dispose();
    engine.Tick(Dt);
    engine.Tick(Dt);
    bus->Fire(Core::VehicleHealRequestSignal(50, true));
    bus->Fire(Core::SceneChangedSignal(Core::SceneType::Menu, Core::SceneType::Mission));
    EXPECT_EQ(hpData.GetHp("VIISubmarine", 0), 300) << "the pending read died with the provider";
}

TEST(PersistentHpSwitch, OffAsShippedAndSwitchedOnByTheRemoteSettings) {
    struct Case {
        const char* name;
        bool switchOn;
        bool provides;
        float afterMenu; // stored 100 of 1000
    };
    // 100 of 1000 is 10 %. With the switch on and a floor of 20 % the menu raises it to 200. With
    // the switch off the provider never subscribes to scene changes, so 100 stays.
    const Case cases[] = {{"as shipped", false, false, 100}, {"switched on, floor 20 %", true, true, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new testbed for each case keeps one case's variables out of the next. It is declared
        // before the project, so the manager outlives the provider that points to it.
        Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
        if (c.switchOn) {
            bed.SetVariable("PersistentHpConfiguration", "Enabled", "true");
            bed.SetVariable("PersistentHpConfiguration", "MinHpPercent", "20");
        }
        // An assertion rather than an expectation, as the project below takes its settings from
        // the started testbed.
        ASSERT_TRUE(bed.Start());
        OneVehicleProject one(1000, nullptr, &bed.Config(), 100);
        EXPECT_EQ(one.provider->ProvidesFor(MissionProgressType::Regular), c.provides);
        one.bus->Fire(Core::SceneChangedSignal(Core::SceneType::Menu, Core::SceneType::Mission));
        EXPECT_EQ(one.store.GetHp("Boat", 0), c.afterMenu);
    }
}

} // namespace
} // namespace Game::HpProviders_test
