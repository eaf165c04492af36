#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/hud/types/IGiveUpPanel.h"
#include "game/battle/hud/types/IPlayerAbilityButtonPanel.h"
#include "game/battle/player/abilities/PlayerAbilityHandler.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::MissionPlay_test {
namespace {

using testing::MissionPlayRig;

// The shipped test level: one tanker broadside ahead of the start heading.
const LevelIdentifier TestLevel(900, LevelType::Regular);

// Each run starts a new player's game, presses Play at the title scene and
// plays the test level with two counted torpedoes.
struct MissionPlay : ::testing::TestWithParam<bool> {
    MissionPlay() : rig(TestLevel, 2) {}
    void SetUp() override {
        ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
        rig.UseNewAmmunitionLoseConditions(GetParam());
        ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
        ASSERT_NE(rig.InGameData(), nullptr);
        ASSERT_NE(rig.Guns(), nullptr);
        ASSERT_NE(rig.Guns()->Current(), nullptr) << rig.Problems();
        rig.Step(2); // the aim takes the joystick a frame after the start
    }
    MissionPlayRig rig;
};

TEST_P(MissionPlay, ATorpedoAimedAtTheShipSinksItAndWinsTheLevel) {
    EXPECT_EQ(rig.InGameData()->TorpedoesLeft, 2);
    EXPECT_EQ(rig.Guns()->Current()->ControlledGun()->Identifier(), "TorpedoLauncher");
    // Away from the ship and back onto it, through the stick.
    ASSERT_TRUE(rig.AimAt(25.0f)) << rig.AimYaw();
    ASSERT_TRUE(rig.AimAt(0.0f, 0.5f)) << rig.AimYaw();
    rig.PressFire();
    EXPECT_EQ(rig.InGameData()->TorpedoesLeft, 1);
    ASSERT_TRUE(rig.StepUntil([this] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_TRUE(rig.Won());
    rig.StepSeconds(3.0);
    EXPECT_EQ(rig.Journal(), (std::vector<std::string>{"GameplayWillStart", "LevelStarted", "PlayerFired",
                                                       "UnitDestroyed", "LevelEnded(win)"}))
        << rig.Problems();
    EXPECT_EQ(rig.FrameOf("GameLoseRequest"), -1);
}

TEST_P(MissionPlay, ALastTorpedoThatMissesLosesTheLevelOnceItsRunIsOver) {
    ASSERT_TRUE(rig.AimAt(40.0f)) << rig.AimYaw();
    rig.PressFire();
    rig.StepSeconds(2.5); // the launcher's shot delay and reload
    rig.PressFire();
    EXPECT_EQ(rig.InGameData()->TorpedoesLeft, 0);
    EXPECT_EQ(rig.FrameOf("GameLoseRequest"), -1) << "the last torpedo may still hit";
    ASSERT_TRUE(rig.StepUntil([this] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_FALSE(rig.Won());
    EXPECT_EQ(rig.LastLoseType(), LoseType::TorpedoFinished);
    EXPECT_EQ(rig.Journal(), (std::vector<std::string>{"GameplayWillStart", "LevelStarted", "PlayerFired",
                                                       "PlayerFired", "GameLoseRequest", "LevelEnded(loss)"}));
}

TEST_P(MissionPlay, AContinueWithTorpedoesLoadsTheLauncherAgainAndItsShotCanStillWin) {
    ASSERT_TRUE(rig.AimAt(40.0f)) << rig.AimYaw();
    rig.PressFire();
    rig.StepSeconds(2.5);
    rig.PressFire();
    ASSERT_TRUE(rig.StepUntil([this] { return rig.LoseProperties() != nullptr; }, 60 * 40)) << rig.Problems();
    rig.LoseProperties()->RewardGranted.SafeInvoke(Core::UI::EgpReward(1, 0));
    ASSERT_TRUE(rig.StepUntil(
        [this] { return rig.Mission()->CurrentMissionState == MissionState::Ongoing && !rig.LevelEnded(); }, 600));
    EXPECT_EQ(rig.Ammunition()->StockOf("BasicTorpedo"), 1);
    EXPECT_EQ(rig.InGameData()->TotalTorpedoesForThisLevel, 3);
    rig.StepSeconds(2.5); // the launcher's reload
    ASSERT_TRUE(rig.AimAt(0.0f, 0.5f)) << rig.AimYaw();
    rig.PressFire();
    ASSERT_TRUE(rig.StepUntil([this] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_TRUE(rig.Won());
    EXPECT_EQ(rig.Journal(),
              (std::vector<std::string>{"GameplayWillStart", "LevelStarted", "PlayerFired", "PlayerFired",
                                        "GameLoseRequest", "LevelEnded(loss)", "LevelResume(1)", "PlayerFired",
                                        "UnitDestroyed", "LevelEnded(win)"}));
}

INSTANTIATE_TEST_SUITE_P(BothLoseRules, MissionPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NewRule" : "OldRule"; });

} // namespace
} // namespace Game::MissionPlay_test

namespace Game::MissionPlay_test {
namespace {

// Under the new rule a premium torpedo in stock keeps the level going: the
// last basic torpedo offers to give up and the launcher turns to the premium
// one, whose miss then loses the level.
TEST(MissionPlayNewRule, TheLastBasicTorpedoOffersToGiveUpAndTheLastPremiumOneLoses) {
    testing::MissionPlayRig rig(TestLevel, 1);
    ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
    rig.UseNewAmmunitionLoseConditions(true);
    auto* data = testing::MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
    ASSERT_NE(data, nullptr);
    Data::PlayerAmmoInventoryData* inventory = data->Find<Data::PlayerAmmoInventoryData>();
    ASSERT_NE(inventory, nullptr);
    inventory->SetUnlocked("HeavyTorpedo");
    inventory->SetInventoryFor("HeavyTorpedo", 1, Pellan::PellanKeltaIntegration::AnalyticsPlacement());
    ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
    rig.Step(2);
    ASSERT_TRUE(rig.AimAt(40.0f)) << rig.AimYaw();
    rig.PressFire();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Ui()->IsOpen<Core::UI::IGiveUpPanel>(); }, 60 * 40))
        << rig.Problems();
    EXPECT_FALSE(rig.LevelEnded());
    EXPECT_EQ(rig.Ammunition()->Current()->Identifier(), "HeavyTorpedo");
    engine::GameObject* hint = engine::UiAutomation::Find("GiveUpPanel/giveUpInfoBox");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy()) << "the give-up hint shows with the offer";
    rig.StepSeconds(2.5);
    rig.PressFire();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_EQ(rig.LastLoseType(), LoseType::TorpedoFinished);
    EXPECT_EQ(inventory->GetInventoryFor("HeavyTorpedo"), 0);
    EXPECT_FALSE(rig.Ui()->IsOpen<Core::UI::IGiveUpPanel>()) << "the level's end closes the offer";
}

// The boat's deck gun fires rounds nobody owns for long: its rounds are
// not premium, so every level start clears them, and the boat lends it
// rounds of its own for the level. What was not fired goes back when the
// level is won.
TEST(MissionPlayDeckGun, TheBoatLendsItsDeckGunRoundsForTheLevelItFiresThemAndTheRestGoBack) {
    constexpr const char* Rounds = "7.62x51mmShell";
    testing::MissionPlayRig rig(TestLevel, 2);
    ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
    auto* data = testing::MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
    ASSERT_NE(data, nullptr);
    Data::PlayerAmmoInventoryData* inventory = data->Find<Data::PlayerAmmoInventoryData>();
    ASSERT_NE(inventory, nullptr);
    // The deck gun comes at the fifth level.
    data->Find<Data::GunProgressData>()->SetUnlocked("BraunM2");
    ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
    rig.Step(2);
    EXPECT_EQ(inventory->GetInventoryFor(Rounds), 300);
    // The torpedo that will win the level first, then the deck gun while it runs.
    ASSERT_TRUE(rig.AimAt(0.0f, 0.5f)) << rig.AimYaw();
    rig.PressFire();
    EXPECT_EQ(rig.InGameData()->TorpedoesLeft, 1);

    rig.MissionBus()->Fire(Weapons::GunSwitchRequestSignal(true));
    rig.Step(2);
    ASSERT_NE(rig.Guns()->Current(), nullptr);
    EXPECT_EQ(rig.Guns()->Current()->ControlledGun()->Identifier(), "BraunM2");
    ASSERT_NE(rig.Ammunition()->Current(), nullptr);
    EXPECT_EQ(rig.Ammunition()->Current()->Identifier(), Rounds);
    rig.StepSeconds(3.5); // its magazine was loaded before the loan: a reload
    rig.MissionBus()->Fire(Weapons::FireButtonStateChangedSignal{true});
    rig.StepSeconds(1.0);
    rig.MissionBus()->Fire(Weapons::FireButtonStateChangedSignal{false});
    rig.Step(2);
    const std::vector<std::string> journal = rig.Journal();
    const auto shots = std::count(journal.begin(), journal.end(), "PlayerFired") - 1;
    EXPECT_GE(shots, 5) << rig.Problems();
    EXPECT_EQ(inventory->GetInventoryFor(Rounds), 300 - shots);

    ASSERT_TRUE(rig.StepUntil([&] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    EXPECT_TRUE(rig.Won());
    rig.StepSeconds(3.0);
    EXPECT_EQ(inventory->GetInventoryFor(Rounds), 0) << "the lent rounds left go back, and no more";
}

// Switched on, the abilities start with the mission scene on the shipped
// configuration and data: for a new player every shipped ability is still
// locked or off, so no button panel opens and a request is refused, and the
// level's data has its figures for every ability type.
TEST(MissionPlayAbilities, SwitchedOnTheShippedAbilitiesStayLockedForANewPlayer) {
    testing::MissionPlayRig rig(TestLevel, 2);
    ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
    auto* config = testing::MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(
        Core::SceneContextType::Project);
    ASSERT_NE(config, nullptr);
    config->Get<Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfiguration>().IsEnabled = true;
    ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
    rig.Step(2);
    auto* abilities = testing::MissionPlayRig::Find<Player::PlayerAbilityHandler>(Core::SceneContextType::Mission);
    ASSERT_NE(abilities, nullptr);
    EXPECT_TRUE(abilities->ActiveAbilities().empty());
    EXPECT_FALSE(rig.Ui()->IsOpen<Core::UI::IPlayerAbilityButtonPanel>());
    rig.MissionBus()->AbstractFire(Player::AbilityUseRequestSignal(AbilityType::Diving));
    EXPECT_EQ(rig.log.CountContaining("[Not available]Diving not ready to use!"), 1u);
    ASSERT_EQ(rig.InGameData()->AbilityTypesUsed.Count(), AllAbilityTypes.size());

    ASSERT_TRUE(rig.AimAt(0.0f, 0.5f)) << rig.AimYaw();
    rig.PressFire();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.LevelEnded(); }, 60 * 40)) << rig.Problems();
    for (const AbilityType type : AllAbilityTypes) {
        const float* fill = rig.InGameData()->AbilityTypeFillRatios.Find(AbilityTypeName(type));
        ASSERT_NE(fill, nullptr) << AbilityTypeName(type);
        EXPECT_FLOAT_EQ(*fill, 100.0f) << AbilityTypeName(type) << ": no cooldown ran";
    }
}

} // namespace
} // namespace Game::MissionPlay_test
