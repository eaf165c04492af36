/*
 * Runs the local cross promotion through a started SDK, with the campaigns written as an asset
 * before the start. A spy turns each callback into a line of text, so comparing its whole list
 * checks which callback ran, how often and in what order.
 */
#include "backends/publisher/LocalCrossPromotion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/EnumText.h"
#include "backends/publisher/testing/SdkTestbed.h"

namespace backends::LocalCrossPromotion_test {
namespace {

using testing::SdkTestbed;

// Neither entry has a storeUrl, which is accepted: only the id is required.
constexpr const char* Campaigns =
    R"({"campaigns": [{"id": "tanks", "title": "Tanks"}, {"id": "planes", "title": "Planes"}]})";

// One line per callback: "shown <id>" or "failed <kind>".
struct PromoSpy {
    // The callbacks hold a pointer to this spy, so it has to live until the reply has run.
    std::vector<std::string> heard;
    void Show(ICrossPromotion& promo) {
        promo.Show([this](const CrossPromoAsset& a) { heard.push_back("shown " + a.Id); },
                   [this](CrossPromoFailure f) { heard.push_back("failed " + EnumText(f)); });
    }
};

// Three rounds over two campaigns make the last one wrap from planes back to tanks.
TEST(LocalCrossPromotion, CampaignsAreShownInTurn) {
    SdkTestbed bed;
    bed.WriteAsset("Publisher/CrossPromotion.json", Campaigns);
    auto sdk = bed.StartedSdk();
    PromoSpy spy;
    for (int i = 0; i < 3; ++i) {
        spy.Show(sdk->CrossPromotion());
        bed.Tick();
        EXPECT_TRUE(sdk->CrossPromotion().IsShowing());
        // Hiding clears the flag, so the next round's IsShowing check can only pass through a new
        // show.
        sdk->CrossPromotion().Hide();
        EXPECT_FALSE(sdk->CrossPromotion().IsShowing());
    }
    EXPECT_EQ(spy.heard, (std::vector<std::string>{"shown tanks", "shown planes", "shown tanks"}));
}

TEST(LocalCrossPromotion, FailuresAreReportedByKind) {
    struct Case {
        const char* name;
        bool sdkStarts;
        const char* campaigns;
        std::optional<CrossPromoFailure> failure;
        const char* heard;
    };
    // Each row trips one check alone: the first has campaigns but no start-up, the second a
    // start-up but an empty list, and the third has both, leaving only the configured failure.
    const Case cases[] = {
        {"not started", false, Campaigns, std::nullopt, "failed NotInitialized"},
        {"nothing to promote", true, R"({"campaigns": []})", std::nullopt, "failed NoCampaign"},
        {"set to fail", true, Campaigns, CrossPromoFailure::LoadFailed, "failed LoadFailed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdkTestbed bed;
        bed.WriteAsset("Publisher/CrossPromotion.json", c.campaigns);
        auto settings = SdkTestbed::Quick();
        settings.startupSucceeds = c.sdkStarts;
        settings.crossPromoFailure = c.failure;
        auto sdk = bed.StartedSdk(settings);
        PromoSpy spy;
        spy.Show(sdk->CrossPromotion());
        bed.Tick();
        EXPECT_EQ(spy.heard, std::vector<std::string>{c.heard});
        EXPECT_FALSE(sdk->CrossPromotion().IsShowing());
    }
}

// Hide comes before any frame has run, so the posted call finds its generation outdated and
// neither callback is heard.
TEST(LocalCrossPromotion, APromotionHiddenBeforeItAppearedReportsNothing) {
    SdkTestbed bed;
    bed.WriteAsset("Publisher/CrossPromotion.json", Campaigns);
    auto sdk = bed.StartedSdk();
    PromoSpy spy;
    spy.Show(sdk->CrossPromotion());
    sdk->CrossPromotion().Hide();
    // Several frames give a late reply time to show up; checking at once would pass even if one
    // were still waiting.
    bed.Frames(5);
    EXPECT_TRUE(spy.heard.empty());
    EXPECT_FALSE(sdk->CrossPromotion().IsShowing());
}

} // namespace
} // namespace backends::LocalCrossPromotion_test
