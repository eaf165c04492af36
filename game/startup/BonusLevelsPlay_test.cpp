#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/hud/types/IPlaneHuntevelInfoScreen.h"
#include "game/battle/mission/bonus/ParatrooperHuntLevelController.h"
#include "game/battle/mission/bonus/PlaneHuntLevelController.h"
#include "game/battle/mission/bonus/PlaneHuntLevelTimeLimitHandler.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/ProgressData.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::BonusLevelsPlay_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::ForcedBonusLevelData;
using testing::MissionPlayRig;

// The player level at which the tests' bonus mission is due; the shipped
// configuration forces the plane hunt there, the first level at which the
// boat's machine gun has come.
constexpr int32_t DueAt = 5;

// A new player's whole game at player level 5 with a bonus mission due,
// played as the game chooses it: the shipped bonus levels, configuration
// and texts, pressed into from the title scene.
class BonusLevelPlay : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
        data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
        ASSERT_NE(data, nullptr);
        data->Get<Data::ProgressData>().SetLevel(DueAt);
        data->Get<Data::GunProgressData>().SetUnlocked("BraunM2");
        data->Get<Data::LocalData>().SetBonusLevelActive(true);
        rig.PlayTheGamesChoice();
    }

    // The bonus mission due is this level file instead of the shipped one.
    void Force(LevelIdentifier level) {
        auto* config = MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(
            Core::SceneContextType::Project);
        ASSERT_NE(config, nullptr);
        ForcedBonusLevelData forced;
        forced.Level = DueAt;
        forced.ForcedId = level;
        config->Get<BonusLevelsConfiguration>().GetDeserialized().ForcedLevels = {forced};
    }

    void PlayAndStart(LevelType expected) {
        ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
        rig.Step(2);
        ASSERT_NE(rig.InGameData(), nullptr);
        ASSERT_EQ(rig.InGameData()->RuntimeConfig().LevelType(), expected);
        mission = rig.MissionBus();
        planesDown = mission->Subscribe<CoreSignals::BonusMissionPlaneDestroyedSignal>([this] { ++flyOuts; });
    }

    // The hint's text on screen, or "" when none shows.
    std::string HintText() {
        Core::UI::IHintScreen* hint = nullptr;
        if (!rig.Ui()->TryGetScreen(hint) || !rig.Ui()->IsOpen<Core::UI::IHintScreen>()) {
            return "";
        }
        auto props = std::dynamic_pointer_cast<Core::UI::HintScreenProps>(hint->PropertiesBase());
        return props ? props->HintText : "";
    }
    std::string Text(const char* key) { return Core::LocaHelper::GetText(key); }

    Player::IPlayerVehicle* Vehicle() {
        auto* vehicles =
            MissionPlayRig::Find<Weapons::PlayerVehicleInitializationHandler>(Core::SceneContextType::Mission);
        return vehicles != nullptr ? vehicles->PlayerVehicle : nullptr;
    }
    Units::IUnitsContainer* Units() {
        return MissionPlayRig::Find<Units::IUnitsContainer>(Core::SceneContextType::Mission);
    }
    void Hit(Weapons::IHaveHealthPoints& receiver, uint32_t damage, bool oneShot = false) {
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::ProjectileDamageData>(engine::Vector3(0.0f), damage), &receiver,
            Weapons::OwnerRef::Named("Enemy"));
        Weapons::DamageRegistrationRequestSignal request(std::move(info));
        if (oneShot) {
            request.WithStrategy<Weapons::OneShotDamageStrategy>();
        }
        mission->AbstractFire(request);
    }
    int64_t Count(const std::string& entry) const {
        const std::vector<std::string> journal = rig.Journal();
        return std::count(journal.begin(), journal.end(), entry);
    }

    MissionPlayRig rig{LevelIdentifier(900, LevelType::Regular), 2};
    Data::DataManager* data = nullptr;
    kit::SignalBus* mission = nullptr;
    kit::Disposable planesDown;
    int flyOuts = 0;
};

