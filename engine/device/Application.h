#pragma once

#include <functional>
#include <string>

#include "engine/device/ApplicationService.h"
#include "kit/core/Disposable.h"

namespace engine {

// Game code reads the application's facts the way it would read the engine's
// global Application; each call goes to the running loop's ApplicationService.
class Application {
public:
    static std::string productName();
    static std::string version();
    static RuntimePlatform platform();
    static bool isEditor();
    static bool isPlaying();
    // A development build: debug pages and verbose logs are on.
    static bool isDebugBuild();
    static bool isFocused();
    static std::string persistentDataPath();
    static SystemLanguage systemLanguage();
    static NetworkReachability internetReachability();

    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);
    // What the device actually renders at (ApplicationService::EffectiveRenderFrameRate).
    static int effectiveRenderFrameRate();
    static void Quit();

    [[nodiscard]] static kit::Disposable OnFocusChanged(std::function<void(bool)> handler);
    [[nodiscard]] static kit::Disposable OnPauseChanged(std::function<void(bool)> handler);
    [[nodiscard]] static kit::Disposable OnQuitting(std::function<void()> handler);
    // ApplicationService::HoldBeforeExit.
    [[nodiscard]] static kit::Disposable HoldBeforeExit(std::function<bool()> busy);
};

} // namespace engine
