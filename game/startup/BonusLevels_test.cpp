#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/bonus/PlaneHuntLevelInfoPanel.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/ICoreBonusRewardPanel.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/hud/types/IPlaneHuntevelInfoScreen.h"
#include "game/battle/mission/bonus/BonusLevelControllerBase.h"
#include "game/battle/mission/bonus/BonusLevelInstaller.h"
#include "game/battle/mission/bonus/CargoHuntLevelController.h"
#include "game/battle/mission/bonus/LegacyPlaneHuntLevelController.h"
#include "game/battle/mission/bonus/ParatrooperHuntLevelController.h"
#include "game/battle/mission/bonus/PlaneHuntLevelController.h"
#include "game/battle/mission/bonus/PlaneHuntLevelTimeLimitHandler.h"
#include "game/battle/mission/types/PlaneHuntLevelFinishRequest.h"
#include "game/battle/player/types/IExtraAmmunitionLender.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/startup/testing/MissionRunRig.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::BonusLevels_test {
namespace {

using Core::UI::HintScreenProps;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using testing::MissionRunRig;
using testing::ScriptedMissions;
using Weapons::Testing::TestGameUnit;

constexpr const char* Rounds = "7.62x51mmShell";

// What the hunt lends, as the mission's lender would: the rounds go into the
// inventory, and the take-backs are counted.
class RecordingLender final : public Player::IExtraAmmunitionLender {
public:
    void Lend(const std::vector<Player::ExtraAmmunitionData>& grants) override {
        for (const Player::ExtraAmmunitionData& grant : grants) {
            lent.push_back(grant);
            if (inventory != nullptr) {
                inventory->AddToInventory(grant.AmmoId, static_cast<int32_t>(grant.Amount), {});
            }
        }
    }
    void TakeBack() override { ++takenBack; }

    Data::PlayerAmmoInventoryData* inventory = nullptr;
    std::vector<Player::ExtraAmmunitionData> lent;
    int takenBack = 0;
};

// A hull the ownership records put under the player, as the player's
// vehicle is.
class PlayerHull final : public Weapons::Testing::TestBlueprintObject, public Weapons::Testing::TestHealthReceiver {};

struct HuntValues {
    uint32_t squadSize = 3;
    float duration = 60.0f;
    float timeReduction = 0.5f;
};

// The bonus levels' configuration: the kinds switched on and the plane
// hunt's values (no planes of its own: this mission builds no battle world).
std::string BonusConfiguration(const std::vector<std::string>& enabled, const HuntValues& hunt) {
    std::string kinds;
    for (const std::string& kind : enabled) {
        kinds += (kinds.empty() ? "\"" : ", \"") + kind + "\"";
    }
    return R"({"ForcedLevels": [], "EnabledTypes": [)" + kinds +
           R"(], "BonusLevelConfigurations": [{"bonus_level_type": "TimeLimitedPlaneHunt",
               "calculation_type": "Interpolation", "scale_points": [{"level": 1, "squad_size": )" +
           std::to_string(hunt.squadSize) + R"(, "duration": )" + std::to_string(hunt.duration) +
           R"(, "init_plane_count": 0, "max_plane_count": 0, "respawn_delay": 5.0, "time_reduction": )" +
           std::to_string(hunt.timeReduction) + R"(}]},
               {"bonus_level_type": "ParatrooperHunt"}, {"bonus_level_type": "CargoShipHunt"}]})";
}

const std::vector<std::string> EveryKind{"LegacyPlaneHunt", "TimeLimitedPlaneHunt", "ParatrooperHunt", "CargoShipHunt"};

