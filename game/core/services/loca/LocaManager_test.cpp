/*
 * Drives LocaManager by its two ways in: OnInitFinishedFor, which makes the whole choice from a
 * started configuration, and SetLanguage, which sets up the fonts and applies one given code. Both
 * can need several frames, so the tests tick the engine until the work is done, up to a bound.
 * What happened is read from outside the manager: the current language of a local table, its
 * retranslation signal, the captured log, the live-ops client and the fallback lists of the fonts.
 * The engine has to exist and be configured first, because device language, stored preferences and
 * asset paths are all looked up through it.
 */
#include "game/core/services/loca/LocaManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Files.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAssets.h"
#include "game/core/services/loca/FontContainer.h"
#include "game/data/config/sections/localization/LocalizationConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::LocaManager_test {
namespace {

using engine::SystemLanguage;
using Pellan::PellanKeltaIntegration::Load::LocaConfigDeserialized;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

constexpr float Dt = 1.0f / 60.0f;

// A table holding every language the game knows, so that a language that is
// chosen is also applied.
void FillTable(backends::LocalLocalizationTable& table) {
    // The same nine codes the mapping test expects. "XX" has to stay out of the list, since the
    // failure test needs a code without texts.
    for (const char* code : {"EN", "FR", "DE", "JA", "KO", "PT", "RU", "ES", "TR"}) {
        // The raw string stops inside the JSON value and the code closes it: "FR" gives {"hello":
        // "hello in FR"}, named FR.json.
        table.AddLanguage(code, std::string(R"({"hello": "hello in )") + code + "\"}", std::string(code) + ".json");
    }
}

// Changes one field of a copy and configures the whole set again, so that the other settings, such
// as the asset paths, keep their values.
void SetDeviceLanguage(engine::Engine& engine, SystemLanguage language) {
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.systemLanguage = language;
    application.Configure(settings);
}

// One engine is reconfigured for each pair, so a code remembered from an earlier call would fail
// the next pair. Chinese and Italian stand for the languages without a code of their own and must
// come out as "EN", the same as English itself.
TEST(LocaManager, MapsTheDeviceLanguageToOneOfNineCodes) {
    engine::Engine engine;
    const std::pair<SystemLanguage, const char*> table[] = {
        {SystemLanguage::French, "FR"},   {SystemLanguage::German, "DE"},     {SystemLanguage::Japanese, "JA"},
        {SystemLanguage::Korean, "KO"},   {SystemLanguage::Portuguese, "PT"}, {SystemLanguage::Russian, "RU"},
        {SystemLanguage::Spanish, "ES"},  {SystemLanguage::Turkish, "TR"},    {SystemLanguage::English, "EN"},
        {SystemLanguage::Chinese, "EN"},  {SystemLanguage::Italian, "EN"},
    };
    for (const auto& [language, code] : table) {
        SetDeviceLanguage(engine, language);
        EXPECT_EQ(LocaManager::GetLanguageCode(), code);
    }
}

// One row of the choice: what the device and the stored preferences say, what the configuration
// says, and the language that must come out. The switch is the text "true" or "false" and the
// locales are a JSON array, in the form the testbed takes them.
struct ChoiceCase {
    const char* name;
    SystemLanguage device;
    // A legal name for a field: the word is special to C++ only after a member function's
    // declarator or, in other places, not at all.
    bool override;
    const char* overrideLanguage; // null: nothing stored
    const char* localizationEnabled;
    const char* allowedLocales;
    const char* applied; // null: no language applied
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, AppliesTheLanguageItShouldAndAlwaysFinishes) {
    const ChoiceCase& c = GetParam();
    ConfigTestbed bed;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<LocaConfigDeserialized>(bed);
    // Both values are given before Start, so the configuration handed to the manager already holds
    // them.
    bed.SetVariable("LocalizationConfiguration", "LocalizationEnabled", c.localizationEnabled);
    bed.SetText("LocalizationConfiguration", "AllowedLocalesJson", c.allowedLocales);
    ASSERT_TRUE(bed.Start());
    SetDeviceLanguage(bed.Engine(), c.device);
    // A row without the override leaves the key unset instead of storing 0, so it also checks what
    // a missing key means. The language is stored independently, which lets a row have a language
    // without the switch.
    if (c.override) {
        engine::PlayerPrefs::SetInt(LocaManager::OverrideKey, 1);
    }
    if (c.overrideLanguage) {
        engine::PlayerPrefs::SetString(LocaManager::OverrideLanguageKey, c.overrideLanguage);
    }

    backends::LocalLocalizationTable table;
    FillTable(table);
    // Declared before the subscription whose callback refers to it, so it is destroyed after it.
    int retranslations = 0;
    kit::Disposable counting = table.Retranslated().Subscribe([&retranslations](kit::Unit) { ++retranslations; });
    // No shipped fonts: the font set-up fails, which is logged and must not
    // keep the language from being applied.
    kit::LogCapture log;
    // The manager keeps a bare pointer to the table, so the table is declared earlier and outlives
    // it.
    LocaManager manager;
    manager.UseTable(&table);
    EXPECT_FALSE(manager.InitFinished());
    manager.OnInitFinishedFor(bed.Config());
    // The bound of ten frames turns a choice that never ends into a failed expectation below
    // instead of a test that hangs.
    for (int i = 0; i < 10 && !manager.InitFinished(); ++i) {
        bed.Tick();
    }
    EXPECT_TRUE(manager.InitFinished());
    if (c.applied) {
        EXPECT_EQ(table.CurrentLanguage(), c.applied);
        // For the rows that expect "EN" the current language proves nothing, since the table
        // reports "EN" when nothing is applied too. The count of one and the log line are what
        // tell the two apart.
        EXPECT_EQ(retranslations, 1) << "the texts on screen are translated again";
        EXPECT_TRUE(log.Contains(kit::LogLevel::Info, std::string("[Loca] Language applied: ") + c.applied));
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Error setting up fonts: "));
        std::string lower = c.applied;
        // The live-ops service is expected to hold the code in small letters, "FR" as "fr". The
        // parameter is an unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_EQ(bed.Engine().Service<backends::LiveOpsClient>().Language(), lower) << "the live-ops texts follow";
    } else {
        EXPECT_EQ(table.CurrentLanguage(), "EN") << "the table keeps the language it started with";
        EXPECT_EQ(retranslations, 0) << "nothing was applied";
        EXPECT_FALSE(log.Contains("[Loca] Language applied"));
    }
}

// Device Chinese maps to "EN" before the list is asked: ["EN", "FR"] therefore applies "EN", while
// ["FR"] applies nothing and does not fall back to the first allowed entry. The names become part
// of the test names, so they must be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"OverrideWinsOverTheSwitch", SystemLanguage::German, true, "FR", "false", R"(["EN"])", "FR"},
        ChoiceCase{"OverrideWinsOverTheList", SystemLanguage::German, true, "JA", "true", R"(["EN"])", "JA"},
        ChoiceCase{"OverrideWithoutLanguageIsEnglish", SystemLanguage::German, true, nullptr, "true", R"(["DE"])",
                   "EN"},
        ChoiceCase{"OverrideOffIgnoresItsLanguage", SystemLanguage::German, false, "FR", "true", R"(["DE"])", "DE"},
        ChoiceCase{"SwitchOffAppliesNothing", SystemLanguage::French, false, nullptr, "false", R"(["FR"])", nullptr},
        ChoiceCase{"AllowedDeviceLanguage", SystemLanguage::Spanish, false, nullptr, "true", R"(["EN", "ES"])", "ES"},
        ChoiceCase{"AllowedInLowerCase", SystemLanguage::French, false, nullptr, "true", R"(["en", "fr"])", "FR"},
        ChoiceCase{"DeviceLanguageNotAllowed", SystemLanguage::French, false, nullptr, "true", R"(["EN"])", nullptr},
        ChoiceCase{"UnlistedDeviceLanguageIsEnglish", SystemLanguage::Chinese, false, nullptr, "true",
                   R"(["EN", "FR"])", "EN"},
        ChoiceCase{"UnlistedDeviceLanguageNotAllowed", SystemLanguage::Chinese, false, nullptr, "true", R"(["FR"])",
                   nullptr}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The override is taken before the switch and the list are looked at, so the shipped defaults need
// no change and "XX" gets as far as the table. The refusal is a warning, the table stays at "EN",
// and the start-up still goes on.
TEST(LanguageChoiceFailures, ALanguageTheTableLacksStillFinishesTheChoice) {
    ConfigTestbed bed;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<LocaConfigDeserialized>(bed);
    ASSERT_TRUE(bed.Start());
    engine::PlayerPrefs::SetInt(LocaManager::OverrideKey, 1);
    engine::PlayerPrefs::SetString(LocaManager::OverrideLanguageKey, "XX");
    backends::LocalLocalizationTable table;
    FillTable(table);
    kit::LogCapture log;
    LocaManager manager;
    manager.UseTable(&table);
    manager.OnInitFinishedFor(bed.Config());
    for (int i = 0; i < 10 && !manager.InitFinished(); ++i) {
        bed.Tick();
    }
    EXPECT_TRUE(manager.InitFinished());
    EXPECT_EQ(table.CurrentLanguage(), "EN");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "[Loca] Language XX not applied"));
}

