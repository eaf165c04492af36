/*
 * Tests the progression, upgrade and vehicle containers through loads, saves and edits. The
 * progression tests build a ProgressRun on a ConfigTestbed and load it; the one about the next
 * start passes saved objects from one run to another. The upgrade and vehicle tests use bare
 * objects and call OnAfterSave themselves to drive the dirty flag, clearing it before a change
 * whose effect they check.
 */
#include "game/data/player/ProgressData.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/player/IRankManager.h"
#include "game/data/player/testing/ProgressRun.h"
#include "kit/core/Log.h"

namespace Game::Data::ProgressData_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::ProgressRun;

// Rank 1 per 1000 rank points, as far as these tests care.
class ThousandsRank final : public IRankManager {
public:
    // Integer division drops the remainder: 3999 / 1000 is 3, plus 1 gives rank 4, and 4000 is the
    // first value of rank 5.
    int32_t GetRankForXp(int64_t experience) override { return static_cast<int32_t>(experience / 1000) + 1; }
    // Gives the lowest experience of a rank, matching the method above: rank 4 needs 3000.
    int64_t GetRequiredExpForRank(int32_t rank) override { return static_cast<int64_t>(rank - 1) * 1000; }
    int32_t GetRankPointsEarn(int32_t upgradePoints, int32_t bonus) override { return upgradePoints + bonus; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

TEST(ProgressData, AFreshPlayerStartsAtZeroAndCountsThisStart) {
    ConfigTestbed bed;
    ProgressRun run(bed);
    // Starts true so that only a false seen by the subscription can clear it. That false is the
    // value Loaded holds on subscribing, since loading changes it to true.
    bool loadedBeforeHand = true;
    kit::Disposable watch = run.progress.Loaded().Subscribe([&](bool loaded) {
        if (!loaded) {
            loadedBeforeHand = false;
        }
    });
    const kit::DateTime before = kit::DateTime::UtcNow();
    run.Load();

    EXPECT_FALSE(loadedBeforeHand) << "nothing may take the progress for loaded before its start is counted";
    EXPECT_TRUE(run.progress.Loaded().Value());
    EXPECT_EQ(run.progress.Level(), 0);
    EXPECT_EQ(run.progress.Xp, 0);
    EXPECT_EQ(run.progress.SessionCount, 1);
    EXPECT_EQ(run.progress.FirstOpenUtc().ToUnixTimeSeconds(), before.ToUnixTimeSeconds());
    EXPECT_EQ(run.manager.CurrentLevel(), 0);
    run.progress.SetLevel(7);
    EXPECT_EQ(run.manager.CurrentLevel(), 7) << "the data manager answers the progress container's level";
    EXPECT_TRUE(run.progress.IsDirty());
    run.progress.OnAfterSave(true);
    EXPECT_TRUE(run.progress.IsDirty()) << "written at every save";

    const std::string saved = kit::Json::Serialize(run.progress);
    // Compares the whole text, so a renamed, reordered or added member fails here and a change to
    // the saved format shows up.
    EXPECT_EQ(saved,
              "{\"level\":7,\"xp\":0,\"last_xp\":0,\"session_count\":1,\"first_open_utc\":" +
                  std::to_string(before.ToUnixTimeSeconds()) +
                  ",\"played_forced_bonus\":[],\"chapter_save_data\":{\"chapter_index\":0,\"mission_index\":0}}");
}

TEST(ProgressData, TheNextStartCountsOneMoreAndKeepsTheFirstOpening) {
    ConfigTestbed bed;
    testing::SavedObjects saved;
    int64_t firstOpen = 0;
    {
        ProgressRun first(bed);
        first.Load();
        first.progress.Xp = 2500;
        first.progress.PlayedForcedBonusMissionIndices = {4, 9};
        first.progress.ProceedToNextChapter();
        // Has to follow ProceedToNextChapter, which sets the mission back to 0; in this order the
        // position ends as {1, 3}.
        first.progress.SetChapterMissionIndex(3);
        firstOpen = first.progress.FirstOpenUtc().ToUnixTimeSeconds();
        saved = first.Save();
    }
    // Later on the game's clock.
    for (int i = 0; i < 3; ++i) {
        // A first opening stamped again at the second start would now differ from firstOpen, which
        // is held in whole seconds.
        bed.Tick(1.0f);
    }
    ProgressRun second(bed);
    second.Load(saved);
    EXPECT_EQ(second.progress.SessionCount, 2);
    EXPECT_EQ(second.progress.FirstOpenUtc().ToUnixTimeSeconds(), firstOpen);
    EXPECT_EQ(second.progress.Xp, 2500);
    EXPECT_EQ(second.progress.PlayedForcedBonusMissionIndices, (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(second.progress.ChapterSaveData, (Meta::ChapterSaveData{1, 3}));
}

TEST(ProgressData, ChapterMovesAndTheRankManagersAnswer) {
    ConfigTestbed bed;
    ProgressRun run(bed);
    run.Load();
    ProgressData& progress = run.progress;
    progress.SetChapterSaveData({2, 4});
    EXPECT_EQ(progress.ChapterSaveData, (Meta::ChapterSaveData{2, 4}));
    progress.SetChapterIndex(5);
    EXPECT_EQ(progress.ChapterSaveData, (Meta::ChapterSaveData{5, 0}));
    // Sets a mission other than 0 first, so that the next line shows the reset: {5, 2} becomes {6,
    // 0}.
    progress.SetChapterMissionIndex(2);
    progress.ProceedToNextChapter();
    EXPECT_EQ(progress.ChapterSaveData, (Meta::ChapterSaveData{6, 0}));

    {
        kit::LogCapture log;
        // Asked twice, since the second call must find the error already reported and stay silent.
        EXPECT_EQ(progress.GetCurrentRank(), 0);
        EXPECT_EQ(progress.GetCurrentRank(), 0);
        EXPECT_EQ(log.CountContaining("no rank manager"), 1u) << "said once, not at every question";
    }
    ThousandsRank ranks;
    progress.UseRankManager(&ranks);
    progress.Xp = 3999;
    EXPECT_EQ(progress.GetCurrentRank(), 4);
}

TEST(UpgradeData, LevelsReadAsAtLeastOneAndPerVehicleKeysNameTheType) {
    using T = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    UpgradeData upgrades;
    EXPECT_EQ(upgrades.Get(T::TorpedoSpeed), 1) << "never set";
    // Zero and a negative number are both stored levels that Get must lift to 1. A vehicle's level
    // is stored under its id, an underscore and the type name.
    ASSERT_TRUE(kit::Json::Populate(R"({"upgrade_levels": {"TorpedoSpeed": 0, "GunDamage": 6},
                                         "vehicle_upgrade_levels": {"GatoSubmarine_Zoom": -3}})",
                                    upgrades));
    EXPECT_EQ(upgrades.Get(T::TorpedoSpeed), 1) << "a stored 0";
    EXPECT_EQ(upgrades.Get(T::GunDamage), 6);
    EXPECT_EQ(upgrades.Get(T::Zoom, "GatoSubmarine"), 1);
    EXPECT_EQ(UpgradeData::VehicleKey("VIISubmarine", T::TorpedoSpeed), "VIISubmarine_TorpedoSpeed");

    // Clears the flag so that the Set below is what raises it.
    upgrades.OnAfterSave(true);
    EXPECT_FALSE(upgrades.IsDirty());
    upgrades.Set(T::TorpedoSpeed, 4, "VIISubmarine");
    EXPECT_TRUE(upgrades.IsDirty());
    EXPECT_EQ(upgrades.Get(T::TorpedoSpeed, "VIISubmarine"), 4);
    EXPECT_EQ(upgrades.Get(T::TorpedoSpeed), 1) << "the global level is its own";
    upgrades.OnAfterSave(false);
    EXPECT_TRUE(upgrades.IsDirty()) << "a save that did not reach the server leaves it dirty";
    EXPECT_NE(kit::Json::Serialize(upgrades).find("\"VIISubmarine_TorpedoSpeed\":4"), std::string::npos);
}

TEST(UpgradeData, TheGunUpgradesRaiseTheMachineAndGatlingGunsButNeverLowerThem) {
    using T = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    UpgradeData upgrades;
    upgrades.Set(T::GunAccuracy, 5);
    upgrades.Set(T::GunReload, 3);
    upgrades.Set(T::GunDamage, 2);
    upgrades.Set(T::MachineGunAccuracy, 9);
    upgrades.Set(T::GatlingGunDamage, 2);
    upgrades.TransferGunUpgrades();
    // Each target ends with the higher of its own level and the gun's: machine gun accuracy keeps
    // 9 against 5, while gatling accuracy rises from 1 to 5. Reload feeds rounds per minute,
    // artillery damage stays at 1, and the source level is unchanged.
    const std::pair<T, int32_t> expected[] = {
        {T::MachineGunAccuracy, 9},        {T::GatlingGunAccuracy, 5}, {T::MachineGunRoundsPerMinute, 3},
        {T::GatlingGunRoundsPerMinute, 3}, {T::MachineGunDamage, 2},   {T::GatlingGunDamage, 2},
        {T::ArtilleryGunDamage, 1},        {T::GunAccuracy, 5},
    };
    for (const auto& [type, level] : expected) {
        EXPECT_EQ(upgrades.Get(type), level) << static_cast<int>(type);
    }
}

TEST(VehicleData, EveryChangeMarksItDirtyUntilAServerWrite) {
    VehicleData vehicles;
    vehicles.OnAfterSave(true);
    ASSERT_FALSE(vehicles.IsDirty());
    vehicles.SetLocked("GatoSubmarine");
    EXPECT_TRUE(vehicles.IsDirty()) << "even when nothing was unlocked";
    vehicles.OnAfterSave(true);
    vehicles.SelectedVehicleId = "GatoSubmarine";
    EXPECT_FALSE(vehicles.IsDirty()) << "setting the field directly leaves it for the next dirty save";
    vehicles.SetSelectedVehicle("VIISubmarine");
    EXPECT_TRUE(vehicles.IsDirty());

    vehicles.SetUnlocked("VIISubmarine");
    // Unlocking the same id twice must still count as one submarine and leave one entry in the
    // JSON.
    vehicles.SetUnlocked("VIISubmarine");
    vehicles.SetAccessed("Zeppelin");
    EXPECT_EQ(vehicles.UnlockedSubmarineCount(), 1);
    // An unlocked vehicle counts as accessed, although the JSON below lists only Zeppelin under
    // accessed_vehicles; the reverse does not hold.
    EXPECT_TRUE(vehicles.IsAccessed("VIISubmarine"));
    EXPECT_TRUE(vehicles.IsAccessed("Zeppelin"));
    EXPECT_FALSE(vehicles.IsUnlocked("Zeppelin"));
    EXPECT_EQ(kit::Json::Serialize(vehicles),
              R"({"selected_vehicle_id":"VIISubmarine",)"
              R"("unlocked_vehicles":["VIISubmarine"],"accessed_vehicles":["Zeppelin"]})");
}

} // namespace
} // namespace Game::Data::ProgressData_test
