/*
 * Runs the whole configuration start-up against a local web server and checks what is requested,
 * cached, logged and finally read by a section. The fixture gives each source its own ship name,
 * so the name a section returns tells where its data came from: "shipped" for the default asset,
 * "cdn" or a later name for the server. Each test changes the remote values or the server's
 * answer, starts the testbed once or more and counts requests. The count runs on across starts, so
 * a second start served from the cache leaves it unchanged.
 */
#include "game/data/config/ConfigDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/web/testing/LoopbackResponder.h"
#include "game/data/config/ConfigSystemDebugSettings.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/config/testing/TestSections.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::ConfigDownloader_test {
namespace {

using ConfigTest::FleetTestConfiguration;
using testing::ConfigTestbed;

const char* FleetFile = R"({"ships": [{"name": "cdn"}], "costs": {"gold": 3}})";

// Harbour has a served file too, but no CdnFileName is set for it here, so by default a start asks
// for the fleet file alone.
class ConfigDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigTest::RegisterTestSections();
        bed.WriteAsset(ConfigTest::FleetDefaultPath, R"({"Ships": [{"name": "shipped"}]})");
        bed.WriteAsset(ConfigTest::HarbourDefaultPath, R"({"Docks": 1})");
        bed.PointAtServer();
        bed.WriteServed("morsk_config/prod/fleet_v3.json", FleetFile);
        bed.WriteServed("morsk_config/prod/harbour.json", R"({"docks": 4})");
        bed.SetText("FleetTestConfiguration", "CdnFileName", "fleet_v3");
    }
    std::string FirstShip() { return bed.Config().Get<FleetTestConfiguration>().GetDeserialized().Ships.at(0).Name; }
    std::vector<std::string> Errors(const kit::LogCapture& log) {
        std::vector<std::string> errors;
        // Other levels are dropped, so comparing the whole list proves that nothing else went
        // wrong.
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level == kit::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        return errors;
    }

    ConfigTestbed bed;
};

TEST_F(ConfigDownloaderTest, AFileIsFetchedOnceAndReadFromTheCacheAfterwards) {
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(bed.ServedRequests(), 1u);
    EXPECT_EQ(bed.Server().Requests().at(0).path, "/morsk_config/prod/fleet_v3.json");
    EXPECT_TRUE(bed.IsCached("prod/fleet_v3.json"));
    EXPECT_EQ(FirstShip(), "cdn");

    // The server's copy changes; the device keeps what it has.
    bed.WriteServed("morsk_config/prod/fleet_v3.json", R"({"ships": [{"name": "newer"}], "costs": {}})");
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(bed.ServedRequests(), 1u) << "the second start makes no request";
    EXPECT_EQ(FirstShip(), "cdn");
}

TEST_F(ConfigDownloaderTest, EverySectionsFileComesDownInOneGo) {
    // This name already carries its ending while the fleet's does not; both forms must reach the
    // served file.
    bed.SetText("HarbourTestConfiguration", "CdnFileName", "harbour.json");
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(bed.ServedRequests(), 2u);
    EXPECT_EQ(bed.Config().Get<ConfigTest::HarbourTestConfiguration>().GetDeserialized().Docks, 4);
    EXPECT_EQ(FirstShip(), "cdn");
}

TEST_F(ConfigDownloaderTest, ATimedOutRequestLeavesNoFileAndStartUpGoesOn) {
    // The responder gives no answer to any request, so the downloader's own time-out has to end
    // it.
    engine::testing::LoopbackResponder silent([](const engine::testing::Received&) { return std::nullopt; });
    bed.PointAt(silent.Url(""));
    // Capturing starts before Build so that no error of the start-up is missed.
    kit::LogCapture log;
    bed.Build();
    constexpr float Dt = 0.25f; // exact in binary: the 5 s run out on an exact frame
    int64_t finishedFrame = -1;
    // The limit of 40 frames is 10 s, twice the time-out, so a start-up that hangs fails the test
    // instead of blocking it. The -1 then remains and shows up in the comparison.
    for (int i = 0; i < 40 && finishedFrame < 0; ++i) {
        bed.Tick(Dt);
        if (bed.Config().InitFinished()) {
            finishedFrame = bed.Frame();
        }
    }
    // Asked in frame 4, answered "timed out" 20 frames (5 s) later.
    EXPECT_EQ(finishedFrame, 24);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"Error downloading fleet_v3. Request timeout"});
    EXPECT_FALSE(bed.IsCached("prod/fleet_v3.json"));
    // Without a cached file the section falls back to its shipped default.
    EXPECT_EQ(FirstShip(), "shipped");
}

struct RefusedCase {
    // Becomes the last part of the test's name, where gtest accepts letters, digits and
    // underscores but no blanks or dashes.
    const char* name;
    const char* section;
    const char* field;
    const char* value;
    const char* error;
};

// Inherits the prepared server and fleet file, so a single overridden field is what makes each
// case fail.
class RefusedRemoteValues : public ConfigDownloaderTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRemoteValues, AreLoggedFetchNothingAndPointNowhere) {
    const RefusedCase& c = GetParam();
    bed.SetText(c.section, c.field, c.value);
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    // Exactly one error per case: the look-up in the cache runs the same check first, but does not
    // log.
    EXPECT_EQ(Errors(log), std::vector<std::string>{c.error});
    // The refusal comes before the request, so the server must see nothing.
    EXPECT_EQ(bed.ServedRequests(), 0u);
    auto& section = bed.Config().Get<FleetTestConfiguration>();
    EXPECT_TRUE(section.CdnConfigFilePath().empty());
    EXPECT_EQ(section.GetDeserialized().Ships.at(0).Name, "shipped");
}

