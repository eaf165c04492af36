/*
 * Checks that a free opening replaces the box's pending notification with one for the next free
 * opening. The fixture wires a handler through a rig's container to a fixed clock and to a
 * recorder that turns scheduling and abort calls into strings. ClaimedFree stamps the opening in
 * local data and then calls the handler, which is the order the handler needs because the
 * remaining time counts from that stamp. The test compares the recorded strings, so both the calls
 * and their order matter.
 */
#include "game/meta/shop/lootbox/LootboxNotificationHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/services/notifications/INotificationHandler.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"
#include "game/data/player/LocalData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/meta/shop/lootbox/LootBoxUtil.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop::LootboxNotificationHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;

// Stands still unless a test changes it, so no time passes between stamping an opening and working
// out what is left of its cooldown.
class SetClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc};
};

// Records what would be scheduled.
class NotificationsSeen final : public Core::INotificationHandler {
public:
    bool AreNotificationsEnabled() const override { return true; }
    void SetAreNotificationsEnabled(bool) override {}
    bool HasAuthorization() const override { return true; }
    std::string GetLastRespondedNotification() override { return ""; }
    void ClearAll() override {}
    // The absolute-time overload records no delay, so a handler that used it would fail the
    // comparison with "in 240".
    void CreateNotification(const std::string& id, const std::string&, const std::string&, kit::DateTime) override {
        events.push_back("create " + id);
    }
    void CreateNotification(const std::string& id, const std::string&, const std::string&,
                            kit::TimeSpan delay) override {
        // The cast cuts off part minutes: a delay of 239.9 minutes would be recorded as 239.
        events.push_back("create " + id + " in " + std::to_string(static_cast<int>(delay.TotalMinutes())));
    }
    void AbortNotification(const std::string& id) override { events.push_back("abort " + id); }
    void RequestAuthorization(std::function<void()>) override {}
    void Dispose() override {}

    std::vector<std::string> events;
};

// Builds the look that gives a box its notification text; the rig holds one for "shard-big" and
// none for "trophy-big".
std::shared_ptr<const IRewardable> Box(const std::string& id, const std::string& key) {
    auto box = std::make_shared<LootBoxRewardable>();
    box->Identifier = id;
    box->NotificationKey = key;
    return box;
}

class FreeBoxNotificationTest : public ::testing::Test {
protected:
    FreeBoxNotificationTest()
        : rig({Box("shard-big", "shard_big_free")}, {&local}, [this](kit::DiContainer& c) {
              c.Bind<Online::ITimeProvider>().FromInstance(clock);
              c.Bind<Core::INotificationHandler>().FromInstance(seen);
          }) {
        // The database is attached before the handler starts, since ClaimedFree writes its stamp
        // through local data.
        db.Init({});
        local.UseDatabase(&db);
        handler.Inject(rig.Project());
        handler.OnAllInitFinished();
    }

    // Plays the part of the shop card: it stores the opening's date first, then reports the claim
    // with a config that carries just the id and the cooldown.
    void ClaimedFree(const std::string& id, float hours) {
        LootBoxConfigData box;
        box.Identifier = id;
        box.FreeCooldownHrs = hours;
        local.SetDateDirect(LootBoxUtil::LastFreeKey(id), clock.Now());
        handler.FreeLootBoxClaimed(box);
    }

    Data::LocalData local;
    SetClock clock;
    NotificationsSeen seen;
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
    LootboxNotificationHandler handler;
};

TEST_F(FreeBoxNotificationTest, AFreeOpeningSchedulesTheNextOneOrSkipsIt) {
    ASSERT_TRUE(rig.started);
    const struct {
        const char* id;
        float hours;
        // The stamp is the current time, so all 4 hours remain: 4 * 60 = 240 minutes. The abort
        // comes first and clears what an earlier opening scheduled.
        std::vector<std::string> events;
    } cases[] = {
        {"shard-big", 4.0f, {"abort shard-big_free_available", "create shard-big_free_available in 240"}},
        {"shard-big", 0.0f, {"abort shard-big_free_available"}},
        // No look of that box: nothing to say.
        {"trophy-big", 4.0f, {"abort trophy-big_free_available"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.hours));
        // The recorder is shared by the cases, so it is emptied before each claim.
        seen.events.clear();
        ClaimedFree(c.id, c.hours);
        EXPECT_EQ(seen.events, c.events);
    }
}

} // namespace
} // namespace Game::Meta::Shop::LootboxNotificationHandler_test
