/*
 * Runs the local publisher SDK as a whole on a test bed that supplies assets, a data folder and
 * frames. The tests write catalogue or settings files, start an SDK, advance frames and compare
 * what the game would see: the start-up event, A/B values, cohorts, the user id and the privacy
 * view. Persistence is checked by building a second SDK on the same bed, which shares the first
 * one's data folder. The last test uses a plain loop and the shipped assets instead.
 */
#include "backends/publisher/LocalPublisherSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/testing/SdkTestbed.h"
#include "kit/core/Log.h"
#include "kit/reflect/TypeBuilder.h"

namespace sdktest {

// Configuration sections the way the game writes them: public fields with
// their defaults, one inherited from a base, and a private one that A/B values
// must not reach.
struct SectionBase {
    virtual ~SectionBase() = default;
    std::string CdnFileName;
    // The names given here are the keys A/B values are matched by, so they have to equal the keys
    // in the JSON below.
    static void Describe(kit::TypeBuilder<SectionBase>& t) {
        t.Name("SdkTest.SectionBase");
        t.Field("CdnFileName", &SectionBase::CdnFileName);
    }
};

// The defaults differ from the catalogue's values, so a test can tell where a value came from:
// Count is 3 here and 5 there, Label "shipped" here and "remote" there.
struct TuningConfiguration : SectionBase {
    bool Enabled = true;
    int Count = 3;
    float Ratio = 0.5f;
    std::string Label = "shipped";
    std::vector<std::string> Locales{"EN"};
    int Hidden() const { return _hidden; }
    static void Describe(kit::TypeBuilder<TuningConfiguration>& t) {
        // Naming the base brings its described fields along, which is how CdnFileName can be
        // filled through this type.
        t.Name("SdkTest.TuningConfiguration").Base<SectionBase>();
        t.Field("Enabled", &TuningConfiguration::Enabled);
        t.Field("Count", &TuningConfiguration::Count);
        t.Field("Ratio", &TuningConfiguration::Ratio);
        t.Field("Label", &TuningConfiguration::Label);
        t.Field("Locales", &TuningConfiguration::Locales);
        // Described as private, so the field is known by name and still must not be filled: the
        // catalogue sends 99 and the value has to stay 7.
        t.Field("_hidden", &TuningConfiguration::_hidden, kit::MemberAccess::Private);
    }

private:
    int _hidden = 7;
};

} // namespace sdktest

namespace backends::LocalPublisherSdk_test {
namespace {

using sdktest::TuningConfiguration;
using testing::SdkTestbed;

// The top-level variables apply to every device. The one test splits devices in two: "control"
// brings no variables, so Ratio stays at the class default 0.5, and "high" sets 0.75. The section
// key is the plain type name, without the "SdkTest." prefix used in Describe.
constexpr const char* Catalogue = R"({
  "variables": {
    "TuningConfiguration": { "Count": 5, "Label": "remote", "_hidden": 99, "CdnFileName": "tuning_v2" }
  },
  "tests": [
    { "id": "t_ratio", "name": "Ratio test",
      "cohorts": [
        { "id": "t_ratio_a", "name": "control" },
        { "id": "t_ratio_b", "name": "high", "variables": { "TuningConfiguration": { "Ratio": 0.75 } } }
      ] }
  ],
  "segments": [ { "id": "seg_all", "name": "All Users" }, { "id": "seg_payers", "name": "Payers" } ]
})";

// The store starts only once a delegate is set; this one just counts the start.
struct RecordingStoreDelegate : IPurchaseDelegate {
    int initialized = 0;
    void OnInitializeSuccess() override { ++initialized; }
    void OnInitializeFailure(StoreInitializationFailureReason) override {}
    void OnPurchaseComplete(const ProductReceivedInfo&, const PurchaseValidation&) override {}
    void OnPurchaseFailure(PellanPurchaseFailureReason, const ProductReceivedInfo*, const std::string&) override {}
    void OnIAPProductsListChanged(const std::vector<std::string>&) override {}
};

// Records what the start-up event delivered and on which frame.
struct StartupSpy {
    std::optional<SdkInitializationResult> result;
    // Stays -1 until the event arrives, a value no real frame has.
    int64_t frame = -1;
    int calls = 0;
    bool completed = false;
};

