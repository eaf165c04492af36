/*
 * Runs the client against a test service in a real engine loop, frame by frame, and checks what
 * the game sees: content records, the ready call, purchases, profiles and the device copy. Each
 * test builds a rig over a content folder, starts the client through it, then pumps frames until
 * an answer has come, because answers arrive on later frames. A relaunch of the rig stands for the
 * game quitting and starting again on the same device, so state that must survive is compared
 * across it. Records and client references belong to one run and are asked for again after a
 * relaunch.
 */
#include "backends/liveops/LiveOpsClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <string>

#include "backends/liveops/testing/LiveOpsTestModels.h"
#include "backends/liveops/testing/LiveOpsTestRig.h"
#include "engine/device/DiskQueue.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace backends::LiveOpsClient_test {
namespace {

using testing::LiveOpsTestRig;

std::string ShippedContent() {
    return std::string(PK_ASSETS_DIR) + "/LiveOps";
}

// Goes from the first load to a later deploy in one run, so the record pointers taken early serve
// at the end to show how old records behave once new ones exist.
TEST(LiveOpsClient, ReadsTheShippedContentAsTheGameRegisteredIt) {
    LiveOpsTestRig rig(ShippedContent());
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.Server().HasContent());
    LiveOpsClient& client = rig.Client();
    client.Models().Register<testing::TestLook>("UIStoreItem");
    client.Models().Register<testing::TestCustomSlot>("MyCustomSlot");
    // This read also fills the list cache with an empty list. The 15 items expected after the
    // start can only appear if loading the content changes the generation that List() compares.
    EXPECT_TRUE(client.List<LiveOpsStoreItem>().empty());