// The shipped font list of a device: two built-in fonts (one a fallback),
// a Japanese and a Korean font loaded on demand, and a Russian font that is
// built in.
class FontChaining : public ::testing::Test {
protected:
    // The paths are configured before anything asks for the font list, which is read from the
    // assets folder. Files are written for the Japanese and Korean fonts but not for
    // Fonts/Missing, which makes Turkish the language whose font cannot load.
    FontChaining() {
        engine::ApplicationSettings settings;
        settings.assetsPath = (_dir.Path() / "assets").string();
        settings.persistentDataPath = (_dir.Path() / "data").string();
        _engine.Service<engine::ApplicationService>().Configure(settings);
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and do
        // not compile in a constructor.
        EXPECT_TRUE(engine::Files::CreateDirectory(settings.assetsPath + "/Fonts"));
        // Korean is listed as "ko" and looked up as "KO", so finding it depends on ignoring letter
        // case. Body SDF and Title SDF name no language.
        EXPECT_TRUE(engine::Files::WriteAllText(settings.assetsPath + "/FontContainer.json", R"({"Fonts": [
            {"FontAsset": "Body SDF", "IsFallback": true},
            {"FontAsset": "Title SDF", "IsFallback": false},
            {"FontAssetReference": "Fonts/NotoSansJP", "Language": "JA", "Addressable": true, "IsFallback": true},
            {"FontAssetReference": "Fonts/NotoSansKR", "Language": "ko", "Addressable": true, "IsFallback": true},
            {"FontAssetReference": "Fonts/Missing", "Language": "TR", "Addressable": true, "IsFallback": true},
            {"FontAsset": "Cyrillic SDF", "Language": "RU", "IsFallback": true}],
            "LanguagesToBake": ["JA"]})"));
        EXPECT_TRUE(engine::Files::WriteAllText(settings.assetsPath + "/Fonts/NotoSansJP.asset", "glyphs"));
        EXPECT_TRUE(engine::Files::WriteAllText(settings.assetsPath + "/Fonts/NotoSansKR.asset", "glyphs"));
        FillTable(_table);
        _manager.UseTable(&_table);
    }

    // Success is asserted for every code, even one whose font is missing: a font failure must not
    // leave SetLanguage. The assertion returns from this helper only, so the calling test runs on
    // after a failure.
    void Run(const std::string& code) {
        kit::Task<void> task = _manager.SetLanguage(code);
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            _engine.Tick(Dt);
        }
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // An entry whose font no longer exists is listed as "(gone)", so it shows up in a comparison
    // instead of being passed over or dereferenced.
    static std::vector<std::string> Names(const engine::Font* font) {
        std::vector<std::string> names;
        for (const auto& fallback : font->fallbackFontAssetTable) {
            names.push_back(fallback ? fallback->name() : std::string("(gone)"));
        }
        return names;
    }
    engine::Font* Builtin(const char* name) { return engine::FontAssets::Current().Builtin(name); }
    engine::Font* Loaded(const char* address) { return engine::FontAssets::Current().FindLoaded(address); }

    // Members are destroyed in reverse order, so the manager goes before the table it points to,
    // and the engine before the directory its paths lead into.
    kit::testing::TempDir _dir;
    engine::Engine _engine;
    backends::LocalLocalizationTable _table;
    LocaManager _manager;
};