// The lambdas hold bed and spy by reference, so both have to outlive the subscription; the tests
// declare them before it.
kit::Disposable Listen(IPublisherSdk& sdk, SdkTestbed& bed, StartupSpy& spy) {
    return sdk.InitializationFinished().Subscribe(
        [&](const SdkInitializationResult& r) {
            spy.result = r;
            spy.frame = bed.Frame();
            ++spy.calls;
        },
        [&] { spy.completed = true; });
}

TEST(LocalPublisherSdk, StartUpEndsOnTheConfiguredFrameWithItsOutcome) {
    struct Case {
        int frames;
        bool succeeds;
    };
    // Covers the shortest delay, one frame, and longer ones for both outcomes, so neither the
    // frame nor the result can be a fixed value.
    for (const Case c : {Case{1, true}, Case{4, true}, Case{3, false}, Case{10, false}}) {
        SCOPED_TRACE(std::to_string(c.frames) + (c.succeeds ? " success" : " failure"));
        SdkTestbed bed;
        bed.WriteAsset("Publisher/RemoteSettings.json", Catalogue);
        auto settings = SdkTestbed::Quick();
        settings.startupFrames = c.frames;
        settings.startupSucceeds = c.succeeds;
        auto sdk = bed.MakeSdk(settings);
        StartupSpy spy;
        // Subscribed before the start, so the event comes through the live subject and not through
        // the replay for late listeners.
        kit::Disposable sub = Listen(*sdk, bed, spy);
        sdk->Initialize();
        sdk->Initialize(); // a second start does nothing
        EXPECT_EQ(spy.calls, 0) << "never inside the call";
        // Runs five frames past the end, so that a second announcement, for example from the
        // repeated Initialize, would show up as two calls.
        bed.Frames(c.frames + 5);

        ASSERT_TRUE(spy.result);
        EXPECT_EQ(spy.calls, 1);
        EXPECT_TRUE(spy.completed);
        EXPECT_EQ(spy.frame, c.frames);
        EXPECT_EQ(spy.result->Success, c.succeeds);
        EXPECT_EQ(spy.result->Error.empty(), c.succeeds);
        EXPECT_EQ(sdk->IsInitialized(), c.succeeds);
        // A failed start leaves the game on its defaults, without cohorts.
        EXPECT_EQ(sdk->RemoteSettings().Sections().empty(), !c.succeeds);
        // The catalogue holds one test, and a device gets one cohort per test, hence exactly one
        // name after a good start.
        EXPECT_EQ(sdk->GetPlayerCohorts().size(), c.succeeds ? 1u : 0u);
        EXPECT_FALSE(sdk->IsRemoteSettingsTimedOut());
    }
}

TEST(LocalPublisherSdk, AListenerThatComesAfterTheStartHearsTheOutcomeAtOnce) {
    SdkTestbed bed;
    auto settings = SdkTestbed::Quick();
    settings.startupSucceeds = false;
    auto sdk = bed.StartedSdk(settings);
    StartupSpy spy;
    // No frame runs after this, so the outcome can only have been delivered inside Subscribe.
    kit::Disposable sub = Listen(*sdk, bed, spy);
    ASSERT_TRUE(spy.result);
    EXPECT_FALSE(spy.result->Success);
    EXPECT_TRUE(spy.completed);
}

TEST(LocalPublisherSdk, NothingIsHeardFromASdkThatWasNeverStarted) {
    SdkTestbed bed;
    auto sdk = bed.MakeSdk();
    StartupSpy spy;
    kit::Disposable sub = Listen(*sdk, bed, spy);
    // Without Initialize no Finish is posted, so however many frames pass there is nothing to
    // announce.
    bed.Frames(50);
    EXPECT_EQ(spy.calls, 0);
    EXPECT_FALSE(sdk->IsInitialized());
}

TEST(LocalPublisherSdk, ATimedOutFetchLeavesTheDefaultsAndIsReported) {
    SdkTestbed bed;
    bed.WriteAsset("Publisher/RemoteSettings.json", Catalogue);
    auto settings = SdkTestbed::Quick();
    settings.remoteSettingsTimedOut = true;
    // Has to exist before the SDK starts, because the warning is logged during start-up.
    kit::LogCapture log;
    auto sdk = bed.StartedSdk(settings);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_TRUE(sdk->IsRemoteSettingsTimedOut());
    EXPECT_TRUE(sdk->GetPlayerCohorts().empty());
    auto tuning = sdk->RemoteSettings().GetItem<TuningConfiguration>();
    // The catalogue was loaded and says 5, but a timeout drops the variables meant for every
    // device as well as the cohorts, leaving the class default.
    EXPECT_EQ(tuning->Count, 3);
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Warning, "Publisher SDK: remote settings timed out; no A/B values this run"));
}