// The mission run of a device with the bonus levels' installer in its
// mission scene, the kinds `enabled` switched on, a boat whose primary
// ammunition is the basic torpedo, the ownership records and a recording
// lender. Each test's mission is one chunk of `levelType`, without the
// ordinary end rules for the hunts.
class BonusLevelRig {
public:
    explicit BonusLevelRig(std::vector<std::string> enabled = EveryKind, HuntValues hunt = {},
                           int bonusPlaneRemoteValue = 60)
        : run(
              [&](Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed& bed) {
                  bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.BonusLevelsConfigurationDeserialized.json",
                                 BonusConfiguration(enabled, hunt));
                  bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.VehicleConfigurationDeserialized.json",
                                 R"({"VehicleConfigurations": [
                          {"id": "GatlingBoat", "is_enabled": true, "enabled_guns": ["TorpedoLauncher", "GatlingGun"]},
                          {"id": "BraunBoat", "is_enabled": true, "enabled_guns": ["BraunM2"]},
                          {"id": "TorpedoBoat", "is_enabled": true, "enabled_guns": ["TorpedoLauncher"]}]})");
                  bed.SetVariable("MissionResultConfiguration", "RewardForBonusPlane",
                                  std::to_string(bonusPlaneRemoteValue));
              },
              [this](kit::DiContainer& mission) {
                  kit::DeclareSignalWithInterfaces<Weapons::BlueprintObjectSpawnedSignal,
                                                   Weapons::IBlueprintObjectSpawnedSignal,
                                                   Weapons::IStatsObjectSpawnedSignal>(mission);
                  kit::DeclareSignalWithInterfaces<Weapons::BlueprintObjectDeSpawnedSignal,
                                                   Weapons::IBlueprintObjectDeSpawnedSignal,
                                                   Weapons::IStatsObjectDeSpawnedSignal>(mission);
                  mission.BindInterfacesAndSelfTo<Weapons::OwnershipHandler>().AsSingle().NonLazy();
                  mission.BindInterfacesAndSelfTo<Weapons::PlayerVehicleInitializationHandler>().AsSingle();
                  mission.BindInterfacesAndSelfTo<Units::PlaneCoordinationHandler>().AsSingle();
                  mission.BindInstance<Player::IExtraAmmunitionLender>(lender);
                  mission.Install<BonusLevelInstaller>();
              }) {
        lender.inventory = &run.ammunition;
        boat.SetPrimaryAmmunition(std::make_shared<Weapons::AmmoBlueprint>("BasicTorpedo"));
        run.mission->Resolve<Weapons::PlayerVehicleInitializationHandler>().PlayerVehicleBp = &boat;
        for (BonusLevelControllerCore* controller : run.mission->ResolveAll<BonusLevelControllerCore>()) {
            controller->OnAllInitFinished();
        }
        _flyOuts = run.missionBus->Subscribe<CoreSignals::BonusMissionPlaneDestroyedSignal>(
            [this](const CoreSignals::BonusMissionPlaneDestroyedSignal& s) { flyOuts.push_back(s.CargoPosition); });
    }

    // The next mission: one chunk of that kind, played with `vehicleId`.
    void Next(LevelType type, std::string vehicleId = "TestBoat") {
        run.missions.next = [this, type, vehicleId](Core::MissionProgressType progress) {
            auto mission = ScriptedMissions::Make(progress, 1, type, 3, type == LevelType::BonusAirplane);
            _vehicles.push_back(std::make_unique<Player::PlayerVehicleBlueprint>(vehicleId));
            auto vehicle = std::make_shared<MissionVehicleData>(_vehicles.back().get(), 1000);
            vehicle->VehicleIdentifier = vehicleId;
            mission->SetVehicleData(std::move(vehicle));
            return mission;
        };
    }
    // A mission of that kind requested, loaded and started.
    bool Play(LevelType type, std::string vehicleId = "TestBoat") {
        Next(type, std::move(vehicleId));
        run.RequestMission();
        return run.StepUntilOngoing();
    }
    // The won mission left as the player and the game flow leave it.
    void Leave() {
        for (int i = 0; i < 900 && !run.WinScreenOpen(); ++i) {
            run.Step();
        }
        ASSERT_TRUE(run.WinScreenOpen());
        run.bus->Fire(MissionWinUiDismissSignal{});
        run.Step();
        run.bus->Fire(MissionUnloadRequestSignal{});
        run.Step(2);
    }

    template <class T> T& Controller() { return run.mission->Resolve<T>(); }
    LevelInGameData& InGameData() { return *run.manager->CurrentMissionConfig->GetCurrentChunk()->InGameData(); }
    bool Ended() const { return run.FrameOf("LevelEnded(win)") >= 0 || run.FrameOf("LevelEnded(loss)") >= 0; }
    int Ends() const {
        int ends = 0;
        for (const std::string& entry : run.Journal()) {
            ends += entry.rfind("LevelEnded", 0) == 0 ? 1 : 0;
        }
        return ends;
    }

    // The hint on screen, or none.
    std::shared_ptr<HintScreenProps> Hint() {
        Core::UI::IHintScreen* screen = nullptr;
        if (!run.ui->TryGetScreen(screen) || !run.ui->IsOpen<Core::UI::IHintScreen>()) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<HintScreenProps>(screen->PropertiesBase());
    }
    bool RewardPanelOpen() { return run.ui->IsOpen<Core::UI::ICoreBonusRewardPanel>(); }

    // Spends rounds the way shots take them off the inventory.
    void Spend(const std::string& ammo, int32_t rounds) { run.ammunition.RemoveFromInventory(ammo, rounds, {}); }

    // A hull of 100 the ownership records give to the player.
    PlayerHull* PlayersHull() {
        auto* hull = engine::GameObject::Create("Hull")->AddComponent<PlayerHull>();
        run.missionBus->AbstractFire(
            Weapons::BlueprintObjectSpawnedSignal(Player::PlayerConstants::PlayerOwnershipKey, hull));
        return hull;
    }
    void Hit(Weapons::IHaveHealthPoints& receiver, uint32_t damage) {
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::DamageOperationData>(damage), &receiver, Weapons::OwnerRef::Named("Enemy"));
        run.bus->AbstractFire(Weapons::DamageRegistrationRequestSignal(std::move(info)));
    }
    PlaneHuntLevelTimeLimitHandler* Clock() {
        auto& hunt = Controller<PlaneHuntLevelController>();
        return hunt.Components().size() == 2 ? dynamic_cast<PlaneHuntLevelTimeLimitHandler*>(hunt.Components()[1].get())
                                             : nullptr;
    }

    RecordingLender lender;
    Player::PlayerVehicleBlueprint boat{"TestBoat"};
    MissionRunRig run;
    std::vector<engine::Vector3> flyOuts;