    kit::LogCapture log;
    int contentUpdates = 0;
    const auto ready = rig.StartClient([&](LiveOpsConfiguration& c) {
        // The shortest wait that fits the test: the new deploy below is only noticed at the next
        // periodic fetch, 60 seconds of loop time after the last.
        c.updatePeriodSeconds = 60.0;
        c.onContentUpdated = [&] { ++contentUpdates; };
    });
    // No answer at all and a failed answer are told apart, since the result may be empty and must
    // not be read then.
    ASSERT_TRUE(ready && ready->success) << (ready ? ready->message : "no answer");
    EXPECT_EQ(ready->deployVersion, 1);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 0u);

    // Lists hold every record of a kind, the game's subclasses included.
    EXPECT_EQ(client.List<LiveOpsStoreItem>().size(), 15u);
    EXPECT_EQ(client.List<LiveOpsInventoryItem>().size(), 11u);
    // These are the records whose model is registered as TestLook. List() picks them by
    // dynamic_cast, so a wrong registration would show here as a smaller count.
    EXPECT_EQ(client.List<testing::TestLook>().size(), 7u);

    const LiveOpsStore* store = client.DefaultStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Id(), "store.default");
    const auto pages = store->ActivePages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0]->Name.Get(), "Daily deals");
    ASSERT_EQ(pages[0]->ActiveSlots().size(), 3u);

    // A model nobody registered is made as the nearest kind it extends.
    const auto* slot = client.Find<testing::TestCustomSlot>("slot.daily_free");
    const auto* withAlternative = client.Find<testing::TestCustomSlot>("slot.lootbox_small");
    ASSERT_TRUE(slot && withAlternative);
    // The record keeps the model name the content gave it, although the object made for it is the
    // registered TestCustomSlot.
    EXPECT_EQ(withAlternative->ModelName(), "MyCustomSlotWithAlternative");
    ASSERT_NE(slot->UIData.Get(), nullptr);
    EXPECT_EQ(slot->UIData.Get()->Asset, "SlotFree");
    ASSERT_NE(slot->StoreItem.Get(), nullptr);
    EXPECT_TRUE(slot->StoreItem.Get()->IsFree());
    EXPECT_EQ(slot->SlotType, LiveOpsSlotType::Free);
    EXPECT_TRUE(slot->IsAvailable());
    const auto* welcome = client.Find<LiveOpsSlot>("slot.welcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->HasLimits());
    EXPECT_EQ(welcome->LimitPerCycle(), 1);
    EXPECT_EQ(welcome->StoreItem.Get()->Price.ProductId, "com.navalgame.welcomepack");

    const auto* hammers = client.Find<LiveOpsInventoryItem>("item.gold_hammers");
    ASSERT_NE(hammers, nullptr);
    EXPECT_EQ(hammers->Name.Get(), "Gold hammers");
    EXPECT_EQ(client.GetText("DEFAULT/SHOP_SALE"), "SALE x{0}");
    const auto* test = client.Find<LiveOpsAbTest>("1313");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->Variants.size(), 2u);
    // The content defines test 1313, but a definition alone does not enter the player: the
    // player's list stays empty until StartAbTest.
    EXPECT_TRUE(client.PlayerAbTests().empty());

    const auto offers = client.ActiveOffers();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->Name(), "Hammer rush");
    // Exactly two days: 2 * 24 * 3600 = 172800 seconds.
    EXPECT_EQ(offers[0]->SecondsLeft(), 172800);
    EXPECT_DOUBLE_EQ(offers[0]->UsdPrice(), 1.99);

    // Templates and sprites come on a later frame.
    std::string asset;
    bool assetCame = false;
    // 0 means the callback has not run, and -1 that it ran without a sprite. The pump below
    // therefore also ends when the sprite is missing, and the width check then fails with a clear
    // value.
    float spriteWidth = 0.0f;
    client.LoadAsset("SlotLootBox", [&](const std::string* text) {
        assetCame = true;
        asset = text ? *text : "";
    });
    client.LoadSprite(LiveOpsSpriteRef("icon_gold_hammers"),
                      [&](const LiveOpsSprite* sprite) { spriteWidth = sprite ? sprite->width : -1.0f; });
    // Checked before any frame is pumped: an answer given inside LoadAsset or LoadSprite would
    // already show here.
    EXPECT_FALSE(assetCame);
    EXPECT_EQ(spriteWidth, 0.0f);
    rig.PumpUntil([&] { return assetCame && spriteWidth != 0.0f; });
    EXPECT_NE(asset.find("\"View\":\"SlotViewLootBox\""), std::string::npos) << asset;
    EXPECT_EQ(spriteWidth, 128.0f);

    // A new deploy: links read the new records, and the store and its pages
    // say so with their new records.
    testing::WriteFile(std::filesystem::path(rig.ContentFolder()) / "Content.json",
                       [&] {
                           // The lambda runs as an argument, so the file is read in full and its
                           // stream closed before WriteFile opens the same path for writing.
                           std::ifstream in(std::filesystem::path(rig.ContentFolder()) / "Content.json");
                           std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                           // 18 is the length of the text searched for, so just the version digit
                           // changes. If the text is not found, find gives npos and replace
                           // throws, which stops the test rather than letting it go on with an
                           // unchanged deploy.
                           text.replace(text.find("\"DeployVersion\": 1"), 18, "\"DeployVersion\": 2");
                           return text;
                       }());
    {
        const auto looks = std::filesystem::path(rig.ContentFolder()) / "Looks.json";
        std::ifstream in(looks);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reader and writer share a scope here, so the stream is closed by hand before the same
        // file is written.
        in.close();
        text.replace(text.find("\"Asset\": \"SlotFree\""), 19, "\"Asset\": \"SlotGift\"");
        testing::WriteFile(looks, text);
    }
    // Only the service knows the new deploy after this. Subscribing before the next pump is what
    // lets the handlers hear the change.
    ASSERT_TRUE(rig.Server().ReloadContent());
    const LiveOpsStore* renewedStore = nullptr;
    const LiveOpsPage* renewedPage = nullptr;
    // The subscription is made on the old store record, yet the handler must be given the new one.
    // The handle has to stay in scope, as it ends the subscription.
    kit::Disposable storeUpdates = store->Updated().Subscribe([&](const LiveOpsStore& s) { renewedStore = &s; });
    kit::Disposable pageUpdates = pages[0]->Updated().Subscribe([&](const LiveOpsPage& p) { renewedPage = &p; });
    // 62 * 60 = 3720 frames, which is 62 seconds at 60 frames a second: one 60-second period and
    // two seconds for the fetch.
    ASSERT_TRUE(rig.PumpUntil([&] { return contentUpdates == 1; }, 62 * 60));
    EXPECT_EQ(client.DeployVersion(), 2);
    // Read through the slot found before the deploy. The old record is still readable, and its
    // link leads to the new look because links are looked up on every read.
    EXPECT_EQ(slot->UIData.Get()->Asset, "SlotGift");
    const auto* renewedSlot = client.Find<testing::TestCustomSlot>("slot.daily_free");
    EXPECT_NE(renewedSlot, slot);
    ASSERT_NE(renewedStore, nullptr);
    EXPECT_EQ(renewedStore, client.DefaultStore());
    ASSERT_NE(renewedPage, nullptr);
    EXPECT_EQ(renewedPage, client.Find<LiveOpsPage>("page.daily"));
    EXPECT_EQ(client.List<LiveOpsSlot>().front(), client.Find<LiveOpsSlot>(client.List<LiveOpsSlot>().front()->Id()));
}

