/*
 * Chooses the language of the texts and applies it to the fonts, the localisation table and the
 * live-ops client. Inject must supply the table before OnInitFinishedFor starts the choice, which
 * runs once per manager. The choice takes the stored override if it is switched on, else the
 * device language if the configuration allows it; both end in SetLanguage. SetLanguage links the
 * fonts first, then switches the table and retranslates, then tells the live-ops client. Failures
 * are logged, and initialisation counts as finished after them too.
 */
#include "game/core/services/loca/LocaManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/publisher/ILocalizationTable.h"
#include "backends/publisher/IPublisherSdk.h"
#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Font.h"
#include "game/core/services/loca/FontContainer.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/util/StandInLog.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/localization/LocalizationConfiguration.h"
#include "kit/core/Ascii.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Core {
namespace {

using Pellan::PellanKeltaIntegration::Load::LocalizationConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool Contains(const std::vector<engine::Ref<engine::Font>>& fonts, const engine::Font* font) {
    return std::any_of(fonts.begin(), fonts.end(), [font](const engine::Ref<engine::Font>& f) { return f.Get() == font; });
}

} // namespace

LocaManager::LocaManager() = default;

LocaManager::~LocaManager() {
    // LocaHelper must not answer from a table that goes with this container.
    kit::MainLoop* loop = kit::MainLoop::Current();
    // Table() requires a running main loop, hence the check on loop first. The comparison leaves
    // the slot alone when someone has since handed over another table.
    if (_table && loop && LocaHelper::Table() == _table) {
        LocaHelper::UseTable(nullptr);
    }
}

// Without the SDK, _table is left as it was; SetLanguage reports a null table and stops after its
// font step.
void LocaManager::Inject(kit::DiContainer& container) {
    if (auto* sdk = container.TryResolve<backends::IPublisherSdk>()) {
        UseTable(&sdk->Localization());
    } else {
        kit::Log::Error("[Loca] No publisher SDK in the container: no language can be applied");
    }
}

void LocaManager::UseTable(backends::ILocalizationTable* table) {
    _table = table;
    LocaHelper::UseTable(table);
}

void LocaManager::OnInitFinishedFor(ConfigManager& config) {
    // A valid task means the choice was already started, so a repeated notification neither
    // restarts it nor applies a language twice.
    if (_choice.IsValid()) {
        return;
    }
    _choice = ChooseLanguage(config);
    _choice.SetName("LocaManager.ChooseLanguage");
}

kit::Task<void> LocaManager::ChooseLanguage(ConfigManager& config) {
    try {
        // The override counts only when the stored number is exactly 1, and its language defaults
        // to "EN". This branch consults neither LocalizationEnabled nor AllowedLocales, so it can
        // apply a language the configuration would refuse.
        if (engine::PlayerPrefs::GetInt(OverrideKey, 0) == 1) {
            const std::string code = engine::PlayerPrefs::GetString(OverrideLanguageKey, "EN");
            kit::Log::Info("[Loca] Language override: " + code);
            kit::Task<void> apply = SetLanguage(code);
            co_await apply;
        } else {
            // Points into the configuration rather than copying it, so the section must stay in
            // place while SelectLanguage reads it.
            _localization = &config.Get<LocalizationConfiguration>();
            if (!_localization->LocalizationEnabled) {
                kit::Log::Info("[Loca] Localisation is switched off: the texts stay in " +
                               (_table ? _table->CurrentLanguage() : std::string("the table's language")));
            } else {
                kit::Task<void> select = SelectLanguage();
                co_await select;
            }
        }
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("[Loca] Choosing the language failed: ") + error.what());
    }
    // Reached after success, after a switched-off localisation and after a caught exception, so
    // code waiting for this flag is not held up by a failed choice.
    _initFinished = true;
}

// Maps the device language to the upper-case code used for the fonts and the table. A language
// without a case, Italian for example, becomes "EN", which still has to pass the allowed list in
// SelectLanguage.
std::string LocaManager::GetLanguageCode() {
    switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::French:
        return "FR";
    case engine::SystemLanguage::German:
        return "DE";
    case engine::SystemLanguage::Japanese:
        return "JA";
    case engine::SystemLanguage::Korean:
        return "KO";
    case engine::SystemLanguage::Portuguese:
        return "PT";
    case engine::SystemLanguage::Russian:
        return "RU";
    case engine::SystemLanguage::Spanish:
        return "ES";
    case engine::SystemLanguage::Turkish:
        return "TR";
    default:
        return "EN";
    }
}