TEST(LocalPublisherSdk, AbValuesFillPublicFieldsOverTheClassDefaults) {
    SdkTestbed bed;
    bed.WriteAsset("Publisher/RemoteSettings.json", Catalogue);
    // Names a single field of a section the shipped file also has. The two are merged field by
    // field; if the override replaced the whole section, Count would fall back to 3 and Label to
    // "shipped".
    bed.WriteData("Publisher/RemoteSettings.json", R"({"variables": {"TuningConfiguration": {"Enabled": false}}})");
    auto sdk = bed.StartedSdk();
    auto tuning = sdk->RemoteSettings().GetItem<TuningConfiguration>();
    ASSERT_TRUE(tuning);
    EXPECT_FALSE(tuning->Enabled) << "from the override file";
    EXPECT_EQ(tuning->Count, 5) << "from the shipped file";
    EXPECT_EQ(tuning->Label, "remote");
    EXPECT_EQ(tuning->CdnFileName, "tuning_v2") << "a field of the base class";
    EXPECT_EQ(tuning->Locales, std::vector<std::string>{"EN"}) << "no value: the class default";
    EXPECT_EQ(tuning->Hidden(), 7) << "private fields are no A/B variables";
    // Each ask is a fresh object; the caller caches.
    EXPECT_NE(sdk->RemoteSettings().GetItem<TuningConfiguration>(), tuning);
    EXPECT_EQ(sdk->RemoteSettings().GetVariable<int>("TuningConfiguration", "Count"), 5);
    // A missing variable is nullopt, not a zero that could pass for a real value.
    EXPECT_EQ(sdk->RemoteSettings().GetVariable<int>("TuningConfiguration", "Missing"), std::nullopt);
}

TEST(LocalPublisherSdk, AValueOfTheWrongKindIsLoggedAndTheDefaultStays) {
    SdkTestbed bed;
    // One bad and one good value in the same section: the text for Count must cost only that
    // field, while Ratio still arrives.
    bed.WriteAsset("Publisher/RemoteSettings.json",
                   R"({"variables": {"TuningConfiguration": {"Count": "many", "Ratio": 0.25}}})");
    kit::LogCapture log;
    auto sdk = bed.StartedSdk();
    auto tuning = sdk->RemoteSettings().GetItem<TuningConfiguration>();
    EXPECT_EQ(tuning->Count, 3);
    EXPECT_FLOAT_EQ(tuning->Ratio, 0.25f);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("remote settings TuningConfiguration"));
}

TEST(LocalPublisherSdk, ABrokenVariablesFileIsLoggedOnceAndIgnored) {
    struct Case {
        const char* name;
        const char* shipped;
        const char* overrides;
        int count; // what the section reads
        const char* logged;
    };
    // In the first three cases one file is unusable and the other still supplies Count, 5 from the
    // shipped side or 8 from the override. In the last the section itself is a number, so the
    // class default 3 remains.
    const Case cases[] = {
        {"broken override", R"({"variables": {"TuningConfiguration": {"Count": 5}}})", R"({"variables": {"Tun)", 5,
         "is not valid JSON"},
        {"broken shipped file", "not json at all", R"({"variables": {"TuningConfiguration": {"Count": 8}}})", 8,
         "is not valid JSON"},
        {"override is a list", R"({"variables": {"TuningConfiguration": {"Count": 5}}})", "[1, 2]", 5,
         "is not a JSON object"},
        {"section is not an object", R"({"variables": {"TuningConfiguration": 4}})", nullptr, 3,
         "section \"TuningConfiguration\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdkTestbed bed;
        bed.WriteAsset("Publisher/RemoteSettings.json", c.shipped);
        // A null entry means no override file is written at all, which is not an error.
        if (c.overrides) {
            bed.WriteData("Publisher/RemoteSettings.json", c.overrides);
        }
        kit::LogCapture log;
        auto sdk = bed.StartedSdk();
        // Reading the section comes before counting, so errors logged while loading and while
        // filling the object are both included.
        EXPECT_EQ(sdk->RemoteSettings().GetItem<TuningConfiguration>()->Count, c.count);
        // Together with the next check this allows one error in total and requires it to be the
        // expected one; an extra, unrelated error would fail the test.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_EQ(log.CountContaining(c.logged), 1u);
    }
}

