/*
 * Checks the addresses and cache paths built for a file, and which settings CheckFile accepts. The
 * fixture fixes the data folder and the server address so that whole strings can be compared. Both
 * tests walk a table, and the trace in each loop names the row that failed.
 */
#include "game/data/config/CdnConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"

namespace Pellan::PellanKeltaIntegration::Load::CdnConfiguration_test {
namespace {

class CdnConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current settings are copied and handed back with one field changed, so the rest keep
        // their values.
        engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
        settings.persistentDataPath = "/data";
        engine.Service<engine::ApplicationService>().Configure(settings);
        cdn.BaseUrl = "https://cdn.example.com";
    }
    engine::Engine engine;
    CdnConfiguration cdn;
};

TEST_F(CdnConfigurationTest, WhereAFileIsFetchedFromAndKept) {
    struct Case {
        ServerEnvironment environment;
        const char* fileName;
        const char* url;
        const char* cachePath;
    };
    // The second row shows that an existing ending is not doubled, the third that the ending is
    // matched by case. The rows differ in environment too, which shows in both the URL and the
    // cache folder.
    const Case cases[] = {
        {ServerEnvironment::Prod, "fleet_v3", "https://cdn.example.com/morsk_config/prod/fleet_v3.json",
         "/data/ConfigCache/prod/fleet_v3.json"},
        {ServerEnvironment::Prod, "fleet_v3.json", "https://cdn.example.com/morsk_config/prod/fleet_v3.json",
         "/data/ConfigCache/prod/fleet_v3.json"},
        {ServerEnvironment::Prod, "fleet_v3.JSON", "https://cdn.example.com/morsk_config/prod/fleet_v3.JSON.json",
         "/data/ConfigCache/prod/fleet_v3.JSON.json"},
        {ServerEnvironment::Dev, "fleet_v3", "https://cdn.example.com/morsk_config/dev/fleet_v3.json",
         "/data/ConfigCache/dev/fleet_v3.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(cdn.GetUrlFor(c.environment, c.fileName), c.url);
        EXPECT_EQ(cdn.GetFileCacheAbsolutePath(c.environment, c.fileName), c.cachePath);
        // The same inputs must also pass the check, so these are paths the downloader could really
        // use.
        EXPECT_EQ(cdn.CheckFile(c.environment, c.fileName), "");
    }
    // The join must reuse the base's own slash instead of adding a second one.
    cdn.BaseUrl = "https://cdn.example.com/";
    EXPECT_EQ(cdn.GetUrlFor(ServerEnvironment::Prod, "a"), "https://cdn.example.com/morsk_config/prod/a.json")
        << "no doubled slash";
}

TEST_F(CdnConfigurationTest, OnlyPlainNamesUnderAWebAddressAreAllowed) {
    struct Case {
        const char* baseUrl;
        const char* bucket;
        const char* folder;
        const char* fileName;
        bool allowed;
    };
    // The first two rows hold the widest accepted forms: inner dots and dashes, an upper-case
    // scheme, a port, a path in the base and a folder of two parts. The others break one input
    // each. "f%2e%2e" fails on '%', which could otherwise be decoded to dots later. A base with
    // '?' or '#' would turn the joined path into a query or fragment.
    const Case cases[] = {
        {"https://cdn.example.com", "morsk_config", "prod", "fleet-v3.2_b", true},
        {"HTTP://127.0.0.1:8080/base", "morsk_config", "v2/prod", "fleet", true},
        {"https://cdn.example.com", "morsk_config", "prod", "../fleet", false},
        {"https://cdn.example.com", "morsk_config", "prod", ".", false},
        {"https://cdn.example.com", "morsk_config", "prod", "", false},
        {"https://cdn.example.com", "morsk_config", "prod", "fleet\\..\\x", false},
        {"https://cdn.example.com", "morsk_config", "prod", "f%2e%2e", false},
        {"https://cdn.example.com", "morsk_config", "../prod", "fleet", false},
        {"https://cdn.example.com", "morsk_config", "prod/", "fleet", false},
        {"https://cdn.example.com", "", "prod", "fleet", false},
        {"https://cdn.example.com", "/abs", "prod", "fleet", false},
        {"ftp://cdn.example.com", "morsk_config", "prod", "fleet", false},
        {"https:///path", "morsk_config", "prod", "fleet", false},
        {"https://cdn.example.com?x=", "morsk_config", "prod", "fleet", false},
        {"https://evil.example.com#", "morsk_config", "prod", "fleet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.baseUrl) + " | " + c.bucket + " | " + c.folder + " | " + c.fileName);
        // Each row sets every field it depends on, so nothing carries over from the row before.
        // The folder goes into ProductionFolder because the check below asks for Prod.
        cdn.BaseUrl = c.baseUrl;
        cdn.BucketName = c.bucket;
        cdn.ProductionFolder = c.folder;
        // The reason's wording is left open here; just whether there is one counts.
        EXPECT_EQ(cdn.CheckFile(ServerEnvironment::Prod, c.fileName).empty(), c.allowed);
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::CdnConfiguration_test