private:
    std::vector<std::unique_ptr<Player::PlayerVehicleBlueprint>> _vehicles;
    kit::Disposable _flyOuts;
};

// --- the framework -------------------------------------------------------

// A kind that is not switched on never wakes: no hint, no panel, no end
// rule; the other kinds still lower the bonus plane's reward.
TEST(BonusLevels, AKindThatIsNotSwitchedOnStaysIdleForItsLevels) {
    BonusLevelRig rig({"TimeLimitedPlaneHunt", "ParatrooperHunt"});
    ASSERT_TRUE(rig.Play(LevelType::BonusCargoHunt));
    rig.run.Step(2);
    EXPECT_FALSE(rig.Controller<CargoHuntLevelController>().IsActive());
    EXPECT_EQ(rig.Hint(), nullptr);
    EXPECT_FALSE(rig.RewardPanelOpen());
    rig.Spend("BasicTorpedo", 5);
    rig.run.Step(2);
    EXPECT_FALSE(rig.Ended()) << "no cargo-hunt end rule, and the ordinary ones are off";
    EXPECT_EQ(rig.run.bed.Config().Get<MissionResultConfiguration>().RewardForBonusPlane, 30);
}

// Switched on, any kind sets the bonus plane's reward to 30 whatever the
// remote value; with no kind on, the remote value stands.
TEST(BonusLevels, AnEnabledKindSetsTheBonusPlaneRewardTo30AtItsStart) {
    {
        BonusLevelRig rig({"CargoShipHunt"}, {}, 45);
        EXPECT_EQ(rig.run.bed.Config().Get<MissionResultConfiguration>().RewardForBonusPlane, 30);
    }
    BonusLevelRig rig({}, {}, 45);
    EXPECT_EQ(rig.run.bed.Config().Get<MissionResultConfiguration>().RewardForBonusPlane, 45);
}