TEST(LocalPublisherSdk, ADeviceStaysInItsCohortAndCohortValuesWin) {
    // Find one user id seed per cohort, so both paths are seen.
    std::vector<std::string> seen;
    // The seed decides the id and the id decides the cohort, so trying seeds reaches both cohorts.
    // The search ends as soon as two different names have been seen, or after seed 39.
    for (int seed = 1; seed < 40 && seen.size() < 2; ++seed) {
        SdkTestbed bed;
        bed.WriteAsset("Publisher/RemoteSettings.json", Catalogue);
        auto settings = SdkTestbed::Quick();
        settings.userIdSeed = seed;
        auto sdk = bed.StartedSdk(settings);
        const auto cohorts = sdk->GetPlayerCohorts();
        ASSERT_EQ(cohorts.size(), 1u);
        const float ratio = sdk->RemoteSettings().GetItem<TuningConfiguration>()->Ratio;
        // Only "high" carries a Ratio; a device in "control" gets the class default.
        EXPECT_FLOAT_EQ(ratio, cohorts[0] == "high" ? 0.75f : 0.5f);
        // The same device in a later run: same id, same cohort.
        const std::string id = sdk->GetUserId();
        // Destroyed before the next run is built, because the destructor waits for the id's file
        // to be written.
        sdk.reset();
        auto again = bed.StartedSdk(settings);
        EXPECT_EQ(again->GetUserId(), id);
        EXPECT_EQ(again->GetPlayerCohorts(), cohorts);
        if (std::find(seen.begin(), seen.end(), cohorts[0]) == seen.end()) {
            seen.push_back(cohorts[0]);
        }
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(LocalPublisherSdk, TheUserIdIsMadeOnceAndADamagedOneIsReplaced) {
    SdkTestbed bed;
    std::string first;
    {
        auto sdk = bed.MakeSdk();
        first = sdk->GetUserId();
        EXPECT_EQ(first.size(), 32u);
        // A new id is on the disk by the end of the frame that made it.
        bed.Engine().Tick(1.0f / 60.0f);
        // The file ends in a newline that is not part of the id; reading trims it again.
        EXPECT_EQ(bed.ReadData("Publisher/user_id"), first + "\n");
    }
    auto settings = SdkTestbed::Quick();
    settings.userIdSeed = 99; // the seed only matters for a new id
    // Seed 99 would produce another id, so equality here shows that the id came from the file.
    EXPECT_EQ(bed.MakeSdk(settings)->GetUserId(), first);

    // The dots and slashes fail the id check, so this text is replaced and never becomes the user
    // id.
    bed.WriteData("Publisher/user_id", "../../etc/passwd");
    kit::LogCapture log;
    // The SDK is a temporary that is gone at the end of this statement. Its destructor drains the
    // disk queue, so the new id is on file for the SDK built in the last check.
    const std::string replaced = bed.MakeSdk(settings)->GetUserId();
    EXPECT_NE(replaced, first);
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "does not hold a user id; a new one is made"));
    EXPECT_EQ(bed.MakeSdk(settings)->GetUserId(), replaced);
}

