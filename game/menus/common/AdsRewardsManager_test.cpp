/*
 * Checks which placements change the upgrades when their video is granted, by binding a recording
 * controller in a project container and comparing the calls it receives. Each call is recorded as
 * a line of text, so one table row can state the whole expected effect.
 */
#include "game/menus/common/AdsRewardsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/player/types/IUpgradeController.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"

namespace Game::Menus::AdsRewardsManager_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

// Records what the rewarded videos ask of the upgrades.
class RecordingUpgrades final : public Player::IUpgradeController {
public:
    std::vector<std::string> calls;
    // The getters and SeparatedUpgrades return fixed values, since the rewards manager calls only
    // UpgradeAddLevel and AddBigMoney.
    float GetUpgradeValue(EAdsPlacementType, int32_t, const std::string&) override { return 0.0f; }
    bool SeparatedUpgrades() const override { return false; }
    void UpgradeAddLevel(EAdsPlacementType type, int32_t price, int32_t levels, const std::string& vehicle,
                         bool analytics) override {
        // The first number is the placement's enum value, not a level. TorpedoSpeed at price 0
        // with one level, no vehicle name and analytics on reads "level 1 price 0 +1 selected
        // tracked".
        calls.push_back("level " + std::to_string(static_cast<int>(type)) + " price " + std::to_string(price) + " +" +
                        std::to_string(levels) + (vehicle.empty() ? " selected" : " " + vehicle) +
                        (analytics ? " tracked" : ""));
    }
    void AddBigMoney() override { calls.push_back("big money"); }
    float GetSpeedTorpedo() const override { return 0.0f; }
    float GetSpeedReload() const override { return 0.0f; }
    float GetGunReloadTime() const override { return 0.0f; }
    float GetMaxedZoom() const override { return 0.0f; }
};

TEST(AdsRewardsManager, OnlyPlacementsNamingAnUpgradeRaiseALevel) {
    kit::DiContainer project{"Project"};
    RecordingUpgrades upgrades;
    // Bound under the interface type, because that is the type the manager resolves.
    project.BindInstance<Player::IUpgradeController>(upgrades);
    project.Start();
    Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
    struct Case {
        EAdsPlacementType placement;
        std::vector<std::string> calls;
    };
    // The rows spell out enum values (1, 39 and 52), so renumbering EAdsPlacementType breaks them
    // even when the rewards still work.
    const std::vector<Case> cases = {
        {EAdsPlacementType::TorpedoSpeed, {"level 1 price 0 +1 selected tracked"}},
        {EAdsPlacementType::ArtilleryShellSpeed, {"level 39 price 0 +1 selected tracked"}},
        {EAdsPlacementType::VehicleHp, {"level 52 price 0 +1 selected tracked"}},
        {EAdsPlacementType::AddBigMoney, {"big money"}},
        // Placements that are no upgrade: the owner grants, no stray level is written.
        {EAdsPlacementType::None, {}},
        {EAdsPlacementType::SkipLvl, {}},
        {EAdsPlacementType::ShopAmmoCrate, {}},
        {EAdsPlacementType::StartMission, {}},
        {EAdsPlacementType::LevelEnd, {}},
        {EAdsPlacementType::LevelRestart, {}},
        {EAdsPlacementType::BoosterArmor, {}},
        {EAdsPlacementType::RaidRepair, {}},
        {EAdsPlacementType::FuelFree, {}},
        {EAdsPlacementType::MenuRepair, {}},
        {EAdsPlacementType::TrophyRoad, {}},
    };
    for (const Case& c : cases) {
        upgrades.calls.clear();
        AdsRewardsManager::RewardedSuccessful(c.placement);
        EXPECT_EQ(upgrades.calls, c.calls) << static_cast<int>(c.placement);
        // The list is not cleared after the successful call, so it must still hold exactly that
        // call's entries.
        AdsRewardsManager::RewardUnSuccessful(c.placement);
        EXPECT_EQ(upgrades.calls, c.calls) << "an unsuccessful video changes nothing";
    }
    // Removing the container also sets up the last check. TorpedoSpeed raised a level in the table
    // above, so an empty list now can only come from the missing controller.
    Core::PKSceneContext::RemoveContainer(project);
    upgrades.calls.clear();
    AdsRewardsManager::RewardedSuccessful(EAdsPlacementType::TorpedoSpeed);
    EXPECT_TRUE(upgrades.calls.empty()) << "no scene, no upgrade controller: nothing happens";
}

} // namespace
} // namespace Game::Menus::AdsRewardsManager_test
