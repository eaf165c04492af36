/*
 * Runs the live-ops service on loopback and checks it from both sides: with raw calls that show
 * its status codes and rules, and through the game's client, whose copy of the player must end up
 * equal to the service's. The fixture writes a small content folder and starts a rig over it, and
 * each test then moves the service's clock, restarts the service or relaunches the device through
 * that rig. The content tests build a rig of their own for each case, because they need a folder
 * that is broken before the service reads it.
 */
#include "backends/liveops/LiveOpsServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backends/liveops/LiveOpsAvailability.h"
#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/testing/LiveOpsTestModels.h"
#include "backends/liveops/testing/LiveOpsTestRig.h"
#include "engine/device/Files.h"
#include "engine/web/WebRequestService.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace backends::LiveOpsServer_test {
namespace {

using Json = nlohmann::json;
using testing::LiveOpsTestRig;

// The service on loopback over the small test content, and a player of it.
class LiveOpsService : public ::testing::Test {
protected:
    // The content is written before the rig is made, since the service reads the folder when it
    // starts. HasContent is asserted apart from Started because a service with unusable content
    // still starts; without this check each test would fail later with a less clear reason.
    void SetUp() override {
        testing::WriteTestContent(_source.Path());
        rig = std::make_unique<LiveOpsTestRig>(_source.Path().string());
        ASSERT_TRUE(rig->Started());
        ASSERT_TRUE(rig->Server().HasContent());
    }

    // Signs a player up with a raw call, without the client, so tests of the service's rules
    // depend on no device state. An answer object without "PlayerId" gives an empty id.
    std::string NewPlayer() {
        const engine::WebResponse answer = rig->Raw({engine::HttpMethod::Post, LiveOpsProtocol::PlayersPath});
        EXPECT_EQ(answer.responseCode, 200) << answer.text;
        return Json::parse(answer.text, nullptr, false).value("PlayerId", std::string());
    }
    // The body goes out just as given, which lets a test report things that the game's client
    // would not send.
    engine::WebResponse Post(const std::string& player, const char* path, const Json& body) {
        return rig->Raw({engine::HttpMethod::Post, path, body.dump(), player});
    }
    // The player as the service hands it to clients. Tests take it before and after an action and
    // compare the two as a whole, so a change in any field shows.
    Json PlayerState(const std::string& player) {
        const engine::WebResponse answer = rig->Raw({engine::HttpMethod::Get, LiveOpsProtocol::PlayerPath, {}, player});
        EXPECT_EQ(answer.responseCode, 200) << answer.text;
        return Json::parse(answer.text, nullptr, false);
    }