TEST(LocalPublisherSdk, TheDebugToolPutsTheDeviceIntoAChosenCohortUntilCleared) {
    SdkTestbed bed;
    bed.WriteAsset("Publisher/RemoteSettings.json", Catalogue);
    auto sdk = bed.StartedSdk();
    IDebugAbManager& debug = sdk->DebugAbManager();
    debug.Initialize();
    EXPECT_FALSE(debug.IsDebugBehaviourApplied());
    EXPECT_TRUE(debug.DebugTests().empty()) << "nothing listed before loading";

    bool loaded = false;
    debug.LoadDebugConfigurations([&] { loaded = true; }, [](const std::string&) { FAIL(); });
    // The answer must not arrive inside the call; it takes one frame.
    EXPECT_FALSE(loaded);
    bed.Tick();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(debug.DebugTests().size(), 1u);
    ASSERT_EQ(debug.DebugTests()[0].Cohorts.size(), 2u);
    ASSERT_EQ(debug.DebugSegments().size(), 2u);
    EXPECT_EQ(debug.DebugSegments()[0].Name, "All Users");

    // Both ways round, so the choice is seen to win over the hash.
    for (const char* wanted : {"t_ratio_a", "t_ratio_b"}) {
        SCOPED_TRACE(wanted);
        // Begins an empty selection, so the second round does not carry the first round's cohort
        // along.
        debug.StartPendingConfiguration();
        for (const auto& cohort : debug.DebugTests()[0].Cohorts) {
            if (cohort.Id == wanted) {
                debug.AddToPending(cohort);
            }
        }
        debug.AddToPending(debug.DebugSegments()[0]);
        // Turns the pending choice into the applied one. The running SDK changes cohort at once,
        // without a restart, as the check on its cohorts shows.
        debug.Initialize();
        EXPECT_TRUE(debug.IsDebugBehaviourApplied());
        const std::string name = std::string(wanted) == "t_ratio_b" ? "high" : "control";
        EXPECT_EQ(sdk->GetPlayerCohorts(), std::vector<std::string>{name});
        // Kept on the device: a later run starts in it.
        auto later = bed.StartedSdk();
        EXPECT_TRUE(later->DebugAbManager().IsDebugBehaviourApplied());
        EXPECT_EQ(later->GetPlayerCohorts(), std::vector<std::string>{name});
        // Segments are kept by id next to the cohort, although they add no name to the player's
        // cohorts.
        EXPECT_EQ(later->LocalDebugAb().AppliedSegmentIds(), std::vector<std::string>{"seg_all"});
    }

    debug.ClearDebugBehaviour();
    EXPECT_FALSE(debug.IsDebugBehaviourApplied());
    // Clearing has to reach the file too, or a new SDK would apply the old choice again.
    EXPECT_FALSE(bed.StartedSdk()->DebugAbManager().IsDebugBehaviourApplied());
}

TEST(LocalPublisherSdk, DebugConfigurationsFailToLoadBeforeTheStartOrWhenSetSo) {
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "refused by the settings" : "before the start");
        SdkTestbed bed;
        auto settings = SdkTestbed::Quick();
        // Loading needs a finished start and the setting together, and each round withholds one of
        // them. Before the start the setting is on, so the missing start is the cause; after it
        // the setting is off.
        settings.debugConfigurationsLoad = !started;
        auto sdk = started ? bed.StartedSdk(settings) : bed.MakeSdk(settings);
        std::optional<std::string> failure;
        sdk->DebugAbManager().LoadDebugConfigurations([] { FAIL(); }, [&](const std::string& e) { failure = e; });
        bed.Tick();
        EXPECT_TRUE(failure);
    }
}

TEST(LocalPublisherSdk, ADamagedDebugChoiceCountsAsNone) {
    SdkTestbed bed;
    bed.WriteAsset("Publisher/RemoteSettings.json", Catalogue);
    // The cohort id is a real one, but it stands as a string where a list belongs, so the shape
    // alone makes the file count as damaged.
    bed.WriteData("Publisher/DebugAbConfiguration.json", R"({"cohorts": "t_ratio_b"})");
    kit::LogCapture log;
    auto sdk = bed.StartedSdk();
    EXPECT_FALSE(sdk->DebugAbManager().IsDebugBehaviourApplied());
    EXPECT_EQ(log.CountContaining("is damaged; no debug configuration is applied"), 1u);
}

TEST(LocalPublisherSdk, PrivacySettingsCloseByThemselvesOrByThePlayer) {
    SdkTestbed bed;
    auto settings = SdkTestbed::Quick();
    auto sdk = bed.StartedSdk(settings);
    int closed = 0;
    sdk->ShowPrivacySettings([&] { ++closed; });
    EXPECT_TRUE(sdk->IsPrivacySettingsShowing());
    // Stops one frame short, where the view must still be open; the Tick below is the frame that
    // closes it.
    bed.Frames(settings.privacyCloseFrames - 1);
    EXPECT_EQ(closed, 0);
    bed.Tick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sdk->IsPrivacySettingsShowing());

    // Changed on the running SDK: the number is read when the view is shown, and a negative one
    // means it stays open until the player closes it.
    sdk->Settings().privacyCloseFrames = -1;
    sdk->ShowPrivacySettings([&] { ++closed; });
    bed.Frames(100);
    EXPECT_EQ(closed, 1);
    sdk->ClosePrivacySettings();
    // The second call finds no open view and returns, so the count goes from 1 to 2 and not to 3.
    sdk->ClosePrivacySettings();
    EXPECT_EQ(closed, 2);
}

