/*
 * Checks the language table on small in-memory texts, and once through the SDK with files written
 * as assets. The fixture loads French before English and gives English one extra key, so that the
 * default language can be told from load order and the fallback can be seen. Log captures confirm
 * that refusals and missing texts are reported.
 */
#include "backends/publisher/LocalLocalizationTable.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/publisher/testing/SdkTestbed.h"
#include "kit/core/Log.h"

namespace backends::LocalLocalizationTable_test {
namespace {

class LocalLocalizationTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.AddLanguage("FR", R"({"shop_buy": "Acheter", "rank": "Rang {0}"})", "FR.json");
        table.AddLanguage("EN", R"({"shop_buy": "Buy", "rank": "Rank {0}", "only_en": "English only"})", "EN.json");
    }
    LocalLocalizationTable table;
};

TEST_F(LocalLocalizationTableTest, TextsFollowTheLanguageAndFallBackToEnglish) {
    EXPECT_EQ(table.CurrentLanguage(), "EN") << "English first, whatever the order the files came in";
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // The cases share one table, so each starts from the language the last one chose; the
    // lower-case "fr" must find the same column as "FR".
    const Case cases[] = {{"EN", "shop_buy", "Buy"},
                          {"FR", "shop_buy", "Acheter"},
                          {"fr", "rank", "Rang {0}"},
                          {"FR", "only_en", "English only"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        ASSERT_TRUE(table.SetLanguage(c.language));
        EXPECT_EQ(table.Translate(c.key), c.text);
    }
    EXPECT_EQ(table.CurrentLanguage(), "FR");
}

TEST_F(LocalLocalizationTableTest, AMissingKeyComesBackAsItselfAndIsLoggedWhenAsked) {
    kit::LogCapture log;
    EXPECT_FALSE(table.HasKey("account_signin_success"));
    EXPECT_TRUE(table.HasKey("only_en"));
    // With logMissing false the key comes back silently, hence no errors yet; the later call uses
    // the default, true, and logs.
    EXPECT_EQ(table.Translate("account_signin_success", false), "account_signin_success");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(table.Translate("account_signin_success"), "account_signin_success");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Localization: no text for key \"account_signin_success\" (EN)"));
}

TEST_F(LocalLocalizationTableTest, AnUnknownLanguageKeepsTheCurrentOne) {
    kit::LogCapture log;
    EXPECT_FALSE(table.SetLanguage("KO"));
    EXPECT_EQ(table.CurrentLanguage(), "EN");
    EXPECT_EQ(log.CountContaining("no texts for language \"KO\"; staying with EN"), 1u);
}

TEST_F(LocalLocalizationTableTest, DamagedFilesAndValuesAreLeftOut) {
    kit::LogCapture log;
    // The text breaks off after the colon, so parsing fails and no DE column is made, which is why
    // choosing DE is refused below.
    table.AddLanguage("DE", "{\"shop_buy\": ", "DE.json");
    // Only the number is dropped: the ES column stays usable, and "count" comes back as the bare
    // key because English lacks it too.
    table.AddLanguage("ES", R"({"shop_buy": "Comprar", "count": 3})", "ES.json");
    EXPECT_FALSE(table.SetLanguage("DE"));
    ASSERT_TRUE(table.SetLanguage("ES"));
    EXPECT_EQ(table.Translate("shop_buy"), "Comprar");
    EXPECT_EQ(table.Translate("count", false), "count");
    EXPECT_EQ(log.CountContaining("DE.json is not valid JSON"), 1u);
    EXPECT_EQ(log.CountContaining("\"count\" in ES.json is not a text"), 1u);
}

TEST_F(LocalLocalizationTableTest, RetranslatingTellsTheTextsOnScreen) {
    int told = 0;
    kit::Disposable sub = table.Retranslated().Subscribe([&](kit::Unit) { ++told; });
    // Subscribers are called before this returns, so the count can be checked without running a
    // frame.
    table.RetranslateAll();
    EXPECT_EQ(told, 1);
}

TEST(LocalLocalizationTable, TheSdkReadsEveryShippedLanguage) {
    testing::SdkTestbed bed;
    // The files have to be in place before MakeSdk, as the languages are expected right after it,
    // with no frame run.
    bed.WriteAsset("Localization/EN.json", R"({"shop_buy": "Buy"})");
    bed.WriteAsset("Localization/TR.json", R"({"shop_buy": "Satın al"})");
    auto sdk = bed.MakeSdk();
    EXPECT_EQ(sdk->LocalLocalization().Languages(), (std::vector<std::string>{"EN", "TR"}));
    ASSERT_TRUE(sdk->Localization().SetLanguage("TR"));
    EXPECT_EQ(sdk->Localization().Translate("shop_buy"), "Satın al");
}

} // namespace
} // namespace backends::LocalLocalizationTable_test