// The shipped forced entry: the hunt's scene is the fallback level with its
// units emptied, the aircraft are the hunt's own, a hit on the boat costs
// time instead of health, and the level is won when the clock has run out.
// The values are those of the player's count of bonus levels (5 here).
TEST_F(BonusLevelPlay, ThePlaneHuntSendsItsWavesRunsItsClockDownAndIsWonWhenTimeIsUp) {
    data->Get<Data::LocalData>().SetBonusIndex(5);
    PlayAndStart(LevelType::BonusPlaneHunt);
    auto* hunt = MissionPlayRig::Find<PlaneHuntLevelController>(Core::SceneContextType::Mission);
    ASSERT_NE(hunt, nullptr);
    EXPECT_FLOAT_EQ(hunt->LevelScaledData().LevelDuration, 45.0f);
    EXPECT_EQ(hunt->LevelScaledData().SquadSize, 4u);
    EXPECT_EQ(HintText(), Text("bonus_desc_TimeLimitedPlaneHunt"));
    EXPECT_TRUE(rig.Ui()->IsOpen<Core::UI::IPlaneHuntevelInfoScreen>());
    EXPECT_EQ(Units()->TotalEnemyPlanes(), 3) << "the opening wave, none of the level file's units";
    EXPECT_EQ(Units()->TotalEnemyShips(), 0);
    auto* squads = MissionPlayRig::Find<Units::PlaneCoordinationHandler>(Core::SceneContextType::Mission);
    ASSERT_NE(squads, nullptr);
    EXPECT_EQ(squads->MaximumSquadSize(), 4);

    // The opening wave comes in from behind the player's view, heading for it.
    ASSERT_NE(rig.Guns()->Current(), nullptr) << rig.Problems();
    EXPECT_EQ(rig.Guns()->Current()->ControlledGun()->Identifier(), "BraunM2");
    auto* cameras = MissionPlayRig::Find<Weapons::PlayerCameraController>(Core::SceneContextType::Mission);
    ASSERT_TRUE(cameras != nullptr && cameras->ActiveCamera() != nullptr);
    const engine::Transform* view = cameras->ActiveCamera()->transform();
    for (Units::CoreGameUnit* plane : Units()->EnemyPlanes()) {
        engine::Vector3 away = plane->transform()->position() - view->position();
        away.y = 0.0f;
        EXPECT_LT(away.x * view->forward().x + away.z * view->forward().z, 0.0f) << "behind the view";
        EXPECT_GT(plane->transform()->forward().x * -away.x + plane->transform()->forward().z * -away.z, 0.0f)
            << "heading back for it";
    }

    ASSERT_EQ(hunt->Components().size(), 2u);
    auto* clock = dynamic_cast<PlaneHuntLevelTimeLimitHandler*>(hunt->Components()[1].get());
    ASSERT_NE(clock, nullptr);
    Player::IPlayerVehicle* boat = Vehicle();
    ASSERT_NE(boat, nullptr);
    const int health = boat->CurrentHealthPoints();
    const float before = clock->RemainingTime();
    Hit(*boat, 1000);
    EXPECT_EQ(boat->CurrentHealthPoints(), health) << "the boat cannot be hurt";
    EXPECT_NEAR(before - clock->RemainingTime(), 5.0f, 0.01f) << "1000 points at 0.005 s a point";

    ASSERT_TRUE(rig.StepUntil([&] { return rig.LevelEnded(); }, 60 * 60)) << rig.Problems();
    EXPECT_TRUE(rig.Won());
    // 45 s less the 5 of the hit, and what the planes' own hits cost.
    const int64_t played = rig.FrameOf("LevelEnded(win)") - rig.FrameOf("LevelStarted");
    EXPECT_LE(played, 60 * 40 + 1);
    EXPECT_GT(played, 60 * 30);
    EXPECT_GE(Units()->TotalEnemyPlanes(), 3) << "replacements keep the sky busy";
    EXPECT_EQ(boat->CurrentHealthPoints(), health) << "the planes' own attacks cost time only";
    EXPECT_FALSE(rig.Ui()->IsOpen<Core::UI::IPlaneHuntevelInfoScreen>());
    EXPECT_TRUE(hunt->Components().empty());
    EXPECT_TRUE(rig.InGameData()->IsLevelSuccess) << "the analytics read the level as won";

    rig.StepSeconds(4.0);
    EXPECT_EQ(data->Get<Data::LocalData>().BonusIndex(), 6) << rig.Problems();
    EXPECT_FALSE(data->Get<Data::LocalData>().BonusLevelActive());
}