TEST(LocalPublisherSdk, SmallNoticesAreKept) {
    SdkTestbed bed;
    auto settings = SdkTestbed::Quick();
    settings.appUpdateStatus = AppUpdateStatus::TEST_MODE;
    auto sdk = bed.StartedSdk(settings);
    EXPECT_FALSE(sdk->IsGameInteractive());
    sdk->NotifyGameInteractive();
    EXPECT_TRUE(sdk->IsGameInteractive());
    sdk->ReportException("Level order array has a length of 3 and Torpedo Count has a length of 2.");
    EXPECT_EQ(sdk->ReportedExceptions().size(), 1u);
    std::optional<AppUpdateStatus> status;
    sdk->RequestAppUpdateStatus([&](AppUpdateStatus s) { status = s; });
    // The status is answered on the next frame, never inside the request.
    EXPECT_FALSE(status);
    bed.Tick();
    EXPECT_EQ(status, AppUpdateStatus::TEST_MODE);
}

TEST(LocalPublisherSdk, SettingsComeFromTheShippedFileAndTheDataFolder) {
    SdkTestbed bed;
    bed.WriteAsset("Publisher/SdkSettings.json",
                   R"({"startupFrames": 7, "rewardedOutcome": "Skipped", "purchaseFailure": "UserCancelled"})");
    bed.WriteData("Publisher/SdkSettings.json", R"({"startupFrames": 2, "startupSucceeds": false})");
    // Reads through the loop's services alone, so no SDK has to exist yet.
    PublisherSdkSettings s = LocalPublisherSdk::LoadSettings(bed.Engine());
    EXPECT_EQ(s.startupFrames, 2);
    EXPECT_FALSE(s.startupSucceeds);
    // Named only in the shipped file, so it survives the override; enum settings are written as
    // their names.
    EXPECT_EQ(s.rewardedOutcome, RewardedOutcome::Skipped);
    EXPECT_EQ(s.purchaseFailure, PellanPurchaseFailureReason::UserCancelled);
    // In neither file, so this is the settings' own default.
    EXPECT_TRUE(s.iapEnabled);

    kit::LogCapture log;
    // The unusable startupFrames keeps the current 2 instead of going back to a default, and the
    // valid key beside it is still applied.
    s.Apply(R"({"startupFrames": "soon", "iapEnabled": false})", "test settings");
    EXPECT_EQ(s.startupFrames, 2);
    EXPECT_FALSE(s.iapEnabled);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST(LocalPublisherSdk, TheShippedDataLoadsWithoutAComplaint) {
    engine::Engine loop;
    kit::testing::TempDir data;
    engine::ApplicationSettings app;
    // A fresh folder holds no overrides and no user id, so what loads is the shipped data alone.
    app.persistentDataPath = data / "data";
    app.assetsPath = std::string(PK_ASSETS_DIR);
    // Must come before LoadSettings and the SDK, since both take their paths from this service.
    loop.Service<engine::ApplicationService>().Configure(app);
    kit::LogCapture log;
    PublisherSdkSettings settings = LocalPublisherSdk::LoadSettings(loop);
    LocalPublisherSdk sdk(loop, settings);
    sdk.Initialize();
    RecordingStoreDelegate store;
    sdk.Store().SetPurchaseDelegate(&store);
    // The store's own start begins only when the SDK's has ended, so the two delays add up; two
    // more frames leave some room.
    loop.Run(settings.startupFrames + settings.storeInitFrames + 2, SdkTestbed::Dt);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 0u);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.Store().IsInitialized());
    EXPECT_FALSE(sdk.Store().ProductIds().empty());
    EXPECT_FALSE(sdk.LocalCrossPromo().Campaigns().empty());
    EXPECT_EQ(sdk.Localization().CurrentLanguage(), "EN");
    EXPECT_EQ(sdk.Localization().Translate("shop_buy"), "Buy");
    // The cohort follows from the id, and the id from the seed in the settings, so a change to the
    // seed or to the shipped catalogue can change this name.
    EXPECT_EQ(sdk.GetPlayerCohorts(), std::vector<std::string>{"control"});
    // The delegate is declared after the SDK and is destroyed first, so the store must let go of
    // the pointer here.
    sdk.Store().SetPurchaseDelegate(nullptr);
}

} // namespace
} // namespace backends::LocalPublisherSdk_test
