/*
 * Loads a saved GunProgressData through ProgressRun and checks which flags OnLoaded changes. The
 * fixture supplies the weapon configuration, the save and the progression answers; the first test
 * installs those answers and the second leaves them out, so the pair shows that the stored flags
 * change only when progression can answer.
 */
#include "game/data/player/GunProgressData.h"

#include <gtest/gtest.h>

#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/player/testing/ProgressRun.h"
#include "kit/core/Log.h"

namespace Game::Data::GunProgressData_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::WeaponConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::ProgressRun;

// A player at level 6 and rank 2 whose save says: the machine gun and the
// flak gun unlocked, the artillery gun locked.
class GunUnlocks : public ::testing::Test {
protected:
    // Each gun covers one path through OnLoaded: no requirement, rank too low, level reached, rank
    // left out, disabled, and a kind that is not known.
    GunUnlocks() {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<WeaponConfigurationDeserialized>(bed, R"({
            "WeaponConfigurations": [
                {"id": "TorpedoLauncher", "is_enabled": true},
                {"id": "BraunM2", "unlock_config": {"unlock_type": "Rank", "unlock_rank": 3}, "is_enabled": true},
                {"id": "GatlingGun", "unlock_config": {"unlock_type": "Level", "unlock_level": 5}, "is_enabled": true},
                {"id": "ArtilleryGun", "unlock_config": {"unlock_type": "Rank"}, "is_enabled": true},
                {"id": "FlakGun", "unlock_config": {"unlock_type": "Rank", "unlock_rank": 30}, "is_enabled": false},
                {"id": "HeavyCannon", "unlock_config": {"unlock_type": 9, "unlock_rank": 1}, "is_enabled": true}
            ]})");
        answers.Level = 6;
        answers.Rank = 2;
    }

    // GatlingGun and TorpedoLauncher have no entry here, so they start out locked.
    const testing::SavedObjects stored = {
        {"GunProgressData",
         R"({"gun_unlock_states": {"BraunM2": true, "FlakGun": true, "ArtilleryGun": false, "HeavyCannon": true}})"}};
    Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn answers;
    ConfigTestbed bed;
};

TEST_F(GunUnlocks, AreDerivedAgainFromProgressionsAnswer) {
    // Must come before Load, because OnLoaded checks for installed progression and leaves early
    // without it.
    kit::Disposable installed = UnlockProgress::Install(answers);
    ProgressRun run(bed);
    // Capturing starts before Load so that the errors logged while loading are caught.
    kit::LogCapture log;
    run.Load(stored);
    const GunProgressData& guns = run.guns;
    EXPECT_TRUE(guns.IsUnlocked("TorpedoLauncher")) << "no requirement: met";
    // The save says true, so this shows that deriving can also take an unlock away.
    EXPECT_FALSE(guns.IsUnlocked("BraunM2")) << "rank 3 asked, rank 2 held: the configuration raised it";
    EXPECT_TRUE(guns.IsUnlocked("GatlingGun")) << "level 5 asked, level 6 held";
    EXPECT_TRUE(guns.IsUnlocked("ArtilleryGun")) << "rank 0 asks for nothing";
    // Rank 30 is far above the rank 2 held, so only skipping the disabled gun can leave it
    // unlocked.
    EXPECT_TRUE(guns.IsUnlocked("FlakGun")) << "a disabled gun keeps its stored state";
    EXPECT_TRUE(guns.IsUnlocked("HeavyCannon")) << "a requirement of no known kind changes nothing";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the requirement of HeavyCannon is of no known kind"));
    // Four flags differ from the save: TorpedoLauncher, GatlingGun and ArtilleryGun open, BraunM2
    // closes.
    EXPECT_TRUE(guns.IsDirty());
}

TEST_F(GunUnlocks, StayAsStoredWithoutARealAnswer) {
    // Guards the premise: with progression installed, the checks below would test the other path.
    ASSERT_EQ(UnlockProgress::Current(), nullptr);
    ProgressRun run(bed);
    kit::LogCapture log;
    run.Load(stored);
    for (const char* gun : {"BraunM2", "FlakGun", "HeavyCannon"}) {
        EXPECT_TRUE(run.guns.IsUnlocked(gun)) << gun << ": an unlocked gun is never taken away for want of an answer";
    }
    EXPECT_FALSE(run.guns.IsUnlocked("ArtilleryGun"));
    // It has no requirement and would open if the flags were derived, so false proves the loop did
    // not run.
    EXPECT_FALSE(run.guns.IsUnlocked("TorpedoLauncher"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the stored gun unlock states stay"));
    // The exact text shows that no entry was added or dropped; the names come out sorted because
    // the flags live in a std::map.
    EXPECT_EQ(kit::Json::Serialize(run.guns),
              R"({"gun_unlock_states":{"ArtilleryGun":false,"BraunM2":true,"FlakGun":true,"HeavyCannon":true}})");
}

} // namespace
} // namespace Game::Data::GunProgressData_test