// Each kind's level shows its own text at its start, under the background,
// at the top and read by the radio operator, and opens the reward panel;
// the plane hunt its clock too.
TEST(BonusLevels, EachKindShowsItsHintAndItsPanelsWhenItsLevelStarts) {
    struct Case {
        LevelType level;
        const char* hintKey;
        bool clock;
    };
    for (const Case& c : {Case{LevelType::BonusAirplane, "bonus_desc_LegacyPlaneHunt", false},
                          Case{LevelType::BonusPlaneHunt, "bonus_desc_TimeLimitedPlaneHunt", true},
                          Case{LevelType::BonusParatrooperHunt, "bonus_desc_ParatrooperHunt", false},
                          Case{LevelType::BonusCargoHunt, "bonus_desc_CargoShipHunt", false}}) {
        BonusLevelRig rig;
        ASSERT_TRUE(rig.Play(c.level)) << c.hintKey;
        std::shared_ptr<HintScreenProps> hint = rig.Hint();
        ASSERT_NE(hint, nullptr) << c.hintKey;
        EXPECT_EQ(hint->HintText, c.hintKey) << "the rig's texts show their keys";
        EXPECT_TRUE(hint->ShowBg);
        EXPECT_EQ(hint->HintBoxVerticalAlignment, Core::UI::HintBoxVerticalAlignment::Top);
        EXPECT_TRUE(hint->HasCharacterOverride);
        EXPECT_EQ(hint->CharacterOverride, CharacterType::Radio1);
        EXPECT_TRUE(rig.RewardPanelOpen()) << c.hintKey;
        EXPECT_EQ(rig.run.ui->IsOpen<Core::UI::IPlaneHuntevelInfoScreen>(), c.clock) << c.hintKey;
    }
}

// A regular level wakes no controller, even with every kind on.
TEST(BonusLevels, ARegularLevelWakesNoController) {
    BonusLevelRig rig;
    ASSERT_TRUE(rig.Play(LevelType::Regular));
    for (BonusLevelControllerCore* controller : rig.run.mission->ResolveAll<BonusLevelControllerCore>()) {
        EXPECT_FALSE(controller->IsActive());
        EXPECT_FALSE(controller->HasOngoingLevel());
    }
    EXPECT_EQ(rig.Hint(), nullptr);
    EXPECT_FALSE(rig.RewardPanelOpen());
}

// A level of a kind that never started (its build failed) leaves nothing
// behind: the next level, a regular one, shows no hint and no panel, and a
// hit on the player's vehicle there does its damage.
TEST(BonusLevels, ALevelOfAKindThatNeverStartedLeavesNothingForTheNextLevel) {
    BonusLevelRig rig;
    rig.run.world->failLoads = true;
    rig.Next(LevelType::BonusPlaneHunt);
    rig.run.RequestMission();
    rig.run.Step(30);
    ASSERT_GE(rig.run.FrameOf("LevelLoadFailed"), 0);
    EXPECT_TRUE(rig.Controller<PlaneHuntLevelController>().IsActive()) << "loaded, then left behind";

    rig.run.world->failLoads = false;
    ASSERT_TRUE(rig.Play(LevelType::Regular));
    auto& hunt = rig.Controller<PlaneHuntLevelController>();
    EXPECT_FALSE(hunt.IsActive());
    EXPECT_TRUE(hunt.Components().empty());
    EXPECT_EQ(rig.Hint(), nullptr);
    EXPECT_FALSE(rig.RewardPanelOpen());
    EXPECT_FALSE(rig.run.ui->IsOpen<Core::UI::IPlaneHuntevelInfoScreen>());
    PlayerHull* hull = rig.PlayersHull();
    rig.Hit(*hull, 40);
    EXPECT_EQ(hull->CurrentHealthPoints(), 60) << "the hunt's damage hook went with its level";
}

// A hunt's end marks its chunk as ended and won (the analytics read it)
// and is not repeated: a second end rule met later ends nothing.
TEST(BonusLevels, AHuntEndsItsChunkOnceAsWon) {
    BonusLevelRig rig;
    ASSERT_TRUE(rig.Play(LevelType::BonusParatrooperHunt));
    rig.run.missionBus->AbstractFire(Weapons::PlayerHealthDepletedSignal({}, nullptr, nullptr));
    rig.Controller<ParatrooperHuntLevelController>().EndLevel(true);
    rig.run.Step(3);
    EXPECT_EQ(rig.Ends(), 1);
    EXPECT_TRUE(rig.InGameData().LevelEnded);
    EXPECT_TRUE(rig.InGameData().IsLevelSuccess);
}

// --- the legacy plane hunt -----------------------------------------------