// BonusLevel_1's three planes keep the ordinary end rules: each one shot
// down flies out its reward, and the last one wins the level.
TEST_F(BonusLevelPlay, TheLegacyPlaneHuntFliesOutARewardPerPlaneAndIsWonWithTheLastOne) {
    Force(LevelIdentifier(1, LevelType::BonusAirplane));
    PlayAndStart(LevelType::BonusAirplane);
    EXPECT_EQ(HintText(), Text("bonus_desc_LegacyPlaneHunt"));
    const std::vector<Units::CoreGameUnit*> planes = Units()->EnemyPlanes();
    ASSERT_EQ(planes.size(), 3u);
    for (Units::CoreGameUnit* plane : planes) {
        auto* target = dynamic_cast<Units::IGameUnit*>(plane);
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(rig.LevelEnded());
        Hit(*target, 1, true);
        rig.Step();
    }
    EXPECT_EQ(flyOuts, 3);
    ASSERT_TRUE(rig.StepUntil([&] { return rig.LevelEnded(); }, 60)) << rig.Problems();
    EXPECT_TRUE(rig.Won());
    EXPECT_EQ(rig.InGameData()->PlanesDestroyed, 3);
}

// BonusCargoLevel_1 with its 15 torpedoes: the boat cannot be hurt, and the
// fifteenth shot wins the level, whatever it hits.
TEST_F(BonusLevelPlay, TheCargoHuntIsWonWithItsFifteenthTorpedo) {
    Force(LevelIdentifier(1, LevelType::BonusCargoHunt));
    PlayAndStart(LevelType::BonusCargoHunt);
    EXPECT_EQ(HintText(), Text("bonus_desc_CargoShipHunt"));
    EXPECT_EQ(rig.Ammunition()->StockOf("BasicTorpedo"), 15);
    ASSERT_TRUE(rig.AimAt(-20.0f)) << rig.AimYaw();
    for (int shot = 1; shot <= 15; ++shot) {
        EXPECT_FALSE(rig.LevelEnded()) << "before shot " << shot;
        rig.PressFire();
        rig.StepSeconds(2.5); // the launcher's reload
    }
    EXPECT_EQ(Count("PlayerFired"), 15);
    EXPECT_EQ(rig.Ammunition()->StockOf("BasicTorpedo"), 0);
    ASSERT_TRUE(rig.LevelEnded()) << rig.Problems();
    EXPECT_TRUE(rig.Won());
    EXPECT_EQ(rig.FrameOf("GameLoseRequest"), -1);
}

// BonusParatrooperLevel_1: the boat's machine gun gets 600 rounds on top of
// its own loan (after the level's refill, which would wipe them), the
// troopers' plane knows where the boat is from the start, and the level is
// won when the 600 are fired; what is left goes back.
TEST_F(BonusLevelPlay, TheParatrooperHuntIsWonWhenItsSixHundredRoundsAreFired) {
    constexpr const char* Rounds = "7.62x51mmShell";
    Force(LevelIdentifier(1, LevelType::BonusParatrooperHunt));
    PlayAndStart(LevelType::BonusParatrooperHunt);
    EXPECT_EQ(HintText(), Text("bonus_desc_ParatrooperHunt"));
    auto* vehicles = MissionPlayRig::Find<Weapons::PlayerVehicleInitializationHandler>(Core::SceneContextType::Mission);
    ASSERT_NE(vehicles, nullptr);
    EXPECT_TRUE(vehicles->IsPlayerRevealed);
    Data::PlayerAmmoInventoryData& inventory = data->Get<Data::PlayerAmmoInventoryData>();
    EXPECT_EQ(inventory.GetInventoryFor(Rounds), 300 + 600) << "the boat's own loan and the hunt's";

    rig.MissionBus()->Fire(Weapons::GunSwitchRequestSignal(true));
    rig.Step(2);
    ASSERT_NE(rig.Guns()->Current(), nullptr) << rig.Problems();
    ASSERT_EQ(rig.Guns()->Current()->ControlledGun()->Identifier(), "BraunM2");
    rig.StepSeconds(3.5); // its magazine was loaded before the loans: a reload
    rig.MissionBus()->Fire(Weapons::FireButtonStateChangedSignal{true});
    ASSERT_TRUE(rig.StepUntil([&] { return rig.LevelEnded(); }, 60 * 600)) << rig.Problems();
    rig.MissionBus()->Fire(Weapons::FireButtonStateChangedSignal{false});
    EXPECT_TRUE(rig.Won());
    EXPECT_EQ(Count("PlayerFired"), 600);
    // The lending is one for the level: the hunt's end takes back the 300
    // the boat lent too, which the level's unload would.
    EXPECT_EQ(inventory.GetInventoryFor(Rounds), 0) << "what was lent and not fired goes back, and no more";
    rig.StepSeconds(4.0);
    EXPECT_EQ(inventory.GetInventoryFor(Rounds), 0);
}

} // namespace
} // namespace Game::BonusLevelsPlay_test
