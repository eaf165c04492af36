#pragma once

#include <string>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IRequireInit.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/tasks/Task.h"

namespace backends {
class ILocalizationTable;
}

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Pellan::PellanKeltaIntegration::Load {
class LocalizationConfiguration;
}

namespace Game::Core {

// Chooses the language once the configuration is ready, applies it to the
// publisher SDK's localisation table, the live-ops service and the fonts,
// and then counts as started. In order: the developers' override
// ("loca_override" 1: "loca_override_language"), else nothing while the
// remote switch LocalizationEnabled is off, else the device's language when
// the configuration's AllowedLocales lists it (ignoring letter case).
//
// The choice always runs to its end: a failure anywhere in it (a font that
// does not load, a language the table has no texts for, a configuration that
// does not read) is logged, and InitFinished still turns true, so the loader
// never waits on it for ever. The language is chosen once per run.
class LocaManager final : public IRequireInit, public IInitializableAfterConfig, public kit::IDisposable {
public:
    static constexpr const char* OverrideKey = "loca_override";
    static constexpr const char* OverrideLanguageKey = "loca_override_language";

    LocaManager();
    ~LocaManager() override;
    LocaManager(const LocaManager&) = delete;
    LocaManager& operator=(const LocaManager&) = delete;

    // The SDK's table, which LocaHelper answers from from now on.
    void Inject(kit::DiContainer& container);
    void UseTable(backends::ILocalizationTable* table);

    bool InitFinished() const override { return _initFinished; }
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) override;

    // The device's language as one of the game's nine codes ("EN" for every
    // language the game has no code for).
    static std::string GetLanguageCode();

    // The device's language when allowed, else nothing.
    kit::Task<void> SelectLanguage();
    // Fonts first (a failure there is logged and the language applied all
    // the same), then the table, the texts on screen and the live-ops
    // service.
    kit::Task<void> SetLanguage(std::string code);
    // Chains the language's own font, when it has an addressable fallback
    // font, to the front of every built-in font's fallbacks, and the built-in
    // fallback fonts behind it. Lists only ever grow; nothing is added twice.
    kit::Task<void> SetUpFonts(std::string code);

    void Dispose() override {}

private:
    kit::Task<void> ChooseLanguage(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config);
    void TellLiveOps(const std::string& code);

    backends::ILocalizationTable* _table = nullptr;
    Pellan::PellanKeltaIntegration::Load::LocalizationConfiguration* _localization = nullptr;
    bool _initFinished = false;
    kit::Task<void> _choice;
};

} // namespace Game::Core
