#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceEvent.h"
#include "kit/core/MainLoop.h"

namespace engine {

// Numbers match the engine the game was written for, so values logged or saved
// by the game read the same.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};

enum class GraphicsDeviceType { Null = 4, OpenGLES2 = 8, OpenGLES3 = 11, Metal = 16, OpenGLCore = 17, Vulkan = 21 };

// What the device and the build tell the game about themselves. The headless
// game plays a phone by default; the runner and tests change what they need.
struct ApplicationSettings {
    std::string productName = "NavalGame";
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::Android;
    // The operating system's API level on an Android device.
    int androidApiLevel = 34;
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    int systemMemorySize = 4096; // megabytes
    // Frames per second this device renders below its target: some phones
    // settle one under whatever they are asked for.
    int renderFrameRateShortfall = 0;
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Where player data lives. Empty: <data home>/<productName>, the data home
    // being $XDG_DATA_HOME or ~/.local/share.
    std::string persistentDataPath;
    // The shipped resources.
    std::string assetsPath = "assets";
    // The session's seed (the runner's --seed): the game's own seeded
    // generators start from it, so one seed plays one game.
    uint32_t randomSeed = 1;
};

// The application's facts and its life on the device: focus, pause and the
// quit request. Tests and the runner raise focus and pause changes; the game
// hears them through the events (and the static Application facade).
class ApplicationService : public kit::LoopService {
public:
    explicit ApplicationService(kit::MainLoop& loop);
    ~ApplicationService() override;

    // Replaces the settings. Services that bind to a folder (preferences) do so
    // on first use, so configure before the game starts.
    void Configure(ApplicationSettings settings);
    const ApplicationSettings& Settings() const { return _settings; }

    // The data folder, created on first request.
    const std::string& PersistentDataPath();
    const std::string& AssetsPath() const { return _settings.assetsPath; }
    static std::string DefaultPersistentDataPath(const std::string& productName);

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate);
    // The rate the device settles at: the target (without one, the
    // platform's default: 30 on phones, 60 elsewhere), less the device's
    // shortfall, at least 1.
    int EffectiveRenderFrameRate() const;

    NetworkReachability InternetReachability() const { return _settings.internetReachability; }
    void SetInternetReachability(NetworkReachability reachability) { _settings.internetReachability = reachability; }

    // Raised only on a change, as a device reports it.
    bool IsFocused() const { return _focused; }
    void SetFocus(bool focused);
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

    // The game asks to quit; the runner ends the session after the frame and
    // then calls NotifyQuitting once.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    void NotifyQuitting();

    [[nodiscard]] kit::Disposable OnFocusChanged(std::function<void(bool)> handler);
    [[nodiscard]] kit::Disposable OnPauseChanged(std::function<void(bool)> handler);
    [[nodiscard]] kit::Disposable OnQuitting(std::function<void()> handler);

    // Work the host lets finish, frame by frame and for a bounded time,
    // before it suspends the game (a pause) or ends it (a quit, the end of a
    // run): a save whose answer is on its way, without which a copy of the
    // data folder would not know what the server holds. `busy` is asked once
    // a frame while the host waits; the hold ends with the handle.
    [[nodiscard]] kit::Disposable HoldBeforeExit(std::function<bool()> busy);
    bool HasWorkBeforeExit() const;

private:
    ApplicationSettings _settings;
    std::string _resolvedDataPath;
    bool _dataPathReady = false;
    int _targetFrameRate = -1; // the platform's default rate
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quitNotified = false;
    DeviceEvent<bool> _focusChanged;
    DeviceEvent<bool> _pauseChanged;
    DeviceEvent<> _quitting;
    using Hold = std::function<bool()>;
    std::shared_ptr<std::vector<std::shared_ptr<Hold>>> _holds = std::make_shared<std::vector<std::shared_ptr<Hold>>>();
};

} // namespace engine