    std::unique_ptr<LiveOpsTestRig> rig;

private:
    kit::testing::TempDir _source;
};

TEST_F(LiveOpsService, LimitsAndCooldownsFollowTheServiceClock) {
    const std::string player = NewPlayer();
    // The steps share one player and one clock, so their order matters: each builds on the
    // purchases and the time of those before it.
    struct Step {
        const char* slot;
        const char* storeItem;
        int64_t advance; // seconds on the service's clock before the report
        int64_t secondsLeft; // 0: accepted; else refused, with this wait
    };
    const int64_t never = LiveOpsAvailability::NeverSeconds;
    // Traced for "slot.limited": purchases at 0 s and 10 s use up the two of the cycle that began
    // at 0 s, so at 10 s the wait is 3600 - 10 = 3590. At 3599 s it is 1, and at 3600 s a new
    // cycle begins. For "slot.cooldown" the refusal at 89 s does not start the wait again: one
    // second later the purchase is accepted.
    const Step steps[] = {
        // Two per cycle of an hour; the cycle begins with its first purchase.
        {"slot.limited", "si.ad", 0, 0},
        {"slot.limited", "si.ad", 10, 0},
        {"slot.limited", "si.ad", 0, 3590},
        {"slot.limited", "si.ad", 3589, 1},
        {"slot.limited", "si.ad", 1, 0},
        // 90 s after each purchase.
        {"slot.cooldown", "si.free", 0, 0},
        {"slot.cooldown", "si.free", 89, 1},
        {"slot.cooldown", "si.free", 1, 0},
        // The slot's other store item, under its own logic: twice in a life.
        {"slot.soft", "si.alt", 0, 0},
        {"slot.soft", "si.alt", 100000, 0},
        {"slot.soft", "si.alt", 100000, never},
        // The slot's own store item counts apart from it.
        {"slot.soft", "si.soft", 0, 0},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        // The clock moves before the report, so a step's wait is counted from the time after its
        // own advance.
        rig->Advance(step.advance);
        const engine::WebResponse answer =
            Post(player, LiveOpsProtocol::PurchasesPath, {{"StoreItem", step.storeItem}, {"Slot", step.slot}});
        if (step.secondsLeft == 0) {
            EXPECT_EQ(answer.responseCode, 200) << "step " << i << ": " << answer.text;
        } else {
            EXPECT_EQ(answer.responseCode, 409) << "step " << i;
            // The wait is read from the refusal's text, so a change to that wording in the service
            // has to be made here too.
            EXPECT_NE(answer.text.find("for another " + std::to_string(step.secondsLeft) + " s"), std::string::npos)
                << "step " << i << ": " << answer.text;
        }
    }
    // What the service counts is what a client is shown.
    const Json state = PlayerState(player);
    // Starts at a value that no count can have, so a missing entry for the slot fails the check
    // below.
    int limited = -1;
    for (const Json& usage : state["Usage"]) {
        if (usage["Slot"] == "slot.limited") {
            limited = usage["Count"].get<int>();
            // The fifth step opened the second cycle 3600 s after the start, and its purchase is
            // the only one in it, hence a count of 1. The later steps moved the clock far past
            // that cycle, yet the entry still shows it, as no further purchase was made in the
            // slot.
            EXPECT_EQ(usage["CycleStart"].get<int64_t>(), LiveOpsTestRig::StartTime + 3600);
        }
    }
    EXPECT_EQ(limited, 1);
}

TEST_F(LiveOpsService, RefusedReportsAndKeysChangeNothing) {
    const std::string player = NewPlayer();
    // One store payment that counts, so that its order id is known.
    ASSERT_EQ(Post(player, LiveOpsProtocol::PurchasesPath,
                   {{"StoreItem", "si.store"}, {"Payment", {{"ProductId", "com.test.gems"}, {"OrderId", "order-1"}}}})
                  .responseCode,
              200);
    // Four gems held make the later report of 7 more come to 11, which is over the item's stack
    // limit.
    ASSERT_EQ(Post(player, LiveOpsProtocol::InventoryPath, {{"Changes", {{{"Item", "gem"}, {"Amount", 4}}}}})
                  .responseCode,
              200);
    const Json before = PlayerState(player);
    // Taken after the setup calls, so that only lines written from here on are counted against the
    // cases.
    const auto logBefore = rig->ServerLog().size();

    // An id that this service never handed out.
    const std::string stranger = "0123abcd-0000-4000-8000-00000000abcd";
    const std::string wrongKey = "WRONGKEYWRONGKEYWRONGKEYWRONGK";
    struct Case {
        const char* what;
        LiveOpsTestRig::RawCall call;
        long status;
    };
    // Reports for the test's player unless another id is given.
    auto purchase = [&](Json body, std::string who = {}) {
        return LiveOpsTestRig::RawCall{engine::HttpMethod::Post, LiveOpsProtocol::PurchasesPath, body.dump(),
                                       who.empty() ? player : who};
    };
    auto inventory = [&](const char* item, int amount) {
        return LiveOpsTestRig::RawCall{engine::HttpMethod::Post, LiveOpsProtocol::InventoryPath,
                                       Json{{"Changes", {{{"Item", item}, {"Amount", amount}}}}}.dump(), player};
    };
    // This purchase would be accepted with the right key, so the key is the only reason left to
    // refuse it. Had it gone through, the player's usage would differ from the state taken before.
    auto withoutKey = purchase({{"StoreItem", "si.free"}, {"Slot", "slot.cooldown"}});
    withoutKey.withKey = false;
    auto withWrongKey = purchase({{"StoreItem", "si.free"}, {"Slot", "slot.cooldown"}});
    withWrongKey.key = wrongKey;
    auto contentWithoutKey = LiveOpsTestRig::RawCall{engine::HttpMethod::Get, LiveOpsProtocol::ContentPath};
    contentWithoutKey.withKey = false;

    // 401 stands for a missing or wrong key, 400 for a body that does not describe one purchase,
    // 404 for an unknown player, slot or item, and 409 for a report that the rules refuse. An
    // unknown offer is answered with 409 as well, not with 404. The repeated order differs from
    // the accepted one in nothing, so its id alone is what gets it refused.
    const Case cases[] = {
        {"content without the key", contentWithoutKey, 401},
        {"a report without the key", withoutKey, 401},
        {"a report with another key", withWrongKey, 401},
        {"a store price without its payment", purchase({{"StoreItem", "si.store"}, {"Slot", "slot.store"}}), 409},
        {"a payment for another product",
         purchase({{"StoreItem", "si.store"}, {"Payment", {{"ProductId", "com.test.other"}, {"OrderId", "order-2"}}}}),
         409},
        {"a payment for a free store item",
         purchase({{"StoreItem", "si.free"}, {"Payment", {{"ProductId", "com.test.gems"}, {"OrderId", "order-3"}}}}),
         409},
        {"an order id reported again",
         purchase({{"StoreItem", "si.store"}, {"Payment", {{"ProductId", "com.test.gems"}, {"OrderId", "order-1"}}}}),
         409},
        {"a slot that does not sell the store item", purchase({{"StoreItem", "si.free"}, {"Slot", "slot.limited"}}),
         409},
        {"a free store item without its slot", purchase({{"StoreItem", "si.ad"}}), 409},
        {"an unknown offer", purchase({{"Offer", "offer.none"}}), 409},
        {"an unknown slot", purchase({{"StoreItem", "si.ad"}, {"Slot", "slot.none"}}), 404},
        {"both an offer and a store item", purchase({{"Offer", "offer.once"}, {"StoreItem", "si.ad"}}), 400},
        {"an unknown player", purchase({{"StoreItem", "si.free"}, {"Slot", "slot.cooldown"}}, stranger), 404},
        {"a body that is no object", {engine::HttpMethod::Post, LiveOpsProtocol::PurchasesPath, "[1]", player}, 400},
        {"removing more than held", inventory("coin", -1), 409},
        {"more than the stack holds", inventory("gem", 7), 409},
        {"an unknown item", inventory("ruby", 1), 404},
    };
    for (const Case& c : cases) {
        const engine::WebResponse answer = rig->Raw(c.call);
        EXPECT_EQ(answer.responseCode, c.status) << c.what << ": " << answer.text;
        EXPECT_NE(answer.text.find("\"Error\""), std::string::npos) << c.what;
    }
    // Compared once after all the cases: a refused call that still left a trace, such as a used
    // order or a counted purchase, would show here.
    EXPECT_EQ(PlayerState(player), before);

    // Each refusal is one line; none names the key or a player.
    const auto log = rig->ServerLog();
    // Equal, not just at least: the successful read of the player above must not add a line
    // either.
    EXPECT_EQ(log.size() - logBefore, std::size(cases));
    // Goes through the whole log, including the lines written at startup and by the accepted
    // calls.
    for (const std::string& line : log) {
        EXPECT_EQ(line.find(rig->Client().Settings().credentials.publicKey), std::string::npos) << line;
        EXPECT_EQ(line.find(wrongKey), std::string::npos) << line;
        EXPECT_EQ(line.find(player), std::string::npos) << line;
        EXPECT_EQ(line.find(stranger), std::string::npos) << line;
    }
}

// The service's answer to an inventory change carries its whole inventory.
// Sent together, changes could be answered in another order than the
// service did them, and the last answer to arrive would then take back a
// change the device had made: they go one at a time.
TEST_F(LiveOpsService, InventoryChangesGoOneAtATimeAndTheLastAnswerHoldsThemAll) {
    auto ready = rig->StartClient();
    ASSERT_TRUE(ready && ready->success) << (ready ? ready->message : "no answer");
    LiveOpsClient& client = rig->Client();
    const auto* coin = client.Find<LiveOpsInventoryItem>("coin");
    ASSERT_NE(coin, nullptr);
    auto& web = rig->Engine().Service<engine::WebRequestService>();
    // Holding the calls keeps the first change unanswered, so the counts below do not depend on
    // how fast the service is.
    rig->Server().HoldCalls(true);
    client.AddItems(*coin, 7);
    client.RemoveItems(*coin, 2);
    client.AddItems(*coin, 4);
    // 7 - 2 + 4 = 9, reached before the service has answered anything.
    EXPECT_EQ(client.InventoryAmount(*coin), 9) << "the device shows its changes at once";
    EXPECT_EQ(web.PendingCount(), 1u) << "the later changes wait for the answer to the first";
    // Counts the change under way and the two that wait behind it.
    EXPECT_EQ(client.PendingCalls(), 3u);
    rig->Server().HoldCalls(false);
    // The service's inventory passes through 7, 5 and 9 coins as the changes are done in turn;
    // only the last of these may remain on the device.
    ASSERT_TRUE(rig->Settle());
    EXPECT_EQ(client.InventoryAmount(*coin), 9);
    EXPECT_EQ(PlayerState(client.UserId())["Inventory"], (Json{{"coin", 9}}));
}

TEST_F(LiveOpsService, KeepsPlayersAcrossARestartAndSetsADamagedStateAside) {
    auto ready = rig->StartClient();
    ASSERT_TRUE(ready && ready->success) << (ready ? ready->message : "no answer");
    LiveOpsClient& client = rig->Client();
    const auto* coin = client.Find<LiveOpsInventoryItem>("coin");
    const auto* test = client.Find<LiveOpsAbTest>("test.shop");
    ASSERT_TRUE(coin && test);
    client.AddItems(*coin, 7);
    client.RemoveItems(*coin, 2);
    client.StartAbTest(*test, 1);
    client.LoadProfile<testing::TestProfile>([](testing::TestProfile& profile) { profile.Data.SetLevel(4); });
    // Settled here so that the service holds the 5 coins before the next removal asks for more.
    ASSERT_TRUE(rig->Settle());
    // Removing more than is held takes what there is.
    client.RemoveItems(*coin, 1000);
    // The removal stops at zero, so 5 coins become 0 and then 3. Without that floor the device
    // would be at -992.
    client.AddItems(*coin, 3);
    ASSERT_TRUE(rig->Settle());
    EXPECT_EQ(client.InventoryAmount(*coin), 3);

    const std::string player = client.UserId();
    const Json before = PlayerState(player);
    EXPECT_EQ(before["Inventory"], (Json{{"coin", 3}}));
    // The outer "Data" is the body of the stored cloud profile, and the inner one is the profile's
    // own section that holds the level.
    EXPECT_EQ(before["Profile"]["Data"]["Data"]["Level"], 4);

    ASSERT_TRUE(rig->Restart());
    // The restarted service knows the player only from its state file, so equality shows that
    // everything above had been saved.
    EXPECT_EQ(PlayerState(player), before);
    // A test is started once: a second start keeps the first variant.
    const engine::WebResponse again = Post(player, LiveOpsProtocol::TestsPath, {{"Test", "test.shop"}, {"Variant", 0}});
    // Variant 1 was started through the client; this asks for 0, so an overwrite would be seen in
    // the next check.
    EXPECT_EQ(again.responseCode, 409);
    EXPECT_EQ(PlayerState(player)["Tests"], (Json{{{"Test", "test.shop"}, {"Variant", 1}}}));

    // A damaged state is kept aside, and the device brings its profile to
    // the new player the service makes for it.
    ASSERT_TRUE(rig->Restart([&] { testing::WriteFile(rig->StatePath(), "{\"Players\": [1, 2"); }));
    EXPECT_EQ(rig->ServerLogCount("is damaged (not JSON); it is kept as '" + rig->StatePath() + ".damaged'"), 1u);
    EXPECT_TRUE(std::filesystem::exists(rig->StatePath() + ".damaged"));
    // The device keeps its folder, and with it the id of a player that the service no longer has.
    rig->Relaunch();
    // Capturing begins before the start, because the warning is written while the client signs in.
    kit::LogCapture log;
    ready = rig->StartClient();
    ASSERT_TRUE(ready && ready->success) << (ready ? ready->message : "no answer");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "does not know this install's player"));
    ASSERT_TRUE(rig->Settle());
    const std::string newPlayer = rig->Client().UserId();
    EXPECT_NE(newPlayer, player);
    // The new player began with an empty profile on the service, so level 4 can only have come
    // from the device's copy.
    EXPECT_EQ(PlayerState(newPlayer)["Profile"]["Data"]["Data"]["Level"], 4);
}