// Whatever the service does, a start ends with one ready call on a later
// frame: the game's start-up waits for it.
TEST(LiveOpsClient, ReadyIsCalledOnceForEveryStart) {
    // One way a start can go. The arrange step runs after the configuration is built and before
    // Start, so it can change either the configuration or the service.
    struct Case {
        const char* what;
        std::function<void(LiveOpsTestRig&, LiveOpsConfiguration&)> arrange;
        LiveOpsErrorCode error; // None: success
    };
    const Case cases[] = {
        {"a service that answers", [](LiveOpsTestRig&, LiveOpsConfiguration&) {}, LiveOpsErrorCode::None},
        {"a refused key",
         [](LiveOpsTestRig&, LiveOpsConfiguration& c) { c.publicKey = "WRONGKEYWRONGKEYWRONGKEYWRONGK"; },
         LiveOpsErrorCode::Unauthorized},
        {"a key not of the service's form", [](LiveOpsTestRig&, LiveOpsConfiguration& c) { c.publicKey = "short"; },
         LiveOpsErrorCode::BadCredentials},
        {"a service that is gone", [](LiveOpsTestRig& rig, LiveOpsConfiguration&) { rig.Server().Stop(); },
         LiveOpsErrorCode::NoConnection},
        {"a service that has gone silent",
         [](LiveOpsTestRig& rig, LiveOpsConfiguration&) { rig.Server().HoldCalls(true); }, LiveOpsErrorCode::Timeout},
    };
    for (const Case& c : cases) {
        // Declared before the rig, so it is destroyed after it and the content folder outlasts the
        // service that reads it. A fresh rig per case also keeps a stopped or silent service from
        // reaching the next case.
        kit::testing::TempDir source;
        testing::WriteTestContent(source.Path());
        LiveOpsTestRig rig(source.Path().string());
        LiveOpsClient& client = rig.Client();
        int calls = 0;
        int64_t frame = -1;
        LiveOpsReadyResult result;
        LiveOpsConfiguration configuration = rig.Configuration([&](const LiveOpsReadyResult& r) {
            ++calls;
            result = r;
            frame = rig.Engine().GetTime().frameCount;
        });
        c.arrange(rig, configuration);
        client.Start(std::move(configuration));
        EXPECT_EQ(calls, 0) << c.what << ": answered inside the call";
        rig.PumpUntil([&] { return calls > 0; });
        // The pump stops at the first call, so this catches two calls in one frame; the repeat
        // after 30 more frames catches a later one.
        ASSERT_EQ(calls, 1) << c.what;
        EXPECT_EQ(result.success, c.error == LiveOpsErrorCode::None) << c.what << ": " << result.message;
        EXPECT_EQ(result.error, c.error) << c.what << ": " << result.message;
        EXPECT_EQ(client.IsInitialized(), result.success) << c.what;
        if (c.error == LiveOpsErrorCode::Timeout) {
            // Two seconds of the loop's real time: the rig's bound.
            EXPECT_GE(frame, 120) << c.what;
            // At 60 frames a second two seconds are 120 frames, with two more allowed for the
            // answer to be delivered.
            EXPECT_LE(frame, 122) << c.what;
            // Lets the held calls go on once the start has already failed, so that a late answer
            // can arrive during the 30 frames below.
            rig.Server().HoldCalls(false);
        }
        // A late answer changes nothing.
        rig.PumpUntil([] { return false; }, 30);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(client.IsInitialized(), result.success) << c.what;
    }
}

