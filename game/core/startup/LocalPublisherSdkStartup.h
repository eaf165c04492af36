#pragma once

#include <functional>
#include <memory>

#include "game/core/startup/IPublisherSdkStartup.h"
#include "kit/core/Disposable.h"

namespace kit {
class TaskGroup;
template <typename T>
class Subject;
} // namespace kit

namespace Game::Core {

// The publisher SDK's start-up as a headless run sees it: it finishes a set
// number of frames after it was created, successfully or not as configured.
class LocalPublisherSdkStartup final : public IPublisherSdkStartup {
public:
    struct Settings {
        int framesToFinish = 30; // half a second at 60 frames per second
        bool succeeds = true;
    };

    LocalPublisherSdkStartup();
    explicit LocalPublisherSdkStartup(Settings settings);
    ~LocalPublisherSdkStartup() override;
    LocalPublisherSdkStartup(const LocalPublisherSdkStartup&) = delete;
    LocalPublisherSdkStartup& operator=(const LocalPublisherSdkStartup&) = delete;

    bool IsInitialized() const override { return _initialized; }
    [[nodiscard]] kit::Disposable OnInitializationFinished(std::function<void(bool success)> handler) override;

private:
    void Finish();

    Settings _settings;
    bool _initialized = false;
    std::unique_ptr<kit::Subject<bool>> _finished;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Core
