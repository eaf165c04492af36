/*
 * Drives the manager through a MissionRig: levels and vehicles are written first, the settings are
 * filled in while the rig starts, and only then does a test choose a progress level and a vehicle
 * and ask for a mission. The tests follow the result from the choice of handler and vehicle to
 * health and torpedo budgets, and read the captured log where an error is expected. The torpedo
 * helper is also called directly on records built by hand. Tests that loop over cases share one
 * rig, so they reset what the previous case left behind.
 */
#include "game/battle/mission/MissionConfigManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/mission/MissionTorpedoCountHelper.h"
#include "game/battle/mission/testing/MissionRig.h"
#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/testing/VehicleListFiles.h"
#include "game/battle/weapons/PlayerUpgradesManager.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/meta/progression/types/ChunkData.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::MissionConfigManager_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::LevelsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using testing::MissionRig;

constexpr auto Regular = LevelEnvironmentType::Regular;
constexpr auto Underwater = LevelEnvironmentType::Underwater;
constexpr auto Both = static_cast<LevelEnvironmentType>(3);

// Level 1 on the surface, level 2 under water; the tutorial; a chapter
// mission of both. Vehicles: the surface-only "Cruiser" (shells), the
// submarine "VIISubmarine" (both, torpedoes, the shipped default) and the
// diver "Diver" (under water only, torpedoes).
void Prepare(MissionRig& rig) {
    rig.WriteLevel("Level_1", 1, LevelType::Regular, Regular);
    rig.WriteLevel("Level_2", 2, LevelType::Regular, Underwater);
    // Shares design number 2 with Level_2, so only the level type tells the two identifiers apart.
    rig.WriteLevel("Tutorial_2", 2, LevelType::Tutorial, Regular);
    for (const auto& [file, text] : Player::Testing::VehicleListFiles({{"VIISubmarine", true}})) {
        rig.bed.WriteAsset(file, text);
    }
    rig.AddVehicle("Cruiser", 3000, Regular, "20.3cmSKC-34Shell");
    rig.AddVehicle("VIISubmarine", 1000, Both);
    rig.AddVehicle("Diver", 800, Underwater);
}

// The chapter mission is supplied whether or not chapters are active, so the IsActive switch alone
// decides which handler answers. A test that wants other chunks changes rig.chapters.Mission after
// this call.
void Start(MissionRig& rig, bool chapters, int32_t shellMultiplier = 3) {
    rig.Start([&](ConfigManager& config) {
        config.Get<ChapterConfiguration>().IsActive = chapters;
        config.Get<CoreGameConfiguration>().ShellMultiplier = shellMultiplier;
        LevelsConfiguration& levels = config.Get<LevelsConfiguration>();
        // Entries go by position: level 1 plays design 1 on the surface, level 2 plays design 2
        // under water, and both have a torpedo count of 10.
        levels.LevelOrder = "1,2";
        levels.TorpedoCount = "10,10";
    });
    Meta::MissionData mission;
    Meta::ChunkData surface;
    surface.LevelIdentifier = LevelIdentifier(1, LevelType::Regular);
    surface.InitialMainAmmoCount = 6;
    // A copy, so the underwater chunk keeps the ammunition count of 6 and differs only in its
    // level.
    Meta::ChunkData deep = surface;
    deep.LevelIdentifier = LevelIdentifier(2, LevelType::Regular);
    mission.MissionChunks = {surface, deep};
    rig.chapters.Mission = mission;
}

// The constructor writes the assets but does not start the rig, because each test picks its own
// settings. A test must call Start before it asks for a mission.
class MissionConfigManagerTest : public ::testing::Test {
protected:
    MissionConfigManagerTest() { Prepare(rig); }

    // The qualified name is needed: inside the class this member hides the free function of the
    // same name, and an unqualified call would not find the overload that takes a rig.
    void Start(bool chapters, int32_t shellMultiplier = 3) { MissionConfigManager_test::Start(rig, chapters, shellMultiplier); }
    // Only adds unlocks. Vehicles unlocked by an earlier call stay so until they are locked again,
    // which matters to tests that call this in a loop.
    void Select(const std::string& id, std::vector<std::string> unlocked) {
        rig.vehicles.SelectedVehicleId = id;
        for (const std::string& u : unlocked) {
            rig.vehicles.SetUnlocked(u);
        }
    }

    MissionRig rig;
};