TEST(LiveOpsClient, StaysInitialisedAcrossAReload) {
    kit::testing::TempDir source;
    testing::WriteTestContent(source.Path());
    LiveOpsTestRig rig(source.Path().string());
    LiveOpsClient& client = rig.Client();

    // What the game's start-up wrapper is to the client: a listener that
    // lives as long as the game's containers.
    struct Wrapper : ILiveOpsListener {
        // Owned by the listener it registers: destroying the wrapper disposes the handle, so the
        // client is not left with a dangling listener.
        kit::Disposable listening;
        int initialised = 0;
        int purchased = 0;
        int ended = 0;
        void OnPlayerObjectsInitialized() override { ++initialised; }
        void OnOfferPurchased(const LiveOpsOfferInstance&) override { ++purchased; }
        // Adds 1 only for an offer that ended by being bought; one that merely ran out leaves the
        // count alone.
        void OnOfferDeactivated(const LiveOpsOfferInstance&, bool wasPurchased) override { ended += wasPurchased; }
    };
    auto first = std::make_unique<Wrapper>();
    first->listening = client.SetListener(*first);
    ASSERT_TRUE(rig.StartClient()->success);
    EXPECT_EQ(first->initialised, 1);
    int purchases = 0;
    // Held by the test and not by a wrapper, so it goes on counting across the reload: 2 slot
    // purchases before it and 1 offer after it make 3.
    kit::Disposable counting = client.NewPurchase().Subscribe([&] { ++purchases; });

    const auto* slot = client.Find<LiveOpsSlot>("slot.limited");
    ASSERT_NE(slot, nullptr);
    client.ReportPurchase(*slot->StoreItem.Get(), slot);
    // Shown as bought at once.
    EXPECT_EQ(slot->PurchasesInCycle(), 1);
    // The second purchase uses up the slot's limit, which is why it is unavailable below for a
    // full hour.
    client.ReportPurchase(*slot->StoreItem.Get(), slot);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(purchases, 2);
    EXPECT_FALSE(slot->IsAvailable());
    EXPECT_EQ(slot->SecondsLeftUntilAvailable(), 3600);

    // The game reloads: its containers go, the client stays.
    first.reset();
    auto second = std::make_unique<Wrapper>();
    ASSERT_TRUE(client.IsInitialized());
    second->listening = client.SetListener(*second);
    bool readyAgain = false;
    client.Start(rig.Configuration([&](const LiveOpsReadyResult& r) { readyAgain = r.success; }));
    // Read straight after Start, before a frame could finish a call: an initialised client must
    // answer from what it has.
    EXPECT_EQ(client.PendingCalls(), 0u) << "a second start goes to the service";
    rig.PumpUntil([&] { return readyAgain; }, 3);
    EXPECT_TRUE(readyAgain);

    const auto offers = client.ActiveOffers();
    ASSERT_EQ(offers.size(), 1u);
    client.ReportPurchase(*offers[0]);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(second->purchased, 1);
    EXPECT_EQ(second->ended, 1);
    EXPECT_TRUE(client.ActiveOffers().empty());
    EXPECT_EQ(purchases, 3);

    // Per engine: another engine of the process has its own client.
    std::unique_ptr<engine::Engine> other = rig.NewEngine();
    EXPECT_FALSE(other->Service<LiveOpsClient>().IsInitialized());
    other.reset();

    // A new run on the same device is the same player, with its purchases.
    const std::string player = client.UserId();
    // The wrapper goes before the relaunch, so its handle is released while the client it was
    // registered with still runs.
    second.reset();
    rig.Relaunch();
    EXPECT_FALSE(rig.Client().IsInitialized());
    ASSERT_TRUE(rig.StartClient()->success);
    EXPECT_EQ(rig.Client().UserId(), player);
    EXPECT_FALSE(rig.Client().Find<LiveOpsSlot>("slot.limited")->IsAvailable());
    EXPECT_TRUE(rig.Client().ActiveOffers().empty());
}

TEST(LiveOpsClient, ADamagedDeviceCopyFindsItsPlayerAgain) {
    kit::testing::TempDir source;
    testing::WriteTestContent(source.Path());
    LiveOpsTestRig rig(source.Path().string());
    ASSERT_TRUE(rig.StartClient()->success);
    // Settling after this change matters: the level must have reached the cloud copy, since the
    // device copy is about to be ruined.
    rig.Client().LoadProfile<testing::TestProfile>([](testing::TestProfile& p) { p.Data.SetLevel(4); });
    ASSERT_TRUE(rig.Settle());
    const std::string player = rig.Client().UserId();

    // The game quits and the device copy is found cut short.
    rig.Relaunch();
    const std::filesystem::path file =
        std::filesystem::path(rig.DeviceFolder()) / LiveOpsClient::DeviceFolderName / LiveOpsClient::DeviceFileName;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Keeps the first 70 characters, which leaves the JSON without its end. It is done after the
    // relaunch and before the start, when the next run has not read the file yet.
    testing::WriteFile(file, text.substr(0, 70));

    kit::LogCapture log;
    ASSERT_TRUE(rig.StartClient()->success);
    // Stays -1 if the callback never runs, which tells a missing profile from one with a wrong
    // level.
    int level = -1;
    rig.Client().LoadProfile<testing::TestProfile>([&](testing::TestProfile& p) { level = p.Data.Level; });
    rig.Settle();
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the player's profile comes from the cloud copy"));
    // The damaged file is kept beside the original under a longer name instead of being lost.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_EQ(rig.Client().UserId(), player);
    EXPECT_EQ(level, 4);
}

