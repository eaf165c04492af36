#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/startup/IInitializableAfter.h"
#include "kit/di/IDisposable.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::DevTools {

// The gate of the debug page: whether the page exists on this device in this
// run, and the PIN that opens it. It decides once, when the configuration has
// started, and fails closed at every step:
//   - release builds never set the page up;
//   - the kill switch CustomKillSwitches::SrDebugEnabled off: no page;
//   - more than two wrong PINs stored on this device ("SrIncorrectAttempts"):
//     no page, in this and every later run;
//   - the PIN is the remote CustomKillSwitches::SrDebugPass when it is four
//     decimal digits, else the page's own PIN setting (the shipped
//     "Configs/SrDebugSettings", "PanelPin", empty by default) when that is;
//     without a PIN the page is not set up, so an empty PIN never opens it.
// Each wrong PIN is counted and stored at once; the third one over all runs
// shuts the page for good on that device.
class SrDebugHandler final : public Game::Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    static constexpr const char* SrIncorrectAttemptsKey = "SrIncorrectAttempts";
    static constexpr const char* SettingsResource = "Configs/SrDebugSettings";
    static constexpr int MaxIncorrectAttempts = 2;

    enum class PanelState {
        NotSetUp, // the gate kept the page away in this run
        Locked,   // set up; waiting for its PIN
        Open,     // the right PIN was entered
        Disabled, // too many wrong PINs: trigger off, code entry hidden
    };

    SrDebugHandler();
    ~SrDebugHandler() override;

    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) override;
    void Dispose() override;

    PanelState State() const { return _state; }
    int IncorrectAttempts() const { return _incorrectAttempts; }
    // The tester types a PIN into the page's code entry; true when it opened.
    bool EnterPin(std::string_view pin);

    // Four decimal digits, or nothing.
    static std::optional<std::string> ParsePin(std::string_view text);

private:
    PanelState _state = PanelState::NotSetUp;
    int _incorrectAttempts = 0;
    std::string _pin;
};

} // namespace Game::DevTools