TEST(MissionConfigManager, TheChapterSwitchPicksTheRegularHandler) {
    for (const bool chapters : {false, true}) {
        // A new rig for each setting, as the switch is applied while the rig starts.
        MissionRig rig;
        Prepare(rig);
        // This vehicle fights in both environments, so neither the single underwater level nor the
        // two-chunk chapter mission makes the manager replace it.
        rig.vehicles.SelectedVehicleId = "VIISubmarine";
        Start(rig, chapters);
        rig.progress.SetLevel(2);
        const std::shared_ptr<MissionConfig> next = rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular);
        ASSERT_TRUE(next);
        // The level order plays design 2 at level 2; the chapter mission both designs.
        EXPECT_EQ(next->ChunkCount(), chapters ? 2 : 1) << chapters;
        EXPECT_EQ(next->GetChunk(0)->RuntimeConfig->LevelIdentifier.DesignId, chapters ? 1 : 2) << chapters;
        EXPECT_EQ(next->VehicleIdentifier(), "VIISubmarine");
        EXPECT_NO_THROW(rig.manager.OnMissionSuccess(Core::MissionProgressType::Regular));
        // Neither handler plays the other progressions; without their own
        // handler bound, asking for one is a programming error.
        EXPECT_THROW(rig.manager.GetNextMissionConfig(Core::MissionProgressType::RaidEvent), std::logic_error);
        EXPECT_THROW(rig.manager.OnMissionSuccess(Core::MissionProgressType::FleetBattle), std::logic_error);
    }
}

TEST_F(MissionConfigManagerTest, TheVehicleMustFightEveryChunk) {
    // Chapters are on, so the mission has a surface and an underwater chunk. The Cruiser fails the
    // second and the Diver the first, which leaves the submarine as the one vehicle fit for both.
    Start(true);
    // The level shows up again in the expected error text, "for mission 4".
    rig.progress.SetLevel(4);
    const struct {
        const char* what;
        const char* selected;
        std::vector<std::string> unlocked;
        const char* expected;
        const char* error;
    } cases[] = {
        {"the selected vehicle fights everywhere", "VIISubmarine", {"Cruiser", "VIISubmarine"}, "VIISubmarine", nullptr},
        {"a surface vehicle gives way to the first unlocked one that dives", "Cruiser", {"Cruiser", "VIISubmarine"},
         "VIISubmarine", nullptr},
        {"none unlocked can: the default vehicle", "Diver", {"Diver"}, "VIISubmarine",
         "Couldn't find any available vehicle for mission 4!"},
        {"an unknown selection: the first blueprint, replaced in turn", "Zeppelin", {"VIISubmarine"}, "VIISubmarine",
         "Couldn't find the blueprint of Zeppelin vehicle!"},
    };
    for (const auto& c : cases) {
        Select(c.selected, c.unlocked);
        // A new capture for each case, so the count covers this one request. Comparing it with
        // exactly 0 or 1 also catches an error logged twice, or one logged when an unlocked
        // replacement was found normally.
        kit::LogCapture log;
        const std::shared_ptr<MissionConfig> mission =
            rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular);
        ASSERT_TRUE(mission && mission->VehicleData) << c.what;
        EXPECT_EQ(mission->VehicleIdentifier(), c.expected) << c.what;
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.error ? 1u : 0u) << c.what;
        if (c.error) {
            EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.error)) << c.what;
        }
        // The rig is shared by all cases. Without this, the submarine unlocked by the first cases
        // would still be available in the third, which needs a player with no suitable vehicle.
        for (const std::string& u : c.unlocked) {
            rig.vehicles.SetLocked(u);
        }
    }
}

TEST_F(MissionConfigManagerTest, TheHealthIsTheVehicleStatForThePlayer) {
    Start(false);
    Select("Cruiser", {"Cruiser"});
    // Level 1 is a surface level, so the Cruiser is kept and its own 3000 health can be checked.
    rig.progress.SetLevel(1);
    const std::shared_ptr<MissionConfig> plain = rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->VehicleData->BaseHealth, 3000) << "outside a mission the base value";
    EXPECT_EQ(plain->VehicleData->CurrentHp, 3000);

    // The player's effects on the stat count, truncated.
    Weapons::OwnershipHandler owners(static_cast<kit::SignalBus*>(nullptr));
    Weapons::StatDataContainer statData;
    Weapons::StatHandler stats(owners, statData);
    // The effect is added to the base: 3000 + 250.9 = 3250.9, which is cut to 3250 and not rounded
    // to 3251.
    stats.ApplyStatBasedEffect(Player::PlayerConstants::PlayerOwnershipKey, "HealthPoints", "armour", 250.9f);
    // Wires the stat handler into the vehicle data by hand. The request above ran before this and
    // so saw the bare base value.
    rig.vehicleData.Use(rig.vehicleHandler.get(), &rig.data, nullptr, &stats);
    const std::shared_ptr<MissionConfig> boosted = rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular);
    EXPECT_EQ(boosted->VehicleData->BaseHealth, 3250);

    // An effect gone wild holds the health to the int range instead of an
    // undefined conversion.
    stats.ApplyStatBasedEffect(Player::PlayerConstants::PlayerOwnershipKey, "HealthPoints", "wild", 1e10f);
    // The effect of 10,000,000,000 is far beyond the largest int, 2,147,483,647, so the health
    // stops at that limit.
    EXPECT_EQ(rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular)->VehicleData->BaseHealth, INT_MAX);
}