kit::Task<void> LocaManager::SelectLanguage() {
    // ChooseLanguage sets _localization just before calling this; the override branch does not, so
    // calling this after an override alone throws.
    if (!_localization) {
        throw std::logic_error("LocaManager::SelectLanguage before the configuration was read");
    }
    const std::string code = GetLanguageCode();
    const std::vector<std::string>& allowed = _localization->GetDeserialized().AllowedLocales;
    // Letter case is ignored: with "fr" in the list, a French device passes, and SetLanguage
    // receives "FR" from GetLanguageCode, not the list's spelling. An empty list allows no
    // language.
    const bool listed = std::any_of(allowed.begin(), allowed.end(),
                                    [&code](const std::string& locale) { return kit::Ascii::EqualsIgnoringCase(locale, code); });
    if (!listed) {
        kit::Log::Info("[Loca] The device language " + code + " is not allowed: no language applied");
        // Leaves before SetLanguage, so fonts, table and live-ops client all keep their current
        // state.
        co_return;
    }
    kit::Task<void> apply = SetLanguage(code);
    co_await apply;
}

// The code is taken by value because a coroutine keeps its own copy of such a parameter, and it is
// still needed after the wait for the fonts.
kit::Task<void> LocaManager::SetLanguage(std::string code) {
    // The font step has its own catch: if a font fails to load, the error is logged and the texts
    // still change language.
    try {
        kit::Task<void> fonts = SetUpFonts(code);
        co_await fonts;
    } catch (const std::exception& error) {
        kit::Log::Error(kit::StringFormat::Format("Error setting up fonts: {0}", error.what()));
    }
    if (!_table) {
        kit::Log::Error("[Loca] Language " + code + " not applied: there is no localisation table");
        co_return;
    }
    // A refusal does not end the method: the texts are retranslated and the live-ops client is
    // told the requested code either way. The result decides only which message is logged.
    const bool applied = _table->SetLanguage(code);
    _table->RetranslateAll();
    // The live-ops client gets the code in lower case: "FR" is sent as "fr".
    TellLiveOps(Lower(code));
    if (applied) {
        kit::Log::Info("[Loca] Language applied: " + _table->CurrentLanguage());
    } else {
        kit::Log::Warning("[Loca] Language " + code + " not applied: the texts stay in " + _table->CurrentLanguage());
    }
}

// Links the language's font with the built-in fonts. Given a Japanese font, a built-in A with
// IsFallback and a built-in B without it, A and B both get the Japanese font as first fallback,
// and the Japanese font gets A, but not B, at the end of its own list.
kit::Task<void> LocaManager::SetUpFonts(std::string code) {
    // This shared pointer stays in the coroutine for its whole run, which keeps languageData and
    // the loop's entries valid across each co_await.
    const std::shared_ptr<FontContainer> container = FontContainer::GetInstance();
    if (!container) {
        throw std::runtime_error("the font list FontContainer is missing");
    }
    const FontData* languageData = container->GetFontByLanguage(code);
    // A language with no entry of its own, or one whose entry is built in or not a fallback, needs
    // no linking; this is a normal end, not an error.
    if (!languageData || !languageData->Addressable || !languageData->IsFallback) {
        co_return;
    }
    kit::Task<engine::Font*> load = languageData->GetFontAsset();
    engine::Font* languageFont = co_await load;
    if (!languageFont) {
        throw std::runtime_error("the " + code + " font did not load");
    }
    for (const FontData& data : container->Fonts) {
        if (data.Addressable) {
            continue;
        }
        // An entry without a font name throws here and ends the loop: links made for earlier
        // entries stay, and SetLanguage logs the error.
        kit::Task<engine::Font*> get = data.GetFontAsset();
        engine::Font* builtin = co_await get;
        if (!builtin || builtin == languageFont) {
            continue;
        }
        // The check keeps a repeated switch to the same language from adding the font twice. A
        // font already listed keeps its position; it is not moved to the front.
        if (!Contains(builtin->fallbackFontAssetTable, languageFont)) {
            builtin->fallbackFontAssetTable.insert(builtin->fallbackFontAssetTable.begin(),
                                                   engine::Ref<engine::Font>(languageFont));
        }
        // The reverse link is made only for built-in fonts marked IsFallback, and is appended, so
        // they follow the list order of the container.
        if (data.IsFallback && !Contains(languageFont->fallbackFontAssetTable, builtin)) {
            languageFont->fallbackFontAssetTable.emplace_back(builtin);
        }
    }
}

void LocaManager::TellLiveOps(const std::string& code) {
    // The live-ops client outlives the container, as it outlives a reload: it
    // keeps the language for its own texts.
    kit::MainLoop::Require().Service<backends::LiveOpsClient>().SetLanguage(code);
}

} // namespace Game::Core