// Every unit destroyed, plane or ship, flies its reward out from where it
// was; the ordinary end rules still end the level when no target is left.
// A second level of the kind has its own subscriptions only.
TEST(BonusLevels, TheLegacyHuntFliesOutARewardPerDestroyedUnitLevelAfterLevel) {
    BonusLevelRig rig;
    for (int level = 0; level < 2; ++level) {
        rig.flyOuts.clear();
        ASSERT_TRUE(rig.Play(LevelType::BonusAirplane)) << "level " << level;
        TestGameUnit* plane = rig.run.world->Spawn("Plane", UnitType::Plane1, Units::UnitBehaviour::Enemy,
                                                   Units::UnitNavigationSpace::Aerial);
        TestGameUnit* ship = rig.run.world->Spawn("Ship", UnitType::Tanker, Units::UnitBehaviour::Enemy,
                                                  Units::UnitNavigationSpace::Naval);
        plane->transform()->SetPosition(engine::Vector3(10.0f, 80.0f, 300.0f));
        ship->transform()->SetPosition(engine::Vector3(-50.0f, 0.0f, 400.0f));
        EXPECT_TRUE(rig.RewardPanelOpen());
        rig.run.Destroy(*plane);
        rig.run.Destroy(*ship);
        ASSERT_EQ(rig.flyOuts.size(), 2u) << "one per unit, level " << level;
        EXPECT_EQ(rig.flyOuts[0], engine::Vector3(10.0f, 80.0f, 300.0f));
        EXPECT_EQ(rig.flyOuts[1], engine::Vector3(-50.0f, 0.0f, 400.0f));
        rig.run.Step(3);
        EXPECT_GE(rig.run.FrameOf("LevelEnded(win)"), 0) << "the ordinary end rule";
        EXPECT_FALSE(rig.RewardPanelOpen());
        EXPECT_FALSE(rig.Controller<LegacyPlaneHuntLevelController>().IsActive());
        rig.Leave();
        rig.run.journal.clear();
    }
}

// --- the cargo hunt ------------------------------------------------------

// The last primary round wins the level however much cargo is left; cargo
// lost before is counted in the chunk, and running out of another
// ammunition ends nothing.
TEST(BonusLevels, TheCargoHuntIsWonAtTheLastPrimaryRoundAndCountsTheCargo) {
    BonusLevelRig rig;
    ASSERT_TRUE(rig.Play(LevelType::BonusCargoHunt));
    ASSERT_EQ(rig.run.ammunition.GetInventoryFor("BasicTorpedo"), 5);
    rig.run.ammunition.AddToInventory("HeavyTorpedo", 2, {});
    rig.run.missionBus->Fire(CoreSignals::CargoDestroyedSignal(engine::Vector3(1.0f)));
    rig.run.missionBus->Fire(CoreSignals::CargoDestroyedSignal(engine::Vector3(2.0f)));
    EXPECT_EQ(rig.InGameData().CargoDestroyed, 2);

    rig.Spend("HeavyTorpedo", 2);
    rig.Spend("BasicTorpedo", 4);
    rig.run.Step(3);
    EXPECT_FALSE(rig.Ended()) << "another ammunition at 0, one primary round left";
    rig.Spend("BasicTorpedo", 1);
    rig.run.Step(3);
    EXPECT_EQ(rig.Ends(), 1);
    EXPECT_GE(rig.run.FrameOf("LevelEnded(win)"), 0);
    EXPECT_FALSE(rig.RewardPanelOpen());
    rig.run.missionBus->Fire(CoreSignals::CargoDestroyedSignal(engine::Vector3(3.0f)));
    EXPECT_EQ(rig.InGameData().CargoDestroyed, 2) << "nothing is counted after the level";
}

// --- the paratrooper hunt ------------------------------------------------