// A health upgrade of a quarter, and nothing else.
class HealthUpgrade final : public Player::IUpgradeController {
public:
    // The value works as a factor on the base health, 3000 * 1.25 = 3750, so 1.25 means a quarter
    // more. Every other upgrade type reports 0.
    float GetUpgradeValue(EAdsPlacementType type, int32_t, const std::string&) override {
        return type == EAdsPlacementType::VehicleHp ? 1.25f : 0.0f;
    }
    bool SeparatedUpgrades() const override { return false; }
    void UpgradeAddLevel(EAdsPlacementType, int32_t, int32_t, const std::string&, bool) override {}
    void AddBigMoney() override {}
    float GetSpeedTorpedo() const override { return 0.0f; }
    float GetSpeedReload() const override { return 0.0f; }
    float GetGunReloadTime() const override { return 0.0f; }
    float GetMaxedZoom() const override { return 0.0f; }
};

TEST_F(MissionConfigManagerTest, TheRunningMissionsUpgradesAreLaidBeforeTheHealthIsRead) {
    Start(false);
    Select("Cruiser", {"Cruiser"});
    rig.progress.SetLevel(1);
    // The mission scene's stat system and upgrades manager, found as the
    // mission's vehicle handler finds them.
    Weapons::OwnershipHandler owners(static_cast<kit::SignalBus*>(nullptr));
    Weapons::StatDataContainer statData;
    Weapons::StatHandler stats(owners, statData);
    Weapons::GunHandler guns(*rig.container);
    Weapons::AmmoHandler ammo(*rig.container);
    Weapons::Arsenal arsenal(guns, ammo, *rig.vehicleHandler);
    HealthUpgrade upgrades;
    Weapons::PlayerUpgradesManager manager;
    manager.Use(nullptr, &arsenal, &upgrades, &stats, &owners);
    // Declared after the manager and the stats it binds, so it is destroyed before them.
    kit::DiContainer mission{"Mission"};
    mission.BindInstance(manager);
    mission.BindInstance(stats);
    // Registers the container as the mission scene's context. Unlike in the previous test, the
    // stat handler is not passed to the vehicle data by hand, so the upgrade can reach the health
    // only by way of this registration.
    Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
    mission.Start();
    const std::shared_ptr<MissionConfig> upgraded =
        rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular);
    // Done before the assertion because a failed ASSERT_TRUE returns from the test at once, and
    // the registration would then outlive the local container.
    Core::PKSceneContext::RemoveContainer(mission);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->VehicleData->BaseHealth, 3750) << "a quarter over the Cruiser's 3000";
}

