/*
 * Holds the application's settings and its focus, pause and quit state, and announces changes to
 * subscribers. The data folder is worked out and created on the first request, then cached until
 * the next Configure. Quitting takes two steps, a recorded request and a separate one-time
 * announcement, while holds let callers report work that is still under way.
 */
#include "engine/device/ApplicationService.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/device/Files.h"
#include "kit/core/Log.h"

namespace engine {

ApplicationService::ApplicationService(kit::MainLoop&) {}

ApplicationService::~ApplicationService() = default;

void ApplicationService::Configure(ApplicationSettings settings) {
    _settings = std::move(settings);
    // Drops the cached folder so that the next request resolves it from the new settings; a folder
    // already created stays on disk.
    _dataPathReady = false;
    _resolvedDataPath.clear();
}

std::string ApplicationService::DefaultPersistentDataPath(const std::string& productName) {
    namespace fs = std::filesystem;
    // The XDG rules ignore a relative data home.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / productName).string();
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return (fs::path(home) / ".local" / "share" / productName).string();
    }
    // With neither variable usable, the folder goes under the working directory.
    return (fs::current_path() / productName).string();
}

const std::string& ApplicationService::PersistentDataPath() {
    if (_dataPathReady) {
        return _resolvedDataPath;
    }
    namespace fs = std::filesystem;
    std::string path = _settings.persistentDataPath.empty() ? DefaultPersistentDataPath(_settings.productName)
                                                            : _settings.persistentDataPath;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // If the path cannot be made absolute it is used as given. Otherwise "/tmp/player/./data/"
    // becomes "/tmp/player/data/", and the loop below removes the last slash.
    _resolvedDataPath = ec ? path : absolute.lexically_normal().string();
    // lexically_normal keeps a trailing separator; the game joins names onto the path itself.
    while (_resolvedDataPath.size() > 1 && _resolvedDataPath.back() == '/') {
        // The size check above leaves a bare "/" intact instead of emptying it.
        _resolvedDataPath.pop_back();
    }
    fs::create_directories(_resolvedDataPath, ec);
    if (ec) {
        kit::Log::Error("Cannot create the data folder '" + _resolvedDataPath + "': " + ec.message());
    } else {
        // Before anything reads the folder: a write cut short by a crash
        // leaves its temporary file, which nothing else would ever remove.
        Files::RemoveStaleTemporaryFiles(_resolvedDataPath);
    }
    // Set even when creation failed, so the error is logged once and the same path is returned
    // until Configure is called again.
    _dataPathReady = true;
    return _resolvedDataPath;
}

void ApplicationService::SetTargetFrameRate(int rate) {
    _targetFrameRate = rate;
}

int ApplicationService::EffectiveRenderFrameRate() const {
    const bool phone =
        _settings.platform == RuntimePlatform::Android || _settings.platform == RuntimePlatform::IPhonePlayer;
    // Zero or a negative rate means no target. A phone without one and with a shortfall of 1 gets
    // 30 - 1 = 29; a target of 30 with a shortfall of 40 gives -10, raised to 1.
    const int target = _targetFrameRate > 0 ? _targetFrameRate : (phone ? 30 : 60);
    return std::max(1, target - _settings.renderFrameRateShortfall);
}

void ApplicationService::SetFocus(bool focused) {
    if (_focused == focused) {
        return;
    }
    // Stored before the event is raised, so a handler that reads IsFocused sees the new value.
    _focused = focused;
    _focusChanged.Raise(focused);
}

void ApplicationService::SetPaused(bool paused) {
    if (_paused == paused) {
        return;
    }
    _paused = paused;
    _pauseChanged.Raise(paused);
}

void ApplicationService::Quit() {
    if (!_quitRequested) {
        kit::Log::Info("Application quit requested");
    }
    _quitRequested = true;
}

void ApplicationService::NotifyQuitting() {
    if (_quitNotified) {
        return;
    }
    // Set before raising, so a handler that calls NotifyQuitting again returns at once instead of
    // recursing.
    _quitNotified = true;
    _quitting.Raise();
}

kit::Disposable ApplicationService::OnFocusChanged(std::function<void(bool)> handler) {
    return _focusChanged.Subscribe(std::move(handler));
}

kit::Disposable ApplicationService::OnPauseChanged(std::function<void(bool)> handler) {
    return _pauseChanged.Subscribe(std::move(handler));
}

kit::Disposable ApplicationService::OnQuitting(std::function<void()> handler) {
    return _quitting.Subscribe(std::move(handler));
}

kit::Disposable ApplicationService::HoldBeforeExit(std::function<bool()> busy) {
    // std::function objects cannot be compared with each other, so the shared pointer gives each
    // hold an identity by which its handle can remove it.
    auto hold = std::make_shared<Hold>(std::move(busy));
    _holds->push_back(hold);
    // The handle refers to the list weakly, so disposing it after the service is gone does
    // nothing.
    std::weak_ptr<std::vector<std::shared_ptr<Hold>>> holds = _holds;
    return kit::Disposable([holds, hold] {
        if (auto list = holds.lock()) {
            std::erase(*list, hold);
        }
    });
}

bool ApplicationService::HasWorkBeforeExit() const {
    // Iterates over a copy, so a callback may add or end holds without invalidating the loop, and
    // every callable stays alive while it is asked. The first busy answer ends the search, so
    // later holds may not be asked.
    const auto snapshot = *_holds;
    return std::any_of(snapshot.begin(), snapshot.end(), [](const std::shared_ptr<Hold>& hold) { return (*hold)(); });
}

} // namespace engine