// The enemies know the player's place at the start; 600 rounds of the
// machine gun are lent once the level's rounds are in; they are spent in
// bursts, and the burst that takes the count to 600 wins the level. Rounds
// gained on the way count nothing, and the lent rounds go back at the end.
TEST(BonusLevels, TheParatrooperHuntIsWonWhenItsBurstsAddUpTo600) {
    BonusLevelRig rig;
    int reveals = 0;
    kit::Disposable revealed = rig.run.missionBus->Subscribe<Weapons::IPlayerRevealedSignal>([&reveals] { ++reveals; });
    ASSERT_TRUE(rig.Play(LevelType::BonusParatrooperHunt));
    EXPECT_EQ(reveals, 1);
    auto& hunt = rig.Controller<ParatrooperHuntLevelController>();
    EXPECT_EQ(hunt.TargetAmmoId(), Rounds) << "no arsenal here: the fallback identifier";
    ASSERT_EQ(rig.lender.lent.size(), 1u);
    EXPECT_EQ(rig.lender.lent[0].AmmoId, Rounds);
    EXPECT_EQ(rig.lender.lent[0].Amount, 600u);
    EXPECT_EQ(rig.lender.lent[0].CalculationType, Player::ExtraAmmunitionCalculationType::Flat);
    EXPECT_EQ(rig.lender.lent[0].AddSubPlacement, "bonus_level_paratroopers_start");
    EXPECT_EQ(rig.lender.lent[0].RemoveSubPlacement, "bonus_level_paratroopers_end");
    EXPECT_EQ(rig.run.ammunition.GetInventoryFor(Rounds), 600);

    for (int burst = 0; burst < 74; ++burst) { // 74 × 8 = 592
        rig.Spend(Rounds, burst % 2 == 0 ? 3 : 13);
    }
    rig.run.ammunition.AddToInventory(Rounds, 50, {});
    EXPECT_EQ(hunt.RemainingAmmoCount(), 8);
    rig.Spend(Rounds, 5);
    rig.run.Step(2);
    EXPECT_FALSE(rig.Ended());
    EXPECT_EQ(rig.lender.takenBack, 0);
    rig.Spend(Rounds, 3);
    rig.run.Step(3);
    EXPECT_EQ(rig.Ends(), 1);
    EXPECT_GE(rig.run.FrameOf("LevelEnded(win)"), 0);
    EXPECT_EQ(rig.lender.takenBack, 1);
    EXPECT_FALSE(rig.RewardPanelOpen());
}

// Which of the hunt's other end rules end it: the troopers' plane shot
// down and, by design, the player's vehicle sunk end it as won; a trooper
// killed does not.
TEST(BonusLevels, TheParatrooperPlaneAndTheSunkVehicleEndTheHuntAndATrooperDoesNot) {
    struct Case {
        const char* what;
        UnitType killed; // None: the vehicle is sunk instead
        bool ends;
    };
    for (const Case& c : {Case{"a trooper", UnitType::Paratrooper, false},
                          Case{"the troopers' plane", UnitType::PlaneParatrooper, true},
                          Case{"the player's vehicle", UnitType::None, true}}) {
        BonusLevelRig rig;
        ASSERT_TRUE(rig.Play(LevelType::BonusParatrooperHunt)) << c.what;
        if (c.killed == UnitType::None) {
            rig.run.missionBus->AbstractFire(Weapons::PlayerHealthDepletedSignal({}, nullptr, nullptr));
        } else {
            TestGameUnit* unit = rig.run.world->Spawn("Target", c.killed, Units::UnitBehaviour::Enemy,
                                                      Units::UnitNavigationSpace::Aerial);
            rig.run.Destroy(*unit);
        }
        rig.run.Step(3);
        EXPECT_EQ(rig.run.FrameOf("LevelEnded(win)") >= 0, c.ends) << c.what;
        EXPECT_EQ(rig.run.FrameOf("LevelEnded(loss)"), -1) << c.what;
    }
}

// A second level of the hunt counts its own 600 from its start.
TEST(BonusLevels, TheParatrooperCountRestartsAt600WithEveryLevel) {
    BonusLevelRig rig;
    ASSERT_TRUE(rig.Play(LevelType::BonusParatrooperHunt));
    rig.Spend(Rounds, 600);
    rig.run.Step(3);
    ASSERT_EQ(rig.Ends(), 1);
    rig.Leave();
    rig.run.ammunition.ClearInventory(Rounds, {});
    ASSERT_TRUE(rig.Play(LevelType::BonusParatrooperHunt));
    auto& hunt = rig.Controller<ParatrooperHuntLevelController>();
    EXPECT_EQ(hunt.RemainingAmmoCount(), 600);
    EXPECT_EQ(rig.lender.lent.size(), 2u);
    rig.Spend(Rounds, 599);
    rig.run.Step(2);
    EXPECT_EQ(rig.Ends(), 1);
}