TEST_F(MissionConfigManagerTest, TheProgressionsHpProviderGivesTheCurrentHealth) {
    Start(false);
    Select("VIISubmarine", {"VIISubmarine"});
    rig.progress.SetLevel(1);
    // Each case stores a health, even the first, where the provider is off and the 400 must be
    // ignored. With a base of 1000, the stored 5000 comes out as 1000 and -20 as 0.
    const struct {
        const char* what;
        bool persistentOn;
        std::optional<int32_t> stored;
        int32_t expected;
    } cases[] = {
        {"persistent health off: the default provider's full health", false, 400, 1000},
        {"persistent health on: the stored health", true, 400, 400},
        {"a stored health above the base is held to it", true, 5000, 1000},
        {"a negative stored health is none", true, -20, 0},
    };
    for (const auto& c : cases) {
        // The provider is shared by the cases, so the progressions it answers for are cleared
        // first. With an empty list it answers for none and the lookup falls through to the
        // default.
        rig.persistentHp.Provides.clear();
        if (c.persistentOn) {
            rig.persistentHp.Provides.push_back(Core::MissionProgressType::Regular);
        }
        rig.persistentHp.Hp = c.stored;
        const std::shared_ptr<MissionConfig> mission =
            rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular);
        ASSERT_TRUE(mission) << c.what;
        EXPECT_EQ(mission->VehicleData->BaseHealth, 1000) << c.what;
        EXPECT_EQ(mission->VehicleData->CurrentHp, c.expected) << c.what;
        // Compares addresses, so this checks which provider was chosen and not merely that the
        // health value happens to agree.
        EXPECT_EQ(&rig.manager.GetHpProvider(Core::MissionProgressType::Regular),
                  c.persistentOn ? static_cast<IVehicleHpProvider*>(&rig.persistentHp) : &rig.defaultHp)
            << c.what;
    }
    // The loop above gives the persistent provider the Regular progression at most, so a raid
    // event finds no provider of its own.
    EXPECT_EQ(&rig.manager.GetHpProvider(Core::MissionProgressType::RaidEvent), &rig.defaultHp)
        << "a progression no provider names gets the default";

    // The default is found by its flag, wherever it is bound, and kept.
    testing::TestHpProvider other(false);
    // The provider that is not the default stands first, so taking the first entry as the default
    // would fail here.
    rig.manager.Use({&rig.defaults}, {&other, &rig.defaultHp}, &rig.vehicleData);
    EXPECT_EQ(&rig.manager.GetHpProvider(Core::MissionProgressType::Regular), &rig.defaultHp);
    // The previous lookup kept rig.defaultHp as the default. The throw below therefore also proves
    // that Use forgets the kept provider, since otherwise the old one would still be returned.
    rig.manager.Use({&rig.defaults}, {&other}, &rig.vehicleData);
    EXPECT_THROW(rig.manager.GetHpProvider(Core::MissionProgressType::Regular), std::logic_error);
}

TEST_F(MissionConfigManagerTest, TorpedoBudgetsFollowTheVehiclesAmmunition) {
    Start(false, 3);
    // With a multiplier of 3, the Cruiser's count of 10 becomes 30. In the last case 1 << 30 is
    // 1,073,741,824, and three times that is 3,221,225,472, past the int limit of 2,147,483,647,
    // so the result is INT_MAX.
    const struct {
        const char* what;
        const char* vehicle;
        bool counted;
        int32_t count;
        int32_t expected;
    } cases[] = {
        {"a torpedo vehicle keeps the count", "VIISubmarine", true, 10, 10},
        {"a shell vehicle gets the shell multiple", "Cruiser", true, 10, 30},
        {"no counter: unlimited", "Cruiser", false, 10, INT_MAX},
        {"a product past the int range reads as unlimited", "Cruiser", true, 1 << 30, INT_MAX},
    };
    for (const auto& c : cases) {
        Player::PlayerVehicleBlueprint* bp = nullptr;
        ASSERT_TRUE(rig.vehicleHandler->TryGetBlueprint(c.vehicle, bp));
        MissionVehicleData vehicle(bp, 100);
        // The vehicle record is built directly here, not by the vehicle handler, so the flag that
        // decides between keeping and multiplying the count is set by hand.
        vehicle.IsPrimaryAmmoTorpedoType = std::string(c.vehicle) == "VIISubmarine";
        LevelRuntimeConfig record(LevelIdentifier(1, LevelType::Regular), LevelConfig{});
        record.WithUseTorpedoCounter(c.counted);
        MissionTorpedoCountHelper::AdjustTorpedoCount(record, vehicle, c.count, 3);
        EXPECT_EQ(record.BaseTorpedoCount, c.expected) << c.what;
        // Neither vehicle is given extra ammunition here, so the whole budget is in the base
        // count.
        EXPECT_EQ(record.AdditionalTorpedoCount, 0) << c.what;
    }
}

