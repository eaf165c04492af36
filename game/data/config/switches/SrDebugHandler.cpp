/*
 * Decides whether the debug page can be opened and checks the PIN typed for it. OnInitFinishedFor
 * runs its checks in order and returns at the first that fails, which leaves a fresh object in
 * NotSetUp; passing them all stores the PIN and moves to Locked. EnterPin then moves Locked to
 * Open, or to Disabled after too many misses, and keeps the miss count in PlayerPrefs so that
 * later runs start from it.
 */
#include "game/data/config/switches/SrDebugHandler.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/Resources.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/switches/CustomKillSwitches.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::DevTools {
namespace {

// The page's own settings, shipped beside the configuration defaults.
struct SrDebugSettings {
    std::string PanelPin;
    static void Describe(kit::TypeBuilder<SrDebugSettings>& type) {
        type.Name("Game.DevTools.SrDebugSettings");
        type.Field("PanelPin", &SrDebugSettings::PanelPin).Json("PanelPin");
    }
};

SrDebugSettings LoadSettings() {
    SrDebugSettings settings;
    // Without the asset PanelPin stays empty, and ParsePin turns that into no PIN.
    if (auto asset = engine::Resources::LoadText(SrDebugHandler::SettingsResource)) {
        kit::Json::Populate(asset->text, settings, {SrDebugHandler::SettingsResource});
    }
    return settings;
}

} // namespace

// Defined here, where ConfigManager is complete, for the listener's registration.
SrDebugHandler::SrDebugHandler() = default;
SrDebugHandler::~SrDebugHandler() = default;

std::optional<std::string> SrDebugHandler::ParsePin(std::string_view text) {
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::string(text);
}

void SrDebugHandler::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) {
    if (!engine::Application::isDebugBuild()) {
        return;
    }
    const auto& switches = config.Get<Pellan::PellanKeltaIntegration::Load::CustomKillSwitches>();
    if (!switches.SrDebugEnabled) {
        return;
    }
    _incorrectAttempts = engine::PlayerPrefs::GetInt(SrIncorrectAttemptsKey, 0);
    // With a limit of 2, a stored count of 2 still leaves one try, while a stored 3 ends the
    // set-up here.
    if (_incorrectAttempts > MaxIncorrectAttempts) {
        return;
    }
    std::optional<std::string> pin = ParsePin(switches.SrDebugPass);
    if (!pin) {
        pin = ParsePin(LoadSettings().PanelPin);
    }
    if (!pin) {
        kit::Log::Info("Debug page: no four-digit PIN is configured, so the page is not set up");
        return;
    }
    _pin = *pin;
    _state = PanelState::Locked;
}

bool SrDebugHandler::EnterPin(std::string_view pin) {
    // Outside Locked the typed text is not looked at: Open answers true, the other states false.
    // In NotSetUp _pin is still empty, so without this check an empty entry would match it.
    if (_state != PanelState::Locked) {
        return _state == PanelState::Open;
    }
    if (pin == _pin) {
        _state = PanelState::Open;
        return true;
    }
    ++_incorrectAttempts;
    // Stored before the answer is returned, so quitting after a miss does not win the try back.
    engine::PlayerPrefs::SetInt(SrIncorrectAttemptsKey, _incorrectAttempts);
    engine::PlayerPrefs::Save();
    if (_incorrectAttempts > MaxIncorrectAttempts) {
        _state = PanelState::Disabled;
    }
    return false;
}

void SrDebugHandler::Dispose() {
    // Nothing is subscribed yet: the reload notices arrive with ApplicationState.
}

} // namespace Game::DevTools