// The machine gun is forced onto a paratrooper hunt's vehicle unless its
// configuration carries a machine gun already; an entry-less vehicle gets
// it too; other levels force nothing.
TEST(BonusLevels, TheMachineGunIsForcedOntoAVehicleThatCarriesNone) {
    struct Case {
        LevelType level;
        const char* vehicle;
        std::vector<std::string> forced;
    };
    for (const Case& c :
         {Case{LevelType::BonusParatrooperHunt, "GatlingBoat", {}},
          Case{LevelType::BonusParatrooperHunt, "BraunBoat", {}},
          Case{LevelType::BonusParatrooperHunt, "TorpedoBoat", {"BraunM2"}},
          Case{LevelType::BonusParatrooperHunt, "UnknownBoat", {"BraunM2"}},
          Case{LevelType::BonusCargoHunt, "TorpedoBoat", {}}, Case{LevelType::Regular, "TorpedoBoat", {}}}) {
        BonusLevelRig rig;
        ASSERT_TRUE(rig.Play(c.level, c.vehicle)) << c.vehicle;
        std::vector<std::string> forced;
        rig.run.missionBus->Fire(Weapons::PlayerGunSystemsWillInitializeSignal(&forced));
        EXPECT_EQ(forced, c.forced) << c.vehicle << " in level type " << static_cast<int>(c.level);
    }
}

// --- the time-limited plane hunt -----------------------------------------

// The clock runs down in the level's frames only, and shows on its panel;
// the squad size goes to the planes' coordination (at least 1); the time
// up wins the level and takes its panels and components down.
TEST(BonusLevels, ThePlaneHuntsClockRunsFromItsStartAndWinsTheLevelWhenItRunsOut) {
    BonusLevelRig rig({"TimeLimitedPlaneHunt"}, {3, 10.0f, 0.5f});
    ASSERT_TRUE(rig.Play(LevelType::BonusPlaneHunt));
    PlaneHuntLevelTimeLimitHandler* clock = rig.Clock();
    ASSERT_NE(clock, nullptr);
    EXPECT_NEAR(clock->RemainingTime(), 10.0f, 0.05f) << "the load's frames cost nothing";
    EXPECT_EQ(rig.run.mission->Resolve<Units::PlaneCoordinationHandler>().MaximumSquadSize(), 3);
    rig.run.StepSeconds(4.0);
    EXPECT_NEAR(clock->RemainingTime(), 6.0f, 0.05f);
    Core::UI::IPlaneHuntevelInfoScreen* screen = nullptr;
    ASSERT_TRUE(rig.run.ui->TryGetScreen(screen));
    auto* panel = dynamic_cast<Core::UI::PlaneHuntLevelInfoPanel*>(screen);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->timeTmp->text(), kit::NumberFormat::Format(clock->RemainingTime(), "F"));

    for (int frame = 0; frame < 60 * 10 && !rig.Ended(); ++frame) {
        rig.run.Step();
    }
    EXPECT_EQ(rig.run.Journal().back(), "LevelEnded(win)");
    EXPECT_NEAR(static_cast<double>(rig.run.FrameOf("LevelEnded(win)") - rig.run.FrameOf("LevelStarted")), 600.0, 2.0);
    EXPECT_FALSE(rig.run.ui->IsOpen<Core::UI::IPlaneHuntevelInfoScreen>());
    EXPECT_FALSE(rig.RewardPanelOpen());
    EXPECT_TRUE(rig.Controller<PlaneHuntLevelController>().Components().empty());
    rig.run.Step(60);
    EXPECT_EQ(rig.Ends(), 1) << "the clock asks once";
}

TEST(BonusLevels, ThePlaneHuntHandsItsSquadSizeToTheCoordinationAtLeast1) {
    for (const auto& [squad, expected] : std::vector<std::pair<uint32_t, int>>{{1, 1}, {2, 2}, {4, 4}}) {
        BonusLevelRig rig({"TimeLimitedPlaneHunt"}, {squad, 60.0f, 0.5f});
        ASSERT_TRUE(rig.Play(LevelType::BonusPlaneHunt));
        EXPECT_EQ(rig.run.mission->Resolve<Units::PlaneCoordinationHandler>().MaximumSquadSize(), expected) << squad;
    }
}