// A file that cannot be opened gives an empty string, so a search in it finds nothing and the
// check fails instead of throwing.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LiveOpsClient, TheDeviceCopyGoesToTheDiskQueueAndAWriteThatFailedIsMadeAgain) {
    kit::testing::TempDir source;
    testing::WriteTestContent(source.Path());
    LiveOpsTestRig rig(source.Path().string());
    engine::DiskQueue& queue = rig.Engine().Service<engine::DiskQueue>();
    // The busy job below needs a thread of its own: run on the test's thread, it would wait for a
    // release that only this thread can give.
    ASSERT_TRUE(queue.Threaded());
    ASSERT_TRUE(rig.StartClient()->success);
    rig.Client().LoadProfile<testing::TestProfile>([](testing::TestProfile& p) { p.Data.SetLevel(4); });
    ASSERT_TRUE(rig.Settle());
    const std::filesystem::path file =
        std::filesystem::path(rig.DeviceFolder()) / LiveOpsClient::DeviceFolderName / LiveOpsClient::DeviceFileName;
    ASSERT_NE(TextOf(file).find("\"Level\": 4"), std::string::npos) << TextOf(file);

    // The writer is busy: the frames go on, and the change reaches the file
    // when the writer comes to it.
    queue.SetWaitAtFrameEnd(false);
    std::promise<void> release;
    // A shared future can be copied into the job, which keeps the lambda copyable; a plain future
    // would make it move-only.
    std::shared_future<void> busy = release.get_future().share();
    queue.Submit([busy] {
        busy.wait();
        return engine::DiskQueue::Outcome{};
    });
    rig.Client().LoadProfile<testing::TestProfile>([](testing::TestProfile& p) { p.Data.SetLevel(5); });
    // If a frame waited for the disk, this loop would never end, because the writer is released
    // only after it.
    for (int frame = 0; frame < 3; ++frame) {
        rig.Engine().Tick(LiveOpsTestRig::FrameTime);
    }
    EXPECT_NE(TextOf(file).find("\"Level\": 4"), std::string::npos) << "the frames did not wait for the disk";
    // Must come before Drain, which would otherwise wait on a job that cannot finish.
    release.set_value();
    queue.Drain();
    EXPECT_NE(TextOf(file).find("\"Level\": 5"), std::string::npos) << TextOf(file);

    // A write that fails (a folder where the file goes) is logged, and the
    // next frame after the way is clear writes the copy again.
    queue.SetWaitAtFrameEnd(true);
    std::filesystem::remove(file);
    // A folder of the same name makes opening the file for writing fail on any platform, without
    // touching permissions.
    std::filesystem::create_directory(file);
    {
        // The capture covers just this block, so the single error counted is that of the failed
        // write.
        kit::LogCapture log;
        rig.Client().LoadProfile<testing::TestProfile>([](testing::TestProfile& p) { p.Data.SetLevel(6); });
        rig.Engine().Tick(LiveOpsTestRig::FrameTime);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    }
    std::filesystem::remove(file);
    // No new change is made after the failure, so level 6 can only reach the file through the
    // client's own retry.
    rig.Engine().Tick(LiveOpsTestRig::FrameTime);
    rig.Engine().Tick(LiveOpsTestRig::FrameTime);
    EXPECT_NE(TextOf(file).find("\"Level\": 6"), std::string::npos) << TextOf(file);

    // The game quits with a change handed over and perhaps not written yet:
    // the next start reads it.
    queue.SetWaitAtFrameEnd(false);
    rig.Client().LoadProfile<testing::TestProfile>([](testing::TestProfile& p) { p.Data.SetLevel(7); });
    rig.Engine().Tick(LiveOpsTestRig::FrameTime);
    // No Drain comes first: the relaunch itself has to see the handed-over write finished, or
    // level 7 would be lost.
    rig.Relaunch();
    EXPECT_NE(TextOf(file).find("\"Level\": 7"), std::string::npos) << TextOf(file);
}

} // namespace
} // namespace backends::LiveOpsClient_test