// The vehicle's own torpedoes among its extra ammunition go into the budget,
// whatever the grant's calculation; the other kinds are lent in the level.
TEST(MissionTorpedoBudget, TheVehiclesExtraTorpedoesOfItsPrimaryKindComeOnTop) {
    Player::PlayerVehicleBlueprint boat("TestBoat");
    // Names the boat's primary ammunition, the kind that the extra grants below are matched
    // against.
    ASSERT_TRUE(kit::Json::Populate(R"({"PrimaryAmmunition": "BasicTorpedo"})", boat).Ok());
    using Player::ExtraAmmunitionCalculationType;
    using Player::ExtraAmmunitionData;
    // Spreads the grants over two attributes to show that they are summed: 3 flat and 2 per enemy
    // HP give 5, both taken at their plain amount. The 300 shells are of another kind and do not
    // count.
    auto attributes = std::make_shared<std::vector<std::shared_ptr<Player::VehicleAttribute>>>();
    attributes->push_back(std::make_shared<Player::ExtraAmmunitionAttribute>(std::vector{
        ExtraAmmunitionData("BasicTorpedo", ExtraAmmunitionCalculationType::Flat, 3, std::nullopt, std::nullopt),
        ExtraAmmunitionData("7.62x51mmShell", ExtraAmmunitionCalculationType::Flat, 300, std::nullopt, std::nullopt)}));
    // An empty entry between the two real ones has to be skipped, and the grant after it must
    // still be found.
    attributes->push_back(nullptr);
    attributes->push_back(std::make_shared<Player::ExtraAmmunitionAttribute>(std::vector{ExtraAmmunitionData(
        "BasicTorpedo", ExtraAmmunitionCalculationType::PerEnemyHp, 2, std::nullopt, std::nullopt)}));
    boat.ObjectData().VehicleAttributes = attributes;
    MissionVehicleData vehicle(&boat, 100);
    vehicle.IsPrimaryAmmoTorpedoType = true;
    EXPECT_EQ(MissionTorpedoCountHelper::ReturnIAPTorpedoCount(vehicle), 5);
    LevelRuntimeConfig record(LevelIdentifier(1, LevelType::Regular), LevelConfig{});
    record.WithUseTorpedoCounter(true);
    MissionTorpedoCountHelper::AdjustTorpedoCount(record, vehicle, 4, 3);
    // The extra torpedoes are kept apart from the base: 4 stays 4 and the 5 go into the additional
    // count, not into a single total of 9.
    EXPECT_EQ(record.BaseTorpedoCount, 4);
    EXPECT_EQ(record.AdditionalTorpedoCount, 5);
    // A vehicle record without a blueprint has no attributes to read and counts as no extra
    // torpedoes.
    EXPECT_EQ(MissionTorpedoCountHelper::ReturnIAPTorpedoCount(MissionVehicleData(nullptr, 100)), 0);
}

// Guards against the scaled count being written back into the chapter's data. Each call must start
// again from 6 and give 6 * 3 = 18. If the result were stored, the second call would give 54.
TEST_F(MissionConfigManagerTest, RepeatedCallsNeverScaleTwice) {
    Start(true, 3);
    Select("Cruiser", {"Cruiser"});
    // With the underwater chunk still in place the Cruiser could not fight the whole mission, and
    // its shell multiplier would not be what is tested.
    rig.chapters.Mission->MissionChunks.pop_back(); // the surface chunk only
    rig.progress.SetLevel(2);
    for (int call = 0; call < 3; ++call) {
        const std::shared_ptr<MissionConfig> mission =
            rig.manager.GetNextMissionConfig(Core::MissionProgressType::Regular);
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->VehicleIdentifier(), "Cruiser");
        EXPECT_FALSE(mission->VehicleData->IsPrimaryAmmoTorpedoType);
        EXPECT_EQ(mission->GetChunk(0)->RuntimeConfig->BaseTorpedoCount, 18) << "6 shells times 3, call " << call;
    }
}

TEST_F(MissionConfigManagerTest, TheLevelOrderCheckNamesEveryMissingMission) {
    // Written before the rig starts, like the fixture's own levels. Designs 99 and 7 in the cases
    // below have no file on purpose.
    rig.WriteLevel("Level_12", 12, LevelType::Regular);
    rig.WriteLevel("Level_13", 13, LevelType::Regular);
    Start(false);
    // Covers a missing file, spaces around the numbers, and entries that are not numbers. In the
    // third order the two bad entries are reported as 2 and 3, and the valid 13 after them is
    // still checked without an error.
    const struct {
        const char* order;
        std::vector<std::string> errors;
    } cases[] = {
        {"12,13,99", {"Level_99 is missing for mission 3!"}},
        {" 12 , 13", {}},
        {"12,x13,,13", {"Level order entry 2 (\"x13\") is not a design id; the level-order check skips it",
                        "Level order entry 3 (\"\") is not a design id; the level-order check skips it"}},
        {"7,12", {"Level_7 is missing for mission 1!"}},
    };
    for (const auto& c : cases) {
        // Changes the running configuration in place and then calls the check directly, so no case
        // needs a restart.
        LevelsConfiguration& levels = rig.Config().Get<LevelsConfiguration>();
        levels.LevelOrder = c.order;
        kit::LogCapture log;
        rig.manager.OnInitFinishedFor(rig.Config());
        std::vector<std::string> errors;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level == kit::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        // Comparing the whole list checks the order of the messages and that there are no further
        // errors. Entries of other log levels were left out above.
        EXPECT_EQ(errors, c.errors) << c.order;
    }
}

} // namespace
} // namespace Game::MissionConfigManager_test
