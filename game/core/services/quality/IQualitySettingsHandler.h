#pragma once

#include "game/core/services/quality/QualitySettingType.h"
#include "kit/di/IDisposable.h"

namespace Game::Core {

// The graphics quality level in use, chosen once the configuration is ready
// and changed by the settings screen. Code the containers build gets the
// handler injected; data containers and scene objects read Instance(), the
// same object.
class IQualitySettingsHandler : public kit::IDisposable {
public:
    // Applies the level unless it is the current one already.
    virtual void SetQualitySetting(QualitySettingType type) = 0;
    // VeryLow until the configuration is ready, then the last level applied.
    virtual QualitySettingType CurrentSettingType() const = 0;
    // Stops the pending frame-rate check.
    void Dispose() override = 0;

    // The running engine's one handler, made on first use (the Android
    // handler: this build is the phone's). It lives as long as the engine,
    // across reloads of the game.
    static IQualitySettingsHandler& Instance();
};

} // namespace Game::Core
