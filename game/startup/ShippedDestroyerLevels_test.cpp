#include <gtest/gtest.h>

#include <vector>

#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/enemy/DestroyerRamController.h"
#include "game/battle/weapons/enemy/DestroyerShootbackController.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::ShippedDestroyerLevels_test {
namespace {

using testing::MissionPlayRig;

// A shipped level of the order played by a new player through the whole
// game, as the runner plays it: the boat fires one torpedo well away from
// every ship and then holds still.
struct DestroyerLevel {
    DestroyerLevel(int designId, int torpedoes) : rig(LevelIdentifier(designId, LevelType::Regular), torpedoes) {}

    void PlayAndFireAway() {
        ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
        ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
        ASSERT_NE(rig.Guns(), nullptr);
        ASSERT_NE(rig.Guns()->Current(), nullptr) << rig.Problems();
        rig.Step(2);
        ASSERT_TRUE(rig.AimAt(-75.0f)) << rig.AimYaw();
        rig.PressFire();
    }
    Player::PlayerVehicle* Vehicle() {
        auto* handler = MissionPlayRig::Find<Weapons::PlayerVehicleInitializationHandler>(Core::SceneContextType::Mission);
        return handler != nullptr ? dynamic_cast<Player::PlayerVehicle*>(handler->PlayerVehicle) : nullptr;
    }
    template <class T> T* Behaviour() {
        auto* units = MissionPlayRig::Find<Units::IUnitsContainer>(Core::SceneContextType::Mission);
        if (units == nullptr) {
            return nullptr;
        }
        for (Units::CoreGameUnit* unit : units->AllUnits()) {
            if (T* found = unit->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    MissionPlayRig rig;
};

// Level_17: the shoot-back destroyer answers the shot, and the boat's health
// falls salvo by salvo, 50 at a time, while the level goes on.
TEST(ShippedDestroyerLevels, TheShootBackLevelTakesThePlayersHealthSalvoBySalvo) {
    DestroyerLevel level(17, 12);
    level.PlayAndFireAway();
    ASSERT_NE(level.Behaviour<Weapons::DestroyerShootbackController>(), nullptr);
    Player::PlayerVehicle* vehicle = level.Vehicle();
    ASSERT_NE(vehicle, nullptr);
    ASSERT_EQ(vehicle->CurrentHealthPoints(), 1000);
    std::vector<int> seen{1000};
    for (int second = 0; second < 45; ++second) {
        level.rig.StepSeconds(1.0);
        if (vehicle->CurrentHealthPoints() != seen.back()) {
            seen.push_back(vehicle->CurrentHealthPoints());
        }
    }
    ASSERT_GE(seen.size(), 3u) << "hit at least twice";
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LT(seen[i], seen[i - 1]) << "only falling";
        EXPECT_EQ((seen[i - 1] - seen[i]) % 50, 0);
    }
    EXPECT_GT(seen.back(), 0);
    EXPECT_FALSE(level.rig.LevelEnded());
    EXPECT_EQ(level.rig.Journal(), (std::vector<std::string>{"GameplayWillStart", "LevelStarted", "PlayerFired"}))
        << level.rig.Problems();
}

// Level_19: after the shot the ram destroyer turns on the boat, sails at it
// and, at its hull, takes all of its health: the level is lost.
TEST(ShippedDestroyerLevels, TheRamLevelIsLostWhenTheRamReachesTheBoat) {
    DestroyerLevel level(19, 12);
    level.PlayAndFireAway();
    auto* ram = level.Behaviour<Weapons::DestroyerRamController>();
    ASSERT_NE(ram, nullptr);
    level.rig.StepSeconds(4.0);
    EXPECT_FALSE(ram->IsRamActive());
    level.rig.StepSeconds(1.5);
    EXPECT_TRUE(ram->IsRamActive());
    ASSERT_TRUE(level.rig.StepUntil([&] { return level.rig.LevelEnded(); }, 60 * 90)) << level.rig.Problems();
    EXPECT_FALSE(level.rig.Won());
    EXPECT_EQ(level.rig.LastLoseType(), LoseType::NoHealthPoints);
    EXPECT_EQ(level.Vehicle()->CurrentHealthPoints(), 0);
    // The boat's loss comes first, then the ram sinks itself.
    EXPECT_EQ(level.rig.Journal(), (std::vector<std::string>{"GameplayWillStart", "LevelStarted", "PlayerFired",
                                                              "GameLoseRequest", "LevelEnded(loss)", "UnitDestroyed"}))
        << level.rig.Problems();
    EXPECT_FALSE(ram->IsRamActive());
}

} // namespace
} // namespace Game::ShippedDestroyerLevels_test