TEST_F(LiveOpsService, AProfileConflictKeepsTheCloudCopy) {
    struct Conflicts : ILiveOpsListener {
        int seen = 0;
        void OnProfileConflict(LiveOpsProfileConflict&) override { ++seen; }
    };
    // Settles after each change, so that its upload is done, or has failed, before the next step
    // of the story.
    auto write = [&](std::function<void(testing::TestProfile&)> change) {
        rig->Client().LoadProfile<testing::TestProfile>(std::move(change));
        rig->Settle();
    };
    // Device A signs the player up and marks the shop opened.
    ASSERT_TRUE(rig->StartClient()->success);
    write([](testing::TestProfile& p) { p.Info.SetShopOpened(true); });
    // Device B is a copy of A's install: the same player.
    const std::string deviceB = rig->DeviceFolder() + "_b";
    // Copied only after the shop change has settled, so both devices set out from the same profile
    // and the same player.
    std::filesystem::copy(rig->DeviceFolder(), deviceB, std::filesystem::copy_options::recursive);

    // A changes the level while the service is down; its copy keeps it.
    rig->Server().Stop();
    // With the service stopped, level 3 stays on device A, and the cloud still has the profile
    // from before the copy.
    write([](testing::TestProfile& p) { p.Data.SetLevel(3); });
    ASSERT_TRUE(rig->Server().Start());

    // B changes it too, and the cloud takes B's.
    rig->Relaunch(deviceB);
    ASSERT_TRUE(rig->StartClient()->success);
    // Device B started from that same cloud profile, so its level 5 is taken without a conflict.
    write([](testing::TestProfile& p) { p.Data.SetLevel(5); });

    // A comes back: both copies moved; the cloud's is kept.
    rig->Relaunch();
    Conflicts listener;
    // Set before the start, because the conflict is found and reported during it.
    kit::Disposable listening = rig->Client().SetListener(listener);
    kit::LogCapture log;
    ASSERT_TRUE(rig->StartClient()->success);
    EXPECT_EQ(listener.seen, 1);
    EXPECT_TRUE(log.Contains("the cloud copy is kept"));
    // Values that the profile must replace: if the callback below never ran, both checks would
    // fail.
    int level = -1;
    bool opened = false;
    rig->Client().LoadProfile<testing::TestProfile>([&](testing::TestProfile& p) {
        level = p.Data.Level;
        opened = p.Info.ShopOpened;
    });
    rig->Settle();
    // 5 is what device B wrote; 3, device A's change made offline, is given up.
    EXPECT_EQ(level, 5);
    // This was set before the devices parted, so the cloud copy has it too and keeping that copy
    // does not lose it.
    EXPECT_TRUE(opened);
    // Settled: the next start finds nothing to decide.
    rig->Relaunch();
    // A new listener counts from zero, so the conflict already seen is not mixed in with this
    // start.
    Conflicts later;
    kit::Disposable listeningLater = rig->Client().SetListener(later);
    ASSERT_TRUE(rig->StartClient()->success);
    EXPECT_EQ(later.seen, 0);
}