TEST_F(FontChaining, TheLanguageFontGoesInFrontOfEveryBuiltInFontOnce) {
    const std::shared_ptr<FontContainer> fonts = FontContainer::GetInstance();
    ASSERT_NE(fonts, nullptr);
    EXPECT_TRUE(fonts->ShouldBakeLanguage("JA"));
    EXPECT_FALSE(fonts->ShouldBakeLanguage("KO"));
    ASSERT_NE(fonts->GetFontByLanguage("KO"), nullptr) << "letter case does not matter";
    EXPECT_EQ(fonts->GetFontByLanguage("DE"), nullptr);
    EXPECT_EQ(fonts->GetFontByLanguage(""), nullptr) << "a general font serves no language";

    // Something the designers chained by hand stays behind.
    Builtin("Title SDF")->fallbackFontAssetTable.emplace_back(Builtin("Emoji SDF"));

    Run("JA");
    engine::Font* japanese = Loaded("Fonts/NotoSansJP");
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(Names(Builtin("Body SDF")), (std::vector<std::string>{"NotoSansJP"}));
    // The new font is put in front: a list of Emoji SDF becomes NotoSansJP, Emoji SDF. Appending
    // would give the same result for the empty lists of the other two fonts, so this is the line
    // that checks the order.
    EXPECT_EQ(Names(Builtin("Title SDF")), (std::vector<std::string>{"NotoSansJP", "Emoji SDF"}));
    // A built-in font that belongs to a language still receives the new font like the others.
    EXPECT_EQ(Names(Builtin("Cyrillic SDF")), (std::vector<std::string>{"NotoSansJP"}));
    // Body SDF and Cyrillic SDF are built in and marked as fallbacks, and they follow in the order
    // of the font list. Title SDF is left out because its IsFallback is false.
    EXPECT_EQ(Names(japanese), (std::vector<std::string>{"Body SDF", "Cyrillic SDF"}))
        << "only the built-in fallback fonts stand behind it";
    EXPECT_EQ(_table.CurrentLanguage(), "JA");

    // The repeat has to leave both directions alone, the built-in fonts' lists and the Japanese
    // font's own.
    Run("JA");
    EXPECT_EQ(Names(Builtin("Body SDF")), (std::vector<std::string>{"NotoSansJP"})) << "not inserted twice";
    EXPECT_EQ(Names(japanese), (std::vector<std::string>{"Body SDF", "Cyrillic SDF"}));

    // Lists only grow: the earlier language font stays behind the newer one,
    // and an addressable font of another language is not touched.
    Run("KO");
    EXPECT_EQ(Names(Builtin("Body SDF")), (std::vector<std::string>{"NotoSansKR", "NotoSansJP"}));
    EXPECT_EQ(Names(japanese), (std::vector<std::string>{"Body SDF", "Cyrillic SDF"}));
    EXPECT_EQ(Names(Loaded("Fonts/NotoSansKR")), (std::vector<std::string>{"Body SDF", "Cyrillic SDF"}));
}

