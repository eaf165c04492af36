/*
 * Checks the text lookups against a small in-memory table with an English and a French language,
 * and the key choice of LocaConstants against a configuration testbed. The fixture creates an
 * engine and hands it the table, so each test starts with a known table in the running engine's
 * slot. Log captures tell the silent fallbacks from the logged ones: a missing key stays quiet in
 * GetText, while broken formatting, a missing table and a missing purchase text are errors.
 */
#include "game/core/services/loca/LocaHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "game/core/services/loca/LocaConstants.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Game::Core::LocaHelper_test {
namespace {

class LocaHelperTest : public ::testing::Test {
protected:
    LocaHelperTest() {
        // The two "broken" texts each lack one brace, which makes formatting fail. The purchase
        // failure keys are left out on purpose of this table, so that the last purchase check
        // finds them missing.
        _table.AddLanguage("EN", R"({
            "shop_popup_gato_zeradov_count": "{0} Zeradov",
            "win_line": "Wave {0} of {1}",
            "broken_open": "Wave {0 of waves",
            "broken_close": "Wave 0} of waves",
            "shop_purchase_complete_success_title": "Thank you!",
            "shop_purchase_complete_success_content": "Your purchase is complete."})",
                           "EN.json");
        // French has one text only, so any other key shows what the table does for a gap in the
        // current language.
        _table.AddLanguage("FR", R"({"win_line": "Vague {0} sur {1}"})", "FR.json");
        LocaHelper::UseTable(&_table);
    }

    // Members are built in this order before the constructor's body runs, so the engine exists by
    // the time UseTable asks for the main loop.
    engine::Engine _engine;
    backends::LocalLocalizationTable _table;
};

TEST_F(LocaHelperTest, AKeyGivesItsTextInTheCurrentLanguageAndAMissingOneItself) {
    kit::LogCapture log;
    EXPECT_EQ(LocaHelper::GetText("win_line"), "Wave {0} of {1}");
    ASSERT_TRUE(_table.SetLanguage("FR"));
    EXPECT_EQ(LocaHelper::GetText("win_line"), "Vague {0} sur {1}");
    EXPECT_EQ(LocaHelper::GetText("shop_popup_gato_zeradov_count"), "{0} Zeradov") << "English behind a missing cell";
    EXPECT_TRUE(LocaHelper::HasKey("win_line"));
    EXPECT_FALSE(LocaHelper::HasKey("no_such_key"));
    // The fallback returns the key unchanged, and the empty log below covers this call as well.
    EXPECT_EQ(LocaHelper::GetText("no_such_key"), "no_such_key");
    EXPECT_TRUE(log.Entries().empty()) << "a missing key is not logged";
}

// The case texts are fetched while the array is being built, before the capture further down
// starts. The errors of the broken cases therefore do not count towards its single expected error.
TEST_F(LocaHelperTest, FormattingFillsThePlaceholdersOrGivesTheTextBackUnformatted) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        bool error;
    };
    const Case cases[] = {
        {"one argument", LocaHelper::GetText("shop_popup_gato_zeradov_count", 25), "25 Zeradov", false},
        {"two arguments", LocaHelper::GetText("win_line", 2, 5), "Wave 2 of 5", false},
        {"numbers keep the invariant culture", LocaHelper::GetText("win_line", 1.5, 1234567), "Wave 1.5 of 1234567",
         false},
        {"a missing key is formatted itself", LocaHelper::GetText("Reach {0}", "level 5"), "Reach level 5", false},
        {"fewer arguments than asked for", LocaHelper::GetText("win_line", 2), "Wave {0} of {1}", true},
        {"an unclosed placeholder", LocaHelper::GetText("broken_open", 1), "Wave {0 of waves", true},
        {"a stray closing brace", LocaHelper::GetText("broken_close", 1), "Wave 0} of waves", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }

    kit::LogCapture log;
    // The text asks for {0} and {1} but gets only the value 7 at index 0, so index 1 is the one
    // reported. Nothing is filled in partly: {0} stays as written too.
    EXPECT_EQ(LocaHelper::GetText("win_line", 7), "Wave {0} of {1}");
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[Loca] The text of \"win_line\" does not format")) << "names the key";
    EXPECT_TRUE(log.Contains("argument index 1 without argument"));
}

// Covers a sign after the number, two signs in one text, a text without the sign, an empty text
// and no text. In "₽1 ₽2" both signs are replaced, which shows that the search goes on after the
// first hit.
TEST_F(LocaHelperTest, TheRoubleSignBecomesLettersTheFontsCanDraw) {
    struct Case {
        std::optional<std::string_view> price;
        std::string shown;
    };
    const Case cases[] = {
        {"199 \u20BD", "199 RUB "},
        {"\u20BD1 \u20BD2", "RUB 1 RUB 2"},
        {"$4.99", "$4.99"},
        {"", ""},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price ? std::string(*c.price) : "no text");
        EXPECT_EQ(LocaHelper::RemapCurrencyIcon(c.price), c.shown);
    }
}

TEST_F(LocaHelperTest, ThePurchaseTextsAskTheTableSoAMissingKeyIsLogged) {
    // One capture spans both calls: the success pair must leave it at zero errors, so the two
    // counted at the end come from the failure pair, one for the title and one for the body.
    kit::LogCapture log;
    EXPECT_EQ(LocaHelper::GetPurchaseSuccessTexts(),
              (std::pair<std::string, std::string>{"Thank you!", "Your purchase is complete."}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(LocaHelper::GetPurchaseFailureTexts(),
              (std::pair<std::string, std::string>{LocaConstants::ShopPurchaseCompleteFailTitle,
                                                   LocaConstants::ShopPurchaseCompleteFailContent}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
}

// Both lookups pass through the same report, yet one error is expected, because the first sets the
// flag.
TEST_F(LocaHelperTest, WithoutATableTextsShowTheirKeysAndThatIsSaidOnce) {
    LocaHelper::UseTable(nullptr);
    kit::LogCapture log;
    EXPECT_EQ(LocaHelper::GetText("win_line"), "win_line");
    EXPECT_FALSE(LocaHelper::HasKey("win_line"));
    EXPECT_EQ(log.CountContaining("[Loca] No localisation table yet"), 1u);
    // A second engine has a slot of its own, so the table has to be handed over again before its
    // texts appear.
    engine::Engine other;
    LocaHelper::UseTable(&_table);
    EXPECT_EQ(LocaHelper::GetText("win_line"), "Wave {0} of {1}");
}

TEST(LocaConstants, TheRankIsCalledALevelWhileLeaguesAreFused) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    // Set before Start, so the configuration already holds false when the first key is read.
    bed.SetVariable("LeaguesConfig", "IsFused", "false");
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(LocaConstants::SharedContentRankLevel(), "shared_content_rank");
    // Changes the live section in place, with no restart; a key cached by the first call would
    // fail the next check.
    bed.Config().Get<Pellan::PellanKeltaIntegration::Load::LeaguesConfig>().IsFused = true;
    EXPECT_EQ(LocaConstants::SharedContentRankLevel(), "shared_content_level") << "read on every call";
    // These pin exact spellings: a hyphenated key, a month key and the format text.
    EXPECT_STREQ(LocaConstants::OfferGatoBundleExtraTorpedos, "offer_gato-bundle_extra-torpedos");
    EXPECT_STREQ(LocaConstants::DecemberShort, "calendar_month_short_december");
    EXPECT_STREQ(LocaConstants::UnlocksAtLeague, "unlocks at {0} league");
}

} // namespace
} // namespace Game::Core::LocaHelper_test