// The first five cases replace the file name, so the error quotes that value. The last three keep
// "fleet_v3" from the fixture and break the folder, bucket or address instead, and the error names
// the file together with the bad setting. In the "DotDot" case the three dots are the name ".."
// followed by the message's own full stop.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedRemoteValues,
    ::testing::Values(
        RefusedCase{"ParentFolder", "FleetTestConfiguration", "CdnFileName", "../escape",
                    "Error downloading ../escape. The file name may only hold letters, digits, '_', '-' and '.'"},
        RefusedCase{"DotDot", "FleetTestConfiguration", "CdnFileName", "..",
                    "Error downloading ... The file name may only hold letters, digits, '_', '-' and '.'"},
        RefusedCase{"SubFolder", "FleetTestConfiguration", "CdnFileName", "sub/fleet",
                    "Error downloading sub/fleet. The file name may only hold letters, digits, '_', '-' and '.'"},
        RefusedCase{"Query", "FleetTestConfiguration", "CdnFileName", "fleet?x=1",
                    "Error downloading fleet?x=1. The file name may only hold letters, digits, '_', '-' and '.'"},
        RefusedCase{"Blank", "FleetTestConfiguration", "CdnFileName", "fleet v3",
                    "Error downloading fleet v3. The file name may only hold letters, digits, '_', '-' and '.'"},
        RefusedCase{"FolderLeavingTheCache", "CdnConfiguration", "ProductionFolder", "../..",
                    "Error downloading fleet_v3. The folder name \"../..\" is not a plain folder name"},
        RefusedCase{"RootedBucket", "CdnConfiguration", "BucketName", "/etc",
                    "Error downloading fleet_v3. The bucket name \"/etc\" is not a plain folder name"},
        RefusedCase{"NotTheWeb", "CdnConfiguration", "BaseUrl", "file:///etc",
                    "Error downloading fleet_v3. The content server's address \"file:///etc\" is not an http or "
                    "https address"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigDownloaderTest, AnAnswerThatIsNotJsonOrAnErrorIsNotCached) {
    struct Case {
        const char* file;
        const char* errorStart;
    };
    // The page is served under a .json name with a successful answer, so only parsing can tell
    // that it is not a configuration.
    bed.WriteServed("morsk_config/prod/portal.json", "<html>Sign in to the hotel wifi</html>");
    const Case cases[] = {
        {"portal", "Error downloading portal. The answer is not JSON (line 1, column 1"},
        {"missing", "Error downloading missing. HTTP/1.1 404 Not Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bed.SetText("FleetTestConfiguration", "CdnFileName", c.file);
        // A new capture for each case keeps the first case's error out of the second one's list.
        kit::LogCapture log;
        ASSERT_TRUE(bed.Start());
        const std::vector<std::string> errors = Errors(log);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test. The rest of the parser's message is left open.
        EXPECT_EQ(errors[0].rfind(c.errorStart, 0), 0u) << errors[0];
        EXPECT_FALSE(bed.IsCached(std::string("prod/") + c.file + ".json"));
        EXPECT_EQ(FirstShip(), "shipped");
    }
    // The last case's name, "missing", is still set and has nothing in the cache, so another start
    // must ask for it once more.
    const size_t asked = bed.ServedRequests();
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(bed.ServedRequests(), asked + 1) << "the next start tries again";
}

TEST_F(ConfigDownloaderTest, ACacheFolderThatCannotBeMadeStillLetsStartUpFinish) {
    // A file where the cache folder should be.
    std::filesystem::create_directories(bed.DataPath(""));
    // The stream is a temporary and closes at the end of the statement, so the file is on disk
    // before the start. Its parent folder has to exist first, as a stream does not create one.
    std::ofstream(bed.DataPath("ConfigCache")) << "in the way";
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    // The message goes on with a path that depends on the machine, so its fixed beginning is what
    // is looked for.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Error downloading fleet_v3. The cache folder "));
    // Creating the folder fails ahead of the request, so the server is never asked.
    EXPECT_EQ(bed.ServedRequests(), 0u);
    EXPECT_EQ(FirstShip(), "shipped");
}

TEST_F(ConfigDownloaderTest, ClearingTheCacheOrMovingTheFolderFetchesAgain) {
    ASSERT_TRUE(bed.Start());
    ConfigSystemDebugSettings::ClearConfigCache();
    EXPECT_FALSE(std::filesystem::exists(bed.CachePath("")));
    ASSERT_TRUE(bed.Start());
    // One request from each start: the emptied cache made the second one fetch again.
    EXPECT_EQ(bed.ServedRequests(), 2u);

    // The folder is part of the cache path, so the copy kept under "prod" does not count for
    // "prod_v2". The third start therefore makes a third request, and the section reads the new
    // folder's file.
    bed.SetText("CdnConfiguration", "ProductionFolder", "prod_v2");
    bed.WriteServed("morsk_config/prod_v2/fleet_v3.json", R"({"ships": [{"name": "v2"}], "costs": {}})");
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(bed.ServedRequests(), 3u);
    EXPECT_TRUE(bed.IsCached("prod_v2/fleet_v3.json"));
    EXPECT_EQ(FirstShip(), "v2");
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::ConfigDownloader_test
