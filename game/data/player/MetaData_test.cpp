/*
 * Follows numbers from the live player containers through MetaData into its summary and its JSON.
 * The first test joins four containers under one manager, changes the sources and checks that the
 * snapshot moves only on a refresh. The second loads a snapshot from JSON with no manager, where a
 * refresh must leave it alone.
 */
#include "game/data/player/MetaData.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/data/player/ProgressData.h"
#include "kit/json/Json.h"

namespace Game::Data::MetaData_test {
namespace {

// A rank table simple enough to check by hand: one rank per thousand experience points, rounded
// down, so 5400 gives rank 5.
class RankByThousands final : public IRankManager {
public:
    int32_t GetRankForXp(int64_t experience) override { return static_cast<int32_t>(experience / 1000); }
    int64_t GetRequiredExpForRank(int32_t rank) override { return static_cast<int64_t>(rank) * 1000; }
    int32_t GetRankPointsEarn(int32_t upgradePoints, int32_t bonus) override { return upgradePoints + bonus; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

TEST(MetaData, EverySaveStoresTheCurrentNumbersUnderThePublicKeys) {
    RankByThousands ranks;
    ProgressData progress;
    progress.UseRankManager(&ranks);
    CurrencyData currencies;
    PlayerProfileData profile;
    MetaData meta;
    // Declared after the containers it is given, so it is destroyed before them.
    DataManager manager;
    manager.Use({&currencies, &progress, &meta, &profile}, {});

    EXPECT_FALSE(meta.GetSummary().HasProgress());
    progress.SetLevel(17);
    progress.Xp = 5400;
    // Needs 64 bits; a balance narrowed to int32_t anywhere between the currency and the JSON
    // would fail the checks below.
    currencies.GetProperty(CurrencyType::GoldHammers).SetValue(5000000000LL);
    currencies.GetProperty(CurrencyType::UpgradePoints).SetValue(321);
    profile.SetPlayerProfileDisplayName("Captain");
    profile.SetPlayerProfilePictureId("flag_7");
    EXPECT_EQ(meta.GetSummary().Level, 0) << "the stored numbers until a refresh";

    // Called directly in place of a real save, as this hook is what refreshes the snapshot.
    meta.OnBeforeSave();
    const MetaDataSummary summary = meta.GetSummary();
    EXPECT_EQ(summary.Rank, 5);
    EXPECT_EQ(summary.Level, 17);
    EXPECT_EQ(summary.GoldHammers, 5000000000LL);
    EXPECT_EQ(summary.UpgradePoints, 321);
    EXPECT_TRUE(summary.HasProgress());
    EXPECT_EQ(meta.DisplayName, "Captain");
    EXPECT_EQ(meta.FlagId, "flag_7");
    EXPECT_TRUE(meta.IsPublicRead());
    // A successful cloud write is the case that cleans other containers; this one must stay dirty.
    meta.OnAfterSave(true);
    EXPECT_TRUE(meta.IsDirty()) << "written at every save";

    // What another player reads of the saved object.
    const std::string json = kit::Json::Serialize(meta);
    // Looks for each key with its value as a fragment, so the order of the fields in the JSON does
    // not matter.
    for (const char* part : {"\"rank\":5", "\"level\":17", "\"gold_hammers\":5000000000", "\"upgrade_points\":321",
                             "\"display_name\":\"Captain\"", "\"flag_id\":\"flag_7\""}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
    }

    progress.SetLevel(18);
    // Only the refreshing getter can see 18, since no save hook ran after the level changed.
    EXPECT_EQ(meta.GetSummaryWithUpdate().Level, 18);
}

TEST(MetaData, WithoutItsManagerTheStoredValuesStay) {
    MetaData meta;
    // Four different numbers, so two fields swapped in the JSON mapping or the summary would be
    // noticed.
    ASSERT_TRUE(kit::Json::Populate(R"({"rank":3,"level":9,"gold_hammers":4,"upgrade_points":2})", meta));
    const MetaDataSummary summary = meta.GetSummaryWithUpdate();
    EXPECT_EQ(summary.Rank, 3);
    EXPECT_EQ(summary.Level, 9);
    EXPECT_EQ(summary.GoldHammers, 4);
    EXPECT_EQ(summary.UpgradePoints, 2);
}

} // namespace
} // namespace Game::Data::MetaData_test