// German has no entry in the font list, and Russian has one that is not addressable. Neither
// counts as a failure, so no error may be logged, and both languages are still applied.
TEST_F(FontChaining, ALanguageWithoutAnOwnLoadedFontChainsNothing) {
    for (const char* code : {"DE", "RU"}) {
        SCOPED_TRACE(code);
        kit::LogCapture log;
        Run(code);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
        EXPECT_EQ(_table.CurrentLanguage(), code);
    }
    EXPECT_TRUE(Builtin("Body SDF")->fallbackFontAssetTable.empty());
    EXPECT_TRUE(Builtin("Cyrillic SDF")->fallbackFontAssetTable.empty()) << "a built-in language font is no addition";
}

// The load fails before anything is chained, so Body SDF keeps its empty list while the table
// moves on to "TR".
TEST_F(FontChaining, AFontThatDoesNotLoadIsLoggedAndTheLanguageAppliedAllTheSame) {
    kit::LogCapture log;
    Run("TR");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Error setting up fonts: Font asset not found: Fonts/Missing"));
    EXPECT_EQ(_table.CurrentLanguage(), "TR");
    EXPECT_TRUE(Builtin("Body SDF")->fallbackFontAssetTable.empty());
}

// Runs on the assets in PK_ASSETS_DIR instead of a font list written by the test. The built-in
// fonts are taken from the list itself, so adding or renaming one there needs no change here.
TEST(ShippedFonts, TheJapaneseFontChainsIntoTheBuiltInFonts) {
    engine::Engine engine;
    kit::testing::TempDir dir;
    engine::ApplicationSettings settings;
    settings.assetsPath = PK_ASSETS_DIR;
    settings.persistentDataPath = dir.Path().string();
    engine.Service<engine::ApplicationService>().Configure(settings);
    backends::LocalLocalizationTable table;
    FillTable(table);
    LocaManager manager;
    manager.UseTable(&table);
    kit::LogCapture log;
    kit::Task<void> task = manager.SetLanguage("JA");
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
        engine.Tick(Dt);
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // SetLanguage completes even when the fonts fail, so the empty error count is what reveals a
    // font that did not load.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    engine::Font* japanese = engine::FontAssets::Current().FindLoaded("Fonts/NotoSansJP");
    ASSERT_NE(japanese, nullptr);
    const std::shared_ptr<FontContainer> fonts = FontContainer::GetInstance();
    ASSERT_NE(fonts, nullptr);
    int builtins = 0;
    for (const FontData& data : fonts->Fonts) {
        if (!data.Addressable) {
            ++builtins;
            const engine::Font* font = engine::FontAssets::Current().Builtin(data.FontAsset);
            ASSERT_FALSE(font->fallbackFontAssetTable.empty()) << data.FontAsset;
            // Compares the font object itself, not its name, and demands the first place in the
            // list.
            EXPECT_EQ(font->fallbackFontAssetTable.front().Get(), japanese) << data.FontAsset;
        }
    }
    // Without this a list that has no built-in font would pass, since the loop would have checked
    // nothing.
    EXPECT_GE(builtins, 1);
    EXPECT_FALSE(japanese->fallbackFontAssetTable.empty()) << "the built-in fallback fonts stand behind it";
}

} // namespace
} // namespace Game::Core::LocaManager_test