// Content that cannot be used is one error; the service runs on without it,
// and a client's start says so.
TEST(LiveOpsServiceContent, DamagedContentIsOneErrorAndTheServiceRunsWithout) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* named; // what the error line names
    };
    // Each case replaces one file of content that is otherwise usable, so the named fault is the
    // one that stops the load. In the third, "Coin" is built on "Gold", which is neither declared
    // in "Models" nor a kind of the service, so the chain ends nowhere.
    const Case cases[] = {
        {"a manifest that is not JSON", "Content.json", "{\"DeployVersion\": 1,", "Content.json is not JSON"},
        {"a record file outside the folder", "Content.json",
         R"({"DeployVersion": 1, "Models": {}, "Records": ["../Records.json"]})", "must name files beside it"},
        {"a model of no service kind", "Content.json",
         R"({"DeployVersion": 1, "Models": {"Coin": "Gold"}, "Records": ["Records.json"]})",
         "model \"Coin\" comes down to no service kind"},
        {"a link to nothing", "Records.json",
         R"({"Records": [{"Id": "s", "Model": "StoreSlot", "StoreItem": "missing"}]})",
         "Records.json: record \"s\" links \"StoreItem\" to \"missing\""},
        {"a soft price without items", "Records.json",
         R"({"Records": [{"Id": "i", "Model": "StoreItem", "Price": {"Kind": "Soft"}}]})",
         "record \"i\" has a soft price without \"Items\""},
        {"an id used twice", "Records.json",
         R"({"Records": [{"Id": "a", "Model": "Record"}, {"Id": "a", "Model": "Record"}]})",
         "record id \"a\" is used twice"},
    };
    for (const Case& c : cases) {
        kit::testing::TempDir source;
        testing::WriteTestContent(source.Path());
        testing::WriteFile(source.Path() / c.file, c.text);
        // Made after the file has been replaced, as the service reads its content when it starts.
        LiveOpsTestRig rig(source.Path().string());
        // Starting and having content are separate things: the first must hold even though the
        // second does not.
        EXPECT_TRUE(rig.Started()) << c.what;
        EXPECT_FALSE(rig.Server().HasContent()) << c.what;
        size_t errors = 0;
        for (const std::string& line : rig.ServerLog()) {
            // Matches only at the start of the line, so the word inside another message is not
            // counted.
            if (line.rfind("ERROR ", 0) == 0) {
                ++errors;
                EXPECT_NE(line.find(c.named), std::string::npos) << c.what << ": " << line;
                EXPECT_NE(line.find("the service runs without content"), std::string::npos) << line;
            }
        }
        // Exactly one: loading stops at the first fault and does not report what follows from it.
        EXPECT_EQ(errors, 1u) << c.what;
        const auto ready = rig.StartClient();
        ASSERT_TRUE(ready.has_value()) << c.what;
        EXPECT_FALSE(ready->success) << c.what;
        // The client's start is answered, and fails with a code of its own, so a game can tell
        // missing content from a service that it cannot reach.
        EXPECT_EQ(ready->error, LiveOpsErrorCode::NoContent) << c.what;
    }
}

} // namespace
} // namespace backends::LiveOpsServer_test
