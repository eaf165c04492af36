/*
 * Checks the cooldown calculation against a real local store and a clock that stands still. Each
 * test stores an opening date relative to that clock and compares the time left, so the results do
 * not depend on when the tests run. The local time zone is set two hours off UTC, so that mixing
 * local and UTC times would show as an error of 120 minutes.
 */
#include "game/meta/shop/lootbox/LootBoxUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"
#include "game/data/player/LocalData.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace Game::Meta::Shop::LootBoxUtil_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;

// Supplies only the UTC time; the Now() used by the tests comes from the base class.
class SetClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc};
};

class LootBoxCooldownTest : public ::testing::Test {
protected:
    // The data path is pointed at the temporary directory before the database starts, and the
    // store is connected last, once the database is ready.
    LootBoxCooldownTest() {
        kit::DateTime::SetLocalUtcOffset(kit::TimeSpan::FromHours(2));
        engine::ApplicationSettings app;
        app.persistentDataPath = dir.Path().string();
        engine.Service<engine::ApplicationService>().Configure(app);
        db.Init({});
        local.UseDatabase(&db);
    }
    // The offset is shared by the whole process, so it is put back to keep other tests from
    // running in a shifted time zone.
    ~LootBoxCooldownTest() override { kit::DateTime::SetLocalUtcOffset(kit::TimeSpan::Zero()); }

    // What the shop card's buttons store at an opening.
    void OpenedAt(const std::string& key, kit::TimeSpan ago) { local.SetDateDirect(key, clock.Now() - ago); }

    // Declared first so that it is destroyed last, after the engine and the database that were set
    // up on its path.
    kit::testing::TempDir dir;
    engine::Engine engine;
    Pellan::Morsk::DB::DataBaseService db;
    Data::LocalData local;
    SetClock clock;
};

TEST_F(LootBoxCooldownTest, EachWayCoolsDownFromItsOpeningByItsOwnHours) {
    // Zero hours mean different things for the two ways: they switch the free way off but leave
    // the video way on without a wait. The video way is switched off by a negative value.
    const struct {
        const char* name;
        float freeHours;
        float rvHours;
        double openedMinutesAgo;
        bool free;
        bool rv;
        double freeLeftMinutes;
        double rvLeftMinutes;
    } cases[] = {
        {"free off, video at zero", 0.0f, 0.0f, 0.0, false, true, 0.0, 0.0},
        {"video off", 4.0f, -1.0f, 60.0, true, false, 180.0, 0.0},
        {"both cooling", 4.0f, 1.0f, 30.0, true, true, 210.0, 30.0},
        {"exactly run out", 4.0f, 1.0f, 240.0, true, true, 0.0, 0.0},
        {"long past", 4.0f, 1.0f, 60.0 * 24 * 30, true, true, 0.0, 0.0},
        // A clock set back before the opening waits for the whole cooldown
        // plus the time set back.
        {"clock set back", 4.0f, 1.0f, -60.0, true, true, 300.0, 120.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LootBoxConfigData box;
        box.Identifier = "ammo-small";
        box.FreeCooldownHrs = c.freeHours;
        box.RvCooldownHrs = c.rvHours;
        // Both ways get the same opening time, so differing results can come only from their own
        // hours. Opened 30 minutes ago, 4 hours leave 240 - 30 = 210 minutes and 1 hour leaves 60
        // - 30 = 30.
        OpenedAt(LootBoxUtil::LastFreeKey(box.Identifier), kit::TimeSpan::FromMinutes(c.openedMinutesAgo));
        OpenedAt(LootBoxUtil::LastRvKey(box.Identifier), kit::TimeSpan::FromMinutes(c.openedMinutesAgo));
        EXPECT_EQ(box.CanGetFree(), c.free);
        EXPECT_EQ(box.CanGetWithRv(), c.rv);
        EXPECT_NEAR(LootBoxUtil::GetRemainingTimeFree(local, box, clock).TotalMinutes(), c.freeLeftMinutes, 1e-3);
        EXPECT_NEAR(LootBoxUtil::GetRemainingTimeRv(local, box, clock).TotalMinutes(), c.rvLeftMinutes, 1e-3);
    }
    EXPECT_EQ(LootBoxUtil::LastFreeKey("shard-big"), "shard-big_last_free");
    EXPECT_EQ(LootBoxUtil::LastRvKey("shard-big"), "shard-big_last_rv");
}

TEST_F(LootBoxCooldownTest, NoDateOrAnUnreadableOneCountsAsNoOpeningLoggedOnce) {
    kit::LogCapture log;
    // A key that was never written is the normal state of a new player and must not log anything.
    EXPECT_EQ(LootBoxUtil::GetRemainingTime(local, "ammo-big_last_free", 8.0f, clock), kit::TimeSpan::Zero());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    local.SetStringDirect("ammo-big_last_free", "yesterday-ish");
    // The first call logs the bad text and deletes it, so the other two find no entry and stay
    // silent.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LootBoxUtil::GetRemainingTime(local, "ammo-big_last_free", 8.0f, clock), kit::TimeSpan::Zero());
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "cannot be read"));

    // The next opening starts a cooldown as usual.
    OpenedAt("ammo-big_last_free", kit::TimeSpan::Zero());
    EXPECT_NEAR(LootBoxUtil::GetRemainingTime(local, "ammo-big_last_free", 8.0f, clock).TotalHours(), 8.0, 1e-6);
}

} // namespace
} // namespace Game::Meta::Shop::LootBoxUtil_test