// A hit on the player's hull does no damage and costs 0.5 s a point; a hit
// on an enemy is left as it is.
TEST(BonusLevels, AHitOnThePlayerCostsTimeInsteadOfHealthAndAnEnemysIsUnchanged) {
    BonusLevelRig rig({"TimeLimitedPlaneHunt"}, {3, 60.0f, 0.5f});
    ASSERT_TRUE(rig.Play(LevelType::BonusPlaneHunt));
    PlayerHull* hull = rig.PlayersHull();
    TestGameUnit* enemy = rig.run.world->Spawn("Enemy", UnitType::Plane2, Units::UnitBehaviour::Enemy,
                                               Units::UnitNavigationSpace::Aerial);
    PlaneHuntLevelTimeLimitHandler* clock = rig.Clock();
    ASSERT_NE(clock, nullptr);
    const float before = clock->RemainingTime();
    rig.Hit(*hull, 40);
    EXPECT_EQ(hull->CurrentHealthPoints(), 100);
    EXPECT_NEAR(before - clock->RemainingTime(), 20.0f, 0.001f);
    rig.Hit(*enemy, 40);
    EXPECT_EQ(enemy->CurrentHealthPoints(), 60);
    EXPECT_NEAR(before - clock->RemainingTime(), 20.0f, 0.001f);
    EXPECT_FALSE(rig.Ended());
}

// A hit that takes the clock to 0 wins the level at once, and the hull
// keeps its health.
TEST(BonusLevels, AHitThatEmptiesTheClockWinsTheLevelAtOnce) {
    BonusLevelRig rig({"TimeLimitedPlaneHunt"}, {3, 60.0f, 0.5f});
    ASSERT_TRUE(rig.Play(LevelType::BonusPlaneHunt));
    PlayerHull* hull = rig.PlayersHull();
    rig.Hit(*hull, 200);
    EXPECT_EQ(rig.run.Journal().back(), "LevelEnded(win)");
    EXPECT_EQ(hull->CurrentHealthPoints(), 100);
    EXPECT_TRUE(rig.Controller<PlaneHuntLevelController>().Components().empty());
    rig.run.Step(3);
    rig.Hit(*hull, 10);
    EXPECT_EQ(hull->CurrentHealthPoints(), 90) << "the level's hook is gone";
    EXPECT_EQ(rig.Ends(), 1);
}

// Two hunts in a row: the second has a clock of its own, full at its start
// however long its start is held back (a pre-level screen, say).
TEST(BonusLevels, ASecondPlaneHuntStartsWithAFullClockOfItsOwn) {
    BonusLevelRig rig({"TimeLimitedPlaneHunt"}, {3, 5.0f, 0.5f});
    ASSERT_TRUE(rig.Play(LevelType::BonusPlaneHunt));
    PlaneHuntLevelTimeLimitHandler* first = rig.Clock();
    rig.run.StepSeconds(6.0);
    ASSERT_EQ(rig.Ends(), 1);
    rig.Leave();
    const int holder = 0;
    rig.run.missionBus->AbstractFire(LevelPauseStateChangeRequestSignal(&holder, true, false));
    rig.Next(LevelType::BonusPlaneHunt);
    rig.run.RequestMission();
    rig.run.StepSeconds(2.0);
    ASSERT_NE(rig.Clock(), nullptr) << "made at the load";
    EXPECT_NE(rig.run.manager->CurrentMissionState, MissionState::Ongoing);
    rig.run.missionBus->AbstractFire(LevelPauseStateChangeRequestSignal(&holder, false, false));
    ASSERT_TRUE(rig.run.StepUntilOngoing());
    PlaneHuntLevelTimeLimitHandler* second = rig.Clock();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_NEAR(second->RemainingTime(), 5.0f, 0.05f);
    EXPECT_TRUE(rig.run.ui->IsOpen<Core::UI::IPlaneHuntevelInfoScreen>());
    rig.run.StepSeconds(6.0);
    EXPECT_EQ(rig.Ends(), 2);
}

} // namespace
} // namespace Game::BonusLevels_test
